/*
 * Writes JSON values straight into byte arrays instead of building QJsonDocument trees. Scalars
 * are formatted by hand: integers and doubles through std::to_chars, and strings with their own
 * escaping and UTF-8 encoding. Objects and arrays go through QJsonDocument's compact form. A bare
 * scalar QJsonValue is written as a one-item array and then unwrapped. arrayText joins pieces that
 * are already written, which lets larger messages be put together from JsonText parts.
 */
#include "wire/JsonText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace wire {

JsonText::JsonText()
    : m_text("null")
{
}

JsonText::JsonText(const QJsonValue &value)
{
    if (value.isObject()) {
        m_text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
        return;
    }
    if (value.isArray()) {
        m_text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
        return;
    }
    // A document holds only objects and arrays: write the value as the one item of a list.
    const QByteArray list = QJsonDocument(QJsonArray{value.isUndefined() ? QJsonValue() : value})
                                .toJson(QJsonDocument::Compact);
    // Cutting off the first and last byte strips the brackets: "[42]" becomes "42". An undefined
    // value was turned into null above, so it comes out as "null".
    m_text = list.sliced(1, list.size() - 2);
}

JsonText::JsonText(int value)
    : m_text(QByteArray::number(value))
{
}

JsonText::JsonText(qint64 value)
    : m_text(QByteArray::number(value))
{
}

JsonText::JsonText(double value)
{
    // m_text starts empty, so the appended number is the whole text.
    appendJsonNumber(m_text, value);
}

JsonText::JsonText(bool value)
    : m_text(value ? "true" : "false")
{
}

JsonText::JsonText(const QString &value)
{
    appendJsonString(m_text, value);
}

JsonText JsonText::verbatim(QByteArray text)
{
    JsonText piece;
    piece.m_text = std::move(text);
    return piece;
}

namespace {

// The character at `i` as UTF-8; a surrogate pair is one character, and `i` moves past it.
// A lone surrogate becomes U+FFFD, as QString::toUtf8 writes it.
void appendUtf8(QByteArray &out, QStringView value, qsizetype &i)
{
    // Called only for units from 0x80 up, so there is no one-byte branch. For example U+00E9 gives
    // 0xC3 (0xC0 | 0xE9>>6) and then 0xA9 (0x80 | 0x29).
    char32_t code = value[i].unicode();
    if (QChar::isHighSurrogate(code) && i + 1 < value.size() && value[i + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(char16_t(code), value[++i].unicode());
    else if (QChar::isSurrogate(code))
        code = 0xfffd;
    if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
    } else if (code < 0x10000) {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
    } else {
        out += char(0xf0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3f));
        out += char(0x80 | ((code >> 6) & 0x3f));
    }
    // Every length ends with this continuation byte holding the low six bits.
    out += char(0x80 | (code & 0x3f));
}

} // namespace

void appendJsonString(QByteArray &out, QStringView value)
{
    static const char hex[] = "0123456789abcdef";
    // A lower bound of one byte per UTF-16 unit plus the two quotes; escapes and multi-byte
    // characters grow the array further.
    out.reserve(out.size() + value.size() + 2);
    out += '"';
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        // Non-ASCII units are handled first. The quote and the backslash are tested before the
        // printable branch because both lie above 0x20.
        if (c >= 0x80) {
            appendUtf8(out, value, i);
        } else if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20) {
            out += char(c);
        } else if (c == u'\n') {
            out += "\\n";
        } else if (c == u'\r') {
            out += "\\r";
        } else if (c == u'\t') {
            out += "\\t";
        } else {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    out += '"';
}

void appendJsonInteger(QByteArray &out, qint64 value)
{
    // 24 chars hold any qint64, which needs at most 20 with the sign.
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr - digits);
}

void appendJsonNumber(QByteArray &out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Whole numbers as integers, the way QJsonDocument writes them; others in the fewest digits
    // that read back as the same double. Written in place: a packet writes thousands of them.
    if (value == std::trunc(value) && std::abs(value) < 9007199254740992.0) {
        appendJsonInteger(out, qint64(value));
        return;
    }
    char digits[32];
    // Without a format argument, to_chars gives the shortest text that reads back as the same
    // double: 0.1 becomes "0.1", and 1e300, which is whole but above 2^53, becomes "1e+300".
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr - digits);
}

JsonTexts textsOf(const QJsonArray &values)
{
    JsonTexts texts;
    texts.reserve(values.size());
    for (const QJsonValue &value : values)
        texts.append(JsonText(value));
    return texts;
}

// An empty list gives "[]".
QByteArray arrayText(const JsonTexts &items)
{
    QByteArray text = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ',';
        text += items.at(i).text();
    }
    return text + ']';
}

} // namespace wire
