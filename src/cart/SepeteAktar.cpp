#include "cart/SepeteAktar.h"

#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "wire/Rpc.h"
#include "wire/columns/Sepet.h"

#include <QHash>

namespace hizli {

namespace {

namespace k = wire::columns::sepet;

// What a cart line holds of the fields a quantity change sends back.
struct Sepetteki {
    int sirano = 0, kdv = 0;
    double miktar = 0, fiyat = 0;
    orders::Oranlar oranlar{};
    QString barkod, stokadi;
};

QHash<int, Sepetteki> sepettekiler(TServerMethods1Client &proxy, int carino)
{
    data::DataSet sepet;
    sepet.SetData(proxy.SepetVer2(carino));
    auto alan = [&](int row, QLatin1StringView ad) { return sepet.value(row, sepet.fieldByName(QString(ad))->index()); };
    QHash<int, Sepetteki> satirlar;
    for (int row = 0; row < sepet.recordCount(); ++row) {
        satirlar.insert(alan(row, k::STOKNO).toInt(),
                        {alan(row, k::SIRANO).toInt(), alan(row, k::KDV).toInt(), alan(row, k::MIKTAR).toDouble(),
                         alan(row, k::BIRIMFIYAT).toDouble(),
                         {alan(row, k::INDIRIMORANI1).toDouble(), alan(row, k::INDIRIMORANI2).toDouble(),
                          alan(row, k::INDIRIMORANI3).toDouble(), alan(row, k::INDIRIMORANI4).toDouble()},
                         alan(row, k::BARKOD).toString(), alan(row, k::STOKADI).toString()});
    }
    return satirlar;
}

// A refusal answer is about this line; the server then closes the connection, as after any error.
template <class Call>
AktarimDurumu sunucuya(Connection &bagc, Call call)
{
    try {
        return call() == 1 ? AktarimDurumu::Eklendi : AktarimDurumu::Reddedildi;
    } catch (const wire::RpcError &) {
        bagc.close();
        bagc.open();
        return AktarimDurumu::Reddedildi;
    }
}

AktarimDurumu ekle(Connection &bagc, TServerMethods1Client &proxy, const TSonucBilgisi &s, const Aktarilacak &satir)
{
    const Aday &a = satir.aday;
    return sunucuya(bagc, [&] {
        return proxy.SepetEkle2(freshCopy(s), s.CARINO(), a.stokno, a.barkod, a.adi, satir.miktar, a.kdv, a.fiyat,
                                a.oranlar[0], s.Sirano(), a.k, a.oranlar[1], a.oranlar[2], a.oranlar[3]);
    });
}

// The quantity of a line this list put into the cart, set to the list's again (a scan raised it).
// The new quantity is sent whole, so a repeated send after a lost answer changes nothing more.
AktarimDurumu miktarDuzelt(Connection &bagc, TServerMethods1Client &proxy, const TSonucBilgisi &s,
                           const Sepetteki &c, double miktar)
{
    return sunucuya(bagc, [&] {
        return proxy.SepetGuncelle2(freshCopy(s), s.CARINO(), 0, c.barkod, c.stokadi, miktar, c.kdv, c.fiyat,
                                    c.oranlar[0], s.Sirano(), c.sirano, c.oranlar[1], c.oranlar[2], c.oranlar[3]);
    });
}

} // namespace

void sepeteAktar(Connection &bagc, const TSonucBilgisi &sbilgi, QList<Aktarilacak> &satirlar)
{
    TServerMethods1Client proxy(bagc);
    QHash<int, Sepetteki> sepette = sepettekiler(proxy, sbilgi.CARINO());
    for (Aktarilacak &satir : satirlar) {
        const auto yer = sepette.constFind(satir.aday.stokno);
        if (satir.durum == AktarimDurumu::Eklendi) {
            if (yer != sepette.cend() && yer->miktar != satir.miktar)
                satir.durum = miktarDuzelt(bagc, proxy, sbilgi, *yer, satir.miktar);
            continue;
        }
        if (satir.durum != AktarimDurumu::Bekliyor)
            continue;
        if (yer != sepette.cend()) {
            satir.durum = AktarimDurumu::ZatenSepette;
            continue;
        }
        satir.durum = ekle(bagc, proxy, sbilgi, satir);
        if (satir.durum == AktarimDurumu::Eklendi)
            sepette.insert(satir.aday.stokno, {});
    }
}

} // namespace hizli
