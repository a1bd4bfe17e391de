// "Cari Ekstre" for a customer with 5,000 statement lines: the running balance pass alone, then
// the whole show of the tab (fetch on a worker, balance pass, money format, the grid painted)
// beside the bare CariEkstreVer call, in turns in one run against the in-process server.
#include "account/BakiyeHesapla.h"
#include "account/CariEkstre.h"
#include "appserver/AppServer.h"
#include "appserver/demo/Fixture.h"
#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "tests/support/ScriptedPresenter.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/Workstation.h"
#include "widgets/DataGrid.h"
#include "wire/columns/Statement.h"

#include "bench/support/Percentile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// Lines sets both the size of the in-memory packet and the number of rows seeded into the
// database. Rounds is the number of paired, interleaved measurements.
constexpr int Lines = 5000;
constexpr int Rounds = 15;

// Converts nanoseconds to fractional milliseconds, e.g. 2,500,000 ns gives 2.5.
double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Builds a packet with the statement's columns, loads it into a DataSet once, then times 50
// BakiyeHesapla passes over that same set. Each row with i % 3 == 2 is a credit of 250.25; the
// others are debits of 120.5 to 126.5. The date moves on one day every four rows, so 5,000 rows
// span 1,250 days. The values in each row follow the order of the statement's column list.
void balancePass()
{
    wire::PacketWriter packet(wire::columns::statement::list());
    for (int i = 0; i < Lines; ++i) {
        const bool credit = i % 3 == 2;
        packet.addRow({1001, QDate(2020, 1, 1).addDays(i / 4), QStringLiteral("Satış Faturası"),
                       QStringLiteral("SF%1").arg(i), credit ? 0.0 : 120.5 + i % 7, credit ? 250.25 : 0.0,
                       QStringLiteral("TL"), QVariant(), QVariant(), i, QString()});
    }
    data::DataSet EKSTRE;
    EKSTRE.copyFromReader(packet.toJson());
    std::vector<double> times;
    // Only the balance pass is timed; loading the packet happens once, before the loop.
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer timer;
        timer.start();
        BakiyeHesapla(EKSTRE);
        times.push_back(msSince(timer));
    }
    // percentile at 0 is printed as the minimum of the 50 times.
    std::printf("balance pass over %d rows: min %.2f ms, p50 %.2f ms, p95 %.2f ms (target at most 5 ms)\n", Lines,
                percentile(times, 0), percentile(times, 0.5), percentile(times, 0.95));
}

// Adds the lines to the customer's statement; false when this server keeps no statement.
bool seedStatement(const QString &database, int carino)
{
    // A named connection, so it does not replace the default connection, opened on the same SQLite
    // file the server uses.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(database);
    if (!db.open())
        return false;
    // One transaction, so all 5,000 inserts are committed together.
    db.transaction();
    QSqlQuery q(db);
    // If the prepare fails, for instance when there is no cari_hareket table, the function returns
    // false and the caller reports that there is no statement table.
    if (!q.prepare(QStringLiteral("INSERT INTO cari_hareket (carino, tarih, turadi, evrak, borc, alacak, belgeno)"
                                  " VALUES (?, ?, ?, ?, ?, ?, 0)")))
        return false;
    // Uses the same debit and credit pattern as balancePass, with credits named Tahsilat and
    // documents B0 to B4999.
    for (int i = 0; i < Lines; ++i) {
        const bool credit = i % 3 == 2;
        q.addBindValue(carino);
        q.addBindValue(QDate(2020, 1, 1).addDays(i / 4).toString(Qt::ISODate));
        q.addBindValue(credit ? QStringLiteral("Tahsilat") : QStringLiteral("Satış Faturası"));
        q.addBindValue(QStringLiteral("B%1").arg(i));
        q.addBindValue(credit ? 0.0 : 120.5 + i % 7);
        q.addBindValue(credit ? 250.25 : 0.0);
        if (!q.exec())
            return false;
    }
    return db.commit();
}

// Times a whole exchange: open a new connection, make one CariEkstreVer call, close. The proxy is
// scoped so that it is destroyed before the connection closes.
double bareCall(int carino)
{
    QElapsedTimer timer;
    timer.start();
    Connection c;
    c.open();
    {
        TServerMethods1Client proxy(c);
        proxy.CariEkstreVer(carino);
    }
    c.close();
    return msSince(timer);
}

// The tab loads on a worker, so the timer stops only when the yuklendi signal quits the local
// loop. The forced repaint brings the grid's painting into the same time.
double showTab(CariEkstre &tab)
{
    QEventLoop loop;
    QObject::connect(&tab, &CariEkstre::yuklendi, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    tab.sccariekstreShow();
    loop.exec();
    tab.grid()->view()->viewport()->repaint();
    return msSince(timer);
}

// Port 0 lets the server pick its ports, and the environment variables point Connection at it. A
// first bareCall checks that the server answers CariEkstreVer; if it throws, the benchmark stops
// before seeding.
void againstServer()
{
    QTemporaryDir dir;
    appserver::AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.trustNetwork = true; // measures the methods themselves, for any customer, without registering workstations
    options.database = dir.filePath(QStringLiteral("bench.db"));
    options.fixture = true;
    appserver::AppServer server(options);
    server.start();
    qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
    qputenv("TOLVAR_SERVER_PORT", QByteArray::number(server.port()));
    Workstation workstation(QString::fromUtf16(appserver::fixture::dealer0.machineId));
    const int carino = appserver::fixture::dealer0.carino;
    try {
        bareCall(carino);
    } catch (const std::exception &e) {
        std::printf("the server does not answer CariEkstreVer (%s): the tab's figures need the server's "
                    "statement; run again on a build that has it\n", e.what());
        return;
    }
    if (!seedStatement(options.database, carino)) {
        std::printf("this server keeps no statement table to add %d lines to\n", Lines);
        return;
    }

    TSonucBilgisi sbilgi;
    sbilgi.setCARINO(carino);
    Connection bagc;
    // The tab works through its own connection and a session whose carino is the seeded customer.
    CariEkstre tab({&bagc, &sbilgi});
    tab.resize(1300, 700);
    tab.show();
    if (!QTest::qWaitForWindowExposed(&tab))
        std::printf("(the window was not exposed; painting is measured as far as the platform draws)\n");
    // This first show and call are not recorded.
    showTab(tab); // warm-up: first connection, first paint
    bareCall(carino);
    std::vector<double> bare, client;
    // Bare calls and shows alternate, so drift during the run affects both series alike.
    for (int i = 0; i < Rounds; ++i) {
        bare.push_back(bareCall(carino));
        client.push_back(showTab(tab));
    }
    const double b = percentile(bare, 0.5);
    const double c = percentile(client, 0.5);
    std::printf("statement of %d lines, %d rounds in turns:\n", tab.veri().recordCount(), Rounds);
    std::printf("  bare CariEkstreVer call      p50 %7.1f ms  p95 %7.1f ms\n", b, percentile(bare, 0.95));
    std::printf("  \"Cari Ekstre\" shown, painted p50 %7.1f ms  p95 %7.1f ms\n", c, percentile(client, 0.95));
    // Compares the medians: with b = 40 ms and c = 56 ms, the client adds 40 %.
    std::printf("  the client adds %.0f %% to the call (target at most 50 %%)\n", (c / b - 1) * 100);
}

} // namespace

// The default locale is set to Turkish for the whole run, and a ScriptedPresenter is installed for
// as long as main runs.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    PresenterScope quiet(std::make_shared<ScriptedPresenter>());
    balancePass();
    againstServer();
    return 0;
}
