/*
 * Formats a number by a display pattern. The pattern is split into sign sections, and the chosen
 * section is parsed into a prefix, a suffix and digit counts. The value is rounded to that
 * section's decimals, and its digits are padded, trimmed, grouped and wrapped in the prefix and
 * suffix. A value that rounds to zero can switch to the zero section, so the rounded value picks
 * the section, not the raw one.
 */
#include "data/Money.h"

#include "data/Decimal.h"

#include <QStringList>
#include <cmath>

namespace data {

namespace {

// One section of a display pattern.
struct Section {
    // The prefix is the literal text before the first digit placeholder or decimal point, and the
    // suffix is the text after it. Quoted text joins whichever side it falls on.
    QString prefix;
    QString suffix;
    bool hasDigits = false;
    bool grouping = false;
    // Counts the integer placeholders from the first '0' onward, so "#,##0" gives 1 and "0#" gives
    // 2.
    int minIntegerDigits = 0;
    // minDecimals is the position of the last '0' after the point, and maxDecimals is the count of
    // all placeholders there: "0.0#" gives 1 and 2, and ".#0" gives 2 and 2.
    int minDecimals = 0;
    int maxDecimals = 0;
};

QStringList splitSections(const QString &format)
{
    // Starts with one empty section, so a pattern without ';' yields exactly one section and
    // "a;;b" yields an empty middle one.
    QStringList sections(1);
    QChar quote;
    for (QChar c : format) {
        // A ';' inside quotes stays in its section. The quote characters are kept too, so
        // parseSection sees the quoting again.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

Section parseSection(const QString &text)
{
    Section section;
    bool inFraction = false;
    bool seenZero = false;
    int integerPlaces = 0;
    int fractionPlaces = 0;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (section.hasDigits ? section.suffix : section.prefix).append(c);
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            section.hasDigits = true;
            if (inFraction) {
                ++fractionPlaces;
                if (c == u'0')
                    section.minDecimals = fractionPlaces;
            } else {
                // Once a '0' is seen, every later integer placeholder counts as always shown, '#'
                // included.
                seenZero = seenZero || c == u'0';
                ++integerPlaces;
                if (seenZero)
                    ++section.minIntegerDigits;
            }
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            section.hasDigits = true;
        } else if (c == u',') {
            section.grouping = true;
        } else {
            (section.hasDigits ? section.suffix : section.prefix).append(c);
        }
    }
    // '#' and '0' count alike here, so this is the number of places the value is rounded to.
    section.maxDecimals = fractionPlaces;
    return section;
}

QString groupDigits(const QByteArray &digits, const QString &separator)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose distance from the end is a multiple of three,
        // so "1234567" becomes "1,234,567" with ','.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += QLatin1Char(digits[i]);
    }
    return text;
}

QString formatWith(const Section &section, const RoundedDecimal &rounded, const QLocale &locale)
{
    if (!section.hasDigits)
        return section.prefix + section.suffix;
    // A zero integer part is dropped, so a pattern with no '0' before the point shows 0.5 as ".5".
    // minIntegerDigits pads it back, to "0" or "00".
    QByteArray integer = rounded.integerDigits == "0" ? QByteArray() : rounded.integerDigits;
    if (integer.size() < section.minIntegerDigits)
        integer.prepend(QByteArray(section.minIntegerDigits - integer.size(), '0'));
    QByteArray fraction = rounded.fractionDigits;
    // Trailing zeros are trimmed only down to minDecimals: the rounded "50" becomes "5" under
    // "0.0#" and stays "50" under "0.00".
    while (fraction.size() > section.minDecimals && fraction.endsWith('0'))
        fraction.chop(1);

    QString text = section.prefix;
    text += section.grouping ? groupDigits(integer, locale.groupSeparator()) : QString::fromLatin1(integer);
    // When every fraction digit is trimmed, the decimal separator is left out too.
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + QString::fromLatin1(fraction);
    return text + section.suffix;
}

// Used for an empty pattern and for NaN or infinity: it gives the locale's digits with no
// thousands separators and at most 15 significant digits.
QString plainNumber(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

} // namespace

QString formatNumber(double value, const QString &format, const QLocale &locale)
{
    if (format.isEmpty() || !std::isfinite(value))
        return plainNumber(value, locale);

    const QStringList sections = splitSections(format);
    // The negative section applies only when it exists and is not empty. It then carries its own
    // sign text, so no minus is added below.
    const bool useNegative = value < 0 && sections.size() > 1 && !sections[1].isEmpty();
    Section section = parseSection(sections[useNegative ? 1 : 0]);
    RoundedDecimal rounded = roundDecimal(value, section.maxDecimals);
    // The zero section is picked after rounding with the first section's decimals; for example,
    // 0.004 under "0.00;;zero" picks it. The value is then rounded again from 0.0 to the zero
    // section's own decimals.
    if (rounded.isZero() && sections.size() > 2 && !sections[2].isEmpty()) {
        section = parseSection(sections[2]);
        rounded = roundDecimal(0.0, section.maxDecimals);
    }
    // The locale's minus sign is added only when the rounded value is negative and the negative
    // section was not used.
    const QString sign = rounded.negative && !useNegative ? locale.negativeSign() : QString();
    return sign + formatWith(section, rounded, locale);
}

} // namespace data
