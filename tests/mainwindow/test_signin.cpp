/*
 * Runs the real sign-in against a TestServer built from the appserver demo fixture. Each test pins
 * the machine id with a Workstation, and a WhenShown hook types into the login dialog as soon as
 * it appears inside FormCreate. The RecordingShell records the exit the program asks for instead
 * of ending the process, and the ScriptedPresenter collects every message shown. One server serves
 * the whole class, and TOLVAR_DEV_SESSION is cleared before each test so the release login path is
 * the default.
 */
#include "appserver/demo/Fixture.h"
#include "mainwindow/GelistirmeOturumu.h"
#include "mainwindow/TForm1.h"
#include "signin/Tgirisform.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "tests/support/Workstation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The program's own start: the main window opens the login dialog on its connection, the user
// types a name and password, and the window shows who signed in with the layout of their role.
class TestSignIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's test mode sends QStandardPaths locations to test directories, so anything the
        // sign-in saves stays out of the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        server = std::make_unique<TestServer>();
        server->setClientEnvironment();
    }
    void cleanupTestCase() { server.reset(); }
    void init()
    {
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        // The variable is also cleared here because a failing check returns early and skips the
        // unset at the end of the tests that set it.
        qunsetenv("TOLVAR_DEV_SESSION");
    }
    void cleanup()
    {
        scope.reset();
        presenter.reset();
    }

    void signsInThroughTheLoginDialog_data();
    void signsInThroughTheLoginDialog();
    void wrongPasswordThenVazgecEndsTheProgram();
    void developmentSessionAsksNoServer();
    void developmentSessionNotInAReleaseLogin();

private:
    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
};

void TestSignIn::signsInThroughTheLoginDialog_data()
{
    using namespace appserver::fixture;
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<bool>("otherCustomerButton");
    // The dealer's name is typed in lower case, and ADI is checked against its upper-cased form
    // below.
    QTest::newRow("dealer, typed in small letters") << QString::fromUtf16(dealer0.machineId) << u"bayi0"_s << false;
    QTest::newRow("representative") << QString::fromUtf16(representative1.machineId) << u"TEMSILCI1"_s << true;
}

void TestSignIn::signsInThroughTheLoginDialog()
{
    QFETCH(QString, machine);
    QFETCH(QString, typedName);
    QFETCH(bool, otherCustomerButton);
    Workstation workstation(machine);
    platform::RecordingShell shell;
    WhenShown<Tgirisform> typeAndGo([&](Tgirisform *giris) {
        QTest::keyClicks(giris->adi, typedName);
        QTest::keyClick(giris->adi, Qt::Key_Return);
        QTest::keyClicks(giris->sifre, QString::fromUtf16(appserver::fixture::password));
        QTest::keyClick(giris->sifre, Qt::Key_Return);
    });

    TForm1 window;
    QVERIFY(window.FormCreate());
    // On failure, the shown messages are printed joined by "|".
    QVERIFY2(presenter->texts().isEmpty(), qPrintable(presenter->texts().join(u'|')));
    QVERIFY(!shell.exitCode);
    const TSonucBilgisi &session = window.sessionRecord();
    QCOMPARE(session.ADI(), typedName.toUpper());
    QCOMPARE(session.BILGISAYARID(), machine);
    // The header fills in from the start-up loaders.
    QTRY_COMPARE(window.findChild<QLabel *>(u"kullanicilbl"_s)->text(), session.ADI());
    QCOMPARE(window.findChild<QLabel *>(u"cariadilbl"_s)->text(), session.CariAdi());
    QVERIFY(window.findChild<QLabel *>(u"saticilbl"_s)->text().startsWith(session.SaticiAdi() + u" Telefonu: "));
    QVERIFY(!session.SaticiAdi().isEmpty());
    // isVisibleTo is used because the window is never shown, so isVisible would be false for both
    // rows.
    QCOMPARE(window.findChild<QToolButton *>(u"musteritus"_s)->isVisibleTo(&window), otherCustomerButton);
}

void TestSignIn::wrongPasswordThenVazgecEndsTheProgram()
{
    Workstation workstation(QString::fromUtf16(appserver::fixture::dealer0.machineId));
    platform::RecordingShell shell;
    WhenShown<Tgirisform> typeAndGo([&](Tgirisform *giris) {
        QTest::keyClicks(giris->adi, u"BAYI0"_s);
        QTest::keyClicks(giris->sifre, u"9999"_s);
        QTest::keyClick(giris->sifre, Qt::Key_Return);
        // Waits up to ten seconds for the failed attempt to finish, meaning Button1 is enabled
        // again and a message has been shown.
        QTRY_VERIFY_WITH_TIMEOUT(giris->Button1->isEnabled() && !presenter->texts().isEmpty(), 10000);
        giris->Button2->click();
        // The recording shell only notes the end of the process; the real one never returns here.
        giris->reject();
    });

    TForm1 window;
    QVERIFY(!window.FormCreate());
    // Exactly one message is expected: the wrong-password notice, with nothing added by the
    // cancel.
    QCOMPARE(presenter->texts(), QStringList{u"Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !"_s});
    QCOMPARE(shell.exitCode, std::optional<int>(0));
}

void TestSignIn::developmentSessionAsksNoServer()
{
    qputenv("TOLVAR_DEV_SESSION", "4");
    platform::RecordingShell shell;
    // The server's BuyukGetir handler is made to throw, so the test notices if the development
    // login calls it.
    server->replaceHandler(u"BuyukGetir"_s, [](const QJsonArray &) -> appserver::MethodResult {
        throw std::runtime_error("the development session asked the server");
    });
    TForm1 window;
    window.setGirisDialogu(gelistirmeGirisi()); // what a development build's main does
    QVERIFY(window.FormCreate());
    // The customer type comes from the variable's value "4".
    QCOMPARE(window.sessionRecord().MusteriTipi(), 4);
    QVERIFY(!window.sessionRecord().Disip().trimmed().isEmpty());
    QVERIFY(presenter->texts().isEmpty());
    qunsetenv("TOLVAR_DEV_SESSION");
}

// Without the development login a release binary asks for a real sign-in whatever the variable says.
void TestSignIn::developmentSessionNotInAReleaseLogin()
{
    // The variable is set to "1", yet with no setGirisDialogu call the release login dialog still
    // opens. Rejecting it ends with FormCreate false, customer number 0 and exit code 0.
    qputenv("TOLVAR_DEV_SESSION", "1");
    platform::RecordingShell shell;
    bool asked = false;
    WhenShown<Tgirisform> decline([&](Tgirisform *giris) {
        asked = true;
        giris->reject();
    });
    TForm1 window;
    QVERIFY(!window.FormCreate());
    QVERIFY(asked);
    QCOMPARE(window.sessionRecord().CARINO(), 0);
    QCOMPARE(shell.exitCode, std::optional<int>(0));
    qunsetenv("TOLVAR_DEV_SESSION");
}

QTEST_MAIN(TestSignIn)
#include "test_signin.moc"
