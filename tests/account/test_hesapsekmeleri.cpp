/*
 * Builds a TForm1 main window with the fixture session for TEST-BAYI0 and registers the balances
 * and virtual POS tabs through their setup functions. The tests share that one window. Opening the
 * balances page creates a fresh Tbakiyesiparisler, and leaving the page destroys it. An empty
 * balance answer on the POS tab shows the connection-error text and goes back to the stock list.
 * The WebSite1 action opens an http address and keeps the search text selected.
 */
#include "account/BakiyelerSekmesi.h"
#include "account/SanalPosSekmesi.h"
#include "history/Tbakiyesiparisler.h"
#include "mainwindow/TForm1.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using history::Tbakiyesiparisler;

// The "Bakiyeler" and "Sanal Pos" tabs registered with the main window as the program does it,
// and the general menu's web-site item.
class TestHesapSekmeleri : public QObject
{
    Q_OBJECT

    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<TForm1> form;

    // Looks up a registered tab page by its object name.
    QWidget *sayfa(const char *name) { return form->sekmeSayfasi(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        scope = std::make_unique<PresenterScope>(presenter);
        server = std::make_unique<TestServer>();
        form = std::make_unique<TForm1>();
        // Copies the fixture session into the window's session record, which the tabs read.
        form->sessionRecord().Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
        BakiyelerSekmesiKur(*form);
        SanalPosSekmesiKur(*form);
        form->resize(1400, 900);
        form->show();
    }

    void balancesAreBuiltAfreshAtEveryShowing()
    {
        QWidget *bakiyeler = sayfa("sTabbakiyeler");
        // Nothing is built before the first showing.
        QVERIFY(bakiyeler->findChildren<Tbakiyesiparisler *>().isEmpty());
        form->sekmeyiAc(bakiyeler);
        auto ilk = bakiyeler->findChildren<Tbakiyesiparisler *>();
        QCOMPARE(ilk.size(), 1);
        QVERIFY(ilk.first()->bakiyesepet().recordCount() > 0);
        QVERIFY(ilk.first()->isVisible());
        // QPointer turns null when its widget is deleted, so it shows whether leaving the tab
        // destroyed the window.
        const QPointer<Tbakiyesiparisler> eski = ilk.first();

        // Switching to the stock list must delete the balances window and leave the page empty.
        form->sekmeyiAc(sayfa("sstoklistesi"));
        QVERIFY(eski.isNull());
        QVERIFY(bakiyeler->findChildren<Tbakiyesiparisler *>().isEmpty());

        form->sekmeyiAc(bakiyeler);
        const auto yeni = bakiyeler->findChildren<Tbakiyesiparisler *>();
        QCOMPARE(yeni.size(), 1);
        QVERIFY(yeni.first()->bakiyesepet().recordCount() > 0);
        QCOMPARE(presenter->count(), 0);
        // Leaves the balances page, so the next test starts from the stock list with the balances
        // window gone.
        form->sekmeyiAc(sayfa("sstoklistesi"));
    }

    void paymentTabWithoutABalanceGoesBackToTheStockList()
    {
        // CariDurumVer now answers an empty string, the case of no balance.
        server->replaceHandler(u"CariDurumVer"_s, [](const QJsonArray &) { return appserver::MethodResult{QString()}; });
        presenter->clear();
        form->sekmeyiAc(sayfa("ss"));
        QCOMPARE(presenter->texts(), QStringList{u"Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"_s});
        // Instead of staying on the payment tab, the window has switched back to the stock list.
        QCOMPARE(form->findChild<QTabWidget *>()->currentWidget(), sayfa("sstoklistesi"));
    }

    void webSiteItemOpensTheSiteAndFocusesTheSearch()
    {
        platform::RecordingShell shell;
        form->aramaKutusu()->setText(u"FREN"_s);
        form->findChild<QAction *>(u"WebSite1"_s)->trigger();
        QCOMPARE(shell.urls.size(), 1);
        QCOMPARE(shell.urls.first().scheme(), u"http"_s);
        QVERIFY(!shell.urls.first().host().isEmpty());
        // After the action, the search text is still there and fully selected.
        QCOMPARE(form->aramaKutusu()->selectedText(), u"FREN"_s);
    }

    void cleanupTestCase()
    {
        // Destroys the window first, then the server, then the presenter scope, the reverse of
        // their creation.
        form.reset();
        server.reset();
        scope.reset();
    }
};

QTEST_MAIN(TestHesapSekmeleri)
#include "test_hesapsekmeleri.moc"
