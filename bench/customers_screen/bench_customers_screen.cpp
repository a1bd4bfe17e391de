// Customer selection's search as the representative sees it: from Enter in the search box to the
// list painted with the details of the first customer, beside the bare CariAra call (open the
// connection, call, close) that it makes, in one run over the demo world's customers.
//   bench_customers_screen [--db PATH] [--repeats N]
// Seeds the demo world (a temporary SQLite file unless --db names a seeded one) and serves it with
// the whole application server in this process.
#include "appserver/AppServer.h"
#include "appserver/demo/DemoWorld.h"
#include "appserver/store/Accounts.h"
#include "customers/CariDetayPaneli.h"
#include "customers/HarfDuzelt.h"
#include "customers/Tseccari.h"
#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"
#include "server/CallFrame.h"
#include "widgets/DataGrid.h"

#include "bench/support/Percentile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace appserver;

namespace {

double ms(QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The call the screen makes, and nothing of the screen.
int bareCall(Connection &bag, const TSonucBilgisi &session, const QString &text)
{
    FrameC frame(bag);
    data::DataSet list;
    list.copyFromReader(frame.proxy().CariAra(freshCopy(session), customers::HarfDuzelt(text)));
    return list.recordCount();
}

// Enter in the box, then the dialog painted with the list and the details panel.
int screenSearch(customers::Tseccari &seccari, const QString &text)
{
    seccari.NEdit1->setText(text);
    QTest::keyClick(seccari.NEdit1, Qt::Key_Return);
    seccari.repaint();
    if (seccari.CARILER().recordCount() > 0 && seccari.detay()->deger(QStringLiteral("carikod")).isEmpty())
        std::fprintf(stderr, "the details panel was not filled\n");
    return seccari.CARILER().recordCount();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir dir;
    QString location = dir.filePath(QStringLiteral("customers_screen.db"));
    int repeats = 30;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--db")
            location = args[i + 1];
        else if (args[i] == u"--repeats")
            repeats = qMax(1, args[i + 1].toInt());
    }
    {
        Store store(location);
        DemoOptions options; // the demo's customers; a smaller catalogue, which the search does not read
        options.stockCount = 2000;
        options.pictureCount = 0;
        seedDemo(store, options);
        registerWorkstation(store, QStringLiteral("BENCH-SCREEN"), QStringLiteral("TEMSILCI2"));
    }
    AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.trustNetwork = true; // measures the methods themselves, for any customer, without registering workstations
    options.database = location;
    AppServer server(options);
    server.start();
    qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
    qputenv("TOLVAR_SERVER_PORT", QByteArray::number(server.port()));

    Connection bag;
    TSonucBilgisi session;
    {
        FrameC frame(bag);
        session.Kopyala(*frame.proxy().BuyukGetir(QStringLiteral("BENCH-SCREEN")));
    }
    customers::Tseccari seccari(bag, session);
    seccari.resize(1500, 900);
    seccari.show();

    const QStringList texts{QString(), QStringLiteral("OTO"), QStringLiteral("KAYA"), QStringLiteral("120.05"),
                            QStringLiteral("MOTOR YENILEME")};
    std::printf("Customer search, %d runs each (median ms): bare CariAra call vs Enter to the painted screen\n",
                repeats);
    std::printf("%-16s %5s %10s %10s %8s\n", "text", "rows", "CariAra", "screen", "added");
    double bareTotal = 0;
    double screenTotal = 0;
    for (const QString &text : texts) {
        std::vector<double> bare, screen;
        int rows = 0;
        screenSearch(seccari, text); // the columns' first fit and the first paint are not what is measured
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer t;
            t.start();
            bareCall(bag, session, text);
            bare.push_back(ms(t));
            t.restart();
            rows = screenSearch(seccari, text);
            screen.push_back(ms(t));
        }
        const double b = median(bare);
        const double s = median(screen);
        bareTotal += b;
        screenTotal += s;
        std::printf("%-16s %5d %10.2f %10.2f %7.0f%%\n", text.isEmpty() ? "(all)" : qPrintable(text), rows, b, s,
                    100.0 * (s - b) / b);
    }
    std::printf("\nAll texts: CariAra %.2f ms, screen %.2f ms; the screen adds %.0f%% (target <= 50%%)\n", bareTotal,
                screenTotal, 100.0 * (screenTotal - bareTotal) / bareTotal);
    return 0;
}
