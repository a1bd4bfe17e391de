#include "CardAcquirer.h"

#include <QRandomGenerator>

namespace appserver {

QString cardDigits(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c != u' ' && c != u'-')
            return {};
    }
    return digits;
}

bool luhnValid(const QString &digits)
{
    if (digits.size() < 12 || digits.size() > 19)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        int d = digits[digits.size() - 1 - i].digitValue();
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0;
}

namespace {

// The last day of the month "MM/YY" names; invalid when it is not such a text.
QDate expiryDay(const QString &expiry)
{
    const QStringList parts = expiry.trimmed().split(u'/');
    bool monthOk = false, yearOk = false;
    const int month = parts.value(0).toInt(&monthOk);
    const int year = parts.value(1).toInt(&yearOk);
    if (parts.size() != 2 || !monthOk || !yearOk || month < 1 || month > 12 || year < 0 || year > 99)
        return {};
    const QDate first(2000 + year, month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

} // namespace

AcquirerAnswer authorise(const CardInput &card, const QDate &today)
{
    const QString digits = cardDigits(card.number);
    if (!luhnValid(digits))
        return {false, QStringLiteral("Kart numarası geçersiz. Ödeme onaylanmadı."), {}};
    const QDate expires = expiryDay(card.expiry);
    if (!expires.isValid() || expires < today)
        return {false, QStringLiteral("Kartın son kullanma tarihi geçmiş veya hatalı. Ödeme onaylanmadı."), {}};
    return {true, {}, QString::number(QRandomGenerator::global()->bounded(100000, 1000000))};
}

} // namespace appserver
