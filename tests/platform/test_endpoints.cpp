#include "platform/Endpoints.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The picture, payment and login pages must all reach the same web host, whichever way the
// variable was written.
class TestEndpoints : public QObject
{
    Q_OBJECT

private slots:
    void webRoot_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("root");
        QTest::newRow("unset") << QByteArray() << u"http://localhost:8080"_s;
        QTest::newRow("empty") << QByteArray(" ") << u"http://localhost:8080"_s;
        QTest::newRow("as written") << QByteArray("http://web.example:81") << u"http://web.example:81"_s;
        QTest::newRow("trailing slashes") << QByteArray("http://web.example//") << u"http://web.example"_s;
    }
    void webRoot()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, root);
        // Both variables get the same value, so both roots are checked against the same row. A
        // null QByteArray removes the variable instead of setting it empty.
        for (const char *name : {"TOLVAR_WEB_ROOT", "TOLVAR_DOWNLOAD_ROOT"}) {
            if (variable.isNull())
                qunsetenv(name);
            else
                qputenv(name, variable);
        }
        QCOMPARE(platform::webRoot(), root);
        QCOMPARE(platform::downloadRoot(), root);
    }

    void serverAddress()
    {
        qunsetenv("TOLVAR_SERVER_HOST");
        // The blanks around 9191 are expected to be trimmed away.
        qputenv("TOLVAR_SERVER_PORT", " 9191 ");
        QCOMPARE(platform::serverHost(), u"localhost"_s);
        QCOMPARE(platform::serverPort(), u"9191"_s);
    }
};

QTEST_GUILESS_MAIN(TestEndpoints)
#include "test_endpoints.moc"
