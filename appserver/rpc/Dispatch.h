#pragma once

#include <QByteArray>

namespace appserver {

class MethodTable;

struct Reply {
    QByteArray body; // the JSON-RPC answer, unframed
    bool ok = false; // false for an error answer, after which the connection is closed
};

// Answers one request body: decodes it, finds the method, checks the parameters against the
// declared types and runs the handler. Never throws; every failure becomes an error answer.
Reply dispatchRequest(const MethodTable &methods, const QByteArray &body);

} // namespace appserver
