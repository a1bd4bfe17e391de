#pragma once

#include "appserver/rpc/AddressBudget.h"
#include "appserver/rpc/CallerDirectory.h"

#include <QJsonArray>
#include <memory>

namespace appserver {

struct CallContext;
struct MethodEntry;

// Decides whether a call may run: the workstation it comes from is looked up to its user, and
// every parameter the method declares as scoped must lie within what that user may see. Calls
// from an unknown or missing workstation spend their address's budget. A refusal throws a
// wire::RpcError that says why; nothing has run by then.
class CallGate
{
public:
    // Without a directory nobody is known: only methods open to anyone pass. A trusting gate
    // lets every call through (a closed network).
    CallGate(std::shared_ptr<const CallerDirectory> directory, bool trustNetwork,
             AddressBudget::Settings budget = {});

    void admit(const CallContext &context, const MethodEntry &method, const QJsonArray &params) const;

private:
    std::optional<Caller> knownCaller(const CallContext &context) const;
    void checkParam(const Caller &caller, const CallContext &context, ScopedParam scoped, const QJsonArray &params) const;
    void checkCustomer(const Caller &caller, int carino) const;

    std::shared_ptr<const CallerDirectory> m_directory;
    bool m_trustNetwork;
    mutable AddressBudget m_budget;
};

} // namespace appserver
