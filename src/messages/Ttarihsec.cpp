/*
 * Fixed-size date dialog with two calendar-popup date fields placed by absolute geometry. Both
 * fields start at today's date. The window flags leave only a title and a close button. "Seç"
 * accepts, and the first field gets focus when the program shows the dialog.
 */
#include "messages/Ttarihsec.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

QDateEdit *dateField(QWidget *parent, const QRect &geometry)
{
    auto *field = new QDateEdit(parent);
    field->setCalendarPopup(true);
    // Day and month are padded to two digits and the year has four, separated by dots.
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    field->setGeometry(geometry);
    return field;
}

} // namespace

Ttarihsec::Ttarihsec(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("tarihsec"));
    setWindowTitle(QStringLiteral("Tarih Seç"));
    setFixedSize(366, 160);
    QFont bold(QStringLiteral("Tahoma"));
    bold.setPixelSize(13);
    bold.setBold(true);
    setFont(bold);

    Label1 = new QLabel(QStringLiteral("Tarih 1:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 24, 60, 24);
    DateTimePicker1 = dateField(this, QRect(108, 24, 186, 24));
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));

    // Both captions read "Tarih 1:", as the form has always shown them.
    Label2 = new QLabel(QStringLiteral("Tarih 1:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(40, 60, 60, 24);
    DateTimePicker2 = dateField(this, QRect(108, 60, 186, 24));
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));

    Button1 = new QPushButton(QStringLiteral("Seç"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(54, 104, 258, 36);
    connect(Button1, &QPushButton::clicked, this, &Ttarihsec::Button1Click);

    // Tab moves from the first date to the second, then to the button.
    setTabOrder(DateTimePicker1, DateTimePicker2);
    setTabOrder(DateTimePicker2, Button1);
    FormCreate();
}

void Ttarihsec::FormCreate()
{
    // Today's date is read once, so both fields start equal even across midnight.
    const QDate today = QDate::currentDate();
    DateTimePicker1->setDate(today);
    DateTimePicker2->setDate(today);
}

void Ttarihsec::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the program asks for move focus, so restoring a minimized window keeps the user's
    // current field.
    if (!event->spontaneous())
        DateTimePicker1->setFocus();
}

void Ttarihsec::Button1Click()
{
    accept();
}
