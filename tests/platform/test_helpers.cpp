/*
 * Tests the helper routines through FakeSources, each test making its own and filling only the
 * fields it needs. UrlKodla must percent-encode blanks and non-ASCII letters as UTF-8, while
 * leaving the URL's separators and existing escapes alone. ChromeYoluAl must pick a browser from
 * the search path. BelgelerKlasoruAl must drop the documents folder's trailing slash.
 */
#include "FakeSources.h"
#include "platform/Helpers.h"

#include <QTest>

using namespace Qt::StringLiterals;

class HelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void urlEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain address unchanged")
            << u"https://web.tolvar.test/meltakart.html?carino=1001&sube=0&bakiye=125.50"_s
            << u"https://web.tolvar.test/meltakart.html?carino=1001&sube=0&bakiye=125.50"_s;
        QTest::newRow("blanks and Turkish letters in the query")
            << u"https://web.tolvar.test/meltakart.html?carino=7&firmasi=ÇAĞ OTO ŞİŞLİ"_s
            << u"https://web.tolvar.test/meltakart.html?carino=7&firmasi=%C3%87A%C4%9E%20OTO%20%C5%9E%C4%B0%C5%9EL%C4%B0"_s;
        // The %20 already in the query must stay as it is rather than become %2520, while the raw
        // blank in the path is encoded.
        QTest::newRow("blank in the path, escape kept")
            << u"http://web.tolvar.test:8080/form mail.aspx?id=A%20B"_s
            << u"http://web.tolvar.test:8080/form%20mail.aspx?id=A%20B"_s;
    }

    void urlEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(UrlKodla(text), expected);
    }

    void chromeFromTheSearchPath()
    {
        FakeSources fake;
        QCOMPARE(ChromeYoluAl(), QString());
        // With only chromium found, the routine returns it. Once google-chrome is also found, that
        // one wins, so it is preferred whenever both exist.
        fake.programs.insert(u"chromium"_s, u"/usr/bin/chromium"_s);
        QCOMPARE(ChromeYoluAl(), u"/usr/bin/chromium"_s);
        fake.programs.insert(u"google-chrome"_s, u"/opt/google/chrome/google-chrome"_s);
        QCOMPARE(ChromeYoluAl(), u"/opt/google/chrome/google-chrome"_s);
    }

    void documentsFolder()
    {
        FakeSources fake;
        QCOMPARE(BelgelerKlasoruAl(), QString());
        fake.documents = u"/home/bayi/Belgeler/"_s;
        QCOMPARE(BelgelerKlasoruAl(), u"/home/bayi/Belgeler"_s);
    }
};

QTEST_GUILESS_MAIN(HelpersTest)
#include "test_helpers.moc"
