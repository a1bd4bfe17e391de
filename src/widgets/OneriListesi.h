#pragma once

#include <QFrame>
#include <QIcon>
#include <QStringList>

class QLineEdit;
class QTreeWidget;

// One row of a suggestion list: a text per column and an icon beside the last one.
struct OneriSatiri {
    QStringList metinler;
    QIcon ikon;
};

// A list of suggestions that opens under an edit box while the user types in it. It floats over
// the box's window as a child widget and never takes the focus, so typing goes on in the box; the
// box's owner moves the choice with the arrow keys (tasi) and reads it (secili).
class OneriListesi final : public QFrame
{
    Q_OBJECT

public:
    OneriListesi(QLineEdit *kutu, const QStringList &basliklar);

    // Shows the rows under the box, none chosen; no rows closes the list.
    void goster(const QList<OneriSatiri> &satirlar);
    void kapat();
    bool acik() const { return isVisible(); }
    int satirSayisi() const;
    // The chosen row, -1 for none.
    int secili() const;
    // Moves the choice by `adim` rows; above the first row nothing is chosen.
    void tasi(int adim);
    QTreeWidget *gorunum() const { return m_liste; }

signals:
    // A row clicked with the mouse.
    void tiklandi(int satir);

private:
    void yerlestir();

    QLineEdit *m_kutu;
    QTreeWidget *m_liste;
};
