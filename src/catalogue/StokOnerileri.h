#pragma once

#include <QString>

class Connection;
class TSonucBilgisi;
namespace data { class DataSet; }

// The best `adet` catalogue matches for `metin`, in the stock list's columns, into `hedef`: from the
// server's suggestion method, or from the ordinary search cut to `adet` rows on a server without it.
// Runs on an open connection, on any thread; errors are thrown.
void StokOnerileriGetir(Connection &acik, const TSonucBilgisi &bilgi, const QString &metin, int adet,
                        data::DataSet &hedef);

inline constexpr char16_t StokOneriMetodu[] = u"StokOneriVer";
