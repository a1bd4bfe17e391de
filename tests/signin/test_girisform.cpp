/*
 * GUI tests of the Tgirisform sign-in dialog against a TestServer shared by the whole case. Each
 * test sets up its own RecordingShell, which captures exit requests, opened URLs and started
 * programs, and a ScriptedPresenter, which captures every message shown. open() then builds the
 * dialog on a fresh Connection and TSonucBilgisi for one workstation identity. An attempt runs
 * asynchronously, so the tests click or press Enter and then wait with QTRY until attemptOver()
 * reports that the dialog finished. The cases cover pre-filling from the settings file, input
 * rules, sign-in for each customer type, refusals, unknown workstations, version mismatches and an
 * unreachable server.
 */
#include "HttpStub.h"

#include "FixtureUsers.h"
#include "messages/Tformistekyeni.h"
#include "model/RecordJson.h"
#include "model/TSonucBilgisi.h"
#include "platform/Identity.h"
#include "platform/Sources.h"
#include "server/Connection.h"
#include "signin/GirisAyarlari.h"
#include "signin/Tdosyaindir.h"
#include "signin/Tgirisform.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "tests/support/Workstation.h"
#include "widgets/GifResim.h"
#include "wire/Rpc.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The single warning shown for both a wrong password and an inactive user.
const QString kHatali = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

} // namespace

class GirisformTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noSettingsFile();
    void handWrittenSettings_data();
    void handWrittenSettings();
    void settingsReadBack_data();
    void settingsReadBack();
    void typedTextIsUpperCaseAndPasswordHidden();
    void enterOnEmptyField_data();
    void enterOnEmptyField();
    void signsInEveryCustomerType_data();
    void signsInEveryCustomerType();
    void refusesWrongPasswordAndInactiveUser_data();
    void refusesWrongPasswordAndInactiveUser();
    void unknownWorkstationGetsTheRequestPage();
    void otherServerVersionDownloadsTheInstaller_data();
    void otherServerVersionDownloadsTheInstaller();
    void serverDownThenUp();
    void vazgecEndsTheProgram();

private:
    // A dialog as the main window opens it, for the workstation `machineId`.
    void open(const QString &machineId);
    void type(const QString &name, const QString &password);
    void attempt();
    bool attemptOver() const;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<Workstation> m_workstation;
    std::unique_ptr<platform::RecordingShell> m_shell;
    std::shared_ptr<ScriptedPresenter> m_presenter;
    std::unique_ptr<PresenterScope> m_presenterScope;
    std::unique_ptr<Connection> m_bagc;
    std::unique_ptr<TSonucBilgisi> m_bilgi;
    std::unique_ptr<Tgirisform> m_giris;
};

void GirisformTest::initTestCase()
{
    // Puts QStandardPaths into test mode so that standard locations do not point at the user's
    // real folders.
    QStandardPaths::setTestModeEnabled(true);
    // Created once for the whole case; only otherServerVersionDownloadsTheInstaller replaces it.
    m_server = std::make_unique<TestServer>();
}

void GirisformTest::init()
{
    // Repeated before every test, so the client environment also points at a server that replaced
    // an earlier one.
    m_server->setClientEnvironment();
    m_shell = std::make_unique<platform::RecordingShell>();
    m_presenter = std::make_shared<ScriptedPresenter>();
    // Keeps m_presenter installed until cleanup resets the scope.
    m_presenterScope = std::make_unique<PresenterScope>(m_presenter);
}

void GirisformTest::cleanup()
{
    // The dialog goes first because it holds references to m_bagc and m_bilgi, which are destroyed
    // right after it.
    m_giris.reset();
    m_bilgi.reset();
    m_bagc.reset();
    m_presenterScope.reset();
    m_shell.reset();
    m_workstation.reset();
}

void GirisformTest::open(const QString &machineId)
{
    // A Workstation made earlier, as in handWrittenSettings, is kept, and `machineId` is then
    // ignored.
    if (!m_workstation)
        m_workstation = std::make_unique<Workstation>(machineId);
    m_bagc = std::make_unique<Connection>();
    m_bilgi = std::make_unique<TSonucBilgisi>();
    m_giris = std::make_unique<Tgirisform>(*m_bagc, *m_bilgi);
    m_giris->show();
    // A failure here returns only from open, not from the calling test.
    QVERIFY(QTest::qWaitForWindowExposed(m_giris.get()));
}

void GirisformTest::type(const QString &name, const QString &password)
{
    // Cleared first so that a second call replaces the fields' text instead of appending to it.
    m_giris->adi->clear();
    m_giris->sifre->clear();
    QTest::keyClicks(m_giris->adi, name);
    QTest::keyClicks(m_giris->sifre, password);
}

void GirisformTest::attempt()
{
    QTest::mouseClick(m_giris->Button1, Qt::LeftButton);
}

bool GirisformTest::attemptOver() const
{
    // A re-enabled button means the attempt failed, a hidden dialog means it was accepted, and an
    // exit code means the program was told to end.
    return m_giris->Button1->isEnabled() || !m_giris->isVisible() || m_shell->exitCode.has_value();
}

void GirisformTest::noSettingsFile()
{
    // Without a settings file, the remember box starts checked and the fields start empty. Opening
    // the dialog creates the settings folder but no file.
    open(fixtureUser(Kim::Bayi0).machineId);
    QVERIFY(m_giris->benihatirla->isChecked());
    QVERIFY(m_giris->adi->text().isEmpty());
    QVERIFY(m_giris->sifre->text().isEmpty());
    QVERIFY(m_giris->adi->hasFocus());
    QCOMPARE(m_giris->idsi, fixtureUser(Kim::Bayi0).machineId);
    QVERIFY(!m_giris->Image1->pixmap().isNull());
    QVERIFY(m_giris->RxGIFAnimator1->gifMi());
    QVERIFY(!m_giris->RxGIFAnimator1->isVisible());
    QVERIFY(QFileInfo(AyarKlasoruAl()).isDir());
    QVERIFY(!QFile::exists(GirisAyarlari::dosyaYolu()));
}

void GirisformTest::handWrittenSettings_data()
{
    QTest::addColumn<QByteArray>("flagLine");
    QTest::addColumn<bool>("filled");
    QTest::newRow("hatırla = 0") << QByteArray("hat\xc4\xb1rla=0\n") << false;
    QTest::newRow("hatırla = 1") << QByteArray("hat\xc4\xb1rla=1\n") << true;
    // A file without the flag line fills the fields, just like hatırla=1.
    QTest::newRow("hatırla missing") << QByteArray() << true;
}

void GirisformTest::handWrittenSettings()
{
    QFETCH(QByteArray, flagLine);
    QFETCH(bool, filled);
    m_workstation = std::make_unique<Workstation>(fixtureUser(Kim::Bayi0).machineId);
    QFile file(GirisAyarlari::dosyaYolu());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes are written directly, so the dialog reads a file that GirisAyarlari never wrote.
    file.write("[kullanici]\nisim=BAYI0\nsifre=1234\n" + flagLine);
    file.close();

    open(fixtureUser(Kim::Bayi0).machineId);
    QCOMPARE(m_giris->benihatirla->isChecked(), filled);
    QCOMPARE(m_giris->adi->text(), filled ? QStringLiteral("BAYI0") : QString());
    QCOMPARE(m_giris->sifre->text(), filled ? QStringLiteral("1234") : QString());
}

void GirisformTest::settingsReadBack_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void GirisformTest::settingsReadBack()
{
    QFETCH(bool, remember);
    const FixtureUser user = fixtureUser(Kim::Bayi0);
    open(user.machineId);
    m_giris->benihatirla->setChecked(remember);
    type(user.name, fixturePassword());
    attempt();
    QTRY_VERIFY_WITH_TIMEOUT(attemptOver(), 10000);
    QCOMPARE(m_giris->result(), int(QDialog::Accepted));

    // The next start reads what this one wrote; an unchecked box keeps the file but not the boxes.
    m_giris = std::make_unique<Tgirisform>(*m_bagc, *m_bilgi);
    QCOMPARE(m_giris->benihatirla->isChecked(), remember);
    // The name comes back upper-case because the name field upper-cases typed text.
    QCOMPARE(m_giris->adi->text(), remember ? user.name.toUpper() : QString());
    QCOMPARE(m_giris->sifre->text(), remember ? fixturePassword() : QString());
    GirisAyarlari stored;
    QVERIFY(stored.oku());
    // The name is stored even when the box was unchecked; only the pre-filled fields depend on it.
    QCOMPARE(stored.isim, user.name.toUpper());
    // The password is in there: nobody but its owner may read the file.
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(GirisAyarlari::dosyaYolu()) & everyone,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void GirisformTest::typedTextIsUpperCaseAndPasswordHidden()
{
    open(fixtureUser(Kim::Bayi0).machineId);
    // The expected values show both fields upper-casing typed letters ("abc1" becomes "ABC1"), and
    // the password shows one asterisk per character.
    type(QStringLiteral("bayi0 x"), QStringLiteral("abc1"));
    QCOMPARE(m_giris->adi->text(), QStringLiteral("BAYI0 X"));
    QCOMPARE(m_giris->sifre->text(), QStringLiteral("ABC1"));
    QCOMPARE(m_giris->sifre->displayText(), QStringLiteral("****"));
}

void GirisformTest::enterOnEmptyField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("inName");
    QTest::newRow("empty name") << QString() << QStringLiteral("1234")
                                << QStringLiteral("Lütfen kullanıcı adını giriniz !") << true;
    // Whitespace-only text counts as empty, so "   " gets the same message as no name.
    QTest::newRow("blank name") << QStringLiteral("   ") << QStringLiteral("1234")
                                << QStringLiteral("Lütfen kullanıcı adını giriniz !") << true;
    QTest::newRow("blank password") << QStringLiteral("BAYI0") << QStringLiteral("  ")
                                    << QStringLiteral("Lütfen kullanıcı şifresini giriniz !") << false;
}

void GirisformTest::enterOnEmptyField()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(bool, inName);
    open(fixtureUser(Kim::Bayi0).machineId);
    type(name, password);
    QLineEdit *box = inName ? m_giris->adi : m_giris->sifre;
    // Enter in a field runs the same empty-field check as the button, before anything is sent to
    // the server.
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(m_presenter->texts(), QStringList{message});
    QVERIFY(m_presenter->shown().first().plain);
    QVERIFY(box->hasFocus());
    // The whole text is selected so that typing replaces it.
    QCOMPARE(box->selectedText(), box->text());
    // The caption stays "Giriş" because no server attempt started; the tests that do reach the
    // server expect "Giriş!" afterwards.
    QCOMPARE(m_giris->Button1->text(), QStringLiteral("Giriş"));
    QVERIFY(m_giris->Button1->isEnabled());
    QVERIFY(m_giris->isVisible());
}

void GirisformTest::signsInEveryCustomerType_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("representative 1") << 0 << false;
    QTest::newRow("representative 2") << 1 << true;
    QTest::newRow("dealer 0") << 2 << true;
    QTest::newRow("dealer 3") << 3 << false;
    QTest::newRow("dealer 4") << 4 << false;
}

void GirisformTest::signsInEveryCustomerType()
{
    QFETCH(int, index);
    QFETCH(bool, byEnter);
    // `index` picks one of these five users; the rows alternate between the button and Enter.
    const FixtureUser users[] = {fixtureUser(Kim::Temsilci1), fixtureUser(Kim::Temsilci2), fixtureUser(Kim::Bayi0),
                                    fixtureUser(Kim::Bayi3), fixtureUser(Kim::Bayi4)};
    const FixtureUser user = users[index];
    open(user.machineId);
    type(user.name, fixturePassword());
    if (byEnter) {
        // Enter in the name field moves focus to the password; Enter there starts the attempt.
        QTest::keyClick(m_giris->adi, Qt::Key_Return);
        QVERIFY(m_giris->sifre->hasFocus());
        QTest::keyClick(m_giris->sifre, Qt::Key_Return);
    } else {
        attempt();
    }
    // The button is disabled immediately, while the attempt is still running.
    QCOMPARE(m_giris->Button1->isEnabled(), false);
    // Enter again while the attempt runs starts nothing more.
    QTest::keyClick(m_giris->sifre, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(attemptOver(), 10000);

    QVERIFY2(m_presenter->texts().isEmpty(), qPrintable(m_presenter->texts().join(u'|')));
    QCOMPARE(m_giris->result(), int(QDialog::Accepted));
    QVERIFY(!m_giris->isVisible());
    QCOMPARE(m_giris->Button1->text(), QStringLiteral("Giriş!"));
    QCOMPARE(m_bilgi->MusteriTipi(), user.musteriTipi);
    QCOMPARE(m_bilgi->CARINO(), user.carino);
    QCOMPARE(m_bilgi->ADI(), user.name.toUpper());
    // The local identity wins over the server's copy.
    QCOMPARE(m_bilgi->BILGISAYARID(), user.machineId);
    // The remaining fields are compared with local values: the loopback address and the machine's
    // user and computer names.
    QCOMPARE(m_bilgi->Disip(), QStringLiteral("127.0.0.1"));
    QCOMPARE(m_bilgi->BilgisayarKullanici(), KullaniciAdiAl());
    QCOMPARE(m_bilgi->BilgiSayarAdi(), BilgisayarAdiAl());
    QVERIFY(!m_shell->exitCode.has_value());
}

void GirisformTest::refusesWrongPasswordAndInactiveUser_data()
{
    QTest::addColumn<bool>("inactive");
    QTest::addColumn<bool>("saved");
    QTest::newRow("wrong password") << false << false;
    // For an inactive user the settings file already exists after the refusal; after a wrong
    // password there is none.
    QTest::newRow("inactive user") << true << true;
}

void GirisformTest::refusesWrongPasswordAndInactiveUser()
{
    QFETCH(bool, inactive);
    QFETCH(bool, saved);
    const FixtureUser user = inactive ? fixtureUser(Kim::Pasif) : fixtureUser(Kim::Bayi0);
    open(user.machineId);
    // The inactive user gets the right password, so the refusal comes from the account state;
    // Bayi0 gets "9999".
    type(user.name, inactive ? fixturePassword() : QStringLiteral("9999"));
    attempt();
    QTRY_VERIFY_WITH_TIMEOUT(attemptOver(), 10000);

    QCOMPARE(m_presenter->texts(), QStringList{kHatali});
    QCOMPARE(m_presenter->shown().first().message.kind, MessageKind::Warning);
    QVERIFY(m_giris->isVisible());
    QVERIFY(m_giris->adi->hasFocus());
    QCOMPARE(m_giris->adi->selectedText(), m_giris->adi->text());
    QCOMPARE(m_giris->Button1->text(), QStringLiteral("Giriş!"));
    // An inactive user's name and password are already remembered.
    QCOMPARE(QFile::exists(GirisAyarlari::dosyaYolu()), saved);
    QVERIFY(!m_shell->exitCode.has_value());
}

void GirisformTest::unknownWorkstationGetsTheRequestPage()
{
    open(QStringLiteral("UNKNOWN-PC-7"));
    type(QStringLiteral("BAYI0"), QStringLiteral("WRONG"));
    QString caption;
    // Runs when the request form appears: it records the form's title and clicks its Button1.
    WhenShown<Tformistekyeni> closeForm([&](Tformistekyeni *form) {
        caption = form->windowTitle();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    });
    attempt();
    // The attempt ends through the shell, so the wait is on the exit code and not on attemptOver.
    QTRY_VERIFY_WITH_TIMEOUT(m_shell->exitCode.has_value(), 10000);

    QCOMPARE(*m_shell->exitCode, 0);
    QCOMPARE(caption, QStringLiteral("Tolvar Otomotiv B2B İstek Formu"));
    // The query carries carino=0, a single space as the user and the workstation id.
    const QUrl page(Tgirisform::siteKoku().toString()
                    + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=UNKNOWN-PC-7"));
    // The page is expected through the shell only when the form does not embed it.
    if (!Tformistekyeni::embedded())
        QCOMPARE(m_shell->urls, QList<QUrl>{page});
    QVERIFY2(m_presenter->texts().isEmpty(), qPrintable(m_presenter->texts().join(u'|'))); // no word about the wrong password
    QVERIFY(m_giris->result() != QDialog::Accepted);
}

void GirisformTest::otherServerVersionDownloadsTheInstaller_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("older server") << 2;
    QTest::newRow("newer server") << 4;
}

void GirisformTest::otherServerVersionDownloadsTheInstaller()
{
    QFETCH(int, version);
    HttpStub web;
    // The stub answers the installer path with 4096 bytes; the environment variable sends the
    // download to the stub.
    web.answer("/exe/TOLVARSetup.exe", {200, QByteArray(4096, 'x'), true, {}, {}});
    qputenv("TOLVAR_DOWNLOAD_ROOT", web.root());

    // The server announces another version for this workstation's otherwise valid session.
    const FixtureUser user = fixtureUser(Kim::Bayi0);
    TSonucBilgisi announced;
    announced.setADI(user.name.toUpper());
    announced.setSIFRE(fixturePassword());
    announced.setAKTIF(1);
    announced.setVarmi(true);
    announced.setMusteriTipi(0);
    announced.setCARINO(user.carino);
    announced.setVersion(version);
    // The handler answers every BuyukGetir call with the announced record, whatever the
    // parameters.
    m_server->replaceHandler(QStringLiteral("BuyukGetir"), [announced](const QJsonArray &) {
        return appserver::MethodResult{model::toJson(announced), {}};
    });

    open(user.machineId);
    type(user.name, fixturePassword());
    QString caption;
    WhenShown<Tdosyaindir> readCaption([&](Tdosyaindir *dialog) { caption = dialog->sLabel1->text(); });
    attempt();
    QTRY_VERIFY_WITH_TIMEOUT(m_shell->exitCode.has_value(), 10000);

    // With rows 2 and 4, the caption must end "Version: 2-3" or "Version: 4-3".
    QVERIFY2(caption.endsWith(QStringLiteral("Version: %1-3").arg(version)), qPrintable(caption));
    QCOMPARE(*m_shell->exitCode, 0);
    QCOMPARE(m_shell->starts.size(), 1);
    // The installer is started once, with the single argument "/silent", and the program then ends
    // with code 0.
    QCOMPARE(m_shell->starts.first().arguments, QStringList{QStringLiteral("/silent")});
    QCOMPARE(web.requests.size(), 1);
    m_server.reset(); // the replaced handler must not reach the other tests
    m_server = std::make_unique<TestServer>();
}

void GirisformTest::serverDownThenUp()
{
    const FixtureUser user = fixtureUser(Kim::Bayi0);
    quint16 closedPort = 0;
    {
        // Listens on a free loopback port and closes when the scope ends, leaving a port where
        // nobody accepts connections.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    open(user.machineId);
    m_bagc->setParam(QStringLiteral("Port"), QString::number(closedPort));
    type(user.name, fixturePassword());
    attempt();
    // The longer timeout leaves room for the repeated connection attempts.
    QTRY_VERIFY_WITH_TIMEOUT(attemptOver(), 30000);

    const QList<ScriptedPresenter::Shown> shown = m_presenter->shown();
    // Eleven plain messages, one per failed try, followed by one final error.
    QCOMPARE(shown.size(), 12);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(shown[i].message.kind, MessageKind::Plain); // each attempt's own failure
    QCOMPARE(shown.last().message.text, QStringLiteral("Bağlantı Kurulamadı !"));
    QCOMPARE(shown.last().message.kind, MessageKind::Error);
    QVERIFY(m_giris->adi->hasFocus());
    QCOMPARE(m_giris->Button1->text(), QStringLiteral("Giriş!"));

    // The server is reachable again: the same dialog signs in.
    m_presenter->clear();
    // The same Connection is pointed back at the live server; the dialog itself is not rebuilt.
    m_bagc->setParam(QStringLiteral("Port"), QString::number(m_server->port()));
    attempt();
    QTRY_VERIFY_WITH_TIMEOUT(attemptOver(), 10000);
    QVERIFY2(m_presenter->texts().isEmpty(), qPrintable(m_presenter->texts().join(u'|')));
    QCOMPARE(m_giris->result(), int(QDialog::Accepted));
}

void GirisformTest::vazgecEndsTheProgram()
{
    open(fixtureUser(Kim::Bayi0).machineId);
    type(QStringLiteral("BAYI0"), QStringLiteral("1234"));
    // Button2 ends the program at once, with no QTRY wait, and leaves no settings file even though
    // text was typed.
    QTest::mouseClick(m_giris->Button2, Qt::LeftButton);
    QCOMPARE(m_shell->exitCode, std::optional<int>(0));
    QVERIFY(!QFile::exists(GirisAyarlari::dosyaYolu()));
}

QTEST_MAIN(GirisformTest)
#include "test_girisform.moc"
