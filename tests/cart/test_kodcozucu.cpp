#include "cart/KodCozucu.h"
#include "server/Connection.h"
#include "server/OptionalMethods.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ListeFixture.h"
#include "tests/support/TestServer.h"
#include "wire/Rpc.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// Codes of a list resolved against the test catalogue, through the server's batch method and,
// for a server without it, code by code: both ways must name the same items.
class TestKodCozucu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        server = std::make_unique<TestServer>();
        sbilgi.Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
        // A second item that carries DVR-2002 as its OEM number, so that code names two items.
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kodcozucu"_s);
        db.setDatabaseName(server->databasePath());
        QVERIFY(db.open());
        liste_fixture::ikinciDvr2002(db);
    }
    void cleanupTestCase()
    {
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(u"kodcozucu"_s);
        optional_methods::reset();
        server.reset();
    }
    void cleanup() { optional_methods::reset(); }

    void resolves_data()
    {
        QTest::addColumn<bool>("toplu");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QList<int>>("stoklar");
        struct Durum {
            const char *ad;
            QString kod;
            QList<int> stoklar;
        };
        const Durum durumlar[] = {
            {"stock code", u"KRM-1001"_s, {1}},
            {"barcode", u"8690000000024"_s, {2}},
            {"OEM without separators", u"0446542160"_s, {1}},
            {"OEM with blanks, lower case", u"04465 42160"_s, {1}},
            {"manufacturer code folded", u"u.13"_s, {1}},
            {"finish code", u"F00021"_s, {3}},
            {"several items", u"DVR-2002"_s, {2, 9001}},
            {"a code's beginning is no code", u"KRM-100"_s, {}},
            {"not found", u"YOK-9999"_s, {}},
            {"one letter", u"K"_s, {}},
            {"separators only", u"--"_s, {}},
        };
        for (bool toplu : {true, false}) {
            for (const Durum &d : durumlar)
                QTest::addRow("%s, %s", toplu ? "batch" : "code by code", d.ad) << toplu << d.kod << d.stoklar;
        }
    }
    void resolves()
    {
        QFETCH(bool, toplu);
        QFETCH(QString, kod);
        QFETCH(QList<int>, stoklar);
        if (!toplu)
            enYeniYontemYok();
        Connection bagc;
        bagc.open();
        const QList<hizli::Adaylar> sonuc = hizli::kodlariCoz(bagc, sbilgi, {u"KRM-1001"_s, kod});
        QCOMPARE(sonuc.size(), 2);
        QList<int> bulunan;
        for (const hizli::Aday &a : sonuc[1])
            bulunan.append(a.stokno);
        std::sort(bulunan.begin(), bulunan.end());
        QCOMPARE(bulunan, stoklar);
        // Priced for the customer: the fixture's item 1 is listed at 100.00 with 20 % VAT.
        const hizli::Aday &ilk = sonuc[0].value(0);
        QVERIFY(ilk.net > 0 && ilk.net <= 100);
        QCOMPARE(ilk.kdvDahil, std::round(ilk.net * 120) / 100);
        QCOMPARE(ilk.durum, 1);
    }

    // The first "unknown method" is remembered: later lists go code by code without asking again.
    void unknownMethodIsAskedOnce()
    {
        enYeniYontemYok();
        Connection bagc;
        bagc.open();
        QCOMPARE(hizli::kodlariCoz(bagc, sbilgi, {u"KRM-1001"_s}).value(0).size(), 1);
        QCOMPARE(hizli::kodlariCoz(bagc, sbilgi, {u"DVR-2002"_s}).value(0).size(), 2);
        QCOMPARE(*sayac, 1);
    }

    // A database whose items came before the code index gets it filled at the first lookup.
    void fillsAnEmptyCodeIndex()
    {
        QVERIFY(QSqlQuery(db).exec(u"DELETE FROM stok_kod"_s));
        Connection bagc;
        bagc.open();
        const QList<hizli::Adaylar> sonuc = hizli::kodlariCoz(bagc, sbilgi, {u"04465 42160"_s, u"DVR-2002"_s});
        QCOMPARE(sonuc.value(0).size(), 1);
        QCOMPARE(sonuc.value(1).size(), 2);
    }

private:
    // Makes the server one without the batch method, counting how often it is asked for it.
    void enYeniYontemYok()
    {
        sayac = std::make_shared<int>(0);
        server->replaceHandler(QString::fromUtf16(hizli::kodlariBulMetodu),
                               [s = sayac](const QJsonArray &) -> appserver::MethodResult {
                                   ++*s;
                                   throw wire::RpcError(wire::MethodNotFound, u"Method not found"_s);
                               });
    }

    std::unique_ptr<TestServer> server;
    QSqlDatabase db;
    TSonucBilgisi sbilgi;
    std::shared_ptr<int> sayac;
};

QTEST_GUILESS_MAIN(TestKodCozucu)
#include "test_kodcozucu.moc"
