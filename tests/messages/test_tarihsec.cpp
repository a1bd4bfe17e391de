/*
 * Checks the date dialog Ttarihsec: both pickers start at today, Button1 accepts and leaves the
 * dates as set with midnight as the time, and closing the window rejects. Clicks and the close are
 * queued with a zero-delay timer, so they run inside exec()'s modal loop.
 */
#include "messages/Ttarihsec.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TarihsecTest : public QObject
{
    Q_OBJECT

private slots:
    void bothDatesStartToday();
    void okGivesTheChosenDays_data();
    void okGivesTheChosenDays();
    void singleDateHidesTheSecond();
    void closingGivesCancel();
};

void TarihsecTest::bothDatesStartToday()
{
    Ttarihsec tarih;
    QCOMPARE(tarih.windowTitle(), QStringLiteral("Tarih Seç"));
    QCOMPARE(tarih.DateTimePicker1->date(), QDate::currentDate());
    QCOMPARE(tarih.DateTimePicker2->date(), QDate::currentDate());
    QCOMPARE(tarih.Label2->text(), QStringLiteral("Tarih 1:"));
}

void TarihsecTest::okGivesTheChosenDays_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("second");
    QTest::newRow("in order") << QDate(2026, 1, 1) << QDate(2026, 1, 31);
    // A second date earlier than the first is neither swapped nor refused.
    QTest::newRow("second earlier") << QDate(2026, 3, 10) << QDate(2025, 12, 1);
    // A leap day must survive unchanged.
    QTest::newRow("same day") << QDate(2024, 2, 29) << QDate(2024, 2, 29);
}

void TarihsecTest::okGivesTheChosenDays()
{
    QFETCH(QDate, first);
    QFETCH(QDate, second);
    Ttarihsec tarih;
    tarih.DateTimePicker1->setDate(first);
    tarih.DateTimePicker2->setDate(second);
    QTimer::singleShot(0, &tarih, [&] { QTest::mouseClick(tarih.Button1, Qt::LeftButton); });
    QCOMPARE(tarih.exec(), int(QDialog::Accepted));
    QCOMPARE(tarih.DateTimePicker1->date(), first);
    QCOMPARE(tarih.DateTimePicker2->date(), second);
    QCOMPARE(tarih.DateTimePicker1->dateTime().time(), QTime(0, 0));
}

void TarihsecTest::singleDateHidesTheSecond()
{
    Ttarihsec tarih;
    // A caller asks for one date by hiding the second label and picker; focus must then start on
    // the first picker.
    tarih.Label2->hide();
    tarih.DateTimePicker2->hide();
    bool focused = false;
    QTimer::singleShot(0, &tarih, [&] {
        // Read while the loop runs, before the click.
        focused = tarih.focusWidget() == tarih.DateTimePicker1;
        QTest::mouseClick(tarih.Button1, Qt::LeftButton);
    });
    QCOMPARE(tarih.exec(), int(QDialog::Accepted));
    QVERIFY(focused);
    QVERIFY(tarih.DateTimePicker2->isHidden());
    QCOMPARE(tarih.DateTimePicker1->date(), QDate::currentDate());
}

void TarihsecTest::closingGivesCancel()
{
    Ttarihsec tarih;
    QTimer::singleShot(0, &tarih, [&] { tarih.close(); });
    // Closing gives QDialog::Rejected, the same result a cancel gives.
    QCOMPARE(tarih.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(TarihsecTest)
#include "test_tarihsec.moc"
