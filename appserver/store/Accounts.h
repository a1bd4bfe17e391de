#pragma once

#include "Store.h"

#include <QString>
#include <optional>

namespace appserver {

// A user of the client as the server knows it.
struct UserAccount {
    int sirano = 0;
    QString adi, sifre, mail;
    bool aktif = false;
    int musteriTipi = 0; // 1 and 2 are representatives; 0, 3 and 4 dealers
    int carino = 0;      // a dealer's own customer account
    int temsilcino = 0;  // a representative's own number

    bool representative() const { return musteriTipi == 1 || musteriTipi == 2; }
};

std::optional<UserAccount> findUser(const QSqlDatabase &db, int sirano);

// An active representative may act for any customer; an active dealer only for its own.
bool mayActFor(const QSqlDatabase &db, const UserAccount &user, int carino);

// Everything the session record of a workstation's user holds, as the server knows it.
struct SessionInfo {
    QString bilgisayarId;
    UserAccount user;
    int carino = 0;
    QString cariAdi, cariKod;
    int saticiNo = 0;
    QString saticiAdi, saticiMail, saticiTelefon;
};

// The session of the user registered for a machine identifier; nothing for an unknown machine.
std::optional<SessionInfo> sessionForWorkstation(const QSqlDatabase &db, const QString &machineId);

// Registers (or moves) a machine identifier to a user. Throws std::invalid_argument for an
// empty identifier or an unknown user name.
void registerWorkstation(Store &store, const QString &machineId, const QString &userName);

} // namespace appserver
