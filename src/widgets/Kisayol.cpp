/*
 * Binds keyboard keys to actions and buttons and writes the first key into their tooltips.
 */
#include "widgets/Kisayol.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace {

QString metinsiz(QString metin)
{
    // Drops every '&' so mnemonic markers do not show: "Sepete &Ekle" becomes "Sepete Ekle".
    return metin.remove(u'&');
}

} // namespace

QString kisayolluMetin(const QString &metin, const QKeySequence &tus)
{
    return metinsiz(metin) + QStringLiteral(" (") + tus.toString(QKeySequence::NativeText) + u')';
}

void kisayolVer(QAction *action, const QList<QKeySequence> &tuslar, QWidget *alan)
{
    action->setShortcuts(tuslar);
    // The keys work only while focus is in alan or one of its children, which is why the action is
    // added to alan.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->setToolTip(kisayolluMetin(action->text(), tuslar.value(0)));
    alan->addAction(action);
}

QAction *kisayolVer(QAbstractButton *tus, const QList<QKeySequence> &tuslar, QWidget *alan)
{
    // The action is a child of the button, so it is destroyed with it.
    auto *action = new QAction(tus->text(), tus);
    kisayolVer(action, tuslar, alan);
    tus->setToolTip(action->toolTip());
    QObject::connect(action, &QAction::triggered, tus, [tus] {
        if (tus->isEnabled() && tus->isVisible())
            tus->click();
    });
    return action;
}

QList<QKeySequence> ctrlEnter()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::CTRL | Qt::Key_Return)};
}
