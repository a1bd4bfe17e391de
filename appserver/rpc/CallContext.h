#pragma once

#include <QByteArray>
#include <QString>

namespace appserver {

class CallGate;
class CallMetrics;

// Where a request comes from and what the server checks and counts it with. Without a gate every
// method is open (an in-process caller); the application server always installs one.
struct CallContext {
    QByteArray workstation = {}; // the frame's Workstation header; empty when it had none
    QString peer = {};           // the connection's remote address
    const CallGate *gate = nullptr;
    CallMetrics *metrics = nullptr;
};

} // namespace appserver
