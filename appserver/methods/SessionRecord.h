#pragma once

#include "appserver/store/Accounts.h"

#include <QJsonObject>
#include <QJsonValue>
#include <memory>
#include <optional>

class TSonucBilgisi;

namespace appserver {

// The session record the server hands a workstation's user.
QJsonObject sessionRecordJson(const SessionInfo &session, int programVersion);

// What a workstation the server does not know gets: a record that says so (`Varmi` false) and
// names the program version, so the client can offer the request page or the update.
QJsonObject unknownWorkstationJson(const QString &machineId, int programVersion);

// The session record a client sent; nullptr for JSON null. Throws std::runtime_error for a
// value that is not a session record.
std::unique_ptr<TSonucBilgisi> sessionFromJson(const QJsonValue &value);

// The user who sent a session record, as the server knows that user; nothing for a null record
// or a user number the server does not know.
std::optional<UserAccount> senderOf(const QSqlDatabase &db, const QJsonValue &record);

} // namespace appserver
