#pragma once

#include <QMenu>
#include <QSet>

class QListWidget;
class QListWidgetItem;

// The list under a header's filter button: "(Tümü)" and every value of the column, each with a
// check box; the rows shown are those whose value is checked.
class FilterPopup final : public QMenu
{
    Q_OBJECT

public:
    FilterPopup(const QStringList &values, const QSet<QString> &checked, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    static QString allText();
    static QString blankText();

signals:
    // An empty set stands for every value.
    void filterChosen(const QSet<QString> &values);

private:
    void onItemChanged(QListWidgetItem *item);

    QListWidget *m_list;
    bool m_updating = false;
};
