/*
 * Gets stock suggestions by one of two server paths. callOrFallBack tries the separate suggestion
 * method first; if that is not used, it runs the ordinary stock search and keeps only its first
 * rows. Both paths load their result into the same target data set.
 */
#include "catalogue/StokOnerileri.h"

#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"
#include "server/Answer.h"
#include "server/Connection.h"
#include "server/OptionalMethods.h"
#include "server/TServerMethods1Client.h"
#include "wire/Rpc.h"

#include <QJsonArray>
#include <stdexcept>

namespace {

data::PacketJson oneriPaketi(Connection &acik, int carino, const QString &metin, int adet)
{
    // The full method name is the wire prefix followed by the method name. Only an answer whose
    // text starts with '{' is taken as a packet; any other answer throws.
    const QString komut = QString::fromUtf16(wire::MethodPrefix) + QString::fromUtf16(StokOneriMetodu);
    const Answer answer = acik.call(komut, {carino, metin, adet});
    if (!answer.valueText().startsWith('{'))
        throw std::runtime_error("StokOneriVer answered with a value that is not a data packet");
    return answer.packet();
}

// The ordinary search answers up to its own limit; only the first rows are suggestions.
QJsonObject ilkSatirlar(QJsonObject packet, int adet)
{
    QJsonArray rows = packet.value(QStringLiteral("rows")).toArray();
    // Rows are removed from the end, so the first `adet` rows stay in the server's order. With 20
    // rows and adet 5, rows 0 to 4 remain.
    while (rows.size() > adet)
        rows.removeLast();
    packet.insert(QStringLiteral("rows"), rows);
    return packet;
}

} // namespace

void StokOnerileriGetir(Connection &acik, const TSonucBilgisi &bilgi, const QString &metin, int adet,
                        data::DataSet &hedef)
{
    optional_methods::callOrFallBack(
        acik, QString::fromUtf16(StokOneriMetodu),
        [&] { hedef.SetData(oneriPaketi(acik, bilgi.CARINO(), metin, adet)); },
        [&] {
            // The fallback calls the ordinary search through a proxy on the same connection,
            // passing a fresh copy of the session record.
            TServerMethods1Client proxy(acik);
            hedef.SetData(ilkSatirlar(proxy.StokAraGetirVendrik(metin, freshCopy(bilgi)).toObject(), adet));
        });
}
