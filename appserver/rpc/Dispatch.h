#pragma once

#include "appserver/rpc/CallContext.h"

#include <QByteArray>

namespace appserver {

class MethodTable;

struct Reply {
    QByteArray body; // the JSON-RPC answer, unframed
    bool ok = false; // false for an error answer, after which the connection is closed
};

// Answers one request body: decodes it, finds the method, checks the parameters against the
// declared types, lets the context's gate admit the call and runs the handler. Never throws;
// every failure becomes an error answer. Each call is counted in the context's metrics and
// logged in the category "tolvar.rpc.calls" (off unless switched on).
Reply dispatchRequest(const MethodTable &methods, const QByteArray &body, const CallContext &context = {});

} // namespace appserver
