/*
 * Drives the card payment page over HTTP against a TestServer started fresh for each test. A GET
 * renders the form for a customer; a POST sends a payment. Refused requests must leave the
 * customer's statement and balance unchanged. An approved payment must appear on the statement,
 * move the balance and produce a receipt PDF. It must also leave only the card's last four digits
 * in the database file and its WAL.
 */
#include "history_test_support.h"

#include "appserver/demo/Fixture.h"
#include "appserver/demo/FixtureHistory.h"
#include "tests/support/TestServer.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUrlQuery>

using namespace historytest;
using namespace appserver::fixture;
using namespace Qt::StringLiterals;

namespace {

struct HttpAnswer {
    int status = 0;
    QString body;
};

QString futureExpiry()
{
    // Two years ahead in MM/yy, so the good-card rows never fail on expiry.
    return QDate::currentDate().addYears(2).toString(u"MM/yy"_s);
}

// The statement as "TURADI ALACAK" lines and the balance text, to see that a refusal changed nothing.
QString account(int carino)
{
    data::DataSet ekstre;
    readInto(ekstre, [&](TServerMethods1Client &p) -> decltype(auto) { return p.CariEkstreVer(carino); });
    QStringList lines;
    for (ekstre.first(); !ekstre.eof(); ekstre.next())
        lines << ekstre.value(u"TURADI"_s).toString() + u' ' + QString::number(ekstre.value(u"ALACAK"_s).toDouble());
    // Statement rows are joined with | and the balance text follows =, so any change to a row or
    // to the balance changes the string.
    return lines.join(u'|') + u'=' + onProxy([&](TServerMethods1Client &p) { return p.CariDurumVer(carino); });
}

} // namespace

class PaymentPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> server;
    QNetworkAccessManager http;

    HttpAnswer wait(QNetworkReply *reply)
    {
        // Spins a local event loop until the reply finishes. deleteLater only takes effect once
        // events run again, so the reply can still be read below.
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), QString::fromUtf8(reply->readAll())};
    }

    QUrl page(const QString &query = {}) const
    {
        QUrl url(u"http://127.0.0.1:%1/meltakart.html"_s.arg(server->httpPort()));
        url.setQuery(query);
        return url;
    }

    HttpAnswer get(const QString &query) { return wait(http.get(QNetworkRequest(page(query)))); }

    HttpAnswer post(const QByteArray &body)
    {
        QNetworkRequest request(page());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        return wait(http.post(request, body));
    }

    // Builds a URL-encoded body with a fixed holder and CVV. The defaults give a valid expiry and
    // historyCustomer.
    static QByteArray form(const QString &kartno, const QString &tutar, const QString &skt = futureExpiry(),
                           int carino = historyCustomer)
    {
        QUrlQuery q;
        q.addQueryItem(u"carino"_s, QString::number(carino));
        q.addQueryItem(u"kartsahibi"_s, u"Ayşe Yılmaz"_s);
        q.addQueryItem(u"kartno"_s, kartno);
        q.addQueryItem(u"skt"_s, skt);
        q.addQueryItem(u"cvv"_s, u"123"_s);
        q.addQueryItem(u"tutar"_s, tutar);
        return q.query(QUrl::FullyEncoded).toUtf8();
    }

private slots:
    void init() { server = std::make_unique<TestServer>(); }
    void cleanup() { server.reset(); }

    void formShowsTheCustomerAndEscapesTheAddress()
    {
        // firmasi carries markup and bakiye tries to close the value attribute; both must come
        // back HTML-escaped.
        const HttpAnswer answer = get(u"carino=1001&sube=MERKEZ&firmasi=%3Cb%3EX%26Y%3C%2Fb%3E&bakiye=1189.18%22%3E"_s);
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.body.contains(u"Yılmaz Oto Yedek Parça Ltd. Şti."_s));
        QVERIFY(answer.body.contains(u"&lt;b&gt;X&amp;Y&lt;/b&gt;"_s));
        QVERIFY(answer.body.contains(u"value=\"1189.18&quot;&gt;\""_s));
        QVERIFY(!answer.body.contains(u"<b>X"_s));
        QVERIFY(answer.body.contains(u"name=\"kartno\""_s));
        // With no query at all, the form still renders with its carino field.
        QVERIFY(get(u""_s).body.contains(u"name=\"carino\""_s));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("query"); // a GET when set, else the POST body below
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString good = u"4242 4242 4242 4242"_s;
        QTest::newRow("unknown customer") << u"carino=9999"_s << QByteArray() << 400 << u"Cari bulunamadı"_s;
        QTest::newRow("customer not a number") << u"carino=abc"_s << QByteArray() << 400 << u"Cari bulunamadı"_s;
        QTest::newRow("oversized address") << u"carino=1001&firmasi="_s + QString(5000, u'x') << QByteArray() << 400 << u"büyük"_s;
        QTest::newRow("fields missing") << QString() << QByteArrayLiteral("carino=1001&tutar=10") << 400 << u"eksik"_s;
        // historyCustomer's balance is 1189.18, since the approved payment of 100.50 below leaves
        // 1088.68. One cent above it is refused.
        QTest::newRow("above the balance") << QString() << form(good, u"1189.19"_s) << 400 << u"açık bakiyenizden"_s;
        QTest::newRow("zero") << QString() << form(good, u"0"_s) << 400 << u"sıfırdan büyük"_s;
        QTest::newRow("negative") << QString() << form(good, u"-5"_s) << 400 << u"sıfırdan büyük"_s;
        QTest::newRow("fraction of a cent") << QString() << form(good, u"10.005"_s) << 400 << u"hatalı"_s;
        QTest::newRow("oversized body") << QString() << form(good, u"10"_s) + "&x=" + QByteArray(5000, 'x') << 400 << u"büyük"_s;
        // Input errors answer 400, while a card that fails its checks answers 402. Changing the
        // last digit breaks the Luhn checksum, and 01/20 is long past.
        QTest::newRow("Luhn fails: declined") << QString() << form(u"4242 4242 4242 4241"_s, u"10"_s) << 402 << u"geçersiz"_s;
        QTest::newRow("expired: declined") << QString() << form(good, u"10"_s, u"01/20"_s) << 402 << u"son kullanma"_s;
    }

    // Nothing is charged, the statement and the balance stay as they were.
    void refusals()
    {
        QFETCH(QString, query);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        // The snapshot is taken before the request, so any charge or new statement row would show
        // as a difference.
        const QString before = account(historyCustomer);
        const HttpAnswer answer = query.isEmpty() ? post(body) : get(query);
        QCOMPARE(answer.status, status);
        QVERIFY2(answer.body.contains(message), qPrintable(answer.body));
        QCOMPARE(account(historyCustomer), before);
    }

    void approvedPaymentReachesTheStatementAndTheReceipt()
    {
        // Dashes in the card number and a decimal comma in the amount are accepted: 100,50 is read
        // as 100.5.
        const HttpAnswer answer = post(form(u"4242-4242-4242-4242"_s, u"100,50"_s));
        QCOMPARE(answer.status, 200);
        QVERIFY2(answer.body.contains(u"Ödemeniz onaylandı"_s), qPrintable(answer.body));
        QVERIFY(answer.body.contains(u"**** **** **** 4242"_s));

        data::DataSet ekstre;
        readInto(ekstre, [](TServerMethods1Client &p) -> decltype(auto) { return p.CariEkstreVer(historyCustomer); });
        // The payment is expected to be the newest statement row.
        ekstre.setRecNo(ekstre.recordCount() - 1);
        QCOMPARE(ekstre.value(u"TURADI"_s).toString(), u"Tahsilat"_s);
        QCOMPARE(ekstre.value(u"ALACAK"_s).toDouble(), 100.5);
        QCOMPARE(onProxy([](TServerMethods1Client &p) { return p.CariDurumVer(historyCustomer); }), u"1088.68"_s);
        const int collection = ekstre.value(u"IDNO"_s).toInt();
        // Maps the statement row's IDNO to its sanalpos sirano, which must be above cardPayment.
        const int sirano = onProxy([&](TServerMethods1Client &p) { return p.SanalposSiranoVer(collection); });
        QVERIFY(sirano > cardPayment);

        const QString text = pdfText(receipt(sirano));
        QVERIFY2(text.contains(u"Yılmaz Oto Yedek Parça"_s), qPrintable(text));
        QVERIFY2(text.contains(u"100,50"_s), qPrintable(text));

        // Of the card only its last four digits were kept.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"payment-check"_s);
        // Opens the server's SQLite file directly, under a connection name of its own.
        db.setDatabaseName(server->databasePath());
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            QVERIFY(q.exec(u"SELECT kartson4, kartsahibi, tutar FROM sanalpos WHERE sirano = %1"_s.arg(sirano)) && q.next());
            QCOMPARE(q.value(0).toString(), u"4242"_s);
            QCOMPARE(q.value(1).toString(), u"Ayşe Yılmaz"_s);
            QCOMPARE(q.value(2).toDouble(), 100.5);
        }
        db.close();
        // The handle is cleared before removeDatabase, which otherwise warns that the connection
        // is still in use.
        db = {};
        QSqlDatabase::removeDatabase(u"payment-check"_s);
        // Scans the raw bytes of the file and its WAL, since a committed row may still sit only in
        // the WAL. A WAL that cannot be opened is skipped.
        for (const QString &path : QStringList{server->databasePath(), server->databasePath() + u"-wal"_s}) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                QVERIFY(!file.readAll().contains("4242424242424242"));
        }
    }
};

int main(int argc, char *argv[])
{
    // Defaults to the offscreen platform so the test runs without a display; a value already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the receipts are drawn in-process
    PaymentPageTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_payment_page.moc"
