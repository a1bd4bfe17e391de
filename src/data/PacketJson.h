#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>

namespace data {

// A data packet or reader as JSON text, a part of the answer that brought it. A DataSet loads it
// straight from the text, without a document of its rows; code that wants to look into it turns
// it into a QJsonObject, which parses the whole text.
class PacketJson
{
public:
    PacketJson() = default;
    explicit PacketJson(QByteArray text);
    // The `length` bytes at `from` in `buffer`; the buffer is shared, not copied.
    PacketJson(QByteArray buffer, qsizetype from, qsizetype length);

    QByteArrayView text() const { return QByteArrayView(m_buffer).sliced(m_from, m_length); }
    // Throws std::runtime_error when the text is not a JSON object.
    QJsonObject toObject() const;
    operator QJsonObject() const { return toObject(); }

private:
    QByteArray m_buffer;
    qsizetype m_from = 0;
    qsizetype m_length = 0;
};

} // namespace data
