#pragma once

#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"

#include <memory>

// The session record the fixture's workstation `machineId` signs in with, read from the server the
// client environment points at (a TestServer).
inline std::unique_ptr<TSonucBilgisi> fixtureSession(const QString &machineId)
{
    Connection c;
    c.open();
    TServerMethods1Client proxy(c);
    auto session = std::make_unique<TSonucBilgisi>();
    session->Kopyala(*proxy.BuyukGetir(machineId)); // the proxy owns what it returns
    return session;
}
