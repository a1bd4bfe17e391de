#pragma once

#include "appserver/demo/DemoWorld.h"

#include <QString>
#include <QStringList>

// The dealers a load run plays: users YUKBAYI1.. (password 1234), each the dealer of one demo
// customer in turn (1001 onward), each with its workstation YUK-1.. registered. Seeds the demo
// world first into an empty database; users and workstations already there are kept. The
// database is a SQLite file or a postgresql:// address, as the server takes it. Returns the
// machine identifiers. Throws with the reason when the database refuses.
QStringList prepareLoadDealers(const QString &database, int count, const appserver::DemoOptions &demo = {});
