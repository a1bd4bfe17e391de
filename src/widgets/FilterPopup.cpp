/*
 * A checkable value list shown inside a menu. The first item is the all entry, then one item per
 * value; blank values are labelled with blankText while the real value is kept under kValueRole.
 * Each check change reconciles the all entry with the values and emits the checked set, where an
 * empty set means no filter.
 */
#include "widgets/FilterPopup.h"

#include <QListWidget>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace {
constexpr int kValueRole = Qt::UserRole;
}

QString FilterPopup::allText()
{
    return u"(Tümü)"_s;
}

QString FilterPopup::blankText()
{
    return u"(Boş)"_s;
}

FilterPopup::FilterPopup(const QStringList &values, const QSet<QString> &checked, QWidget *parent)
    : QMenu(parent)
    , m_list(new QListWidget(this))
{
    m_list->setUniformItemSizes(true);
    auto *all = new QListWidgetItem(allText(), m_list);
    all->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // No checked values means no filter, so only then does the all entry start checked.
    all->setCheckState(checked.isEmpty() ? Qt::Checked : Qt::Unchecked);
    for (const QString &value : values) {
        auto *item = new QListWidgetItem(value.isEmpty() ? blankText() : value, m_list);
        item->setData(kValueRole, value);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(checked.contains(value) ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setMinimumWidth(qMin(400, m_list->sizeHintForColumn(0) + 40));
    // Capped at 400 by 300 pixels; the +1 leaves one spare row of height.
    m_list->setMinimumHeight(qMin(300, (m_list->count() + 1) * qMax(18, m_list->sizeHintForRow(0))));
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(m_list);
    addAction(action);
    connect(m_list, &QListWidget::itemChanged, this, &FilterPopup::onItemChanged);
}

void FilterPopup::onItemChanged(QListWidgetItem *item)
{
    // The check states set below fire itemChanged again; the flag stops that re-entry.
    if (m_updating)
        return;
    m_updating = true;
    QListWidgetItem *all = m_list->item(0);
    // Checking the all entry clears every value. Unchecking it directly gets it checked again
    // below whenever no value is left checked.
    if (item == all && all->checkState() == Qt::Checked) {
        for (int i = 1; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(Qt::Unchecked);
    }
    QSet<QString> values;
    for (int i = 1; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            values.insert(m_list->item(i)->data(kValueRole).toString());
    }
    all->setCheckState(values.isEmpty() ? Qt::Checked : Qt::Unchecked);
    m_updating = false;
    emit filterChosen(values);
}
