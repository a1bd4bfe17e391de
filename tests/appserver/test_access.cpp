/*
 * Checks the server's per-workstation access rules against a TestServer started with
 * Callers::Checked. The test also opens that server's database directly over SQLite to find row
 * ids and count rows. calls sends each method under a chosen workstation and expects either
 * success or a refusal naming the workstation or customer. refusedChangesChangeNothing confirms
 * that a refused change leaves customer 1002's cart and the order count unchanged. Other cases
 * cover the request budget for unknown names, WorkstationDirectory's mayActFor, and the directory
 * noticing a removed workstation. Session records are fetched once per workstation and cached.
 */
#include "appserver/demo/Fixture.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Store.h"
#include "appserver/store/WorkstationDirectory.h"
#include "tests/support/RawClient.h"
#include "tests/support/TestServer.h"

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Dealer = "TEST-BAYI0";      // customer 1001
const QByteArray Rep1 = "TEST-TEMSILCI1";    // representative 1: customers 1001, 1002, 1005
const QByteArray Rep2 = "TEST-TEMSILCI2";    // every customer
const QByteArray Inactive = "TEST-PASIF";
const QByteArray Unknown = "TEST-NOBODY";
// Used for the 'no header' rows.
const QByteArray NoHeader;

struct Outcome {
    bool ok = false;
    QString message;
};

// Any RpcError becomes an Outcome carrying its message instead of escaping, so refusals can be
// checked and counted; other exceptions still propagate.
Outcome call(quint16 port, const QByteArray &workstation, const QString &method, const QJsonArray &params)
{
    try {
        RawClient::call(port, u"TServerMethods1."_s + method, params, 5000, workstation);
        return {true, {}};
    } catch (const wire::RpcError &error) {
        return {false, error.message()};
    }
}

} // namespace

class AccessTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> m_server;
    // Session records keyed by workstation, fetched with BuyukGetir on first use and kept for the
    // whole run.
    QHash<QByteArray, QJsonObject> m_sessions;

    // The session record the workstation signs in with, acting for `carino` when not 0.
    QJsonObject session(const QByteArray &workstation, int carino = 0);
    // FSirano read from the fields of the workstation's cached session record.
    int sirano(const QByteArray &workstation) { return session(workstation)[u"fields"_s][u"FSirano"_s].toInt(); }
    // The first number in `sql`'s answer from the test database.
    int lookUp(const QString &sql);
    // What the representative of every customer sees of customer `carino`'s cart.
    QByteArray cartOf(int carino);
    QJsonArray cartLine(const QJsonObject &session, int carino, int lineNumber = 0);

private slots:
    void initTestCase();
    void cleanupTestCase() { m_server.reset(); }
    void calls_data();
    void calls();
    void refusedChangesChangeNothing_data();
    void refusedChangesChangeNothing();
    void budgetSlowsGuessing();
    void whoMayActForWhom_data();
    void whoMayActForWhom();
    void removedWorkstationLosesAccess();
};

void AccessTest::initTestCase()
{
    m_server = std::make_unique<TestServer>(appserver::RpcServerOptions{}, TestServer::Callers::Checked);
    // The connection name 'access-test' is what lookUp fetches; it opens the same file the server
    // uses.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"access-test"_s);
    db.setDatabaseName(m_server->databasePath());
    QVERIFY(db.open());
}

QJsonObject AccessTest::session(const QByteArray &workstation, int carino)
{
    // Only the first request for a workstation reaches the server; a refused BuyukGetir would
    // throw from RawClient::call here.
    if (!m_sessions.contains(workstation)) {
        const wire::Response answer = RawClient::call(m_server->port(), u"TServerMethods1.BuyukGetir"_s,
                                                      {QString::fromUtf8(workstation)}, 5000, workstation);
        m_sessions.insert(workstation, answer.value.toObject());
    }
    QJsonObject record = m_sessions.value(workstation);
    // Only the copy's FCARINO is overridden and the cached record stays as fetched, so
    // session(Dealer, 1002) is the dealer's own record claiming customer 1002.
    if (carino != 0) {
        QJsonObject fields = record[u"fields"_s].toObject();
        fields[u"FCARINO"_s] = carino;
        record[u"fields"_s] = fields;
    }
    return record;
}

int AccessTest::lookUp(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(u"access-test"_s));
    // qFatal ends the whole test program, not just the current case, when the query fails or
    // returns no row.
    if (!q.exec(sql) || !q.next())
        qFatal("No answer to %s", qPrintable(sql));
    return q.value(0).toInt();
}

QByteArray AccessTest::cartOf(int carino)
{
    // Always asked as Rep2, who may see every customer, so the snapshot does not depend on the
    // caller under test; compact JSON lets two snapshots be compared byte for byte.
    const wire::Response cart = RawClient::call(m_server->port(), u"TServerMethods1.SepetVer2"_s, {carino}, 5000, Rep2);
    return QJsonDocument(cart.value.toObject()).toJson(QJsonDocument::Compact);
}

QJsonArray AccessTest::cartLine(const QJsonObject &session, int carino, int lineNumber)
{
    // Parameters for SepetEkle2 and SepetGuncelle2: the session's FSirano goes in the tenth slot
    // and lineNumber in the eleventh, 0 when adding a new line.
    return {session, carino, appserver::fixture::itemWithPicture, u"B"_s, u"A"_s, 1.0, 20.0, 10.0, 0.0,
            session[u"fields"_s][u"FSirano"_s].toInt(), lineNumber, 0.0, 0.0, 0.0};
}

void AccessTest::calls_data()
{
    QTest::addColumn<QByteArray>("workstation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");
    QTest::addColumn<bool>("allowed");

    // Ids come from the fixture at data time, and lookUp takes the first row when several match.
    const int foreignOrder = lookUp(u"SELECT idno FROM siparis WHERE carino = 1002"_s);
    const int ownOrder = lookUp(u"SELECT idno FROM siparis WHERE carino = 1001"_s);
    const int foreignInvoice = lookUp(u"SELECT faturano FROM fatura WHERE carino <> 1001"_s);
    const int foreignCollection = lookUp(u"SELECT tahsilatno FROM tahsilat WHERE carino = 1004"_s);
    const int cardPayment = lookUp(u"SELECT sirano FROM sanalpos"_s);
    const QJsonObject dealer = session(Dealer);
    const QJsonValue null = QJsonValue::Null;
    const auto row = [](const char *name, const QByteArray &ws, const QString &method, const QJsonArray &params, bool allowed) {
        QTest::newRow(name) << ws << method << params << allowed;
    };

    row("dealer: own statement", Dealer, u"CariEkstreVer"_s, {1001}, true);
    row("dealer: other's statement", Dealer, u"CariEkstreVer"_s, {1002}, false);
    row("dealer: other's cart", Dealer, u"SepetVer2"_s, {1003}, false);
    row("dealer: other's orders", Dealer, u"OncekiSiparisler"_s, {1002}, false);
    row("dealer: own order", Dealer, u"SiparisAytintisiDip"_s, {0, ownOrder}, true);
    row("dealer: other's order", Dealer, u"SiparisAytintisiDip"_s, {0, foreignOrder}, false);
    row("dealer: other's invoice", Dealer, u"FaturaAltGetir"_s, {foreignInvoice}, false);
    row("dealer: add to other's cart", Dealer, u"SepetEkle2"_s, cartLine(dealer, 1002), false);
    // The dealer's own record with FCARINO set to 1002, so the record's customer is checked and
    // not only the workstation.
    row("dealer: order for other with own record", Dealer, u"SiparisKaydet"_s,
        {session(Dealer, 1002), 1002, 1, 1, u"not"_s, sirano(Dealer), 1}, false);
    // Rep2's record sent from the dealer's workstation: the record has to belong to the caller.
    row("dealer: another user's record", Dealer, u"SepetHepsiniSil"_s, {session(Rep2, 1001)}, false);
    row("dealer: another workstation's card", Dealer, u"MobilCariBilgisiGetir"_s, {0, u"TEST-BAYI3"_s}, false);
    row("dealer: report as another user", Dealer, u"RaporGetir"_s,
        {6, 0, sirano(Rep2), 1002, u"."_s, 46000.0, 46000.0}, false);
    row("dealer: asks about another workstation", Dealer, u"BuyukGetir"_s, {u"TEST-BAYI3"_s}, false);
    row("dealer: search with own record", Dealer, u"StokAraGetirVendrik"_s, {u"FREN"_s, dealer}, true);
    row("representative 1: own customer", Rep1, u"CariEkstreVer"_s, {1002}, true);
    row("representative 1: foreign customer", Rep1, u"CariEkstreVer"_s, {1003}, false);
    row("representative 1: acts for foreign customer", Rep1, u"SepetEkle2"_s, cartLine(session(Rep1, 1004), 1004), false);
    row("representative 1: foreign collection", Rep1, u"Tahsilat"_s, {foreignCollection}, false);
    row("representative 2: any customer", Rep2, u"CariEkstreVer"_s, {1003}, true);
    row("inactive user", Inactive, u"SepetVer2"_s, {1004}, false);
    // Sign-in and the health method are the only calls these rows expect to pass for unknown or
    // headerless callers; the loop below expects the rest to be refused.
    row("unknown: sign-in", Unknown, u"BuyukGetir"_s, {QString::fromUtf8(Unknown)}, true);
    row("no header: health", NoHeader, u"EchoString"_s, {u"x"_s}, true);
    row("no header: sign-in", NoHeader, u"BuyukGetir"_s, {QString::fromUtf8(Dealer)}, true);
    // Both callers are refused every other kind of call, including one with no parameters and a
    // mail call padded to 16 arguments whose first argument is the caller's own name.
    for (const QByteArray &ws : {Unknown, NoHeader}) {
        const QByteArray who = ws.isEmpty() ? "no header" : "unknown";
        const auto refused = [&](const char *kind, const QString &method, const QJsonArray &params) {
            QTest::newRow(QByteArray(who + ": " + kind).constData()) << ws << method << params << false;
        };
        refused("customer", u"CariEkstreVer"_s, {1001});
        refused("session record", u"StokAraGetirVendrik"_s, {u"FREN"_s, null});
        refused("order", u"SiparisAytintisiDip"_s, {0, ownOrder});
        refused("card payment", u"SAnalPosPdfVer"_s, {cardPayment});
        refused("no parameters", u"TeslimVer"_s, {});
        QJsonArray mail{QString::fromUtf8(ws)};
        while (mail.size() < 16)
            mail.append(u"x"_s);
        refused("mail", u"MailGonserCari"_s, mail);
    }
}

void AccessTest::calls()
{
    QFETCH(QByteArray, workstation);
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    QFETCH(bool, allowed);
    const Outcome outcome = call(m_server->port(), workstation, method, params);
    QVERIFY2(outcome.ok == allowed, qPrintable(outcome.message));
    // A refusal has to come from the access check, recognised by 'bilgisayar' or 'cari' in the
    // message, and not from some other error.
    if (!allowed)
        QVERIFY2(outcome.message.contains(u"bilgisayar"_s) || outcome.message.contains(u"cari"_s), qPrintable(outcome.message));
}

void AccessTest::refusedChangesChangeNothing_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonArray>("params");

    // A line in customer 1002's cart, put there by a representative who may.
    QVERIFY(call(m_server->port(), Rep2, u"SepetEkle2"_s, cartLine(session(Rep2, 1002), 1002)).ok);
    // MAX(sirano) is the line just added. The update row names the dealer's own customer 1001 with
    // this line of customer 1002, so the line's owner is what gets checked.
    const int line = lookUp(u"SELECT MAX(sirano) FROM sepet WHERE carino = 1002"_s);
    const QJsonObject dealer = session(Dealer);
    QTest::newRow("add") << u"SepetEkle2"_s << cartLine(dealer, 1002);
    QTest::newRow("update") << u"SepetGuncelle2"_s << cartLine(dealer, 1001, line);
    QTest::newRow("delete line") << u"SepetSatirSil"_s << QJsonArray{session(Dealer, 1002), line, u"x"_s};
    QTest::newRow("empty cart") << u"SepetHepsiniSil"_s << QJsonArray{session(Dealer, 1002)};
    QTest::newRow("select line") << u"SepetSecimGuncelle"_s << QJsonArray{line, 0};
    QTest::newRow("order") << u"SiparisKaydet"_s << QJsonArray{session(Dealer, 1002), 1002, 1, 1, u"not"_s, sirano(Dealer), 1};
}

void AccessTest::refusedChangesChangeNothing()
{
    QFETCH(QString, method);
    QFETCH(QJsonArray, params);
    // The snapshots are taken before the call; equality afterwards shows the refusal left the cart
    // and the orders untouched.
    const QByteArray before = cartOf(1002);
    const int orders = lookUp(u"SELECT COUNT(*) FROM siparis"_s);
    const Outcome outcome = call(m_server->port(), Dealer, method, params);
    QVERIFY(!outcome.ok);
    QCOMPARE(cartOf(1002), before);
    QCOMPARE(lookUp(u"SELECT COUNT(*) FROM siparis"_s), orders);
}

void AccessTest::budgetSlowsGuessing()
{
    // A server of its own, so the other tests have not spent this address's budget.
    TestServer server(appserver::RpcServerOptions{}, TestServer::Callers::Checked);
    int refused = 0;
    // 60 distinct unknown names from one address; at least half of them must be refused once the
    // budget is spent.
    for (int i = 0; i < 60; ++i) {
        const QByteArray guess = "GUESS-" + QByteArray::number(i);
        refused += call(server.port(), guess, u"BuyukGetir"_s, {QString::fromUtf8(guess)}).ok ? 0 : 1;
    }
    QVERIFY2(refused >= 30, qPrintable(QString::number(refused)));
    // A registered workstation from the same address is not held up.
    for (int i = 0; i < 30; ++i)
        QVERIFY(call(server.port(), Dealer, u"SepetVer2"_s, {1001}).ok);
    // Tokens come back with time.
    QTest::qWait(1100);
    // After 1.1 seconds, a new guess is allowed again.
    QVERIFY(call(server.port(), "GUESS-LATE", u"BuyukGetir"_s, {u"GUESS-LATE"_s}).ok);
}

void AccessTest::whoMayActForWhom_data()
{
    QTest::addColumn<QByteArray>("workstation");
    QTest::addColumn<int>("carino");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("dealer, own") << Dealer << 1001 << true;
    QTest::newRow("dealer, other") << Dealer << 1002 << false;
    // Customer 0 is refused even for the dealer.
    QTest::newRow("dealer, none") << Dealer << 0 << false;
    QTest::newRow("representative 1, own") << Rep1 << 1005 << true;
    QTest::newRow("representative 1, another's") << Rep1 << 1004 << false;
    QTest::newRow("representative 2, any") << Rep2 << 1004 << true;
    QTest::newRow("representative 2, no such customer") << Rep2 << 9999 << false;
    QTest::newRow("inactive dealer, own") << Inactive << 1004 << false;
}

void AccessTest::whoMayActForWhom()
{
    QFETCH(QByteArray, workstation);
    QFETCH(int, carino);
    QFETCH(bool, allowed);
    // A fresh directory over the server's database file, asked directly rather than through RPC.
    const appserver::WorkstationDirectory directory(std::make_shared<appserver::Store>(m_server->databasePath()));
    const std::optional<appserver::Caller> caller = directory.callerAt(QString::fromUtf8(workstation));
    // Every row's workstation, the inactive one included, must resolve to a caller, so a refusal
    // here comes from mayActFor alone.
    QVERIFY(caller);
    QCOMPARE(directory.mayActFor(*caller, carino), allowed);
}

void AccessTest::removedWorkstationLosesAccess()
{
    QTemporaryDir dir;
    auto store = std::make_shared<appserver::Store>(dir.filePath(u"removed.db"_s));
    // A private database seeded with the fixture, so deleting a row here does not touch the shared
    // server's data.
    appserver::seedFixture(*store);
    const appserver::WorkstationDirectory directory(store, 200);
    QVERIFY(directory.callerAt(QString::fromUtf8(Dealer)));
    appserver::runSql(store->database(), u"DELETE FROM istasyon WHERE bilgisayarid = ?"_s, {QString::fromUtf8(Dealer)});
    // The first callerAt succeeded; after the row is deleted, callerAt must come back empty within
    // one second, polled by QTRY.
    QTRY_VERIFY_WITH_TIMEOUT(!directory.callerAt(QString::fromUtf8(Dealer)), 1000);
}

QTEST_GUILESS_MAIN(AccessTest)
#include "test_access.moc"
