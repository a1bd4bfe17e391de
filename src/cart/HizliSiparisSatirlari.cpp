/*
 * Turns the lines of a quick order list into grid rows. satirHali sorts each line into a state in
 * a fixed order of precedence. durumMetni turns that state, together with what the cart did with
 * the item, into the text shown. gridVerisi writes one packet row per line with fixed columns,
 * computes line totals the way the cart does, and then applies the money format. `cozumler` runs
 * parallel to `liste`, index for index.
 */
#include "cart/HizliSiparisSatirlari.h"

#include "cart/SatirHesabi.h"
#include "data/DataSet.h"
#include "data/SayiBicimle.h"
#include "wire/DataPacket.h"

namespace hizli {

// The checks run in order: unreadable, not yet asked, no candidates, then chosen. A line with two
// candidates and secilen -1 is Secilecek; with secilen 0 it is Bulundu.
SatirHali satirHali(const ListeSatiri &satir, const Cozum &cozum)
{
    if (satir.okunamadi)
        return SatirHali::Okunamadi;
    if (!cozum.soruldu)
        return SatirHali::Sorulmadi;
    if (cozum.adaylar.isEmpty())
        return SatirHali::Bulunamadi;
    return cozum.aday() ? SatirHali::Bulundu : SatirHali::Secilecek;
}

QString durumMetni(SatirHali hal, std::optional<AktarimDurumu> aktarim)
{
    switch (hal) {
    case SatirHali::Okunamadi: return QStringLiteral("Okunamadı");
    case SatirHali::Sorulmadi: return QString();
    case SatirHali::Bulunamadi: return QStringLiteral("Bulunamadı");
    case SatirHali::Secilecek: return QStringLiteral("Birden çok stok: seçiniz");
    case SatirHali::Bulundu: break;
    }
    // Only a found line gets here; having no cart outcome counts as Bekliyor.
    switch (aktarim.value_or(AktarimDurumu::Bekliyor)) {
    case AktarimDurumu::Eklendi: return QStringLiteral("Sepete eklendi");
    case AktarimDurumu::ZatenSepette: return QStringLiteral("Sepette zaten var");
    case AktarimDurumu::Reddedildi: return QStringLiteral("Sepete eklenemedi");
    case AktarimDurumu::Bekliyor: break;
    }
    // For Bekliyor, a line that has an entry in aktarimlar reads as not sent; a line with no entry
    // reads as merely found.
    return aktarim ? QStringLiteral("Gönderilemedi") : QStringLiteral("Bulundu");
}

namespace {

// The order of these columns must match the order of values in each addRow call in gridVerisi.
QList<wire::Column> kolonlar()
{
    QList<wire::Column> k;
    k << wire::Column{alan::No, wire::ColumnType::Integer} << wire::Column{alan::Yazilan, wire::ColumnType::String, 60}
      << wire::Column{alan::Miktar, wire::ColumnType::Float} << wire::Column{alan::StokKodu, wire::ColumnType::String, 30}
      << wire::Column{alan::Adi, wire::ColumnType::String, 100} << wire::Column{alan::Marka, wire::ColumnType::String, 50}
      << wire::Column{alan::Net, wire::ColumnType::Float} << wire::Column{alan::KdvDahil, wire::ColumnType::Float}
      << wire::Column{alan::Depo1, wire::ColumnType::Integer} << wire::Column{alan::Depo2, wire::ColumnType::Integer}
      << wire::Column{alan::Tutar, wire::ColumnType::Float} << wire::Column{alan::KdvDahilTutar, wire::ColumnType::Float}
      << wire::Column{alan::Durum, wire::ColumnType::String, 40};
    return k;
}

} // namespace

void gridVerisi(const Liste &liste, const QList<Cozum> &cozumler, const QHash<int, AktarimDurumu> &aktarimlar,
                data::DataSet &veri)
{
    // Built once and reused on every call.
    static const QList<wire::Column> sutunlar = kolonlar();
    wire::PacketWriter paket(sutunlar);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const ListeSatiri &satir = liste.at(i);
        // `cozumler` needs an entry for every line of `liste`.
        const Cozum &cozum = cozumler.at(i);
        const SatirHali hal = satirHali(satir, cozum);
        const Aday *a = cozum.aday();
        std::optional<AktarimDurumu> aktarim;
        // The outcome is looked up by the chosen stock number, so two lines naming the same item
        // show the same outcome.
        if (a && aktarimlar.contains(a->stokno))
            aktarim = aktarimlar.value(a->stokno);
        const QString durum = durumMetni(hal, aktarim);
        if (!a) {
            // A line with no chosen item fills only its number, typed code, quantity and state;
            // every item column stays empty. Row numbers start at 1.
            paket.addRow({int(i + 1), satir.kod, satir.miktar, {}, {}, {}, {}, {}, {}, {}, {}, {}, durum});
            continue;
        }
        // The line totals as the cart line will hold them: the discounts applied to the whole line,
        // then rounded, not the rounded unit price times the quantity.
        const orders::SatirTutarlari t = orders::Hesapla(a->fiyat, satir.miktar, a->oranlar, a->kdv);
        paket.addRow({int(i + 1), satir.kod, satir.miktar, a->stokkodu, a->adi, a->marka, a->net, a->kdvDahil, a->durum,
                      a->durum2, t.satir.NetTutar, t.genelTutar, durum});
    }
    // SetData replaces the whole contents of `veri`.
    veri.SetData(paket.toJson());
    data::SayiBicimle(veri);
}

} // namespace hizli
