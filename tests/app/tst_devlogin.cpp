/*
 * Tests GelistirmeGirisi, which fills a TSonucBilgisi for this workstation and returns mrOk or
 * mrCancel. The data-driven case replaces the server's BuyukGetir handler so it answers with a
 * known record, a record marked not existing, or null. It then checks which id was asked for and
 * which fields are kept. Other cases cover a stopped server and TOLVAR_DEV_SESSION, which yields a
 * session without asking the server. init clears that variable, so only developmentSession sees
 * it.
 */
#include "app/GelistirmeGirisi.h"
#include "model/RecordJson.h"
#include "model/TSonucBilgisi.h"
#include "platform/Identity.h"
#include "server/Connection.h"
#include "server/ScriptedPresenter.h"
#include "tests/support/TestServer.h"

#include <QJsonArray>
#include <QMutex>
#include <QTest>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Until the login dialog exists the program signs in with the session record the server keeps
// for this workstation; a workstation the server does not know, or no server, ends the program.
class TestDevLogin : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        qunsetenv("TOLVAR_DEV_SESSION");
    }
    void cleanup()
    {
        scope.reset();
        presenter.reset();
    }

    void sessionOfTheWorkstation_data();
    void sessionOfTheWorkstation();
    void serverDown();
    void developmentSession();

private:
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
};

void TestDevLogin::sessionOfTheWorkstation_data()
{
    QTest::addColumn<int>("answer"); // 0 known workstation, 1 unknown (Varmi false), 2 no record
    QTest::addColumn<int>("result");
    QTest::newRow("known") << 0 << int(mrOk);
    QTest::newRow("unknown") << 1 << int(mrCancel);
    QTest::newRow("no record") << 2 << int(mrCancel);
}

void TestDevLogin::sessionOfTheWorkstation()
{
    QFETCH(int, answer);
    TestServer server;
    // askedFor is written by the handler under this mutex and read by the test only after
    // GelistirmeGirisi returns.
    QMutex lock;
    QString askedFor;
    try {
        server.replaceHandler(u"BuyukGetir"_s, [&](const QJsonArray &params) {
            QMutexLocker locker(&lock);
            askedFor = params.at(0).toString();
            if (answer == 2)
                return appserver::MethodResult{QJsonValue::Null};
            TSonucBilgisi kayit;
            kayit.setVarmi(answer == 0);
            kayit.setADI(u"AHMET"_s);
            kayit.setMusteriTipi(2);
            kayit.setDisip(u"sunucudaki"_s);
            kayit.setBILGISAYARID(u"sunucudaki"_s);
            return appserver::MethodResult{model::toJson(kayit)};
        });
    } catch (const std::invalid_argument &) {
        QSKIP("This build's server offers no session methods yet");
    }

    Connection bagc;
    TSonucBilgisi bilgi;
    QTEST(GelistirmeGirisi(nullptr, bagc, bilgi), "result");
    QCOMPARE(askedFor, BilgisayarIdAl());
    // In every row, success or refusal, nothing is shown to the user.
    QVERIFY(presenter->shown().isEmpty());
    if (answer == 0) {
        QCOMPARE(bilgi.ADI(), u"AHMET"_s);
        QCOMPARE(bilgi.MusteriTipi(), 2);
        // The local identity wins over the server's copy.
        QCOMPARE(bilgi.BILGISAYARID(), BilgisayarIdAl());
        QCOMPARE(bilgi.Disip(), u"127.0.0.1"_s);
    }
}

void TestDevLogin::serverDown()
{
    TestServer server;
    // The server is stopped before the call, so the login cannot reach it; the result is mrCancel
    // and Disip stays empty.
    server.stop();
    Connection bagc;
    TSonucBilgisi bilgi;
    QCOMPARE(GelistirmeGirisi(nullptr, bagc, bilgi), int(mrCancel));
    QVERIFY(bilgi.Disip().isEmpty());
}

void TestDevLogin::developmentSession()
{
    qputenv("TOLVAR_DEV_SESSION", "4");
    Connection bagc;
    bagc.setParam(u"Port"_s, u"1"_s); // nothing listens there, and nothing may be asked
    TSonucBilgisi bilgi;
    // MusteriTipi is taken from the variable's value, 4, and Disip is still filled although no
    // server was reached.
    QCOMPARE(GelistirmeGirisi(nullptr, bagc, bilgi), int(mrOk));
    QCOMPARE(bilgi.MusteriTipi(), 4);
    QVERIFY(!bilgi.Disip().trimmed().isEmpty());
    QVERIFY(presenter->shown().isEmpty());
}

QTEST_MAIN(TestDevLogin)
#include "tst_devlogin.moc"
