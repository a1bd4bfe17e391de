/*
 * Lists the invoice lines' columns in display order. Each entry goes through kolon, which sets the
 * visible and offered flags from a Gorunum value. Shown columns come first, then columns offered
 * on request, interleaved with ones never offered. The discount columns 3 to 8 are generated in a
 * loop, and the trailing key fields are appended without captions.
 */
#include "account/FaturaKolonlari.h"

#include "account/Kolon.h"
#include "wire/columns/InvoiceLines.h"

using namespace wire::columns::invoice_lines;

namespace {

// Columns the window can never show carry their field name as caption.
GridColumn gizli(const QString &field, const QString &caption = {})
{
    // An empty caption falls back to the field name; hidden columns still get a label, for example
    // in an export.
    return kolon(field, caption.isEmpty() ? field : caption, Gorunum::Asla);
}

} // namespace

QList<GridColumn> faturaKolonlari()
{
    // A short alias for the optional columns, which keep a caption but start hidden.
    constexpr Gorunum istenirse = Gorunum::Istenirse;
    QList<GridColumn> k = {
        kolon(OEMNO, QStringLiteral("Oem No")),
        kolon(STOKADI, QStringLiteral("Açıklama")),
        kolon(FINISHKOD, QStringLiteral("Finish Kod")),
        kolon(MARKA, QStringLiteral("Marka")),
        kolon(MODEL, QStringLiteral("Model")),
        kolon(ANAGRUP, QStringLiteral("Ana Grup")),
        kolon(OZELKOD, QStringLiteral("Özel Kod"), istenirse),
        kolon(BIRIM, QStringLiteral("Birim")),
        kolon(BARKOD, QStringLiteral("Barkod"), istenirse),
        kolon(STOKHAR_HAREKETTARIHI, QStringLiteral("Tarih"), istenirse),
        kolon(STOKHAR_HAREKETTIPI2, QStringLiteral("Türü"), istenirse),
        kolon(EVRAKNO, QStringLiteral("Evrak No"), istenirse),
        kolon(STOKHAR_MIKTAR, QStringLiteral("Miktar")),
        kolon(STOKHAR_TLBIRIMFIYATI, QStringLiteral("Birim Fiyat")),
        kolon(STOKHAR_TLVERGI, QStringLiteral("Vergi"), istenirse),
        kolon(STOKHAR_TLTUTAR, QStringLiteral("Tutar")),
        kolon(STOKHAR_INDIRIM1, QStringLiteral("%İnd1 ")),
        kolon(STOKHAR_INDIRIM2, QStringLiteral("%İnd2")),
    };
    // The six remaining discount fields sit in an array so their captions can be numbered in a
    // loop.
    const QLatin1StringView digerIndirimler[] = {STOKHAR_INDIRIM3, STOKHAR_INDIRIM4, STOKHAR_INDIRIM5,
                                                 STOKHAR_INDIRIM6, STOKHAR_INDIRIM7, STOKHAR_INDIRIM8};
    // The caption number is offset by 3, so i = 0 gives "%İnd3" for INDIRIM3 and i = 5 gives
    // "%İnd8" for INDIRIM8, continuing the shown "%İnd1" and "%İnd2".
    for (int i = 0; i < 6; ++i)
        k.append(gizli(digerIndirimler[i], u"%İnd" + QString::number(i + 3)));
    // Foreign-currency amounts, batch, size and color are never shown, while dispatch and order
    // details stay offered.
    k += {
        gizli(STOKHAR_DOVIZBIRIMFIYATI, QStringLiteral("Döviz Birim Fiyat")),
        gizli(STOKHAR_DOVIZVERGI, QStringLiteral("Döviz Vergi")),
        gizli(STOKHAR_DOVIZTUTAR, QStringLiteral("Döviz Tutar")),
        kolon(IRSALIYEEVRAKNO, QStringLiteral("İrsaliye No"), istenirse),
        kolon(STOKHAR_IRSTARIHI, QStringLiteral("İrsaliye Tarihi"), istenirse),
        kolon(KDV, QStringLiteral("Kdv")),
        gizli(STOKHAR_PARTI, QStringLiteral("Parti")),
        gizli(STOKHAR_BEDEN, QStringLiteral("Beden")),
        gizli(STOKHAR_RENK, QStringLiteral("Renk")),
        kolon(SATIRACIKLMASI, QStringLiteral("Açıklama"), istenirse),
        kolon(STOKHAR_TOPLAMINDIRIM, QStringLiteral("İndirim Tutarı")),
        gizli(STOKHAR_MASRAF1, QStringLiteral("%Masraf1")),
        gizli(STOKHAR_MASRAF2, QStringLiteral("%Masraf2")),
        kolon(STOKHAR_TOPLAMMASRAF, QStringLiteral("Masraf Toplamı")),
        gizli(STOKHAR_DOVIZTOPLAMINDIRIM, QStringLiteral("Döviz İndirim Tutar")),
        gizli(STOKHAR_DOVIZTOPLAMMASRAF, QStringLiteral("Döviz Masraf Tutarı")),
        kolon(STOKHAR_SAAT, QStringLiteral("Saat"), istenirse),
        kolon(STOKHAR_NETTLBIRIMFIYATI, QStringLiteral("Net Birim Fiyat")),
        gizli(STOKHAR_NETDOVIZBIRIMFIYATI, QStringLiteral("Net Döviz Birim Fiyat")),
        kolon(STOKHAR_NETTLTUTAR, QStringLiteral("Net Tutar")),
        gizli(STOKHAR_NETDOVIZTUTAR, QStringLiteral("Net Döviz Tutar")),
        gizli(STOKHAR_KURTL, QStringLiteral("KurTL")),
        kolon(STOKHAR_VADE, QStringLiteral("Vade(Gün)"), istenirse),
        gizli(SIPARISTIPI),
        kolon(SIPARISEVRAKNO, QStringLiteral("Sipariş EvrakNo"), istenirse),
        kolon(SIPARISTARIHI, QStringLiteral("Sipariş Tarihi"), istenirse),
        gizli(IRSALIYETIPINO),
        kolon(IRSALIYETIP2, QStringLiteral("İrsaliye Tipi"), istenirse),
    };
    // These key fields carry their own names as captions, since no caption is passed.
    for (QLatin1StringView field : {STOKCARIKOD, SUBE_NO, STOKHAR_CARINO, KUR_KURSIMGE})
        k.append(gizli(field));
    // SATICIADI is never shown but still gets a readable caption, unlike the key fields around it.
    k.append(gizli(SATICIADI, QStringLiteral("Satıcısı")));
    for (QLatin1StringView field : {URETICIKODU, DPKOD, ENADI, PKOD, BELGENO, IDNO})
        k.append(gizli(field));
    // The order of this list is the order of the columns in the window.
    return k;
}
