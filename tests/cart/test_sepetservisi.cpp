/*
 * Drives SepetServisi against a live TestServer, with no widget. Each case adds stock rows to the
 * cart and then changes, selects, deletes or sends them. It then reloads with SepetGetir and
 * checks the lines the server returns. init builds a fresh server, presenter scope, connection,
 * session and service for every case, and loads a stock list through a second, short-lived
 * connection. cleanup releases them in reverse order: the service before the connection it was
 * built on, and the server last. ekle is the shared step that turns a stock row into the SIRANO of
 * its cart line.
 */
#include "cart/SepetServisi.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "wire/columns/Sepet.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
namespace kolon = wire::columns::sepet;

// The cart as every screen uses it, without a widget: each step against the real server, read
// back from the lines the server sends after it.
class TestSepetServisi : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        server = std::make_unique<TestServer>();
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        bagc = std::make_unique<Connection>();
        sbilgi.Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
        Connection c;
        c.open();
        TServerMethods1Client proxy(c);
        // The stock rows come over a temporary connection that closes at the end of init, leaving
        // bagc to the service alone.
        stok.SetData(proxy.StokAraGetirVendrik(u"FREN"_s, freshCopy(sbilgi)));
        servis = std::make_unique<SepetServisi>(*bagc, sbilgi);
    }
    void cleanup()
    {
        servis.reset();
        bagc.reset();
        scope.reset();
        server.reset();
    }

    void addSelectChangeDeleteAndSend();
    void selectionChangesTheTotals();
    void emptiedCart();

private:
    // Adds the stock row `row` with quantity `miktar`; the SIRANO of its cart line.
    int ekle(int row, double miktar)
    {
        stok.setRecNo(row);
        // All discount rates are zero. A refused add yields -1, and so does a line that cannot be
        // found afterwards, so callers check for a positive SIRANO.
        if (!servis->SepetEkle(stok, {0, 0, 0, 0}, 10, miktar))
            return -1;
        return servis->satirBul(stok.value(u"STOK_STOKNO"_s).toInt()).value_or(-1);
    }

    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<Connection> bagc;
    TSonucBilgisi sbilgi;
    data::DataSet stok;
    std::unique_ptr<SepetServisi> servis;
};

void TestSepetServisi::addSelectChangeDeleteAndSend()
{
    QVERIFY(stok.recordCount() >= 2);
    // The fixture session's cart is expected to be empty before anything is added.
    QVERIFY(servis->SepetGetir());
    QCOMPARE(servis->veri().recordCount(), 0);

    const int birinci = ekle(0, 2);
    const int ikinci = ekle(1, 1);
    QVERIFY(birinci > 0 && ikinci > 0 && birinci != ikinci);
    QCOMPARE(servis->veri().recordCount(), 2);

    QVERIFY(servis->SatirGuncelle(birinci, 5, 10));
    QVERIFY(servis->veri().locate(kolon::SIRANO, birinci));
    QCOMPARE(servis->veri().value(kolon::MIKTAR).toDouble(), 5.0);

    // The selection is the server's too: it survives a reload.
    servis->Secim(1);
    QVERIFY(servis->SepetGetir());
    for (int row = 0; row < servis->veri().recordCount(); ++row)
        QCOMPARE(servis->veri().value(row, servis->veri().fieldByName(kolon::SEC)->index()).toInt(), 1);

    QVERIFY(servis->SatirSil(ikinci));
    QVERIFY(servis->SepetGetir());
    QCOMPARE(servis->veri().recordCount(), 1);

    // After sending, the cart comes back empty and no message has been shown to the user.
    QVERIFY(servis->SiparisGonder(1, 1, 1, u"servis testi"_s));
    QVERIFY(servis->SepetGetir());
    QCOMPARE(servis->veri().recordCount(), 0);
    QVERIFY(presenter->texts().isEmpty());
}

void TestSepetServisi::selectionChangesTheTotals()
{
    const int sirano = ekle(0, 3);
    QVERIFY(sirano > 0);
    // Three changes are expected: clearing the selection, then each of the two toggles.
    QSignalSpy degisti(servis.get(), &SepetServisi::degisti);
    servis->Secim(0);
    QCOMPARE(servis->toplamlar().genel, 0.0);
    servis->secimDegistir(sirano);
    QVERIFY(servis->toplamlar().genel > 0);
    // The service's own totals must equal those recomputed from its rows by sepetToplamlari.
    QCOMPARE(servis->toplamlar().genel, sepetToplamlari(servis->veri()).genel);
    servis->secimDegistir(sirano);
    QCOMPARE(servis->toplamlar().genel, 0.0);
    QCOMPARE(degisti.count(), 3);
}

void TestSepetServisi::emptiedCart()
{
    QVERIFY(ekle(0, 1) > 0);
    QVERIFY(ekle(1, 1) > 0);
    QVERIFY(servis->HepsiniSil());
    QVERIFY(servis->SepetGetir());
    QCOMPARE(servis->veri().recordCount(), 0);
    // Once the cart is empty, satirBul gives no value rather than a stale SIRANO.
    QVERIFY(!servis->satirBul(stok.value(u"STOK_STOKNO"_s).toInt()));
}

QTEST_GUILESS_MAIN(TestSepetServisi)
#include "test_sepetservisi.moc"
