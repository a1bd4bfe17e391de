#pragma once

#include "cart/SepeteAktar.h"
#include "cart/SiparisListesi.h"

#include <QHash>
#include <QList>

namespace data { class DataSet; }

// What the quick order grid shows of each list line: the items its code names, the one chosen
// and what became of it in the cart.
namespace hizli {

struct Cozum {
    bool soruldu = false; // the catalogue has been asked for this line's code
    Adaylar adaylar;
    int secilen = -1;     // the candidate taken; a single one is taken at once
    const Aday *aday() const { return secilen >= 0 && secilen < adaylar.size() ? &adaylar[secilen] : nullptr; }
};

enum class SatirHali { Okunamadi, Sorulmadi, Bulunamadi, Secilecek, Bulundu };
SatirHali satirHali(const ListeSatiri &satir, const Cozum &cozum);

// The state text of a line, with what the cart did with its item once it was sent.
QString durumMetni(SatirHali hal, std::optional<AktarimDurumu> aktarim);

// The grid's columns.
namespace alan {
inline const QString No = QStringLiteral("NO");
inline const QString Yazilan = QStringLiteral("YAZILAN");
inline const QString Miktar = QStringLiteral("MIKTAR");
inline const QString StokKodu = QStringLiteral("STOKKODU");
inline const QString Adi = QStringLiteral("ADI");
inline const QString Marka = QStringLiteral("MARKA");
inline const QString Net = QStringLiteral("NETFIYAT");
inline const QString KdvDahil = QStringLiteral("KDVDAHIL");
inline const QString Depo1 = QStringLiteral("DURUM");
inline const QString Depo2 = QStringLiteral("DEPOIKIDURUM");
inline const QString Tutar = QStringLiteral("TUTAR");
inline const QString KdvDahilTutar = QStringLiteral("KDVDAHILTUTAR");
inline const QString Durum = QStringLiteral("SONUC");
} // namespace alan

// Fills `veri` with one row per line, in list order, money in the money format. `aktarimlar`
// says per item (stock number) what the cart did with it.
void gridVerisi(const Liste &liste, const QList<Cozum> &cozumler, const QHash<int, AktarimDurumu> &aktarimlar,
                data::DataSet &veri);

} // namespace hizli
