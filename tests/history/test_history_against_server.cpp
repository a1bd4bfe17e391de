#include "appserver/AppServer.h"
#include "appserver/demo/Fixture.h"
#include "data/DataSet.h"
#include "history/OncekiSiparisler.h"
#include "history/SiparisToplam.h"
#include "history/Tayrinti_siparis.h"
#include "history/Tfiyatdegistir.h"
#include "history/Thareket_stok.h"
#include "history/Tbakiyesiparisler.h"
#include "history/Ttumsiparisler.h"
#include "server/BaglantiKontrol.h"
#include "server/CallFrame.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "widgets/DataGrid.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace history;
using namespace appserver::fixture;

namespace {

QString para(double value)
{
    return toplamMetinleri({value, 0, 0, 0, 0}).toplam;
}

QVariant hucre(const data::DataSet &d, int row, const QString &field)
{
    return d.value(row, d.fieldByName(field)->index());
}

int satirBul(const data::DataSet &d, const QString &field, const QVariant &value, int from = 0)
{
    for (int row = from; row < d.recordCount(); ++row) {
        if (hucre(d, row, field) == value)
            return row;
    }
    return -1;
}

// Answers the next modal dialog once it is up.
void sonrakiPencerede(std::function<void(QWidget *)> yap)
{
    QTimer::singleShot(0, [yap] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        yap(QApplication::activeModalWidget());
    });
}

} // namespace

// A dealer looks back at an order it has just sent, and at an item's movements, through the real
// application server.
class TestHistoryAgainstServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<Connection> baglanti; // made once the server has said where it listens
    TSonucBilgisi sbilgi;
    int idno = 0;
    const QString not_ = u"Sabah teslim & imza"_s;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        scope = std::make_unique<PresenterScope>(presenter);
        server = std::make_unique<TestServer>();
        baglanti = std::make_unique<Connection>();
        Connection &bagc = *baglanti;
        FrameC frame(bagc);
        sbilgi.Kopyala(*frame.proxy().BuyukGetir(QString::fromUtf16(dealer0.machineId)));
        auto &p = frame.nextProxy();
        p.SepetHepsiniSil(freshCopy(sbilgi));
        QCOMPARE(frame.nextProxy().SepetEkle2(freshCopy(sbilgi), sbilgi.CARINO(), 1, u"8690000000017"_s,
                                              u"Fren Balatası Ön"_s, 3, 20, 100, 10, sbilgi.Sirano(), 0, 0, 0, 0),
                 1);
        QCOMPARE(frame.nextProxy().SepetEkle2(freshCopy(sbilgi), sbilgi.CARINO(), itemWithoutPicture, QString(),
                                              QString(), 7, 20, 0, 0, sbilgi.Sirano(), 0, 0, 0, 0),
                 1);
        QVERIFY(frame.nextProxy().SiparisKaydet(freshCopy(sbilgi), sbilgi.CARINO(), 3, 1, not_, sbilgi.Sirano(), 2));
    }

    void cleanupTestCase()
    {
        baglanti.reset();
        server.reset();
        scope.reset();
    }

    // Previous orders → the newest order's detail: its totals are those the server stored for
    // the order, and its footer carries the note it was sent with.
    void previousOrdersToDetail()
    {
        Connection &bagc = *baglanti;
        OncekiSiparisler sekme({&bagc, &sbilgi, nullptr, {}});
        QSignalSpy yuklendi(&sekme, &OncekiSiparisler::yuklendi);
        sekme.soncekiShow();
        QVERIFY(yuklendi.wait(10000));
        const data::DataSet &onceki = sekme.ONCEKILER();
        QVERIFY(onceki.recordCount() > 0);
        QCOMPARE(presenter->count(), 0);
        int row = 0; // newest first
        idno = hucre(onceki, row, u"IDNO"_s).toInt();
        for (int r = 1; r < onceki.recordCount(); ++r)
            QVERIFY(hucre(onceki, r, u"IDNO"_s).toInt() < idno);

        const auto detay = Tayrinti_siparis::Ac(nullptr, bagc, sbilgi, idno);
        QCOMPARE(detay->sepet().recordCount(), 2);
        const SiparisToplamlari &t = detay->toplamlar();
        QCOMPARE(para(t.net), para(hucre(onceki, row, u"NETTUTAR"_s).toDouble()));
        QCOMPARE(para(t.genel), para(hucre(onceki, row, u"TUTAR"_s).toDouble()));
        QCOMPARE(para(t.vergi), para(hucre(onceki, row, u"VERGI"_s).toDouble()));
        QVERIFY(t.indirim > 0); // the 10 % on the brake pads
        QCOMPARE(detay->findChild<QPlainTextEdit *>(u"_sizin"_s)->toPlainText(), not_);
        QCOMPARE(presenter->count(), 0);
    }

    // A new balance for a line of that order reaches the server and the reload shows it, and so
    // does its deletion; all orders of one item list that item only.
    void balanceChangeShowsAfterReload()
    {
        QVERIFY(idno > 0);
        Connection &bagc = *baglanti;
        Tbakiyesiparisler bakiyeler(bagc, sbilgi, BakiyeKullanimi::Modal, nullptr);
        QVERIFY(bakiyeler.BakiyeAlalim());
        const data::DataSet &d = bakiyeler.bakiyesepet();
        int row = satirBul(d, u"IDNO"_s, idno);
        while (row >= 0 && hucre(d, row, u"STOK_STOKNO"_s).toInt() != itemWithoutPicture)
            row = satirBul(d, u"IDNO"_s, idno, row + 1);
        QVERIFY(row >= 0);
        QCOMPARE(hucre(d, row, u"KALAN"_s).toDouble(), 7.0);
        const int siparisSirano = hucre(d, row, u"STOKHAR_NO"_s).toInt();
        QVERIFY(bakiyeler.grid()->setFocusedRow(row));
        QCOMPARE(bakiyeler.asagi().SizinMesaj(), not_);

        // "Bakiyeyi Sil" answered with Enter keeps the line: "Hayır" is the default.
        const int satirlar = d.recordCount();
        presenter->clear();
        bakiyeler.B1Click();
        QCOMPARE(presenter->texts(), QStringList{u"Sipariş Bakiyesini Silmek İstiyor musunuz ?"_s});
        QCOMPARE(d.recordCount(), satirlar);

        presenter->clear();
        sonrakiPencerede([](QWidget *dialog) {
            dialog->findChild<QSpinBox *>(u"adet"_s)->setValue(4);
            static_cast<QDialog *>(dialog)->accept();
        });
        bakiyeler.B2Click();
        QCOMPARE(presenter->texts(), (QStringList{u"Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"_s,
                                                  u"Bakiye Değiştirildi !"_s}));
        row = satirBul(d, u"STOKHAR_NO"_s, siparisSirano);
        QVERIFY(row >= 0);
        QCOMPARE(hucre(d, row, u"KALAN"_s).toDouble(), 4.0);

        // A change the server refuses is not announced as made.
        server->replaceHandler(u"BakiyeDegistir"_s, [](const QJsonArray &) { return appserver::MethodResult{0}; });
        QVERIFY(bakiyeler.grid()->setFocusedRow(row));
        presenter->clear();
        sonrakiPencerede([](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); });
        bakiyeler.B2Click();
        QCOMPARE(presenter->texts().last(), u"Bakiye Değiştirilemedi !"_s);
        row = satirBul(d, u"STOKHAR_NO"_s, siparisSirano);
        QCOMPARE(hucre(d, row, u"KALAN"_s).toDouble(), 4.0);

        // Deleted with "Evet": the reload no longer lists it.
        QVERIFY(bakiyeler.grid()->setFocusedRow(row));
        presenter->answerNext(mrYes);
        bakiyeler.B1Click();
        QCOMPARE(satirBul(d, u"STOKHAR_NO"_s, siparisSirano), -1);
        QCOMPARE(d.recordCount(), satirlar - 1);

        Ttumsiparisler tum(bagc, sbilgi, itemWithoutPicture, nullptr);
        QVERIFY(tum.Getir());
        const data::DataSet &t = tum.bakiyesepet();
        QVERIFY(t.recordCount() > 0);
        for (int r = 0; r < t.recordCount(); ++r)
            QCOMPARE(hucre(t, r, u"STOK_STOKNO"_s).toInt(), itemWithoutPicture);
    }

    // A type-2 representative acting for the dealer changes the price of the order's brake pads:
    // the new price and discount reach the server and the reload shows them.
    void priceChangeByTypeTwo()
    {
        TSonucBilgisi temsilci;
        {
            FrameC frame(*baglanti);
            temsilci.Kopyala(*frame.proxy().BuyukGetir(QString::fromUtf16(representative2.machineId)));
        }
        temsilci.setCARINO(sbilgi.CARINO()); // as customer selection hands the chosen customer over
        Tbakiyesiparisler cari(*baglanti, temsilci, BakiyeKullanimi::CariSecimi, nullptr);
        QVERIFY(cari.fiyatDegistirItem()->isVisible());
        QVERIFY(cari.BakiyeAlalim());
        const data::DataSet &d = cari.bakiyesepet();
        int row = satirBul(d, u"IDNO"_s, idno);
        while (row >= 0 && hucre(d, row, u"STOK_STOKNO"_s).toInt() != 1)
            row = satirBul(d, u"IDNO"_s, idno, row + 1);
        QVERIFY(row >= 0);
        const int siparisSirano = hucre(d, row, u"STOKHAR_NO"_s).toInt();
        QVERIFY(cari.grid()->setFocusedRow(row));

        presenter->clear();
        sonrakiPencerede([](QWidget *dialog) {
            auto *fiyat = qobject_cast<Tfiyatdegistir *>(dialog);
            QVERIFY(fiyat);
            fiyat->setFiyat(90);
            fiyat->setIskonto(5);
            fiyat->accept();
        });
        cari.F1Click();
        QCOMPARE(presenter->texts(), QStringList{u"Fiyat Değiştirildi !"_s});
        row = satirBul(d, u"STOKHAR_NO"_s, siparisSirano);
        QVERIFY(row >= 0);
        QCOMPARE(hucre(d, row, u"BIRIMFIYAT"_s).toDouble(), 90.0);
        QCOMPARE(hucre(d, row, u"INDIRIMORANI1"_s).toDouble(), 5.0);
    }

    // "Stok Hareketleri" opens the item's movements for the customer, or an empty window.
    void stockMovements_data()
    {
        QTest::addColumn<int>("carino");
        QTest::addColumn<bool>("hareketli");
        QTest::newRow("a dealer's item with movements") << int(dealer0.carino) << true;
        QTest::newRow("a customer without movements") << int(dealer4.carino) << false;
    }

    void stockMovements()
    {
        QFETCH(int, carino);
        QFETCH(bool, hareketli);
        int satir = -1;
        QString sayim;
        sonrakiPencerede([&](QWidget *dialog) {
            auto *pencere = qobject_cast<Thareket_stok *>(dialog);
            QVERIFY(pencere);
            satir = pencere->har().recordCount();
            sayim = pencere->grid()->footerText(u"MIKTAR"_s);
            pencere->close();
        });
        Thareket_stok::StokHareketleriGoster(nullptr, *baglanti, carino, 1);
        QCOMPARE(satir > 0, hareketli);
        QCOMPARE(sayim, QString::number(satir));
    }

    // With the server gone the tab keeps the orders it shows, is usable again and says once
    // that it could not connect.
    void tabLoadWithServerDown()
    {
        OncekiSiparisler sekme({baglanti.get(), &sbilgi, nullptr, {}});
        QSignalSpy yuklendi(&sekme, &OncekiSiparisler::yuklendi);
        sekme.soncekiShow();
        QVERIFY(yuklendi.wait(10000));
        const int satirlar = sekme.ONCEKILER().recordCount();
        QVERIFY(satirlar > 0);

        server->stop();
        presenter->clear();
        sekme.soncekiShow();
        QVERIFY(!sekme.grid()->isEnabled());
        QVERIFY(yuklendi.wait(30000));
        QVERIFY(sekme.grid()->isEnabled());
        QCOMPARE(sekme.ONCEKILER().recordCount(), satirlar);
        const QList<ScriptedPresenter::Shown> shown = presenter->shown();
        QCOMPARE(std::count_if(shown.begin(), shown.end(), [](const auto &m) { return m.message.kind != MessageKind::Plain; }), 1);
        QCOMPARE(shown.last().message.text, baglantiKurulamiyorMetni());
    }
};

QTEST_MAIN(TestHistoryAgainstServer)
#include "test_history_against_server.moc"
