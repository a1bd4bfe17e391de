/*
 * Tests two functions from data/Money.h. Yuvarla rounds to two decimals, treating halves as they
 * read in decimal and rounding them away from zero, and keeps NaN and infinities. formatNumber
 * renders a double with a pattern and a locale. In the patterns, '0' forces a digit, '#' allows
 * one, ',' asks for grouping and '.' marks the decimals. ';' separates the positive, negative and
 * zero sections, and quotes hold literal text. The rows show that formatNumber rounds the way
 * Yuvarla does before it lays out digits.
 */
#include "data/Money.h"

#include <QTest>
#include <cmath>

using data::formatNumber;
using data::Yuvarla;

class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void yuvarla_data();
    void yuvarla();
    void yuvarlaKeepsNonFinite();
    void formatNumber_data();
    void formatNumber();
};

void TestMoney::yuvarla_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Halves as the user reads them, although the doubles lie just below or above.
    QTest::newRow("1.005") << 1.005 << 1.01;
    QTest::newRow("2.675") << 2.675 << 2.68;
    QTest::newRow("0.125") << 0.125 << 0.13;
    QTest::newRow("-1.005") << -1.005 << -1.01;
    QTest::newRow("-2.675") << -2.675 << -2.68;
    QTest::newRow("1e9 + 0.005") << 1e9 + 0.005 << 1000000000.01;
    // 100 * 1.18 is not exactly 118 as a double, yet it must round to exactly 118.
    QTest::newRow("100 * 1.18") << 100 * 1.18 << 118.0;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0.3;
    QTest::newRow("0.995 carries") << 0.995 << 1.0;
    QTest::newRow("999.995 carries") << 999.995 << 1000.0;
    QTest::newRow("below half") << 1.0049999 << 1.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("tiny negative") << -0.001 << 0.0;
    QTest::newRow("two decimals stay") << 12.34 << 12.34;
    QTest::newRow("large") << 1e20 << 1e20;
    // 1e20 stays as it is, while 4e-300 rounds to zero.
    QTest::newRow("very small") << 4e-300 << 0.0;
}

void TestMoney::yuvarla()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    const double rounded = Yuvarla(value);
    QCOMPARE(rounded, expected);
    // Doubles compare 0.0 and -0.0 as equal, so the sign bit is checked on its own.
    QCOMPARE(std::signbit(rounded), std::signbit(expected));
}

void TestMoney::yuvarlaKeepsNonFinite()
{
    // NaN never compares equal to anything, so it is checked with isnan.
    QVERIFY(std::isnan(Yuvarla(std::nan(""))));
    QCOMPARE(Yuvarla(-HUGE_VAL), -HUGE_VAL);
}

void TestMoney::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QString money = QStringLiteral("#,###,##0.00");
    const QString twoDigits = QStringLiteral("#,###,##00.00");
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale c = QLocale::c();

    QTest::newRow("tr groups") << 1234567.5 << money << tr << QStringLiteral("1.234.567,50");
    QTest::newRow("en groups") << 1234567.5 << money << en << QStringLiteral("1,234,567.50");
    QTest::newRow("c groups") << 1234567.5 << money << c << QStringLiteral("1,234,567.50");
    QTest::newRow("tr below one") << 0.5 << money << tr << QStringLiteral("0,50");
    QTest::newRow("tr zero") << 0.0 << money << tr << QStringLiteral("0,00");
    // -1234.565 rounds to -1234.57 before formatting, the same way as its positive counterpart.
    QTest::newRow("tr negative") << -1234.565 << money << tr << QStringLiteral("-1.234,57");
    QTest::newRow("en negative") << -1234.565 << money << en << QStringLiteral("-1,234.57");
    // Values that round to zero lose their minus sign.
    QTest::newRow("tr no minus on zero") << -0.004 << money << tr << QStringLiteral("0,00");
    QTest::newRow("tr half of a cent") << 1.005 << money << tr << QStringLiteral("1,01");
    // The carry from 999.995 adds a digit, and with it a group separator.
    QTest::newRow("tr carry into a group") << 999.995 << money << tr << QStringLiteral("1.000,00");
    QTest::newRow("tr billions") << 1e9 + 0.005 << money << tr << QStringLiteral("1.000.000.000,01");
    QTest::newRow("tr two digits") << 5.0 << twoDigits << tr << QStringLiteral("05,00");
    QTest::newRow("en two digits") << 5.5 << twoDigits << en << QStringLiteral("05.50");
    QTest::newRow("tr two digits zero") << 0.0 << twoDigits << tr << QStringLiteral("00,00");
    // The two required integer digits are a minimum, so 1234 still shows in full.
    QTest::newRow("tr two digits large") << 1234.5 << twoDigits << tr << QStringLiteral("1.234,50");
    QTest::newRow("tr sections positive") << 1234.0 << QStringLiteral(",0.00 TL;-,0.00 TL") << tr << QStringLiteral("1.234,00 TL");
    // The negative section writes its own minus, so the value is shown without a second sign.
    QTest::newRow("tr sections negative") << -5.0 << QStringLiteral(",0.00 TL;-,0.00 TL") << tr << QStringLiteral("-5,00 TL");
    // 0.001 rounds to zero, so the third section is used and its quoted text is shown as it is.
    QTest::newRow("zero section") << 0.001 << QStringLiteral("0.00;-0.00;'yok'") << c << QStringLiteral("yok");
    QTest::newRow("optional decimals") << 2.5 << QStringLiteral("0.##") << c << QStringLiteral("2.5");
    // With no decimal places, 2.5 rounds half up to 3.
    QTest::newRow("no decimals") << 2.5 << QStringLiteral("#,##0") << c << QStringLiteral("3");
    // An empty format gives the shortest form with the locale's decimal sign and no grouping.
    QTest::newRow("tr plain") << 1234567.5 << QString() << tr << QStringLiteral("1234567,5");
    // The small binary error in 100 * 1.18 does not show up in the plain text.
    QTest::newRow("c plain") << 100 * 1.18 << QString() << c << QStringLiteral("118");
}

void TestMoney::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(data::formatNumber(value, format, locale), expected);
}

QTEST_GUILESS_MAIN(TestMoney)
#include "test_money.moc"
