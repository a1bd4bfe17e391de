/*
 * Tests that GirisAyarlari reads the sign-in settings file in several encodings and line ends,
 * rewrites it without losing text it does not know, reads keys escaped by QSettings and creates
 * new files with owner-only permissions. Before each test, init makes a fresh temporary directory
 * and installs TemporaryAppData over it, so GirisAyarlari::dosyaYolu() resolves inside that
 * directory. cleanup removes them in reverse order. The write and contents helpers touch the
 * file's raw bytes directly, so each test can compare exactly what was read and written.
 */
#include "platform/Sources.h"
#include "signin/GirisAyarlari.h"

#include <QFile>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The settings folder in a temporary directory.
class TemporaryAppData final : public platform::Sources
{
public:
    // Installs itself as the process-wide sources on construction and clears them on destruction,
    // so only one instance may live at a time.
    explicit TemporaryAppData(const QString &root) : m_root(root) { platform::setSources(this); }
    ~TemporaryAppData() override { platform::setSources(nullptr); }
    QString appDataRoot() const override { return m_root; }

private:
    QString m_root;
};

// Name and password mix upper- and lower-case letters from the windows1254 table, so every
// encoding row has to carry non-ASCII characters.
const QString kName = u"ŞÜKRÜ ĞÖÇ"_s;
const QString kPassword = u"ışİ1"_s;
// A section and a comment the program does not know; a write keeps them as they were.
const QString kOther = u"; elle eklendi\n[baska]\nanahtar=değer\n"_s;

// Maps each of the twelve letters in the table to one byte; any other character is written as its
// UTF-16 code unit narrowed to char, which holds for the ASCII rest of settingsText.
QByteArray windows1254(const QString &text)
{
    static const QHash<QChar, char> turkish = {
        {u'Ş', '\xDE'}, {u'ş', '\xFE'}, {u'Ğ', '\xD0'}, {u'ğ', '\xF0'}, {u'İ', '\xDD'}, {u'ı', '\xFD'},
        {u'Ü', '\xDC'}, {u'ü', '\xFC'}, {u'Ö', '\xD6'}, {u'ö', '\xF6'}, {u'Ç', '\xC7'}, {u'ç', '\xE7'}};
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(turkish.value(c, char(c.unicode())));
    return bytes;
}

QString settingsText(const QString &lineEnd)
{
    // The kullanici section comes first with the flag off, then kOther, so a rewrite has to keep
    // the text that follows the known section.
    QString text = u"[kullanici]\nisim="_s + kName + u"\nsifre="_s + kPassword + u"\nhatırla=0\n"_s + kOther;
    // With "\r\n" each LF becomes CR LF, giving the CR LF rows of the encoding test.
    return text.replace(u"\n"_s, lineEnd);
}

} // namespace

class GirisAyarlariTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_appData = std::make_unique<TemporaryAppData>(m_root->path());
    }

    void cleanup()
    {
        m_appData.reset();
        m_root.reset();
    }

    void everyEncodingReadAndRewritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("staysUtf16");
        QTest::newRow("UTF-8") << settingsText(u"\n"_s).toUtf8() << false;
        QTest::newRow("UTF-8 with byte-order mark, CR LF")
            << QByteArray("\xEF\xBB\xBF") + settingsText(u"\r\n"_s).toUtf8() << false;
        QTest::newRow("Turkish Windows code page, CR LF") << windows1254(settingsText(u"\r\n"_s)) << false;
        // The little-endian UTF-16 body follows its byte-order mark; only this row expects the
        // rewrite to stay UTF-16.
        QTest::newRow("UTF-16 with byte-order mark")
            << QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(settingsText(u"\r\n"_s))) << true;
    }

    void everyEncodingReadAndRewritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, staysUtf16);
        write(bytes);

        GirisAyarlari read;
        QVERIFY(read.oku());
        QCOMPARE(read.isim, kName);
        QCOMPARE(read.sifre, kPassword);
        QCOMPARE(read.hatirla, false);

        // The new password has leading and trailing spaces, '=', ';' and quotes, so reading it
        // back checks the value is stored without trimming or losing those characters.
        GirisAyarlari changed{u"ÇAĞ OTO"_s, u"  ğ=;\"x\" "_s, true};
        QVERIFY(changed.kaydet());
        const QByteArray written = contents();
        QCOMPARE(written.startsWith("\xFF\xFE"), staysUtf16);
        // Skips the two mark bytes and reads the rest as 16-bit code units; for example, 20 bytes
        // after the mark give 10 units.
        QString text = staysUtf16 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(written.constData() + 2),
                                                             (written.size() - 2) / 2)
                                        : QString::fromUtf8(written);
        QVERIFY2(text.contains(u"hatırla=1"_s), qPrintable(text));
        // CRs are stripped first so the LF-only kOther also matches in the CR LF rows.
        QVERIFY2(text.remove(u'\r').contains(kOther), qPrintable(text));
        // Exactly one header shows the known section was replaced in place, not appended.
        QCOMPARE(text.count(u"[kullanici]"_s), 1);

        GirisAyarlari again;
        QVERIFY(again.oku());
        QCOMPARE(again.isim, changed.isim);
        QCOMPARE(again.sifre, changed.sifre);
        QCOMPARE(again.hatirla, true);
    }

    void earlierBuildsEscapedKeyRead()
    {
        // What earlier builds wrote through QSettings: the key escaped, a value with a comma quoted.
        {
            // Scoped so the QSettings destructor flushes the file before contents() reads it.
            QSettings old(GirisAyarlari::dosyaYolu(), QSettings::IniFormat);
            old.beginGroup(u"kullanici"_s);
            old.setValue(u"isim"_s, kName);
            old.setValue(u"sifre"_s, u"a,b;ş"_s);
            old.setValue(u"hatırla"_s, u"0"_s);
        }
        QVERIFY(contents().contains("hat%U0131rla=0"));

        GirisAyarlari read;
        QVERIFY(read.oku());
        QCOMPARE(read.isim, kName);
        QCOMPARE(read.sifre, u"a,b;ş"_s);
        QCOMPARE(read.hatirla, false);

        // Written back under the plain key only, so the flag has one meaning from then on.
        read.hatirla = true;
        QVERIFY(read.kaydet());
        // The escaped key is gone after the save, so later reads see only the plain key.
        QVERIFY(!contents().contains("%U0131"));
        GirisAyarlari again;
        QVERIFY(again.oku());
        QCOMPARE(again.sifre, u"a,b;ş"_s);
        QCOMPARE(again.hatirla, true);
    }

    void newFileIsPlatformEncodedAndOwnerOnly()
    {
        QVERIFY((GirisAyarlari{u"ÖZ"_s, u"1"_s, false}.kaydet()));
#ifndef Q_OS_WIN
        // On non-Windows a new file has no byte-order mark, uses LF line ends and holds the keys
        // in this order.
        QCOMPARE(contents(), QByteArray("[kullanici]\nisim=\xC3\x96Z\nsifre=1\nhat\xC4\xB1rla=0\n"));
        // The User bits are masked out, so the check is that only owner read and write remain set.
        QCOMPARE(QFile::permissions(GirisAyarlari::dosyaYolu()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
    }

private:
    // The QFile closes when it goes out of scope, so the bytes are on disk before GirisAyarlari
    // reads them.
    void write(const QByteArray &bytes)
    {
        QFile file(GirisAyarlari::dosyaYolu());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray contents() const
    {
        QFile file(GirisAyarlari::dosyaYolu());
        // An unreadable or missing file gives an empty array, which makes the following
        // comparisons fail instead of crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TemporaryAppData> m_appData;
};

QTEST_GUILESS_MAIN(GirisAyarlariTest)
#include "test_girisayarlari.moc"
