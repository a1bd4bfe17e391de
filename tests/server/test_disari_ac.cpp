/*
 * Tests dosyayiAc and adresiAc against a RecordingShell, whose opens flag decides whether the
 * desktop accepts the target. Each case checks that the function returns that flag, that the
 * target reached the shell unchanged, and that a refusal shows exactly one Warning: a fixed text,
 * then \r\n, then the address or path.
 */
#include "server/DisariAc.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"

#include <QTest>

// Opening a page or a document: the desktop takes it silently, or the user learns there is no
// program for it and where the page or the file is.
class TestDisariAc : public QObject
{
    Q_OBJECT

private slots:
    void opens_data()
    {
        QTest::addColumn<bool>("dosya");
        QTest::addColumn<bool>("acar");
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<QString>("mesaj");
        const QString adres = QStringLiteral("http://www.ornek.example");
        // The space in the path checks that a file name is handed on unchanged.
        const QString yol = QStringLiteral("/tmp/rapor 12.pdf");
        QTest::newRow("page opens") << false << true << adres << QString();
        QTest::newRow("no browser")
            << false << false << adres
            << QStringLiteral("Sisteminizde bu adresi açacak bir program bulunamadı.\r\nhttp://www.ornek.example");
        QTest::newRow("file opens") << true << true << yol << QString();
        QTest::newRow("no PDF reader")
            << true << false << yol
            << QStringLiteral("Sisteminizde bu dosyayı açacak bir program bulunamadı.\r\n/tmp/rapor 12.pdf");
    }

    void opens()
    {
        QFETCH(bool, dosya);
        QFETCH(bool, acar);
        QFETCH(QString, hedef);
        QFETCH(QString, mesaj);
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        platform::RecordingShell shell;
        shell.opens = acar;

        QCOMPARE(dosya ? dosyayiAc(hedef) : adresiAc(QUrl(hedef)), acar);
        // value(0) gives an empty default when nothing was recorded, so a missing call fails the
        // comparison instead of crashing.
        QCOMPARE(dosya ? shell.files.value(0) : shell.urls.value(0).toString(), hedef);
        // A successful open shows nothing; only a refusal shows a message.
        QCOMPARE(presenter->count(), mesaj.isEmpty() ? 0 : 1);
        if (!mesaj.isEmpty()) {
            QCOMPARE(presenter->shown().first().message.text, mesaj);
            QCOMPARE(presenter->shown().first().message.kind, MessageKind::Warning);
        }
    }
};

QTEST_GUILESS_MAIN(TestDisariAc)
#include "test_disari_ac.moc"
