#pragma once

#include "data/PacketJson.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonValue>

// The server's answer to one call, read without building a document of it: the envelope is checked
// member by member and the result's value is kept as text, so a data packet of many rows goes from
// the bytes off the socket to its DataSet through the packet decoder alone.
class Answer
{
public:
    // Throws wire::RpcError as wire::decodeResponse does: an error answer with its own code and
    // message; ParseError for text that is not a JSON-RPC answer to the call numbered expectedId.
    static Answer read(QByteArray body, qint64 expectedId);

    bool hasValue() const { return m_valueFrom >= 0; }
    QByteArrayView valueText() const;
    // The value parsed; undefined when the answer has none.
    QJsonValue value() const;
    data::PacketJson packet() const;
    const QJsonArray &out() const { return m_out; }

private:
    QByteArray m_body;
    qsizetype m_valueFrom = -1;
    qsizetype m_valueLength = 0;
    QJsonArray m_out;
};
