/*
 * Turns one non-null cell of a ColumnStore into display text, choosing the form by the field's
 * column type. Integers without a display format print plainly; every other number goes through
 * formatNumber with the field's format. Dates use the locale's short form, forced to a four-digit
 * year. A type value outside the switch gives an empty string.
 */
#include "data/CellText.h"

#include "data/Money.h"

#include <QDateTime>
#include <QRegularExpression>

namespace data {

using wire::ColumnType;

namespace {

QString dateText(const QDate &date, const QLocale &locale)
{
    // Short formats of some locales have a two-digit year; a ledger needs all four.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Matches a run of one or two y's that is not part of a longer run, so "dd.MM.yy" becomes
    // "dd.MM.yyyy" while "yyyy" is left as it is. Being static, it is compiled once.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,2}(?!y)"));
    format.replace(shortYear, QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QString cellText(const ColumnStore &store, qsizetype row, const Field &field, const QLocale &locale)
{
    switch (field.type()) {
    case ColumnType::Integer:
    case ColumnType::LargeInt:
        // Without a format, 1234567 prints as "1234567", with no locale grouping.
        if (field.displayFormat().isEmpty())
            return QString::number(store.value(row).toLongLong());
        return formatNumber(store.number(row), field.displayFormat(), locale);
    case ColumnType::Float:
    case ColumnType::Currency:
    case ColumnType::Bcd:
        return formatNumber(store.number(row), field.displayFormat(), locale);
    case ColumnType::Boolean:
        return store.value(row).toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ColumnType::String:
    case ColumnType::Memo:
        return QString::fromUtf8(store.text(row));
    case ColumnType::Date:
        return dateText(store.value(row).toDate(), locale);
    case ColumnType::Time:
        return timeText(store.value(row).toTime());
    case ColumnType::DateTime: {
        const QDateTime stamp = store.value(row).toDateTime();
        const QString date = dateText(stamp.date(), locale);
        // A date-time at exactly midnight shows as the date alone; any other time adds " HH:mm:ss"
        // and drops the milliseconds.
        return stamp.time().msecsSinceStartOfDay() == 0 ? date : date + u' ' + timeText(stamp.time());
    }
    case ColumnType::Blob:
        return QStringLiteral("(BLOB)");
    }
    return {};
}

} // namespace data
