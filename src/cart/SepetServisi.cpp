/*
 * Holds the current customer's cart as a data set and makes the server calls that read and change
 * it. It emits degisti whenever that set changes, so the views can recompute. Adds and updates
 * succeed only when the server answers 1, and then the cart is reloaded. Deletes and order sends
 * leave the reload to the caller. ListeEkle does its work on another thread with a cloned
 * connection and a copied session, and hands the reloaded cart back on completion.
 */
#include "cart/SepetServisi.h"

#include "data/SayiBicimle.h"
#include "model/TSonucBilgisi.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "server/LineCalls.h"
#include "server/MessagePresenter.h"
#include "wire/columns/Sepet.h"
#include "wire/columns/StokListesi.h"

#include <QPointer>
#include <exception>

namespace {

namespace kolon = wire::columns::sepet;
namespace stok = wire::columns::stokListesi;

// Shows an error's text in a message box.
void hata(const std::exception &error)
{
    MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

// One call over the main connection, opened for it and closed again; an error it raises is shown.
// False when the connection could not be opened or the call raised.
template <class Call>
bool sunucuda(Connection &bagc, Call call)
{
    FrameB frame(bagc, 1);
    if (!frame.opened())
        return false;
    try {
        // Only std::exception is caught; anything else leaves this function.
        call(frame.proxy());
        return true;
    } catch (const std::exception &error) {
        hata(error);
        return false;
    }
}

} // namespace

SepetServisi::SepetServisi(Connection &bagc, TSonucBilgisi &sbilgi, QObject *parent)
    : QObject(parent)
    , m_bagc(bagc)
    , m_sbilgi(sbilgi)
{
}

SepetServisi::~SepetServisi() = default;

// Fills into without emitting. It is static so that workers can call it with a cloned connection;
// ssepetShow and ListeEkle do so.
bool SepetServisi::SepetGetir(const Connection &bagc, int carino, data::DataSet &into)
{
    FrameA frame(bagc, 1);
    if (!frame.opened())
        return false;
    try {
        into.SetData(frame.proxy().SepetVer2(carino));
        // SayiBicimle runs on every freshly loaded set before anyone reads it.
        data::SayiBicimle(into);
        return true;
    } catch (const std::exception &error) {
        hata(error);
        return false;
    }
}

bool SepetServisi::SepetGetir()
{
    // degisti is emitted only after a successful load.
    if (!SepetGetir(m_bagc, m_sbilgi.CARINO(), sepet))
        return false;
    emit degisti();
    return true;
}

void SepetServisi::teslimAl(data::DataSet &yuklenen)
{
    // Takes over the rows loaded elsewhere into the cart's own set, which the grid is bound to.
    sepet.takeOver(yuklenen);
    emit degisti();
}

// Loads the cart first when it is not active yet. The answer is the SIRANO of the line holding
// this stock, and the locate also makes that line current. The result is nullopt when the load
// failed or the stock is not in the cart.
std::optional<int> SepetServisi::satirBul(int stokno)
{
    if (!sepet.isActive())
        SepetGetir();
    if (!sepet.isActive() || !sepet.locate(kolon::STOKNO, stokno))
        return std::nullopt;
    return sepet.value(kolon::SIRANO).toInt();
}

bool SepetServisi::SepetEkle(const data::DataSet &kaynak, const orders::Oranlar &oranlar, double fiyat,
                             double miktar)
{
    const TSonucBilgisi &s = m_sbilgi;
    auto alan = [&](QLatin1StringView name) { return kaynak.value(name); };
    // sonuc stays 0 when the call could not run or raised, so such failures return false and skip
    // the reload.
    int sonuc = 0;
    sunucuda(m_bagc, [&](TServerMethods1Client &proxy) {
        // The first discount rate goes right after the unit price, and the other three go at the
        // end, in the server method's argument order.
        sonuc = proxy.SepetEkle2(freshCopy(s), s.CARINO(), alan(stok::STOK_STOKNO).toInt(), alan(stok::BARKOD).toString(),
                                 alan(stok::ADI).toString(), miktar, alan(stok::KDV).toInt(), fiyat, oranlar[0],
                                 s.Sirano(), alan(stok::K).toInt(), oranlar[1], oranlar[2], oranlar[3]);
    });
    if (sonuc != 1)
        return false;
    SepetGetir();
    return true;
}

bool SepetServisi::SatirGuncelle(int sirano, double miktar, double fiyat)
{
    // The locate also makes the line current, and the alan lambda reads from that current record.
    if (!sepet.locate(kolon::SIRANO, sirano))
        return false;
    const TSonucBilgisi &s = m_sbilgi;
    auto alan = [&](QLatin1StringView name) { return sepet.value(name); };
    int sonuc = 0;
    sunucuda(m_bagc, [&](TServerMethods1Client &proxy) {
        // The discount rates are sent back as the line already has them, so only the quantity and
        // price change.
        sonuc = proxy.SepetGuncelle2(freshCopy(s), s.CARINO(), 0, alan(kolon::BARKOD).toString(),
                                     alan(kolon::STOKADI).toString(), miktar, alan(kolon::KDV).toInt(), fiyat,
                                     alan(kolon::INDIRIMORANI1).toDouble(), s.Sirano(), sirano,
                                     alan(kolon::INDIRIMORANI2).toDouble(), alan(kolon::INDIRIMORANI3).toDouble(),
                                     alan(kolon::INDIRIMORANI4).toDouble());
    });
    if (sonuc != 1)
        return false;
    SepetGetir();
    return true;
}

void SepetServisi::Secim(int secim)
{
    // With the server gone the rest would fail the same way: stop at the first line and say so once.
    callPerLine(m_bagc, sepet.recordCount(), [&](int row, TServerMethods1Client &proxy) {
        // Each line is changed locally before its server call. A line whose server call raises
        // still keeps the new value locally.
        sepet.setRecNo(row);
        sepet.edit();
        sepet.setValue(kolon::SEC, secim);
        sepet.post();
        try {
            proxy.SepetSecimGuncelle(sepet.value(kolon::SIRANO).toInt(), secim);
        } catch (const std::exception &error) {
            hata(error);
        }
    });
    // degisti is emitted once, after all lines, so the totals are computed a single time.
    emit degisti();
}

// Only tells the server. The local value and degisti are left to the caller.
void SepetServisi::SecimGuncelle(int sirano, int secim)
{
    FrameA frame(m_bagc, 1);
    if (!frame.opened())
        return;
    try {
        frame.proxy().SepetSecimGuncelle(sirano, secim);
    } catch (const std::exception &error) {
        hata(error);
    }
}

void SepetServisi::secimDegistir(int sirano)
{
    if (!sepet.locate(kolon::SIRANO, sirano))
        return;
    // Any nonzero value counts as selected: 1 becomes 0, 0 becomes 1, and 2 also becomes 0.
    const int yeni = sepet.value(kolon::SEC).toInt() == 0 ? 1 : 0;
    sepet.edit();
    sepet.setValue(kolon::SEC, yeni);
    sepet.post();
    SecimGuncelle(sirano, yeni);
    emit degisti();
}

bool SepetServisi::SatirSil(int sirano)
{
    if (!sepet.locate(kolon::SIRANO, sirano))
        return false;
    // The server receives the line as "BARKOD-STOKADI", for example "A1-Filter".
    const QString aciklama = sepet.value(kolon::BARKOD).toString() + u'-' + sepet.value(kolon::STOKADI).toString();
    // Does not reload the cart; SatrSil1Click reloads only when this returns true.
    return sunucuda(m_bagc,
                    [&](TServerMethods1Client &proxy) { proxy.SepetSatirSil(freshCopy(m_sbilgi), sirano, aciklama); });
}

bool SepetServisi::HepsiniSil()
{
    // Does not reload the cart; the caller reloads after a success.
    return sunucuda(m_bagc, [&](TServerMethods1Client &proxy) { proxy.SepetHepsiniSil(freshCopy(m_sbilgi)); });
}

void SepetServisi::ListeEkle(QList<hizli::Aktarilacak> satirlar,
                             std::function<void(const QList<hizli::Aktarilacak> &)> bitti, QObject *context)
{
    // The lines, the result set, the connection and the session are all held by shared pointers,
    // so they outlive this call and are never shared live with the worker. The session is copied
    // through Kopyala rather than read from m_sbilgi.
    auto aktarilan = std::make_shared<QList<hizli::Aktarilacak>>(std::move(satirlar));
    auto yuklenen = std::make_shared<data::DataSet>();
    std::shared_ptr<Connection> kopya(m_bagc.CloneConnection());
    auto sbilgi = std::make_shared<TSonucBilgisi>();
    sbilgi->Kopyala(m_sbilgi);
    ArkaPlanda([aktarilan, yuklenen, kopya, sbilgi] {
        std::exception_ptr kesildi;
        {
            FrameA frame(*kopya, 1);
            // With no connection the worker returns early, and yuklenen stays inactive.
            if (!frame.opened())
                return;
            try {
                hizli::sepeteAktar(frame.connection(), *sbilgi, *aktarilan);
            } catch (...) {
                kesildi = std::current_exception();
            }
        }
        // The cart as the adds left it, those before a failure included; the failure reaches the
        // user after the continuation.
        SepetGetir(*kopya, sbilgi->CARINO(), *yuklenen);
        if (kesildi)
            std::rethrow_exception(kesildi);
    })->Await(
        [this, aktarilan, yuklenen, bitti = std::move(bitti), pencere = QPointer<QObject>(context)] {
            // Only an active loaded set replaces the cart, so a failed load leaves the current
            // lines as they are.
            if (yuklenen->isActive())
                teslimAl(*yuklenen);
            // bitti runs only while context still exists. The cart is taken over either way.
            if (pencere)
                bitti(*aktarilan);
        },
        this);
}

bool SepetServisi::SiparisGonder(int KN, int kt, int td, const QString &aciklama)
{
    const TSonucBilgisi &s = m_sbilgi;
    FrameB frame(m_bagc, 1);
    if (!frame.opened())
        return false;
    try {
        // The server takes td and kt first, then the text, the session's Sirano and KN last, which
        // is not the order of this method's parameters.
        return frame.proxy().SiparisKaydet(freshCopy(s), s.CARINO(), td, kt, aciklama, s.Sirano(), KN);
    } catch (const std::exception &) {
        // No message is shown here.
        return false; // the caller says the order was not sent
    }
}
