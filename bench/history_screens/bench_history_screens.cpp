// "Önceki Siparişler" of a dealer with 2,000 orders: from the tab's show to the rows painted,
// beside the bare OncekiSiparisler call on a fresh connection, in turns in one run. Prints p50
// and p95 in milliseconds over 30 runs and what the screen adds to the call.
#include "appserver/demo/Fixture.h"
#include "data/DataSet.h"
#include "data/SayiBicimle.h"
#include "history/OncekiSiparisler.h"
#include "model/TSonucBilgisi.h"
#include "server/CallFrame.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "widgets/DataGrid.h"

#include "bench/support/Percentile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace appserver::fixture;

namespace {

constexpr int siparisSayisi = 2000;

// The dealer's session, or nothing when this server has no order history to offer.
std::optional<TSonucBilgisi> oturum()
{
    Connection bagc;
    FrameC frame(bagc);
    TSonucBilgisi s;
    s.Kopyala(*frame.proxy().BuyukGetir(QString::fromUtf16(dealer0.machineId)));
    try {
        frame.nextProxy().OncekiSiparisler(s.CARINO());
    } catch (const wire::RpcError &e) {
        if (e.code() == wire::MethodNotFound)
            return std::nullopt;
        throw;
    }
    return s;
}

// Orders of one line each, sent the way the cart sends them.
void siparisVer(const TSonucBilgisi &s, int adet)
{
    Connection bagc;
    FrameC frame(bagc);
    for (int i = 0; i < adet; ++i) {
        const int stokno = 1 + i % itemCount;
        frame.nextProxy().SepetEkle2(freshCopy(s), s.CARINO(), stokno, QString(), QString(), 1 + i % 5, 20, 0, 0,
                                     s.Sirano(), 0, 0, 0, 0);
        if (!frame.nextProxy().SiparisKaydet(freshCopy(s), s.CARINO(), 3, 1, u"bench"_s, s.Sirano(), 2))
            throw std::runtime_error("an order was refused");
    }
}

QJsonObject cagir(int carino)
{
    Connection bagc;
    FrameC frame(bagc);
    return frame.proxy().OncekiSiparisler(carino);
}

double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PresenterScope scope(std::make_shared<ScriptedPresenter>());
    TestServer server;
    std::optional<TSonucBilgisi> s = oturum();
    if (!s) {
        std::printf("this server does not offer OncekiSiparisler yet: nothing to measure\n");
        return 0;
    }
    QElapsedTimer seeding;
    seeding.start();
    siparisVer(*s, siparisSayisi);
    std::printf("%d orders sent in %.1f s\n", siparisSayisi, seeding.elapsed() / 1000.0);

    Connection bagc;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *sekme = new history::OncekiSiparisler({&bagc, &*s, nullptr, {}}, &window);
    layout->addWidget(sekme);
    window.resize(1600, 1000);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    const int runs = 30;
    std::vector<double> call, screen, decode, fit, paint;
    int rows = 0;
    for (int i = -3; i < runs; ++i) { // three warm-up rounds
        QElapsedTimer t;
        t.start();
        const QJsonObject reader = cagir(s->CARINO());
        const double callMs = ms(t);
        rows = reader.value(u"rows"_s).toArray().size();

        // The client's parts one by one: the rows into a dataset, the best fit, one paint.
        t.restart();
        data::DataSet rowsOnly;
        rowsOnly.copyFromReader(reader);
        data::SayiBicimle(rowsOnly);
        const double decodeMs = ms(t);
        t.restart();
        sekme->grid()->bestFit();
        const double fitMs = ms(t);
        t.restart();
        sekme->grid()->view()->viewport()->repaint();
        const double paintMs = ms(t);

        QEventLoop loop;
        QObject::connect(sekme, &history::OncekiSiparisler::yuklendi, &loop, &QEventLoop::quit);
        t.restart();
        sekme->soncekiShow();
        loop.exec();
        sekme->grid()->view()->viewport()->repaint();
        const double screenMs = t.nsecsElapsed() / 1e6;
        if (i >= 0) {
            call.push_back(callMs);
            screen.push_back(screenMs);
            decode.push_back(decodeMs);
            fit.push_back(fitMs);
            paint.push_back(paintMs);
        }
    }
    const double c50 = percentile(call, 0.5), s50 = percentile(screen, 0.5);
    std::printf("%6d orders | call %7.1f / %7.1f ms | show→painted %7.1f / %7.1f ms | screen adds %+.0f %%\n", rows,
                c50, percentile(call, 0.95), s50, percentile(screen, 0.95), (s50 / c50 - 1) * 100);
    std::printf("client parts (p50): rows into the dataset %.1f ms, best fit %.1f ms, paint %.1f ms\n",
                percentile(decode, 0.5), percentile(fit, 0.5), percentile(paint, 0.5));
    std::printf("rows shown: %d\n", sekme->ONCEKILER().recordCount());
    return 0;
}
