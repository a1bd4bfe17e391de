/*
 * Drives the Tdosyaindir download dialog against an HttpStub, whose root is handed over in
 * TOLVAR_DOWNLOAD_ROOT, and checks what the dialog saves, starts and shows. The shell and
 * presenter objects record started programs, the requested exit code and shown messages, so each
 * test execs the dialog to its end and then inspects them. Helper functions build the bodies: a
 * patterned installer, its gzip form, and streams of zeros packed very small. unpackBody is also
 * tested on its own with a small limit, so that the limit is reached cheaply.
 */
#include "HttpStub.h"

#include "signin/Tdosyaindir.h"
#include "signin/UnpackBody.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"

#include <QFile>
#include <zlib.h>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class DosyaindirTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionNamesBothVersions_data();
    void captionNamesBothVersions();
    void downloadsReplacesAndStarts_data();
    void downloadsReplacesAndStarts();
    void failureEndsWithAMessage_data();
    void failureEndsWithAMessage();
    void unpackingStopsAtTheLimit_data();
    void unpackingStopsAtTheLimit();
    void hostileArchiveIsRefused();

private:
    QTemporaryDir m_home;

    static QByteArray installer(qsizetype size);
    static QByteArray gzip(const QByteArray &data);
    static QByteArray zeros(qsizetype size, int windowBits);
};

void DosyaindirTest::initTestCase()
{
    // A home of its own: the login's tests download into the same test-mode folder at the same time.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // With test mode on, standard paths lie in a test folder under the HOME set above.
    QStandardPaths::setTestModeEnabled(true);
    // The progress texts below are expected in Turkish number format, e.g. 3,00 with a decimal
    // comma.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

QByteArray DosyaindirTest::installer(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 1024) & 0xff);
    return bytes;
}

QByteArray DosyaindirTest::gzip(const QByteArray &data)
{
    z_stream stream{};
    // Window bits of 15 + 16 ask zlib for a gzip wrapper rather than a zlib one.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Sized by deflateBound, so the single Z_FINISH call below can finish the whole stream.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

void DosyaindirTest::captionNamesBothVersions_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("older server") << 2 << QStringLiteral("Version: 2-3");
    QTest::newRow("newer server") << 4 << QStringLiteral("Version: 4-3");
}

void DosyaindirTest::captionNamesBothVersions()
{
    QFETCH(int, server);
    QFETCH(QString, lastLine);
    // The second argument is the server's version, and the label's last line names it before -3.
    Tdosyaindir dialog(nullptr, server);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dosya İndir"));
    QCOMPARE(dialog.sLabel1->text(), QStringLiteral("Tolvar Otomotiv B2B Programının\r\nYeni versiyonu indirilecektir\r\n"
                                                    "Lütfen Bekleyiniz...!\r\n")
                                         + lastLine);
}

// A stream of zeros, packed as tightly as zlib can: a few hundred bytes per megabyte.
QByteArray DosyaindirTest::zeros(qsizetype size, int windowBits)
{
    z_stream stream{};
    // Z_RLE keeps runs of zeros small on the wire; windowBits picks gzip, zlib or raw framing, as
    // in the rows below.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_RLE);
    const QByteArray block(1024 * 1024, '\0');
    QByteArray out;
    char chunk[64 * 1024];
    // Feeds the zero block again and again until the remainder fits in one block, and sends that
    // last piece with Z_FINISH. For example, size 1 MiB + 1 feeds one full block, then a single
    // byte with Z_FINISH, and breaks.
    for (qsizetype left = size; left >= 0; left -= block.size()) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(block.constData()));
        stream.avail_in = uInt(qMin(left, block.size()));
        const int flush = left <= block.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return out;
}

void DosyaindirTest::unpackingStopsAtTheLimit_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<int>("windowBits");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("accepted");
    constexpr qsizetype limit = 1024 * 1024;
    QTest::newRow("gzip at the limit") << QByteArray("gzip") << 15 + 16 << limit << true;
    QTest::newRow("gzip one byte over") << QByteArray("gzip") << 15 + 16 << limit + 1 << false;
    QTest::newRow("gzip far over") << QByteArray("gzip") << 15 + 16 << 64 * limit << false;
    // Both the zlib-wrapped (15) and the raw (-15) form go out under the name deflate, and each
    // must end in the limit message.
    QTest::newRow("zlib deflate over") << QByteArray("deflate") << 15 << 2 * limit << false;
    QTest::newRow("bare deflate over") << QByteArray("deflate") << -15 << 2 * limit << false;
}

void DosyaindirTest::unpackingStopsAtTheLimit()
{
    QFETCH(QByteArray, encoding);
    QFETCH(int, windowBits);
    QFETCH(qsizetype, size);
    QFETCH(bool, accepted);

    QString error;
    // The limit is passed as 1 MiB, so the rows stay small; the dialog's own download reports 256
    // MiB in its message.
    const std::optional<QByteArray> body = unpackBody(encoding, zeros(size, windowBits), &error, 1024 * 1024);
    QCOMPARE(body.has_value(), accepted);
    if (accepted) {
        QCOMPARE(body->size(), size);
        return;
    }
    // The message names the encoding as sent and the limit in MiB.
    QCOMPARE(error, QStringLiteral("The %1 data unpacks to more than 1 MiB; the download was refused")
                        .arg(QString::fromLatin1(encoding)));
}

// A quarter of a megabyte on the wire that would unpack beyond the limit: the user is told, nothing
// is saved or started, and the program ends as after any failed download.
void DosyaindirTest::hostileArchiveIsRefused()
{
    HttpStub web;
    // Sent with Content-Encoding gzip, so the dialog must unpack it, and the unpacked size is one
    // MiB past UnpackedBodyLimit.
    web.answer("/exe/TOLVARSetup.exe", {200, zeros(UnpackedBodyLimit + 1024 * 1024, 15 + 16), true, {}, "gzip"});
    qputenv("TOLVAR_DOWNLOAD_ROOT", web.root());

    platform::RecordingShell shell;
    auto presenter = std::make_shared<ScriptedPresenter>();
    PresenterScope scope(presenter);
    Tdosyaindir dialog(nullptr, 4);
    dialog.exec();

    QCOMPARE(presenter->texts(), QStringList{QStringLiteral("Hata Oluştu !\r\nHata: The gzip data unpacks to more "
                                                            "than 256 MiB; the download was refused")});
    QVERIFY(shell.starts.isEmpty());
    // Exit code 0 is requested even after a refused download.
    QCOMPARE(shell.exitCode, std::optional<int>(0));
    QVERIFY(!QFile::exists(Tdosyaindir::localPath()));
}

void DosyaindirTest::downloadsReplacesAndStarts_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<bool>("gzipped");
    QTest::addColumn<QString>("progress");
    // A 3 MiB installer is shown as 3,00 of 3,00 at 100 percent once the bar completes.
    const QString complete = QStringLiteral("Bilgi: %100,00  İndirilen: 3,00/3,00 Mb");
    QTest::newRow("with length") << true << false << false << complete;
    // With no length no percentage can be shown, so the label is expected to read just bilgi.
    QTest::newRow("without length") << false << false << false << QStringLiteral("bilgi");
    QTest::newRow("redirected") << true << true << false << complete;
    // The on-wire size differs from the unpacked one, so the progress text is left unchecked.
    QTest::newRow("gzip encoded") << true << false << true << QString();
}

void DosyaindirTest::downloadsReplacesAndStarts()
{
    QFETCH(bool, withLength);
    QFETCH(bool, redirected);
    QFETCH(bool, gzipped);
    QFETCH(QString, progress);

    const QByteArray body = installer(3 * 1024 * 1024);
    const HttpStub::Answer answer{200, gzipped ? gzip(body) : body, withLength, {}, gzipped ? "gzip" : ""};
    HttpStub web;
    if (redirected) {
        // A 302 with an absolute Location, so the dialog must follow it to fetch the body.
        web.answer("/exe/TOLVARSetup.exe", {302, {}, true, web.root() + "/files/setup-4.exe", {}});
        web.answer("/files/setup-4.exe", answer);
    } else {
        web.answer("/exe/TOLVARSetup.exe", answer);
    }
    qputenv("TOLVAR_DOWNLOAD_ROOT", web.root() + '/');

    // An installer left over from an earlier attempt.
    const QString path = Tdosyaindir::localPath();
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Its contents differ from body, so the check below proves that the file was overwritten.
        old.write("old installer, longer than nothing at all");
    }

    platform::RecordingShell shell;
    auto presenter = std::make_shared<ScriptedPresenter>();
    PresenterScope scope(presenter);
    Tdosyaindir dialog(nullptr, 4);
    dialog.exec();

    QCOMPARE(presenter->count(), 0);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == body);
    // The saved installer must be executable for its owner.
    QVERIFY(saved.permissions() & QFile::ExeOwner);
    QCOMPARE(shell.starts.size(), 1);
    QCOMPARE(shell.starts.first().path, path);
    // Started once, with /silent, after which the program asks to exit with code 0.
    QCOMPARE(shell.starts.first().arguments, QStringList{QStringLiteral("/silent")});
    QCOMPARE(shell.exitCode, std::optional<int>(0));

    if (!progress.isEmpty())
        QCOMPARE(dialog.bilgi->text(), progress);
    if (withLength)
        QCOMPARE(dialog.ProgressBar1->value(), dialog.ProgressBar1->maximum());
    else
        QCOMPARE(dialog.ProgressBar1->value(), 0);

    // Shown again and activated, yet one download.
    dialog.show();
    dialog.activateWindow();
    // Lets any second download or start triggered by show or activation happen before the counts
    // are checked.
    QTest::qWait(50);
    // The redirect adds one request; any further request would mean the dialog downloaded again.
    QCOMPARE(web.requests.size(), redirected ? 2 : 1);
    QCOMPARE(shell.starts.size(), 1);
    // The first request is the one to the original path, made before any redirect.
    const HttpStub::Request &request = web.requests.first();
    QCOMPARE(request.path, QByteArray("/exe/TOLVARSetup.exe"));
    QCOMPARE(request.headers.value("accept"),
             QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8"));
    QCOMPARE(request.headers.value("accept-encoding"), QByteArray("gzip, deflate"));
    QCOMPARE(request.headers.value("accept-language"), QByteArray("en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4"));
    // Only the browser part of the user agent is fixed here.
    QVERIFY(request.headers.value("user-agent").contains("Chrome/60.0.3112.32 Safari/537.36"));
    QVERIFY(!request.headers.contains("cookie"));
}

void DosyaindirTest::failureEndsWithAMessage_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("detail");
    // No answer is registered, so the stub's default 404, labelled Not Found, is what the dialog
    // reports.
    QTest::newRow("not found") << true << QStringLiteral("Not Found");
    QTest::newRow("host down") << false << QStringLiteral("refused");
}

void DosyaindirTest::failureEndsWithAMessage()
{
    QFETCH(bool, serverUp);
    QFETCH(QString, detail);

    auto web = std::make_unique<HttpStub>();
    // The root is recorded while the stub still listens, so its port is known even after the stub
    // is gone.
    qputenv("TOLVAR_DOWNLOAD_ROOT", web->root());
    if (!serverUp)
        web.reset(); // nothing listens on its port any more

    platform::RecordingShell shell;
    auto presenter = std::make_shared<ScriptedPresenter>();
    PresenterScope scope(presenter);
    Tdosyaindir dialog(nullptr, 2);
    dialog.exec();

    QCOMPARE(presenter->count(), 1);
    QVERIFY(presenter->shown().first().plain);
    const QString text = presenter->texts().first();
    QVERIFY(text.startsWith(QStringLiteral("Hata Oluştu !\r\nHata: ")));
    QVERIFY2(text.contains(detail), qPrintable(text));
    QVERIFY(shell.starts.isEmpty());
    QCOMPARE(shell.exitCode, std::optional<int>(0));
    // downloadsReplacesAndStarts runs earlier in declaration order and leaves an installer at this
    // path, so this also expects a failed download to leave none behind.
    QVERIFY(!QFile::exists(Tdosyaindir::localPath()));
}

QTEST_MAIN(DosyaindirTest)
#include "test_dosyaindir.moc"
