/*
 * Drives the main window as a representative: a scripted login dialog fills the session from the
 * fixture, and the cart, stock list and customer selection tabs are installed on it. Each customer
 * selection dialog is answered by a WhenShown callback prepared before the call that opens it. The
 * stock prices the window shows are compared with what the customer's dealer gets directly from
 * the server. Switching customers is checked to reset the header, stock list and cart. Leaving the
 * first choice is checked to end the program. The reports dialog is checked to load only its
 * active tab.
 */
#include "cart/SepetSekmesi.h"
#include "cart/SepetServisi.h"
#include "catalogue/StokListesi.h"
#include "catalogue/StokListesiSekmesi.h"
#include "customers/CariSecimiKur.h"
#include "customers/Traporform.h"
#include "customers/Tseccari.h"
#include "mainwindow/TForm1.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/DataGrid.h"
#include "wire/columns/StokListesi.h"

#include "appserver/demo/Fixture.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using customers::Tseccari;
namespace stok = wire::columns::stokListesi;

namespace {

// STOK_STOKNO → NETFIYAT of a stock list.
QMap<int, double> netFiyatlar(const data::DataSet &liste)
{
    QMap<int, double> result;
    // Column positions are looked up once and reused for every row.
    const int no = liste.fieldByName(QString(stok::STOK_STOKNO))->index();
    const int net = liste.fieldByName(QString(stok::NETFIYAT))->index();
    for (int row = 0; row < liste.recordCount(); ++row)
        result.insert(liste.value(row, no).toInt(), liste.number(row, net));
    return result;
}

// What a dealer of the customer sees for `aranan`, asked directly of the server.
QMap<int, double> bayininFiyatlari(const QString &machineId, const QString &aranan)
{
    // Opens its own connection, apart from the window's, so the prices come straight from the
    // server with the given machine's session.
    Connection c;
    c.open();
    TServerMethods1Client proxy(c);
    data::DataSet liste;
    liste.SetData(proxy.StokAraGetirVendrik(aranan, fixtureSession(machineId)));
    return netFiyatlar(liste);
}

// Chooses the customer with `carikod` in the next customer selection that opens.
std::unique_ptr<WhenShown<Tseccari>> sec(const QString &carikod)
{
    // carikod is captured by value because the callback runs later, when the dialog opens. Return
    // runs the search for the code, and Button1 chooses the focused row. The tests hold the
    // returned object in a local across the call that opens the dialog.
    return std::make_unique<WhenShown<Tseccari>>([carikod](Tseccari *seccari) {
        seccari->NEdit1->setText(carikod);
        QTest::keyClick(seccari->NEdit1, Qt::Key_Return);
        seccari->Button1->click();
    });
}

} // namespace

// A representative in the main window as the program puts it together: the customer chosen after
// the login, its prices and cart, another customer through "Başka Cari Seç", and "Raporlar".
class TestTemsilci : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> server;
    // Shared with the PresenterScope and cleared in init, so texts() holds only the messages of
    // the running test.
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TForm1> form;
    SepetServisi *servis = nullptr;
    StokListesi *liste = nullptr;

    void pencere(const char16_t *machineId)
    {
        // Replaces the login dialog: it copies the fixture session of the machine into the
        // window's session record, sets the address and reports mrOk without showing anything.
        form = std::make_unique<TForm1>();
        const QString machine = QString::fromUtf16(machineId);
        form->setGirisDialogu([machine](QWidget *, Connection &, TSonucBilgisi &bilgim) {
            bilgim.Kopyala(*fixtureSession(machine));
            bilgim.setDisip(u"127.0.0.1"_s);
            return int(mrOk);
        });
        // The service is parented to the form, so it goes away with the form in cleanup; both tabs
        // get the same service so the stock list adds into the cart shown.
        servis = new SepetServisi(form->connection(), form->sessionRecord(), form.get());
        SepetSekmesiKur(*form, *servis);
        liste = StokListesiSekmesiKur(*form, *servis);
        CariSecimiKur(*form);
    }
    bool ara(const QString &text)
    {
        // The spy has to exist before Return is pressed, or an emission during the key press would
        // not be recorded; the wait gives up after ten seconds and ara returns false.
        QSignalSpy bitti(liste, &StokListesi::aramaBitti);
        form->aramaKutusu()->setText(text);
        QTest::keyClick(form->aramaKutusu(), Qt::Key_Return);
        return bitti.wait(10000);
    }
    // The label the window fills with the chosen customer's name.
    QString firma() const { return form->findChild<QLabel *>(u"cariadilbl"_s)->text(); }

private slots:
    void init()
    {
        server = std::make_unique<TestServer>();
        scope = std::make_unique<PresenterScope>(presenter);
        presenter->clear();
    }
    void cleanup()
    {
        // Torn down in reverse order of setup: the window first, while the presenter scope and the
        // server it talks to are still alive.
        form.reset();
        scope.reset();
        server.reset();
    }

    void worksForTheChosenCustomerAndSwitches()
    {
        using namespace appserver::fixture;
        pencere(representative1.machineId);
        auto ilk = sec(u"120.01.1001"_s);
        // FormCreate runs the login and then the customer selection, which ilk answers with
        // customer 1001.
        QVERIFY(form->FormCreate());
        QCOMPARE(form->sessionRecord().CARINO(), 1001);
        // QTRY_COMPARE retries, allowing the header to be filled after FormCreate returns.
        QTRY_COMPARE(firma(), u"Yılmaz Oto Yedek Parça Ltd. Şti."_s);

        // The customer's own net prices, as its dealer sees them.
        QVERIFY(ara(u"FREN"_s));
        const QMap<int, double> fiyatlar = netFiyatlar(liste->veri());
        QVERIFY(!fiyatlar.isEmpty());
        // The representative working for customer 1001 must get exactly the net prices that
        // dealer0 gets for the same search.
        QCOMPARE(fiyatlar, bayininFiyatlari(QString::fromUtf16(dealer0.machineId), u"FREN"_s));
        liste->veri().first();
        liste->SepeteEkle(liste->veri(), {0, 0, 0, 0}, 10, 3);
        // The line added from the first stock row goes into the cart of customer 1001.
        QCOMPARE(servis->veri().recordCount(), 1);

        // Another customer: its header, an empty stock list, its own (empty) cart and prices.
        auto ikinci = sec(u"120.01.1002"_s);
        // CariDegistir opens the selection again, and ikinci picks customer 1002.
        form->CariDegistir();
        QCOMPARE(form->sessionRecord().CARINO(), 1002);
        QCOMPARE(firma(), u"Demir Otomotiv"_s);
        // The stock list of the previous customer is closed, not just emptied, until a new search
        // runs.
        QVERIFY(!liste->veri().isActive());
        QCOMPARE(servis->veri().recordCount(), 0);
        QVERIFY(ara(u"FREN"_s));
        // The same search for the second customer gives other prices than for the first.
        QVERIFY(netFiyatlar(liste->veri()) != fiyatlar);

        // Back to the first: its cart line is there again.
        auto ucuncu = sec(u"120.01.1001"_s);
        form->CariDegistir();
        // Returning to 1001 shows its cart line again.
        QCOMPARE(servis->veri().recordCount(), 1);
        // No message may have been shown during the whole run; on failure the texts are joined
        // with | into the output.
        QVERIFY2(presenter->texts().isEmpty(), qPrintable(presenter->texts().join(u'|')));
    }

    void leavingTheChoiceAfterTheLoginEndsTheProgram_data()
    {
        QTest::addColumn<bool>("vazgec");
        QTest::newRow("closed through the title bar") << false;
        QTest::newRow("Vazgeç") << true;
    }
    void leavingTheChoiceAfterTheLoginEndsTheProgram()
    {
        // false only rejects the dialog, as closing it from the title bar does; true clicks Vazgeç
        // first.
        QFETCH(bool, vazgec);
        platform::RecordingShell shell;
        pencere(appserver::fixture::representative2.machineId);
        WhenShown<Tseccari> birak([vazgec](Tseccari *seccari) {
            if (vazgec)
                seccari->Button2->click();
            seccari->reject(); // the real shell never returns from the click
        });
        // FormCreate reports failure, and the recording shell holds exit code 0.
        QVERIFY(!form->FormCreate());
        QCOMPARE(shell.exitCode, std::optional<int>(0));
    }

    void raporlarShowsTheActiveTabOnly()
    {
        pencere(appserver::fixture::representative2.machineId);
        auto ilk = sec(u"120.01.1003"_s);
        QVERIFY(form->FormCreate());
        // R1 is the Raporlar menu item, which a representative can see.
        QVERIFY(form->menuOgesi(u"R1"_s)->isVisible());
        bool goruldu = false;
        WhenShown<customers::Traporform> rapor([&](customers::Traporform *r) {
            goruldu = true;
            // The range runs from two years back to tomorrow, so orders up to today fall inside
            // it.
            r->tarih1->setDate(QDate::currentDate().addYears(-2));
            r->tarih2->setDate(QDate::currentDate().addDays(1));
            r->Button1->click();
            // Button1 loads only the order tab, which is current when the dialog opens.
            QVERIFY(r->siparis().recordCount() > 0);
            QVERIFY(!r->stok().isActive()); // the other tab is not touched
            DataGrid *g = r->siparisGridi();
            QVERIFY(g->groupCount() > 0);
            double gruplar = 0;
            for (int i = 0; i < g->groupCount(); ++i) {
                // Groups start collapsed.
                QVERIFY(!g->isGroupExpanded(i));
                // Group footers are parsed with the default locale, the one the grid writes them
                // in.
                gruplar += QLocale().toDouble(g->groupFooterText(i, u"TUTAR"_s));
            }
            // The sum of the group subtotals must equal the grand total; both are rounded to cents
            // so floating-point sums compare exactly.
            QCOMPARE(qRound64(gruplar * 100), qRound64(g->summaryValue(u"TUTAR"_s, SummaryKind::Sum) * 100));

            r->sPageControl1->setCurrentIndex(1);
            QVERIFY(!r->stok().isActive()); // switching tabs loads nothing
            r->Button1->click();
            QVERIFY(r->stok().recordCount() > 0);
            QVERIFY(r->stokGridi()->summaryValue(u"MIKTAR"_s, SummaryKind::Sum) > 0);
            // accept closes the dialog, so trigger below returns.
            r->accept();
        });
        form->menuOgesi(u"R1"_s)->trigger();
        // Confirms the dialog actually opened; otherwise none of the checks in the callback ran.
        QVERIFY(goruldu);
        QVERIFY2(presenter->texts().isEmpty(), qPrintable(presenter->texts().join(u'|')));
    }
};

QTEST_MAIN(TestTemsilci)
#include "test_temsilci.moc"
