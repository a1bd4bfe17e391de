// From the key that makes a text worth suggesting for to the suggestion list painted under the
// search box, beside the bare suggestion call and the bare catalogue search for the same text, on
// the 100,000-item demo world through the real server. The texts are what a dealer types: the
// first 3 to 8 characters of item codes and words of item names taken from the demo world.
#include "appserver/AppServer.h"
#include "catalogue/AramaOnerileri.h"
#include "catalogue/StokListesi.h"
#include "catalogue/StokOnerileri.h"
#include "data/DataSet.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/StokSepetPenceresi.h"
#include "widgets/OneriListesi.h"

#include "bench/support/Percentile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int demoCustomer = 1001;

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// What a dealer types: prefixes of codes and of name words of items the search finds.
QStringList typedTexts()
{
    QStringList texts;
    for (const QString &seed : {u"FREN"_s, u"FILTRE"_s, u"AMORTISOR"_s, u"BUJI"_s}) {
        Connection c;
        c.open();
        TServerMethods1Client proxy(c);
        data::DataSet found;
        found.SetData(proxy.StokAraGetirVendrik(seed, std::make_unique<TSonucBilgisi>()));
        const int kod = found.fieldByName(u"STOKKODU"_s)->index();
        for (int row = 0; row < std::min(found.recordCount(), 10); ++row) {
            const QString code = found.value(row, kod).toString();
            for (int n = 3; n <= std::min<qsizetype>(8, code.size()); ++n)
                texts.append(code.left(n));
        }
        for (int n = 3; n <= seed.size(); ++n)
            texts.append(seed.left(n));
    }
    return texts;
}

double bareSuggestion(const TSonucBilgisi &bilgi, const QString &text)
{
    QElapsedTimer t;
    t.start();
    Connection c;
    c.open();
    data::DataSet rows;
    StokOnerileriGetir(c, bilgi, text, AramaOnerileri::oneriSayisi, rows);
    return msSince(t);
}

double bareSearch(const QString &text)
{
    QElapsedTimer t;
    t.start();
    Connection c;
    c.open();
    TServerMethods1Client proxy(c);
    proxy.StokAraGetirVendrik(text, std::make_unique<TSonucBilgisi>());
    return msSince(t);
}

void line(const char *what, const std::vector<double> &ms)
{
    std::printf("  %-40s p50 %6.1f ms   p95 %6.1f ms\n", what, percentile(ms, 0.5), percentile(ms, 0.95));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PresenterScope scope(std::make_shared<ScriptedPresenter>());
    QTemporaryDir dir;
    appserver::AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.database = dir.filePath(u"demo.db"_s);
    options.demo = true;
    options.trustNetwork = true; // measures the screen and the method for the demo customer without signing in
    QElapsedTimer seeding;
    seeding.start();
    appserver::AppServer server(options);
    server.start();
    std::printf("demo world (100,000 items) seeded in %.1f s\n", seeding.elapsed() / 1000.0);
    qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
    qputenv("TOLVAR_SERVER_PORT", QByteArray::number(server.port()));

    TSonucBilgisi sbilgi;
    sbilgi.setCARINO(demoCustomer);
    Connection bagc;
    StokListesiBaglami lb;
    lb.baslikYaz = [](const QString &) {};
    lb.pencereGenisligi = [] { return 1600; };
    SepetBaglami sb;
    sb.baslikYaz = [](const QString &) {};
    sb.ekranGenisligi = [] { return 1600; };
    StokSepetPenceresi w(bagc, sbilgi, sb, lb);
    QLineEdit *araedit = w.araedit;
    StokListesi *liste = w.stokListesi;
    w.pencere->show();
    w.pencere->activateWindow();
    if (!QTest::qWaitForWindowExposed(w.pencere.get())) {
        std::fprintf(stderr, "bench_suggest: the window was never shown\n");
        return 1;
    }
    araedit->setFocus();
    AramaOnerileri *oneriler = liste->aramaOnerileri();
    QWidget *viewport = oneriler->liste()->gorunum()->viewport();

    const QStringList texts = typedTexts();
    std::vector<double> painted, suggestion, search;
    int listedRows = 0;
    for (int round = 0; round < 2; ++round) { // the first round warms the server's caches up
        for (const QString &text : texts) {
            const double callMs = bareSuggestion(sbilgi, text);
            const double searchMs = bareSearch(text);

            // Everything but the last key is in the box already; the last one is typed.
            oneriler->kapat();
            araedit->setText(text.chopped(1));
            QEventLoop loop;
            QObject::connect(oneriler, &AramaOnerileri::listelendi, &loop, &QEventLoop::quit);
            QElapsedTimer t;
            t.start();
            QTest::keyClicks(araedit, text.right(1));
            loop.exec();
            viewport->repaint();
            const double paintedMs = msSince(t);
            if (round == 1) {
                painted.push_back(paintedMs);
                suggestion.push_back(callMs);
                search.push_back(searchMs);
                listedRows += oneriler->liste()->satirSayisi();
            }
        }
    }
    std::printf("%lld typed texts of 3 to 9 characters, %.1f suggestions listed on average\n",
                qlonglong(painted.size()), double(listedRows) / double(painted.size()));
    line("key -> suggestions painted (40 ms pause)", painted);
    line("bare StokOneriVer call", suggestion);
    line("bare search call (the fallback's)", search);
    std::printf("  painted / bare call at p50: %.2f\n", percentile(painted, 0.5) / percentile(suggestion, 0.5));
    return 0;
}
