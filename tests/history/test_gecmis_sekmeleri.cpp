/*
 * Drives the previous-orders, statement and stock-list tabs through a main window backed by a
 * TestServer. init builds the form with a fixture dealer session and registers each tab on it, and
 * cleanup tears it down. Each test opens tabs with sekmeyiAc, waits on the tab's loaded signal,
 * then reads its data set. Dialogs opened from a tab are inspected and rejected through WhenShown
 * callbacks. A ScriptedPresenter installed by PresenterScope collects the messages the program
 * would show.
 */
#include "account/CariEkstre.h"
#include "account/CariEkstreSekmesi.h"
#include "cart/SepetServisi.h"
#include "catalogue/StokListesi.h"
#include "catalogue/StokListesiSekmesi.h"
#include "history/OncekiSiparisler.h"
#include "history/OncekiSiparislerSekmesi.h"
#include "history/Tayrinti_siparis.h"
#include "history/Ttumsiparisler.h"
#include "mainwindow/TForm1.h"
#include "model/TSonucBilgisi.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/DataGrid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The previous orders and the statement registered with the main window as the program does it:
// a dealer looks back through the frame's tabs, and the stock list reaches the history windows
// only through what the history library gave the frame.
class TestGecmisSekmeleri : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The server and the presenter scope exist before the form is made, so anything the form
        // or the tabs do during setup already reaches both.
        server = std::make_unique<TestServer>();
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        form = std::make_unique<TForm1>();
        form->sessionRecord().Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
        // Parented to the form, so Qt deletes it with the form in cleanup.
        servis = new SepetServisi(form->connection(), form->sessionRecord(), form.get());
        liste = StokListesiSekmesiKur(*form, *servis);
        onceki = history::OncekiSiparislerSekmesiKur(*form);
        history::StokPencereleriniSun(*form);
        ekstre = CariEkstreSekmesiKur(*form);
        form->resize(1400, 900);
        form->show();
    }
    void cleanup()
    {
        // The form goes first, so its tabs are gone before the presenter scope and the server they
        // use.
        form.reset();
        scope.reset();
        server.reset();
    }

    void dealerLooksBackThroughTheTabs()
    {
        QSignalSpy oncekiYuklendi(onceki, &history::OncekiSiparisler::yuklendi);
        form->sekmeyiAc(form->sekmeSayfasi(u"sonceki"_s));
        QVERIFY(oncekiYuklendi.wait(10000));
        QVERIFY(onceki->ONCEKILER().recordCount() > 0);
        // The loading animation must be hidden again once the load has finished.
        QVERIFY(!form->yuklemeAnimasyonu(u"gifoncekiler"_s)->isVisible());

        int satirlar = -1;
        // Runs when the detail dialog appears: it records the line count and rejects, so S1Click
        // returns. If the dialog never shows, satirlar stays -1 and the check after S1Click fails.
        WhenShown<history::Tayrinti_siparis> oku([&](history::Tayrinti_siparis *detay) {
            satirlar = detay->sepet().recordCount();
            detay->reject();
        });
        onceki->grid()->setFocusedRow(0);
        onceki->S1Click();
        QVERIFY(satirlar > 0);

        QSignalSpy ekstreYuklendi(ekstre, &CariEkstre::yuklendi);
        form->sekmeyiAc(form->sekmeSayfasi(u"sccariekstre"_s));
        QVERIFY(ekstreYuklendi.wait(10000));
        const data::DataSet &d = ekstre->veri();
        QVERIFY(d.recordCount() > 0);
        // The last statement row must carry a running balance.
        QVERIFY(!d.value(d.recordCount() - 1, d.fieldByName(u"BAKIYE"_s)->index()).isNull());
        // Across the whole walk through the tabs no message may have been shown; any text is
        // joined into the failure message.
        QVERIFY2(presenter->texts().isEmpty(), qPrintable(presenter->texts().join(u'|')));
    }

    // "Siparişleri Göster" of the stock list opens the all-orders window for the focused item.
    void stockListShowsTheItemsOrders()
    {
        QSignalSpy bitti(liste, &StokListesi::aramaBitti);
        form->aramaKutusu()->setText(u"FREN"_s);
        QTest::keyClick(form->aramaKutusu(), Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        QVERIFY(liste->veri().recordCount() > 0);
        const int stokno = 3; // the front brake discs, in one of the dealer's orders
        const data::DataSet &stok = liste->veri();
        int satir = 0;
        // Stops at the first row whose stock number is 3, or at recordCount when no row has it.
        while (satir < stok.recordCount() && stok.value(satir, stok.fieldByName(u"STOK_STOKNO"_s)->index()).toInt() != stokno)
            ++satir;
        QVERIFY(liste->grid()->setFocusedRow(satir));
        QList<int> gosterilen;
        bool acildi = false;
        WhenShown<history::Ttumsiparisler> oku([&](history::Ttumsiparisler *tum) {
            acildi = true;
            const data::DataSet &d = tum->bakiyesepet();
            for (int r = 0; r < d.recordCount(); ++r)
                gosterilen << d.value(r, d.fieldByName(u"STOK_STOKNO"_s)->index()).toInt();
            tum->reject();
        });
        liste->S3Click();
        QVERIFY(acildi);
        QVERIFY(!gosterilen.isEmpty());
        // Every line in the all-orders window must belong to the focused item.
        for (int s : std::as_const(gosterilen))
            QCOMPARE(s, stokno);
    }

    // Another customer empties both tabs, even while a load for the earlier one is still under way.
    void anotherCustomerEmptiesBothTabs()
    {
        QSignalSpy oncekiYuklendi(onceki, &history::OncekiSiparisler::yuklendi);
        form->sekmeyiAc(form->sekmeSayfasi(u"sonceki"_s));
        QVERIFY(oncekiYuklendi.wait(10000));
        QSignalSpy ekstreYuklendi(ekstre, &CariEkstre::yuklendi);
        form->sekmeyiAc(form->sekmeSayfasi(u"sccariekstre"_s));
        QVERIFY(ekstreYuklendi.wait(10000));
        // Not waited on, so the customer change below meets a load still running.
        form->sekmeyiAc(form->sekmeSayfasi(u"sonceki"_s)); // a load the change overtakes

        // The stubbed selection adds 100000 to the customer number, so the new customer differs
        // from the fixture dealer.
        form->setCariSecimDialogu([](QWidget *, Connection &, TSonucBilgisi &bilgim) {
            bilgim.setCARINO(bilgim.CARINO() + 100000);
        });
        form->CariDegistir();
        // Waits up to 10 s for the overtaken load to settle before the emptiness checks.
        QTRY_VERIFY_WITH_TIMEOUT(!onceki->yukleniyor(), 10000);
        QCOMPARE(onceki->ONCEKILER().recordCount(), 0);
        QCOMPARE(ekstre->veri().recordCount(), 0);
        // The grid must be usable again even though its load was cut short.
        QVERIFY(onceki->grid()->isEnabled());
        QVERIFY(!form->yuklemeAnimasyonu(u"gifoncekiler"_s)->isVisible());
    }

private:
    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TForm1> form;
    // These four are set in init for each test; only servis is shown to be owned, through its
    // parent form.
    SepetServisi *servis = nullptr;
    StokListesi *liste = nullptr;
    history::OncekiSiparisler *onceki = nullptr;
    CariEkstre *ekstre = nullptr;
};

QTEST_MAIN(TestGecmisSekmeleri)
#include "test_gecmis_sekmeleri.moc"
