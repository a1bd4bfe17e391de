#pragma once

#include <QGroupBox>

class QButtonGroup;
class QVBoxLayout;

namespace orders {

// A captioned group of radio buttons, one per item, each item carrying an identifier.
class RadioGrubu final : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGrubu(const QString &title, QWidget *parent = nullptr);

    void ekle(const QString &text, int id);
    int count() const;
    // -1 when no item is selected.
    int itemIndex() const;
    void setItemIndex(int index);
    int secilenId() const;
    QString itemText(int index) const;

signals:
    // The user clicked an item.
    void tiklandi();

private:
    QButtonGroup *m_group;
    QVBoxLayout *m_layout;
    QList<int> m_ids;
};

} // namespace orders
