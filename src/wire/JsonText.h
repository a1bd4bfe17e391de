#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace wire {

// One JSON value kept as its text. Messages are put together from such pieces, so what a writer
// wrote reaches the socket as written: a record's object form keeps "type", "id", "fields" and its
// fields in their declared order, which a QJsonObject would sort by name.
class JsonText
{
public:
    JsonText(); // null
    JsonText(const QJsonValue &value);
    JsonText(int value);
    JsonText(qint64 value);
    JsonText(double value); // NaN and infinity have no JSON form: null, as QJsonValue writes them
    JsonText(bool value);
    JsonText(const QString &value);
    // Would silently become a number or a boolean.
    JsonText(QJsonValue::Type) = delete;
    JsonText(const char *) = delete;

    // `text` must be one well-formed JSON value; it is written as it stands.
    static JsonText verbatim(QByteArray text);

    const QByteArray &text() const { return m_text; }

private:
    QByteArray m_text;
};

using JsonTexts = QList<JsonText>;

JsonTexts textsOf(const QJsonArray &values);
// Appends `value` as a JSON string: quoted, with quotes, backslashes and control characters escaped.
void appendJsonString(QByteArray &out, QStringView value);
// Appends a number as JSON writes it; NaN and infinity as null.
void appendJsonNumber(QByteArray &out, double value);
// Appends a whole number as JSON writes it.
void appendJsonInteger(QByteArray &out, qint64 value);
// "[a,b,…]"
QByteArray arrayText(const JsonTexts &items);

} // namespace wire
