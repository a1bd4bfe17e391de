#include "cart/ListeDosyasi.h"
#include "cart/SatirHesabi.h"
#include "cart/SepetServisi.h"
#include "cart/THizliSiparis.h"
#include "data/DataSet.h"
#include "history/SiparisGetir.h"
#include "history/TekrarSiparis.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ListeFixture.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "widgets/DataGrid.h"

#include <QLineEdit>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace alan = hizli::alan;

// The quick order window against the real server: a pasted list with every kind of line, a scan,
// a pick, a corrected red line, the add (twice), the export of what is left; and a reorder of an
// earlier order whose price has changed since.
class TestHizliSiparis : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        server = std::make_unique<TestServer>();
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        sbilgi.Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
        bagc = std::make_unique<Connection>();
        servis = std::make_unique<SepetServisi>(*bagc, sbilgi);
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"hizlisiparis"_s);
        db.setDatabaseName(server->databasePath());
        QVERIFY(db.open());
    }
    void cleanup()
    {
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(u"hizlisiparis"_s);
        servis.reset();
        bagc.reset();
        scope.reset();
        server.reset();
    }

    void pasteScanPickCorrectAndAdd()
    {
        liste_fixture::ikinciDvr2002(db);

        THizliSiparis pencere(*servis);
        // The second paste comes while the first is being looked up, and is looked up after it.
        pencere.metniEkle(u"KRM-1001\t2\nDVR-2002;1\n"_s);
        pencere.metniEkle(u"YOK-1\n---\n8690000000017 3\n"_s);
        QVERIFY(bitti(pencere));
        QCOMPARE(durumlar(pencere), (QStringList{u"Bulundu"_s, u"Birden çok stok: seçiniz"_s, u"Bulunamadı"_s,
                                                 u"Okunamadı"_s, u"Bulundu"_s}));

        // A scan of the same code, however written, raises its line.
        auto *kod = pencere.findChild<QLineEdit *>(u"kodKutusu"_s);
        QTest::keyClicks(kod, u"dvr 2002"_s);
        QTest::keyClick(kod, Qt::Key_Return);
        QVERIFY(bitti(pencere));
        QCOMPARE(pencere.liste().size(), 5);
        QCOMPARE(pencere.liste().at(1).miktar, 2.0);
        QCOMPARE(pencere.grid()->focusedRow(), 1);

        const hizli::Adaylar &adaylar = pencere.cozumler()[1].adaylar;
        const int asil = adaylar[0].stokno == 2 ? 0 : 1;
        pencere.adaySec(1, asil);
        pencere.duzelt(2, u"anf 3003"_s);
        QVERIFY(bitti(pencere));
        QCOMPARE(durumlar(pencere), (QStringList{u"Bulundu"_s, u"Bulundu"_s, u"Bulundu"_s, u"Okunamadı"_s, u"Bulundu"_s}));
        // The footer's order total is the sum of the found lines, each priced as its cart line.
        double toplam = 0;
        for (qsizetype i = 0; i < pencere.liste().size(); ++i) {
            if (const hizli::Aday *a = pencere.cozumler()[i].aday())
                toplam += orders::Hesapla(a->fiyat, pencere.liste().at(i).miktar, a->oranlar, a->kdv).satir.NetTutar;
        }
        QCOMPARE(pencere.grid()->summaryValue(alan::Tutar, SummaryKind::Sum), toplam);

        // A second press while the first add runs does nothing; one after it finds every line there.
        pencere.sepeteEkle();
        QVERIFY(pencere.mesgul());
        pencere.sepeteEkle();
        QVERIFY(bitti(pencere));
        pencere.sepeteEkle();
        QVERIFY(bitti(pencere));
        // The barcode and the stock code of item 1 make one cart line of 2 + 3.
        QCOMPARE(sepet(), (QMap<int, double>{{1, 5.0}, {2, 2.0}, {3, 1.0}}));
        QCOMPARE(durumlar(pencere), (QStringList{u"Sepete eklendi"_s, u"Sepete eklendi"_s, u"Sepete eklendi"_s,
                                                 u"Okunamadı"_s, u"Sepete eklendi"_s}));
        QVERIFY2(pencere.rapor().startsWith(u"4 satır sepete eklendi"_s), qPrintable(pencere.rapor()));
        QCOMPARE(servis->veri().recordCount(), 3);

        // What is left goes to the representative as a workbook, and reads back as it was typed.
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"bulunamayanlar.xlsx"_s);
        pencere.setDosyaSor([&](QWidget *) { return dosya; });
        pencere.bulunamayanlariKaydet();
        const QString kaydedilen = hizli::xlsxMetni(dosya);
        QVERIFY2(kaydedilen.contains(u"---"_s) && !kaydedilen.contains(u"KRM-1001"_s), qPrintable(kaydedilen));
        QVERIFY(presenter->texts().isEmpty());
    }

    void loadsCsvAndWorkbook()
    {
        QTemporaryDir klasor;
        const QString csv = klasor.filePath(u"liste.csv"_s);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBFKod;Miktar\r\nKRM-1004;2\r\nYLD-5005;1,5\r\n");
        f.close();
        THizliSiparis pencere(*servis);
        pencere.setDosyaSec([&](QWidget *) { return csv; });
        pencere.dosyadanYukle();
        QVERIFY(bitti(pencere));
        QCOMPARE(durumlar(pencere), (QStringList{u"Bulunamadı"_s, u"Bulundu"_s, u"Bulundu"_s}));
        QCOMPARE(pencere.liste().at(2).miktar, 1.5);

        // The grid's own export is a workbook a dealer could send back: loading it finds the same lines.
        const QString xlsx = klasor.filePath(u"liste.xlsx"_s);
        pencere.setDosyaSor([&](QWidget *) { return xlsx; });
        excelKaydet(*pencere.grid(), &pencere, [&](QWidget *) { return xlsx; });
        THizliSiparis ikinci(*servis);
        ikinci.setDosyaSec([&](QWidget *) { return xlsx; });
        ikinci.dosyadanYukle();
        QStringList kodlar;
        for (const auto &s : ikinci.liste().satirlar())
            kodlar.append(s.kod);
        QVERIFY2(kodlar.contains(u"KRM-1004"_s) && kodlar.contains(u"YLD-5005"_s), qPrintable(kodlar.join(u'|')));

        pencere.setDosyaSec([&](QWidget *) { return QString(csv + u".xlsx"_s); });
        pencere.dosyadanYukle(); // no such file: said, nothing lost
        QCOMPARE(presenter->texts().size(), 1);
        QCOMPARE(pencere.liste().size(), 3);
    }

    // A reorder goes through the same grid at today's prices: the price the order was given at
    // does not come back.
    void reorderAtTodaysPrices()
    {
        {
            Connection c;
            c.open();
            TServerMethods1Client proxy(c);
            QCOMPARE(proxy.SepetEkle2(freshCopy(sbilgi), sbilgi.CARINO(), 5, u"8690000000055"_s, u"Hava Filtresi"_s, 7,
                                      20, 145.75, 0, sbilgi.Sirano(), 0, 0, 0, 0),
                     1);
        }
        {
            Connection c;
            c.open();
            TServerMethods1Client proxy(c);
            QVERIFY(proxy.SiparisKaydet(freshCopy(sbilgi), sbilgi.CARINO(), 1, 1, u"ilk"_s, sbilgi.Sirano(), 1));
        }
        QSqlQuery son(db);
        QVERIFY(son.exec(u"SELECT MAX(idno) FROM siparis"_s) && son.next());
        QVERIFY(QSqlQuery(db).exec(u"UPDATE stok SET listefiyat = 199.99 WHERE stokno = 5"_s));

        data::DataSet siparis;
        history::SiparisAyrintiGetir(*bagc, sbilgi.CARINO(), son.value(0).toInt(), siparis);
        QCOMPARE(siparis.recordCount(), 1);
        const double eskiFiyat = siparis.value(0, siparis.fieldByName(u"BIRIMFIYAT"_s)->index()).toDouble();

        THizliSiparis pencere(*servis);
        pencere.satirlariEkle(history::tekrarSatirlari(siparis));
        QVERIFY(bitti(pencere));
        QCOMPARE(durumlar(pencere), QStringList{u"Bulundu"_s});
        QCOMPARE(pencere.liste().at(0).miktar, 7.0);
        const hizli::Aday *bugun = pencere.cozumler()[0].aday();
        QVERIFY(bugun);
        QCOMPARE(bugun->stokno, 5);
        QCOMPARE(bugun->fiyat, 199.99);
        QVERIFY(bugun->fiyat != eskiFiyat);
        pencere.sepeteEkle();
        QVERIFY(bitti(pencere));
        QCOMPARE(sepet(), (QMap<int, double>{{5, 7.0}}));
        // The window's total is the one the cart then shows, to the kuruş.
        QCOMPARE(pencere.grid()->summaryValue(alan::Tutar, SummaryKind::Sum),
                 servis->veri().value(0, servis->veri().fieldByName(u"NETTUTAR"_s)->index()).toDouble());
    }

private:
    // Lookups and adds run in the background.
    static bool bitti(const THizliSiparis &pencere)
    {
        return QTest::qWaitFor([&] { return !pencere.mesgul(); }, 10000);
    }

    static QStringList durumlar(const THizliSiparis &pencere)
    {
        QStringList d;
        for (int row = 0; row < pencere.liste().size(); ++row)
            d.append(pencere.grid()->displayText(row, alan::Durum));
        return d;
    }

    QMap<int, double> sepet() const { return liste_fixture::sepettekiler(sbilgi.CARINO()); }

    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    TSonucBilgisi sbilgi;
    std::unique_ptr<Connection> bagc;
    std::unique_ptr<SepetServisi> servis;
    QSqlDatabase db;
};

QTEST_MAIN(TestHizliSiparis)
#include "test_hizlisiparis.moc"
