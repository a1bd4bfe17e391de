/*
 * Drives the SanalPos tab against TestServer, using the fixture session for TEST-BAYI0. The first
 * test reads the balance, loads the embedded payment page, then fills and submits its card form by
 * JavaScript. It then checks that the balance fell by 10 and that the statement's last row is a
 * credit of 10 carrying the new balance. The second test makes CariDurumVer answer an empty string
 * and expects an error message, one call of the stock-list callback and no address. main sets the
 * WebEngine environment before QApplication is created.
 */
#include "account/CariEkstre.h"
#include "account/SanalPos.h"
#include "data/DataSet.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/Workstation.h"
#include "wire/columns/Statement.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace cols = wire::columns::statement;

namespace {

// The Workstation and the fixture session both use this machine name.
const QString makine = u"TEST-BAYI0"_s;

// toPlainText answers through a callback, so the event loop is spun until the flag is set or 20
// seconds pass.
QString sayfaMetni(QWebEnginePage *page)
{
    QString metin;
    bool geldi = false;
    page->toPlainText([&](const QString &text) {
        metin = text;
        geldi = true;
    });
    // A page that never answers reads as empty, which the caller's comparison reports.
    if (!QTest::qWaitFor([&] { return geldi; }, 20000))
        return QString();
    return metin;
}

} // namespace

// The "Sanal Pos" tab against the in-process server: a card payment made in the embedded page
// shows in the statement; an empty balance answer opens no page.
class TestSanalPos : public QObject
{
    Q_OBJECT

    Workstation workstation{makine};
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<TSonucBilgisi> oturum;
    Connection bagc;
    // Counts calls of the stock-list callback handed to each SanalPos.
    int stokListesi = 0;

    // Each call makes a new, shown tab. The ones used inline for CariDurumAl are destroyed at the
    // end of their statement.
    std::unique_ptr<SanalPos> sekme()
    {
        auto pos = std::make_unique<SanalPos>(bagc, *oturum, [this] { ++stokListesi; });
        pos->resize(900, 700);
        pos->show();
        return pos;
    }

    // QVERIFY returns from the function it is written in, so it sits in a lambda. This function
    // has to return a reference.
    data::DataSet &ekstre(CariEkstre &tab)
    {
        QSignalSpy yuklendi(&tab, &CariEkstre::yuklendi);
        tab.sccariekstreShow();
        [&] { QVERIFY(yuklendi.wait(20000)); }();
        return tab.veri();
    }

private slots:
    void initTestCase()
    {
        scope = std::make_unique<PresenterScope>(presenter);
        server = std::make_unique<TestServer>();
        oturum = fixtureSession(makine);
        // The connection takes its host and port from the environment variables read here.
        bagc.setParam(u"HostName"_s, qEnvironmentVariable("TOLVAR_SERVER_HOST"));
        bagc.setParam(u"Port"_s, qEnvironmentVariable("TOLVAR_SERVER_PORT"));
    }

    void paymentInTheEmbeddedPageReachesTheStatement()
    {
        QVERIFY(SanalPos::gomulu());
        const double once = sekme()->CariDurumAl().toDouble();
        // At least 10 must be owed, so that the payment of 10,00 below is possible.
        QVERIFY2(once >= 10, "the fixture's dealer owes something to pay");

        auto pos = sekme();
        QSignalSpy yuklendi(pos.get(), &SanalPos::sayfaYuklendi);
        pos->ssShow();
        QCOMPARE(presenter->count(), 0);
        QCOMPARE(pos->adres().path(), u"/meltakart.html"_s);
        // The first argument of sayfaYuklendi tells whether the load succeeded. A missing or
        // failed load skips the test rather than failing it.
        if (!yuklendi.wait(60000) || !yuklendi.first().first().toBool())
            QSKIP("Qt WebEngine could not load a page on this machine (no renderer process)");
        // sitem is taken to be the QWebEngineView that shows the page.
        auto *page = static_cast<QWebEngineView *>(pos->sitem)->page();
        // The page must show the session's customer name.
        QVERIFY(sayfaMetni(page).contains(oturum->CariAdi()));

        // The expiry is December of the current year's last two digits plus two, padded to two
        // digits, so the card is never expired.
        page->runJavaScript(uR"(
            const f = document.forms[0];
            f.kartsahibi.value = 'Test Bayi';
            f.kartno.value = '4242 4242 4242 4242';
            f.skt.value = '12/' + String(new Date().getFullYear() % 100 + 2).padStart(2, '0');
            f.cvv.value = '123';
            f.tutar.value = '10,00';
            f.submit();)"_s);
        // Submitting the form loads another page, which the same spy sees.
        QVERIFY(yuklendi.wait(60000));
        // On failure, the message carries the page text.
        QVERIFY2(sayfaMetni(page).contains(u"onaylandı"_s), qPrintable(sayfaMetni(page)));

        // A fresh tab reads the balance again, and it must have fallen by exactly 10.
        QCOMPARE(sekme()->CariDurumAl().toDouble(), once - 10);
        CariEkstre tab({&bagc, oturum.get()});
        data::DataSet &satirlar = ekstre(tab);
        QVERIFY(satirlar.recordCount() > 0);
        const int son = satirlar.recordCount() - 1;
        // The payment is the statement's last line: a credit of 10 with the new balance.
        QCOMPARE(satirlar.number(son, satirlar.fieldByName(cols::ALACAK)->index()), 10.0);
        QCOMPARE(satirlar.number(son, satirlar.fieldByName(cols::BAKIYE)->index()), once - 10);
    }

    void anEmptyBalanceOpensNoPage()
    {
        server->replaceHandler(u"CariDurumVer"_s, [](const QJsonArray &) { return appserver::MethodResult{QString()}; });
        auto pos = sekme();
        presenter->clear();
        stokListesi = 0;
        pos->ssShow();
        // The empty answer is reported as an error with the connection-error text.
        QCOMPARE(presenter->texts(), QStringList{u"Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"_s});
        QCOMPARE(presenter->shown().first().message.kind, MessageKind::Error);
        // The stock-list callback runs once, and no address is built.
        QCOMPARE(stokListesi, 1);
        QVERIFY(pos->adres().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Chromium refuses its sandbox as root, and offscreen there is no GPU to use.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Flags the user has already set are kept. Only an unset variable gets --disable-gpu.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Qt WebEngine needs shared OpenGL contexts, and the attribute takes effect only when set
    // before QApplication is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestSanalPos test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sanalpos.moc"
