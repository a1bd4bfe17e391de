#include "cart/SiparisListesi.h"

#include "appserver/store/TextFold.h"

#include <QLocale>
#include <QRegularExpression>

namespace hizli {

namespace {

// The server refuses a cart line beyond this quantity; such a number is taken for a code.
constexpr double enBuyukMiktar = 100000;

struct Alanlar {
    QString kod;
    double miktar = 1;
    bool okunamadi = false;
};

bool sayiGibi(QStringView metin)
{
    static const QRegularExpression sayi(QStringLiteral("^[-+]?[0-9]+([.,][0-9]+)*$"));
    return sayi.match(metin.toString()).hasMatch();
}

// Code and quantity out of the fields of one line. Both ends may hold the quantity; when both
// could, the shorter is the quantity (a code is rarely shorter than a count).
Alanlar alanlardan(const QStringList &alanlar)
{
    if (alanlar.size() == 1)
        return {alanlar.first()};
    const std::optional<double> ilk = miktarOku(alanlar.first());
    const std::optional<double> son = miktarOku(alanlar.last());
    if (son && (!ilk || alanlar.first().size() >= alanlar.last().size()))
        return {alanlar.first(), *son};
    if (ilk)
        return {alanlar.at(1), *ilk};
    // A number beside a code that is no quantity ("0", "-2") is a mistake to show, not a code.
    if (sayiGibi(alanlar.last()) && alanlar.last().size() <= 6 && !sayiGibi(alanlar.first()))
        return {{}, 0, true};
    return {alanlar.first()};
}

QStringList alanlaraBol(QStringView satir, QChar ayirici)
{
    QStringList alanlar;
    for (QStringView alan : satir.split(ayirici)) {
        alan = alan.trimmed();
        if (!alan.isEmpty())
            alanlar.append(alan.toString());
    }
    return alanlar;
}

// Blanks separate the quantity from a code only when one end is a short count: a code may hold
// blanks itself ("04465 42160"), and its parts are often numbers.
std::optional<double> sayimOku(const QString &parca)
{
    static const QRegularExpression sayim(QStringLiteral("^([1-9][0-9]{0,3}|0)([.,][0-9]+)?$"));
    return sayim.match(parca).hasMatch() ? miktarOku(parca) : std::nullopt;
}

Alanlar boslukla(QStringView satir)
{
    const QStringList parcalar = alanlaraBol(satir.toString().simplified(), u' ');
    if (parcalar.size() >= 2) {
        const std::optional<double> son = sayimOku(parcalar.last());
        const std::optional<double> ilk = sayimOku(parcalar.first());
        if (son && (!ilk || parcalar.first().size() >= parcalar.last().size()))
            return {parcalar.first(parcalar.size() - 1).join(u' '), *son};
        if (ilk)
            return {parcalar.sliced(1).join(u' '), *ilk};
    }
    if (satir.contains(u','))
        return alanlardan(alanlaraBol(satir, u','));
    return {satir.toString().simplified()};
}

Alanlar satirOku(QStringView satir)
{
    for (QChar ayirici : {QChar(u'\t'), QChar(u';')}) {
        if (satir.contains(ayirici)) {
            const QStringList alanlar = alanlaraBol(satir, ayirici);
            return alanlar.isEmpty() ? Alanlar{} : alanlardan(alanlar);
        }
    }
    return boslukla(satir);
}

} // namespace

std::optional<double> miktarOku(QStringView metin)
{
    static const QRegularExpression bicim(QStringLiteral("^[0-9]+([.,][0-9]+)*$"));
    if (!bicim.match(metin.toString()).hasMatch())
        return std::nullopt;
    QString sayi = metin.toString();
    // The last mark is the decimal one when both appear or it appears once; the others group digits.
    const qsizetype nokta = sayi.lastIndexOf(u'.'), virgul = sayi.lastIndexOf(u',');
    const qsizetype son = std::max(nokta, virgul);
    const bool tekIsaret = sayi.count(sayi.at(std::max<qsizetype>(son, 0))) == 1;
    if (son >= 0 && (nokta >= 0) != (virgul >= 0) && !tekIsaret) {
        sayi.remove(sayi.at(son)); // "1.000.000": only groups
    } else if (son >= 0) {
        QString tam = sayi.left(son);
        tam.remove(u'.').remove(u',');
        sayi = tam + u'.' + sayi.mid(son + 1);
    }
    bool tamam = false;
    const double deger = QLocale::c().toDouble(sayi, &tamam);
    if (!tamam || deger <= 0 || deger > enBuyukMiktar)
        return std::nullopt;
    return deger;
}

qsizetype Liste::ekle(const QString &kod, double miktar, int kaynak)
{
    const QString anahtar = appserver::codeKey(kod);
    const auto yer = m_yerler.constFind(anahtar);
    if (yer != m_yerler.cend()) {
        m_satirlar[*yer].miktar += miktar;
        return *yer;
    }
    m_yerler.insert(anahtar, m_satirlar.size());
    m_satirlar.append({kod, miktar, kaynak > 0 ? kaynak : int(m_satirlar.size()) + 1, false});
    return m_satirlar.size() - 1;
}

void Liste::okunamayanEkle(const QString &metin, int kaynak)
{
    m_satirlar.append({metin, 1, kaynak, true});
}

void Liste::duzelt(qsizetype i, const QString &kod)
{
    ListeSatiri &satir = m_satirlar[i];
    if (!satir.okunamadi && m_yerler.value(appserver::codeKey(satir.kod), -1) == i)
        m_yerler.remove(appserver::codeKey(satir.kod));
    satir.kod = kod.trimmed();
    satir.okunamadi = appserver::codeKey(satir.kod).isEmpty();
    if (!satir.okunamadi && !m_yerler.contains(appserver::codeKey(satir.kod)))
        m_yerler.insert(appserver::codeKey(satir.kod), i);
}

void listeOku(QStringView metin, Liste &liste)
{
    int kaynak = 0;
    for (QStringView satir : metin.split(u'\n')) {
        ++kaynak;
        satir = satir.trimmed();
        if (satir.isEmpty())
            continue;
        const Alanlar a = satirOku(satir);
        if (a.kod.isEmpty() && !a.okunamadi)
            continue; // only separators
        if (a.okunamadi || appserver::codeKey(a.kod).isEmpty())
            liste.okunamayanEkle(satir.toString(), kaynak);
        else
            liste.ekle(a.kod, a.miktar, kaynak);
    }
}

QList<ListeSatiri> listeOku(QStringView metin)
{
    Liste liste;
    listeOku(metin, liste);
    return liste.satirlar();
}

} // namespace hizli
