#include "wire/JsonText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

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

void appendJsonString(QByteArray &out, QStringView value)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = value.toUtf8();
    out.reserve(out.size() + utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xf];
            }
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendJsonNumber(QByteArray &out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Whole numbers as integers, the way QJsonDocument writes them.
    if (value == std::trunc(value) && std::abs(value) < 9007199254740992.0)
        out += QByteArray::number(qint64(value));
    else
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

JsonTexts textsOf(const QJsonArray &values)
{
    JsonTexts texts;
    texts.reserve(values.size());
    for (const QJsonValue &value : values)
        texts.append(JsonText(value));
    return texts;
}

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
