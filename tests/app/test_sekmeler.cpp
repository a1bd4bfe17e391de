/*
 * Builds a TForm1 against a TestServer with a fixture session and registers the StokListesi and
 * Sepet tabs through their Kur functions, both on one SepetServisi. It then drives the tabs only
 * through the frame: its search box and buttons, F9, the quick order and CariDegistir. Each test
 * observes the result through the tabs' signals, their datasets and the badge count shown before
 * '=' in the tab captions. init and cleanup give every test a fresh server, presenter scope and
 * window.
 */
#include "cart/Sepet.h"
#include "cart/SepetSekmesi.h"
#include "cart/SepetServisi.h"
#include "cart/THizliSiparis.h"
#include "catalogue/StokListesi.h"
#include "catalogue/StokListesiSekmesi.h"
#include "mainwindow/TForm1.h"
#include "model/TSonucBilgisi.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/BadgeTabBar.h"
#include "widgets/DataGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The stock list and the cart tab registered with the main window as the program does it: the
// frame knows neither, they know nothing of each other, and the frame's search bar, tab changes
// and customer change still reach them.
class TestSekmeler : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        server = std::make_unique<TestServer>();
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        form = std::make_unique<TForm1>();
        form->sessionRecord().Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
        // Both tabs get the same service, so a line added through liste is what sepet loads later.
        servis = new SepetServisi(form->connection(), form->sessionRecord(), form.get());
        sepet = SepetSekmesiKur(*form, *servis);
        liste = StokListesiSekmesiKur(*form, *servis);
        form->resize(1400, 900);
        form->show();
    }
    void cleanup()
    {
        // Torn down in the reverse of init's order: window first, then the presenter scope, then
        // the server.
        form.reset();
        scope.reset();
        server.reset();
    }

    void searchBarRunsTheStockList()
    {
        QSignalSpy bitti(liste, &StokListesi::aramaBitti);
        form->aramaKutusu()->setText(u"FREN"_s);
        QTest::mouseClick(form->findChild<QToolButton *>(u"SpeedButton2"_s), Qt::LeftButton);
        QVERIFY(bitti.wait(10000));
        QVERIFY(liste->veri().recordCount() > 0);
        // The badge is the record count before '=': with 7 records found the caption reads '7=Stok
        // Listesi'.
        QCOMPARE(caption("sstoklistesi"), QString(QString::number(liste->veri().recordCount()) + u"=Stok Listesi"));

        // SpeedButton1 clears the search: the list's dataset closes and the box empties.
        QTest::mouseClick(form->findChild<QToolButton *>(u"SpeedButton1"_s), Qt::LeftButton);
        QVERIFY(!liste->veri().isActive());
        QVERIFY(form->aramaKutusu()->text().isEmpty());
    }

    void addedLineShowsInTheCartTab()
    {
        QVERIFY(ara());
        liste->veri().first();
        // One line goes into the cart before the tab is opened, so the count of 1 checked below
        // comes from that first load.
        liste->SepeteEkle(liste->veri(), {0, 0, 0, 0}, 10, 2);
        // F9 from the search box opens the tab, and its lines have the keys once they are loaded.
        QSignalSpy yuklendi(sepet, &Sepet::yuklendi);
        form->activateWindow();
        form->aramaKutusu()->setFocus();
        QTest::keyClick(form->aramaKutusu(), Qt::Key_F9);
        QVERIFY(yuklendi.wait(10000));
        QCOMPARE(caption("ssepet"), u"1=Sepet"_s);
        QCOMPARE(sepet->veri().recordCount(), 1);
        // Polled rather than checked once, because focus reaching the grid is not tied to the
        // yuklendi signal.
        QTRY_VERIFY(sepet->grid()->isAncestorOf(QApplication::focusWidget()));
    }

    // The quick order adds behind the tab's back; its badge counts the lines added once it closes.
    void quickOrderCountsInTheCartBadge()
    {
        QSignalSpy yuklendi(sepet, &Sepet::yuklendi);
        form->sekmeyiAc(form->sekmeSayfasi(u"ssepet"_s));
        QVERIFY(yuklendi.wait(10000));
        WhenShown<THizliSiparis> ekle([](THizliSiparis *pencere) {
            // mesgul is polled before and after sepeteEkle, so neither the add nor the accept acts
            // while the window is still working.
            const auto bitti = [pencere] { return !pencere->mesgul(); };
            QVERIFY(QTest::qWaitFor(bitti, 10000));
            pencere->sepeteEkle();
            QVERIFY(QTest::qWaitFor(bitti, 10000));
            pencere->accept();
        });
        form->hizliSiparisAc({{u"KRM-1001"_s, 2}, {u"ANF-3003"_s, 1}});
        // Compared as soon as hizliSiparisAc returns, with no wait: two codes were requested, so
        // the badge reads 2.
        QCOMPARE(caption("ssepet"), u"2=Sepet"_s);
    }

    void anotherCustomerEmptiesTheListAndReloadsTheCart()
    {
        QVERIFY(ara());
        liste->veri().first();
        liste->SepeteEkle(liste->veri(), {0, 0, 0, 0}, 10, 1);
        QCOMPARE(servis->veri().recordCount(), 1);
        form->setCariSecimDialogu([](QWidget *, Connection &, TSonucBilgisi &bilgim) {
            bilgim.setCARINO(bilgim.CARINO() + 100000); // a customer with an empty cart
        });
        // Changing customer closes the list's dataset and reopens the service's for the new
        // number, so the line added above no longer counts and the list badge drops to 0.
        form->CariDegistir();
        QVERIFY(!liste->veri().isActive());
        QVERIFY(servis->veri().isActive());
        QCOMPARE(servis->veri().recordCount(), 0);
        QCOMPARE(caption("sstoklistesi"), u"0=Stok Listesi"_s);
    }

private:
    bool ara()
    {
        QSignalSpy bitti(liste, &StokListesi::aramaBitti);
        form->aramaKutusu()->setText(u"FREN"_s);
        // Return in the box starts the same search as SpeedButton2; the spy exists before the key
        // is sent, so a quick finish is not missed.
        QTest::keyClick(form->aramaKutusu(), Qt::Key_Return);
        return bitti.wait(10000);
    }
    QString caption(const char *page) const
    {
        // The caption is found by the page's index in sPageControl1, so this reads what the tab
        // bar shows, badge included.
        auto *tabs = form->findChild<BadgeTabWidget *>(u"sPageControl1"_s);
        return tabs->tabText(tabs->indexOf(form->sekmeSayfasi(QLatin1String(page))));
    }

    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TForm1> form;
    SepetServisi *servis = nullptr;
    Sepet *sepet = nullptr;
    StokListesi *liste = nullptr;
};

QTEST_MAIN(TestSekmeler)
#include "test_sekmeler.moc"
