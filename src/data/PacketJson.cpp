/*
 * Holds packet text as a slice of a shared buffer, so a packet can point into the larger answer
 * without being cut out of it; toObject parses only that slice.
 */
#include "data/PacketJson.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <stdexcept>

namespace data {

PacketJson::PacketJson(QByteArray text)
    : m_buffer(std::move(text))
    , m_length(m_buffer.size())
{
}

PacketJson::PacketJson(QByteArray buffer, qsizetype from, qsizetype length)
    : m_buffer(std::move(buffer))
    , m_from(from)
    , m_length(length)
{
    // A debug-build check that the slice lies inside the buffer, which text() relies on.
    Q_ASSERT(from >= 0 && length >= 0 && from + length <= m_buffer.size());
}

QJsonObject PacketJson::toObject() const
{
    QJsonParseError error;
    // The slice is copied into its own QByteArray for parsing, so each call parses the text again.
    const QJsonDocument document = QJsonDocument::fromJson(text().toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error("Bad data packet: it is not a JSON object");
    return document.object();
}

} // namespace data
