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
    : m_text(std::isfinite(value) ? QByteArray::number(value, 'g', QLocale::FloatingPointShortest)
                                  : QByteArray("null"))
{
}

JsonText::JsonText(bool value)
    : m_text(value ? "true" : "false")
{
}

JsonText::JsonText(const QString &value)
    : JsonText(QJsonValue(value))
{
}

JsonText JsonText::verbatim(QByteArray text)
{
    JsonText piece;
    piece.m_text = std::move(text);
    return piece;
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
