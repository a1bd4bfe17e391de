/*
 * Tests the card payment receipt. makbuzDosyasi names the file sanalposodeme<n>.pdf in the
 * documents folder that FakeSources gives. saveStream writes a stream to a file only when exactly
 * the announced size arrives. The belgeyaz button of Tayrinti_tahsilat is shown only for a nonzero
 * payment number; it fetches the PDF through the server and opens it through the recording shell.
 * One size table drives both the direct stream test and the server test.
 */
#include "account/SanalposMakbuzu.h"
#include "account/Tayrinti_tahsilat.h"
#include "server/StreamCopy.h"
#include "tests/support/RecordingShell.h"
#include "server/Connection.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/platform/FakeSources.h"
#include "tests/support/TestServer.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Fills the document with A to Z repeated, so a written file can be compared byte for byte.
QByteArray belge(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('A' + i % 26);
    return bytes;
}

// Gives an empty array when the file cannot be opened.
QByteArray oku(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The card payment receipt: the stream taken only when complete, the file in the documents
// folder, opened through the desktop; a short stream leaves nothing and says nothing.
class TestSanalposMakbuzu : public QObject
{
    Q_OBJECT

    QTemporaryDir belgeler;
    // Its documents path is the temporary folder that receipts are written to.
    FakeSources sources;
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TestServer> server;

    // Lies outside the private slots, so QtTest does not run it as a test. The two _data slots
    // call it to share the table.
    void sizes()
    {
        QTest::addColumn<int>("gonderilen");
        QTest::addColumn<int>("bildirilen");
        QTest::addColumn<bool>("yazilir");
        QTest::newRow("2,500 announced and sent") << 2500 << 2500 << true;
        // A stream that ends exactly on a piece boundary is still complete.
        QTest::newRow("exactly two pieces of 1,024") << 2048 << 2048 << true;
        // Fewer bytes than announced, and also more, both leave no file.
        QTest::newRow("3,000 announced, 2,500 sent") << 2500 << 3000 << false;
        QTest::newRow("more sent than announced") << 1500 << 1000 << false;
        // An announced size of 0 writes nothing.
        QTest::newRow("nothing announced") << 0 << 0 << false;
    }

private slots:
    void initTestCase()
    {
        sources.documents = belgeler.path();
        scope = std::make_unique<PresenterScope>(presenter);
        server = std::make_unique<TestServer>();
    }

    void theFileIsNamedAfterThePayment()
    {
        // With no documents folder the name is empty. The path is restored for the later tests.
        QCOMPARE(makbuzDosyasi(57), belgeler.filePath(u"sanalposodeme57.pdf"_s));
        sources.documents.clear();
        QCOMPARE(makbuzDosyasi(57), QString());
        sources.documents = belgeler.path();
    }

    void onlyACompleteStreamIsWritten_data() { sizes(); }

    void onlyACompleteStreamIsWritten()
    {
        QFETCH(int, gonderilen);
        QFETCH(int, bildirilen);
        QFETCH(bool, yazilir);
        QByteArray bytes = belge(gonderilen);
        QBuffer akis(&bytes);
        akis.open(QIODevice::ReadOnly);
        akis.seek(akis.size()); // the copy starts from the beginning wherever the stream stands
        const QString dosya = belgeler.filePath(u"henuz-yok/akis.pdf"_s); // a folder never made yet
        // Removes what the previous data row wrote, so existence reflects this row alone.
        QFile::remove(dosya);

        // The result, the file's existence and its exact bytes all follow yazilir.
        QCOMPARE(saveStream(&akis, bildirilen, dosya), yazilir);
        QCOMPARE(QFile::exists(dosya), yazilir);
        if (yazilir)
            QCOMPARE(oku(dosya), bytes);
    }

    void pdfAlIsOfferedOnlyForACardPayment()
    {
        Connection con;
        // Payment number 0 hides the PDF button, and 57 shows it.
        Tayrinti_tahsilat nakit(nullptr, nullptr, con, 0);
        Tayrinti_tahsilat kart(nullptr, nullptr, con, 57);
        QVERIFY(nakit.findChild<QPushButton *>(u"belgeyaz"_s)->isHidden());
        QVERIFY(!kart.findChild<QPushButton *>(u"belgeyaz"_s)->isHidden());
    }

    void pdfAlThroughTheServer_data() { sizes(); }

    void pdfAlThroughTheServer()
    {
        QFETCH(int, gonderilen);
        QFETCH(int, bildirilen);
        QFETCH(bool, yazilir);
        const QByteArray bytes = belge(gonderilen);
        // The handler answers the base64 of the bytes, with the announced size as an extra value.
        server->replaceHandler(u"SAnalPosPdfVer"_s, [bytes, bildirilen](const QJsonArray &) {
            return appserver::MethodResult{QString::fromLatin1(bytes.toBase64()), {qint64(bildirilen)}};
        });
        // An earlier receipt under the same name must be replaced when the stream is written, and
        // gone when it is not.
        const QString dosya = makbuzDosyasi(57);
        QFile eski(dosya);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("an earlier receipt");
        eski.close();
        presenter->clear();
        platform::RecordingShell shell;

        Connection bagc;
        Tayrinti_tahsilat pencere(nullptr, nullptr, bagc, 57);
        pencere.findChild<QPushButton *>(u"belgeyaz"_s)->click();

        QCOMPARE(QFile::exists(dosya), yazilir);
        QCOMPARE(shell.files, yazilir ? QStringList{dosya} : QStringList());
        if (yazilir)
            QCOMPARE(oku(dosya), bytes);
        // A short stream shows no message, and the connection is closed afterwards.
        QCOMPARE(presenter->count(), 0);
        QVERIFY(!bagc.connected());
    }

    void aServerThatCannotBeReachedSaysSo()
    {
        // Listening and then closing gives a port where connecting is refused.
        QTcpServer kapali;
        QVERIFY(kapali.listen(QHostAddress::LocalHost));
        const quint16 port = kapali.serverPort();
        kapali.close();
        Connection con;
        con.setParam(u"Port"_s, QString::number(port));
        presenter->clear();
        platform::RecordingShell shell;

        Tayrinti_tahsilat pencere(nullptr, nullptr, con, 58);
        pencere.belgeyazClick();

        // Exactly one message is shown, and neither a file nor an opened document follows.
        QCOMPARE(presenter->count(), 1);
        // The connection failure in the program's words, the socket's text behind it.
        QCOMPARE(presenter->shown().first().message.kind, MessageKind::Plain);
        QCOMPARE(presenter->shown().first().message.detail, u"Connection refused"_s);
        QVERIFY(!QFile::exists(makbuzDosyasi(58)));
        QVERIFY(shell.files.isEmpty());
    }
};

QTEST_MAIN(TestSanalposMakbuzu)
#include "test_sanalposmakbuzu.moc"
