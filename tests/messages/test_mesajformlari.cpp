/*
 * Drives the mail form (Tmailform) and the request form (Tkullanicikayit) against an in-process
 * TestServer, then reads the server's SQLite outbox to see what arrived. Every message the forms
 * show goes to a ScriptedPresenter, which init() clears before each test and whose texts() the
 * tests compare. The data-driven tests cover several rules: how VirgulluMetin quotes lines, how
 * MemoSatirlari splits text, which boxes the mail form requires, and the order in which the
 * request form checks its boxes.
 */
#include "appserver/store/Outbox.h"
#include "messages/Tkullanicikayit.h"
#include "messages/Tmailform.h"
#include "messages/VirgulluMetin.h"
#include "server/Connection.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/Workstation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Workstation name the tests run as; it is given to Workstation and fixtureSession and is expected
// back as each outbox entry's bilgisayarid.
const QString makine = u"TEST-BAYI0"_s;

// What the server's outbox holds, as its listing for the staff reads it.
QList<appserver::OutboxEntry> giden(const TestServer &server)
{
    QList<appserver::OutboxEntry> entries;
    {
        // A named connection, so the test does not touch the default connection; the inner block
        // ends db before removeDatabase, which Qt otherwise warns about as a connection still in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"outbox-check"_s);
        db.setDatabaseName(server.databasePath());
        // If the file cannot be opened the list stays empty, so a later size check fails instead
        // of crashing.
        if (db.open())
            entries = appserver::outboxEntries(db);
    }
    QSqlDatabase::removeDatabase(u"outbox-check"_s);
    return entries;
}

} // namespace

// The mail and the password change request of the general menu, against the in-process server.
class TestMesajFormlari : public QObject
{
    Q_OBJECT

    Workstation workstation{makine};
    // Shared so the scope and every test see the same presenter.
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<TSonucBilgisi> oturum;
    Connection bagc;

private slots:
    // Runs once for the whole class, so the server, session and connection are shared by every
    // test; tests therefore compare outbox growth from a count taken first, never absolute sizes.
    void initTestCase()
    {
        scope = std::make_unique<PresenterScope>(presenter);
        server = std::make_unique<TestServer>();
        oturum = fixtureSession(makine);
        bagc.setParam(u"HostName"_s, qEnvironmentVariable("TOLVAR_SERVER_HOST"));
        // Host and port are read from the environment only after the TestServer has been made.
        bagc.setParam(u"Port"_s, qEnvironmentVariable("TOLVAR_SERVER_PORT"));
    }

    void init() { presenter->clear(); }

    void bodyAsCommaText_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("metin");
        // Expected rules, case by case: a line with a blank, comma, tab or quote is quoted and its
        // inner quotes doubled, while other lines stay bare; an empty line among others stays
        // empty, as {"a","","b"} gives a,,b, but a lone empty line becomes two quotes; non-ASCII
        // letters alone need no quotes.
        QTest::newRow("first line with a blank is quoted") << QStringList{u"iyi günler"_s, u"tamam"_s}
                                                           << u"\"iyi günler\",tamam"_s;
        QTest::newRow("quotes doubled") << QStringList{u"5\" jant"_s} << u"\"5\"\" jant\""_s;
        QTest::newRow("comma and tab quoted") << QStringList{u"a,b"_s, u"c\td"_s} << u"\"a,b\",\"c\td\""_s;
        QTest::newRow("empty lines stand as they are") << QStringList{u"a"_s, QString(), u"b"_s} << u"a,,b"_s;
        QTest::newRow("one empty line") << QStringList{QString()} << u"\"\""_s;
        QTest::newRow("Turkish letters need no quotes") << QStringList{u"şğüİı"_s} << u"şğüİı"_s;
    }

    void bodyAsCommaText()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QString, metin);
        QCOMPARE(VirgulluMetin(satirlar), metin);
    }

    void memoLines()
    {
        // A trailing newline adds no empty last line, an inner blank line stays as an empty
        // string, and an empty text gives no lines.
        QCOMPARE(MemoSatirlari(u"a b\nc\n"_s), (QStringList{u"a b"_s, u"c"_s}));
        QCOMPARE(MemoSatirlari(u"a\n\nb"_s), (QStringList{u"a"_s, QString(), u"b"_s}));
        QCOMPARE(MemoSatirlari(QString()), QStringList());
    }

    // Button2 sends and Button1 is Kapat; because gonderiliyor() is already true right after
    // Button2Click, the send finishes later, and closing is refused until it does.
    void mailArrivesWholeAndKapatWaits()
    {
        Tmailform form(nullptr, *oturum, bagc);
        form.show();
        // Entries left in the shared outbox by earlier tests; only the growth is checked.
        const qsizetype once = giden(*server).size();
        form.baslik->setText(u"  Sipariş hakkında"_s);
        form.konu->setPlainText(u"iyi günler\nfatura, irsaliye"_s);
        form.Button2Click();
        QVERIFY(form.gonderiliyor());
        form.Button1Click();
        form.close();
        QVERIFY(form.isVisible()); // neither "Kapat" nor the title bar closes it while sending
        QTRY_VERIFY_WITH_TIMEOUT(!form.gonderiliyor(), 15000);
        // Exactly one text is shown, so pressing Kapat and closing during the send produced no
        // message.
        QCOMPARE(presenter->texts(), QStringList{u"Mail Gönderildi !"_s});

        const auto entries = giden(*server);
        QCOMPARE(entries.size(), once + 1);
        const appserver::OutboxEntry &mail = entries.last();
        QCOMPARE(mail.tur, u"Mail"_s);
        QCOMPARE(mail.bilgisayarid, makine);
        QCOMPARE(mail.carino, oturum->CARINO());
        // values holds the mail by position: 0 the subject as typed with its blanks, 1 the
        // customer name from the session, 14 kargoambar, 15 the body as comma text.
        QCOMPARE(mail.values.value(0), u"  Sipariş hakkında"_s); // the subject untrimmed
        QCOMPARE(mail.values.value(1), oturum->CariAdi());
        QCOMPARE(mail.values.value(14), QString());               // kargoambar
        // Both body lines go through VirgulluMetin: one has a blank and the other a comma, so both
        // are quoted.
        QCOMPARE(mail.values.value(15), u"\"iyi günler\",\"fatura, irsaliye\""_s);

        // A second send on the same dialog works too, and the dialog then closes.
        form.Button2Click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.gonderiliyor(), 15000);
        QCOMPARE(giden(*server).size(), once + 2);
        form.Button1Click();
        // With nothing in flight, Kapat now closes the dialog at once.
        QVERIFY(!form.isVisible());
    }

    void mailNeedsSubjectAndBody_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("mesaj");
        // Blank-only text counts as empty for both boxes, and each case expects exactly one
        // message naming the missing box.
        QTest::newRow("blank subject") << u"   "_s << u"metin"_s << u"Lütfen Başlık Giriniz !"_s;
        QTest::newRow("blank body") << u"Konu"_s << u" \n \n"_s << u"Lütfen Konu Giriniz !"_s;
    }

    void mailNeedsSubjectAndBody()
    {
        QFETCH(QString, baslik);
        QFETCH(QString, govde);
        QFETCH(QString, mesaj);
        Tmailform form(nullptr, *oturum, bagc);
        form.baslik->setText(baslik);
        form.konu->setPlainText(govde);
        form.Button2Click();
        // A failed check starts no send.
        QVERIFY(!form.gonderiliyor());
        QCOMPARE(presenter->texts(), QStringList{mesaj});
    }

    void requestChecksInOrder_data()
    {
        // A plain name in bos clears that QLineEdit; a name with a leading ~ sets it to three
        // blanks, which must count as empty. When two boxes are empty, the message and focus
        // belong to the first checked: the rows show firmaadi before mail, adres1 before sehir,
        // telefon before yetkili and kullaniciadi before sifre, and that adres2, fax, vd, vn and
        // kargoambar may stay empty.
        QTest::addColumn<QStringList>("bos");   // boxes cleared, or set to blanks when marked with "~"
        QTest::addColumn<QString>("mesaj");     // empty: the check passes
        QTest::addColumn<QString>("odak");
        QTest::newRow("all filled, optional ones empty") << QStringList{u"adres2"_s, u"fax"_s, u"vd"_s, u"vn"_s, u"kargoambar"_s}
                                                         << QString() << QString();
        QTest::newRow("firm name first") << QStringList{u"mail"_s, u"firmaadi"_s} << u"Firma Adı boş olamaz !"_s << u"firmaadi"_s;
        QTest::newRow("address before city") << QStringList{u"sehir"_s, u"adres1"_s} << u"Adres boş olamaz !"_s << u"adres1"_s;
        QTest::newRow("district blanks only") << QStringList{u"~ilce"_s} << u"İlçe Adı boş olamaz !"_s << u"ilce"_s;
        QTest::newRow("city") << QStringList{u"sehir"_s} << u"Şehir Adı boş olamaz !"_s << u"sehir"_s;
        QTest::newRow("phone") << QStringList{u"telefon"_s, u"yetkili"_s} << u"Telefon  boş olamaz !"_s << u"telefon"_s;
        QTest::newRow("contact") << QStringList{u"~yetkili"_s} << u"Yetkili  boş olamaz !"_s << u"yetkili"_s;
        QTest::newRow("user") << QStringList{u"kullaniciadi"_s, u"sifre"_s} << u"Kullanıcı  boş olamaz !"_s << u"kullaniciadi"_s;
        QTest::newRow("password blanks only") << QStringList{u"~sifre"_s} << u"Şifre  boş olamaz !"_s << u"sifre"_s;
        QTest::newRow("mail last") << QStringList{u"mail"_s} << u"Mail  boş olamaz !"_s << u"mail"_s;
    }

    void requestChecksInOrder()
    {
        QFETCH(QStringList, bos);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        Tkullanicikayit form(nullptr, *oturum, bagc);
        form.show();
        // The window must be active for focusWidget() to report where AlanKontrol left the focus.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Every box gets a value first, so only the boxes named in bos can fail.
        for (QLineEdit *edit : form.findChildren<QLineEdit *>())
            edit->setText(u"değer"_s);
        for (const QString &ad : bos) {
            const bool bosluk = ad.startsWith(u'~');
            form.findChild<QLineEdit *>(bosluk ? ad.mid(1) : ad)->setText(bosluk ? u"   "_s : QString());
        }
        // Cleared here so only messages from AlanKontrol are compared.
        presenter->clear();
        // AlanKontrol returns true exactly when no message is expected.
        QCOMPARE(form.AlanKontrol(), mesaj.isEmpty());
        QCOMPARE(presenter->texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        if (!odak.isEmpty())
            QCOMPARE(QApplication::focusWidget(), form.findChild<QLineEdit *>(odak));
    }

    // The form is prefilled from the session and the customer card; the test sets contact,
    // password and mail, clears kargoambar, and presses send twice so that each press must make
    // its own outbox entry.
    void requestIsPrefilledAndArrivesWhole()
    {
        Tkullanicikayit form(nullptr, *oturum, bagc);
        QCOMPARE(form.firmaadi->text(), oturum->CariAdi());
        QCOMPARE(form.kullaniciadi->text(), oturum->ADI());
        QVERIFY(!form.adres1->text().isEmpty()); // from the customer card
        QCOMPARE(form.lblid->text(), u"Bilgisayar ID: "_s + makine);
        form.yetkili->setText(u" Ali Veli "_s);
        form.sifre->setText(u"yeni şifre"_s);
        form.mail->setText(u"ali@example.com"_s);
        form.kargoambar->clear();
        const qsizetype once = giden(*server).size();
        presenter->clear();
        form.Button2Click();
        form.Button2Click();
        // Both success texts are present right after the calls, with no waiting, unlike the mail
        // form.
        QCOMPARE(presenter->texts(), (QStringList{u"İsteğiniz Gönderildi!"_s, u"İsteğiniz Gönderildi!"_s}));

        const auto entries = giden(*server);
        QCOMPARE(entries.size(), once + 2);
        const appserver::OutboxEntry &istek = entries.last();
        QCOMPARE(istek.tur, u"Şifre Değiştirme İsteği"_s);
        QCOMPARE(istek.bilgisayarid, makine);
        // Position 0 repeats the request kind and the boxes follow in form order, so 10 is yetkili
        // and 12 is sifre; contact and password keep their blanks, and the cleared kargoambar
        // stays empty at 14.
        const QStringList beklenen = {u"Şifre Değiştirme İsteği"_s, form.firmaadi->text(), form.adres1->text(),
                                      form.adres2->text(), form.ilce->text(), form.sehir->text(), form.telefon->text(),
                                      form.fax->text(), form.vd->text(), form.vn->text(), u" Ali Veli "_s,
                                      form.kullaniciadi->text(), u"yeni şifre"_s, u"ali@example.com"_s, QString()};
        // Only the first 15 values are compared; anything after them is not checked.
        QCOMPARE(istek.values.mid(0, beklenen.size()), beklenen);
        // The entry from the first press must hold the same values.
        QCOMPARE(entries[entries.size() - 2].values.mid(0, beklenen.size()), beklenen);
    }
};

QTEST_MAIN(TestMesajFormlari)
#include "test_mesajformlari.moc"
