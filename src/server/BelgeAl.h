#pragma once

#include <QString>
#include <functional>

class Connection;
class QIODevice;
class TServerMethods1Client;

// A document the server sends as a stream (a card receipt, a report): deletes an earlier file of
// that name, makes the call on `con` (opened once, no retries), saves the stream when complete and
// opens the file if it exists then. Whatever goes wrong after the connection is open is silent: no
// file, no message. Throws when `con` cannot be opened; the caller shows that error.
using BelgeCagrisi = std::function<QIODevice *(TServerMethods1Client &proxy, qint64 &boy)>;
void belgeAlVeAc(Connection &con, const QString &dosya, const BelgeCagrisi &cagri);
