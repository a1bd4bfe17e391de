/*
 * Shows a captioned box of radio buttons stacked top to bottom above a stretch. Each added item's
 * button gets a group id equal to its position, and m_ids maps that position to the caller's
 * identifier. Selection is read and set by position through the button group, and secilenId
 * translates the checked position back through m_ids. A click on any button is passed on as
 * tiklandi.
 */
#include "cart/RadioGrubu.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orders {

RadioGrubu::RadioGrubu(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QVBoxLayout(this))
{
    // The stretch is added first and stays last, so ekle can insert each button just before it and
    // the buttons stay packed at the top.
    m_layout->addStretch();
    connect(m_group, &QButtonGroup::buttonClicked, this, &RadioGrubu::tiklandi);
}

void RadioGrubu::ekle(const QString &text, int id)
{
    auto *button = new QRadioButton(text, this);
    // The group id is the item's position, not the caller's id: the first item gets 0, the second
    // 1. This lets itemIndex and setItemIndex work by position while m_ids keeps the real
    // identifiers.
    m_group->addButton(button, int(m_ids.size()));
    m_layout->insertWidget(m_layout->count() - 1, button);
    m_ids.append(id);
}

int RadioGrubu::count() const
{
    return int(m_ids.size());
}

int RadioGrubu::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGrubu::setItemIndex(int index)
{
    // An index with no button is ignored, so an out-of-range value leaves the selection as it was.
    if (QAbstractButton *button = m_group->button(index))
        button->setChecked(true);
}

int RadioGrubu::secilenId() const
{
    const int index = itemIndex();
    // With nothing checked the index is -1, which is answered with -1 rather than used to index
    // m_ids.
    return index < 0 ? -1 : m_ids.at(index);
}

QString RadioGrubu::itemText(int index) const
{
    QAbstractButton *button = m_group->button(index);
    return button ? button->text() : QString();
}

} // namespace orders
