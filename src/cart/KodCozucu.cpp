/*
 * Resolves typed codes to candidate items priced for the session's customer. kodlariCoz uses the
 * server's batch method when the server has it and falls back to searching one code at a time.
 * Both paths return one candidate list per input code, in input order, with an empty list for a
 * code that matched nothing. adayOku reads one row of a stock list into an Aday, and both paths
 * use it.
 */
#include "cart/KodCozucu.h"

#include "appserver/store/TextFold.h"
#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"
#include "server/Answer.h"
#include "server/Connection.h"
#include "server/OptionalMethods.h"
#include "server/TServerMethods1Client.h"
#include "wire/columns/KodCozumu.h"

namespace hizli {

namespace {

namespace stok = wire::columns::stokListesi;

// The codes the catalogue search compares a code with.
const QLatin1StringView kodAlanlari[] = {stok::STOKKODU, stok::BARKOD, stok::OEM1, stok::OEM2, stok::OEM3,
                                         stok::OEM4, stok::OEMNO, stok::FINISHKOD, stok::URETICIKODU};

// One call sends the customer number and all codes joined by newlines. Each answer row carries in
// SATIR the index of its code. For kodlar ["A","B"] and rows with SATIR 1, 1 and 5, the result is
// [[], [x, y]]; row 5 is out of range and dropped.
QList<Adaylar> topluCoz(Connection &bagc, const TSonucBilgisi &sbilgi, const QStringList &kodlar)
{
    const Answer cevap = bagc.call(QString::fromUtf16(wire::MethodPrefix) + QString::fromUtf16(kodlariBulMetodu),
                                   {sbilgi.CARINO(), kodlar.join(u'\n')});
    data::DataSet bulunan;
    bulunan.SetData(cevap.packet());
    QList<Adaylar> sonuc(kodlar.size());
    // The answer must carry the SATIR field, since its lookup result is dereferenced without a
    // check.
    const int satir = bulunan.fieldByName(QString(wire::columns::kodCozumu::SATIR))->index();
    for (int row = 0; row < bulunan.recordCount(); ++row) {
        const int yer = bulunan.value(row, satir).toInt();
        if (yer >= 0 && yer < sonuc.size())
            sonuc[yer].append(adayOku(bulunan, row));
    }
    return sonuc;
}

// A row matches when any of its non-empty code fields folds to the same key as the typed code.
bool koduVar(const data::DataSet &liste, int row, const QString &anahtar)
{
    for (QLatin1StringView alan : kodAlanlari) {
        const QString deger = liste.value(row, liste.fieldByName(QString(alan))->index()).toString();
        if (!deger.isEmpty() && appserver::codeKey(deger) == anahtar)
            return true;
    }
    return false;
}

QList<Adaylar> tekTekCoz(Connection &bagc, const TSonucBilgisi &sbilgi, const QStringList &kodlar)
{
    TServerMethods1Client proxy(bagc);
    QList<Adaylar> sonuc;
    sonuc.reserve(kodlar.size());
    for (const QString &kod : kodlar) {
        Adaylar adaylar;
        const QString anahtar = appserver::codeKey(kod);
        // A code whose key is empty is not searched and gets an empty list, which keeps the result
        // aligned with kodlar.
        if (!anahtar.isEmpty()) {
            data::DataSet liste;
            // Searched without separators: the search keeps a code's compact form beside it.
            liste.SetData(proxy.StokAraGetirVendrik(anahtar, freshCopy(sbilgi)));
            // The search can return rows that only resemble the code; only rows that hold the code
            // itself are kept.
            for (int row = 0; row < liste.recordCount(); ++row) {
                if (koduVar(liste, row, anahtar))
                    adaylar.append(adayOku(liste, row));
            }
        }
        sonuc.append(adaylar);
    }
    return sonuc;
}

} // namespace

Aday adayOku(const data::DataSet &liste, int row)
{
    // Every field read below must exist in `liste`, since each lookup result is dereferenced.
    auto alan = [&](QLatin1StringView ad) { return liste.value(row, liste.fieldByName(QString(ad))->index()); };
    Aday a;
    a.stokno = alan(stok::STOK_STOKNO).toInt();
    a.stokkodu = alan(stok::STOKKODU).toString();
    a.barkod = alan(stok::BARKOD).toString();
    a.adi = alan(stok::ADI).toString();
    a.marka = alan(stok::MARKA).toString();
    a.kdv = alan(stok::KDV).toInt();
    a.k = alan(stok::K).toInt();
    a.fiyat = alan(stok::FIYAT).toDouble();
    a.oranlar = {alan(stok::IND1).toDouble(), alan(stok::IND2).toDouble(), alan(stok::IND3).toDouble(),
                 alan(stok::IND4).toDouble()};
    a.net = alan(stok::NETFIYAT).toDouble();
    a.kdvDahil = alan(stok::KDVDAHIL).toDouble();
    a.durum = alan(stok::DURUM).toInt();
    a.durum2 = alan(stok::DEPOIKIDURUM).toInt();
    return a;
}

QList<Adaylar> kodlariCoz(Connection &bagc, const TSonucBilgisi &sbilgi, const QStringList &kodlar)
{
    // An empty list makes no server call at all.
    if (kodlar.isEmpty())
        return {};
    return optional_methods::callOrFallBack(
        bagc, QString::fromUtf16(kodlariBulMetodu), [&] { return topluCoz(bagc, sbilgi, kodlar); },
        [&] { return tekTekCoz(bagc, sbilgi, kodlar); });
}

} // namespace hizli
