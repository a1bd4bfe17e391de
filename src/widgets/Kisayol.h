#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QWidget;

// Keys that work while the focus is inside `alan` and show themselves where the user looks: in
// the menus the action is in and in the tooltip ("Sepete Ekle (Ins)"). The first key is the one
// shown; the others are its twins (Ctrl+Enter on the keypad and on the main keyboard).
void kisayolVer(QAction *action, const QList<QKeySequence> &tuslar, QWidget *alan);

// The same for a button: the keys press it (a disabled button stays unpressed).
QAction *kisayolVer(QAbstractButton *tus, const QList<QKeySequence> &tuslar, QWidget *alan);

// "Gönder (Ctrl+Enter)"
QString kisayolluMetin(const QString &metin, const QKeySequence &tus);

// Ctrl+Enter, on the keypad and on the main keyboard.
QList<QKeySequence> ctrlEnter();
