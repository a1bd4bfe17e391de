#include "cart/SepeteAktar.h"

#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "wire/Rpc.h"
#include "wire/columns/Sepet.h"

#include <QSet>

namespace hizli {

namespace {

QSet<int> sepettekiStoklar(TServerMethods1Client &proxy, int carino)
{
    data::DataSet sepet;
    sepet.SetData(proxy.SepetVer2(carino));
    const int stokno = sepet.fieldByName(QString(wire::columns::sepet::STOKNO))->index();
    QSet<int> stoklar;
    for (int row = 0; row < sepet.recordCount(); ++row)
        stoklar.insert(sepet.value(row, stokno).toInt());
    return stoklar;
}

AktarimDurumu ekle(Connection &bagc, TServerMethods1Client &proxy, const TSonucBilgisi &s, const Aktarilacak &satir)
{
    const Aday &a = satir.aday;
    try {
        const int sonuc = proxy.SepetEkle2(freshCopy(s), s.CARINO(), a.stokno, a.barkod, a.adi, satir.miktar, a.kdv,
                                           a.fiyat, a.oranlar[0], s.Sirano(), a.k, a.oranlar[1], a.oranlar[2],
                                           a.oranlar[3]);
        return sonuc == 1 ? AktarimDurumu::Eklendi : AktarimDurumu::Reddedildi;
    } catch (const wire::RpcError &) {
        // The server answered about this line, then closed the connection as it does after an error.
        bagc.close();
        bagc.open();
        return AktarimDurumu::Reddedildi;
    }
}

} // namespace

void sepeteAktar(Connection &bagc, const TSonucBilgisi &sbilgi, QList<Aktarilacak> &satirlar)
{
    TServerMethods1Client proxy(bagc);
    QSet<int> sepette = sepettekiStoklar(proxy, sbilgi.CARINO());
    for (Aktarilacak &satir : satirlar) {
        if (satir.durum != AktarimDurumu::Bekliyor)
            continue;
        if (sepette.contains(satir.aday.stokno)) {
            satir.durum = AktarimDurumu::ZatenSepette;
            continue;
        }
        satir.durum = ekle(bagc, proxy, sbilgi, satir);
        if (satir.durum == AktarimDurumu::Eklendi)
            sepette.insert(satir.aday.stokno);
    }
}

} // namespace hizli
