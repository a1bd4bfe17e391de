#pragma once

#include "Store.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace appserver {

// Mails, password change requests and requests from the web page wait here for the wholesaler's
// staff; nothing is mailed.

// The fields every entry carries, in this order: the 16 texts of the client's mail calls after
// the workstation, then the message body.
const QStringList &outboxFields();

// The longest text one field may hold; a longer one is refused.
inline constexpr int maxOutboxField = 500;
inline constexpr int maxOutboxBody = 20000;

struct OutboxEntry {
    int postano = 0;
    QDateTime tarih;
    QString tur;          // "Mail", "Şifre Değiştirme İsteği", "Kayıt İsteği"
    QString bilgisayarid; // the workstation that sent it
    int carino = 0;       // the workstation's customer, when the server knows it
    QString kullanici;    // the workstation's user, when the server knows it
    QStringList values;   // one per outboxFields(); missing ones are empty
};

// Stores the entry with the current time and answers its number. Throws std::invalid_argument
// for more values than fields or a text beyond its limit; nothing is stored then.
int addToOutbox(Store &store, const OutboxEntry &entry);

// Every entry, oldest first.
QList<OutboxEntry> outboxEntries(const QSqlDatabase &db);

// The entries as text for the staff: a heading line per entry, then its non-empty fields.
QString outboxListing(const QList<OutboxEntry> &entries);

} // namespace appserver
