// From Enter in araedit to the rows painted in the stock grid, beside the bare search call, on
// the 100,000-item demo world. Prints p50 and p95 in milliseconds for results of about 50, 500
// and 1,000 rows (the search terms are picked from the demo world by their row counts).
#include "appserver/AppServer.h"
#include "cart/SepetServisi.h"
#include "catalogue/StokListesi.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/ScriptedPresenter.h"
#include "widgets/DataGrid.h"

#include "bench/support/Percentile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

namespace {

// The bare call: connect, send, take the answer off the socket; the packet stays text.
data::PacketJson bareCall(const QString &term)
{
    Connection c;
    c.open();
    TServerMethods1Client proxy(c);
    return proxy.StokAraGetirVendrik(term, std::make_unique<TSonucBilgisi>());
}

// One round against a server that answers at most `limit` rows, on the already seeded database.
void round(const QString &database, int limit, bool seed)
{
    qputenv("TOLVAR_SEARCH_LIMIT", QByteArray::number(limit));
    appserver::AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.trustNetwork = true; // measures the methods themselves, for any customer, without registering workstations
    options.database = database;
    options.demo = seed;
    QElapsedTimer seeding;
    seeding.start();
    appserver::AppServer server(options);
    server.start();
    if (seed)
        std::printf("demo world (100,000 items) seeded in %.1f s\n", seeding.elapsed() / 1000.0);
    qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
    qputenv("TOLVAR_SERVER_PORT", QByteArray::number(server.port()));

    TSonucBilgisi sbilgi;
    Connection bagc;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *araedit = new QLineEdit(&window);
    layout->addWidget(araedit);
    SepetServisi sepet(bagc, sbilgi);
    StokListesiBaglami lb;
    lb.bagc = &bagc;
    lb.sbilgi = &sbilgi;
    lb.araedit = araedit;
    lb.sepet = &sepet;
    lb.baslikYaz = [](const QString &) {};
    lb.pencereGenisligi = [&window] { return window.width(); };
    auto *liste = new StokListesi(lb, &window);
    layout->addWidget(liste);
    window.resize(1600, 1000);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "bench_catalogue: the window was never shown\n");
        return;
    }

    const QString term = u"FREN"_qs;
    const int runs = 40;
    std::vector<double> call, screen, paint;
    int rows = 0;
    for (int i = -3; i < runs; ++i) { // three warm-up rounds
        QElapsedTimer t;
        t.start();
        const data::PacketJson packet = bareCall(term);
        const double callMs = t.nsecsElapsed() / 1e6;
        rows = packet.toObject().value(u"rows"_qs).toArray().size();

        QEventLoop loop;
        QObject::connect(liste, &StokListesi::aramaBitti, &loop, &QEventLoop::quit);
        araedit->setText(term);
        t.restart();
        QTest::keyClick(araedit, Qt::Key_Return);
        loop.exec();
        const double shownMs = t.nsecsElapsed() / 1e6;
        liste->grid()->view()->viewport()->repaint();
        const double screenMs = t.nsecsElapsed() / 1e6;
        if (i >= 0) {
            call.push_back(callMs);
            screen.push_back(screenMs);
            paint.push_back(screenMs - shownMs);
        }
    }
    const double c50 = percentile(call, 0.5), s50 = percentile(screen, 0.5);
    std::printf("%6d rows | call %7.1f / %7.1f ms | Enter→painted %7.1f / %7.1f ms (paint %5.1f) | screen adds %+.0f %%\n",
                rows, c50, percentile(call, 0.95), s50, percentile(screen, 0.95), percentile(paint, 0.5),
                (s50 / c50 - 1) * 100);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PresenterScope scope(std::make_shared<ScriptedPresenter>());
    QTemporaryDir dir;
    const QString database = dir.filePath(u"demo.db"_qs);
    std::printf("search \"FREN\" (p50 / p95 over 40 runs); the row count is the server's search limit\n");
    bool seed = true;
    for (int limit : {50, 500, 1000}) {
        round(database, limit, seed);
        seed = false;
    }
    return 0;
}
