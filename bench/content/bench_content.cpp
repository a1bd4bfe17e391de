// Start-up to a main window whose banners, message line and badges are in place, beside the same
// start-up without the content loaders, against the in-process server on the fixture. Then the
// same with a slow server, to show the window paints whatever the loaders do.
#include "appserver/methods/MethodGroups.h"
#include "cart/SepetSekmesi.h"
#include "cart/SepetServisi.h"
#include "catalogue/StokListesiSekmesi.h"
#include "content/BaslangicYukleyicileri.h"
#include "content/Tacilisreklam.h"
#include "mainwindow/TForm1.h"
#include "server/MessagePresenter.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/VisualStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

std::unique_ptr<TSonucBilgisi> oturum;

int signedIn(QWidget *, Connection &, TSonucBilgisi &bilgi)
{
    bilgi.Kopyala(*oturum);
    bilgi.setDisip(QStringLiteral("127.0.0.1"));
    return mrOk;
}

// Notes when the window first paints after it was shown.
class FirstPaint final : public QObject
{
public:
    qint64 at = -1;
    const QElapsedTimer *clock = nullptr;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at < 0)
            at = clock->nsecsElapsed();
        return false;
    }
};

struct Figures {
    double shown = 0; // from the start of FormCreate to the window shown
    double painted = 0; // from shown to its first paint
    double inPlace = 0; // from the start of FormCreate to banners, line and badges in place
};

Figures startUp(bool loaders)
{
    QElapsedTimer t;
    TForm1 window;
    auto *sepet = new SepetServisi(window.connection(), window.sessionRecord(), &window);
    SepetSekmesiKur(window, *sepet);
    StokListesiSekmesiKur(window, *sepet);
    window.setGirisDialogu(signedIn);
    if (loaders)
        IcerikBaslangicKur(window);
    // The loaders have all ended when the advertisements show, or at the end without any.
    qint64 inPlace = -1;
    WhenShown<Tacilisreklam> reklam([&](Tacilisreklam *d) {
        if (inPlace < 0)
            inPlace = t.nsecsElapsed();
        d->reject();
    });
    QEventLoop loop;
    QObject::connect(&window, &TForm1::baslangicBitti, &loop, [&] {
        if (inPlace < 0)
            inPlace = t.nsecsElapsed();
        loop.quit();
    });
    FirstPaint paint;
    paint.clock = &t;
    window.installEventFilter(&paint);

    t.start();
    window.FormCreate();
    window.resize(1600, 1000);
    window.show();
    const qint64 shown = t.nsecsElapsed();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    while (paint.at < 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return {shown / 1e6, (paint.at - shown) / 1e6, inPlace / 1e6};
}

Figures median(bool loaders, int runs)
{
    std::vector<Figures> all;
    for (int i = 0; i < runs; ++i)
        all.push_back(startUp(loaders));
    auto mid = [&](auto member) {
        std::vector<double> v;
        for (const Figures &f : all)
            v.push_back(f.*member);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {mid(&Figures::shown), mid(&Figures::painted), mid(&Figures::inPlace)};
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyVisualStyle(app);
    auto presenter = std::make_shared<ScriptedPresenter>();
    PresenterScope scope(presenter);
    TestServer server;
    oturum = fixtureSession(QStringLiteral("TEST-BAYI0"));

    constexpr int runs = 7;
    startUp(true); // warm-up: fonts, style, the server's first queries
    const Figures without = median(false, runs);
    const Figures with = median(true, runs);
    std::printf("start-up to everything in place, median of %d (ms from FormCreate, login excluded):\n", runs);
    std::printf("  without the content loaders: %7.1f   (window shown %.1f, painted %.1f after)\n", without.inPlace,
                without.shown, without.painted);
    std::printf("  with the content loaders:    %7.1f   (window shown %.1f, painted %.1f after)\n", with.inPlace,
                with.shown, with.painted);
    const double added = with.inPlace - without.inPlace;
    std::printf("  the loaders add %.1f ms (%.2fx)   (target <= 300 ms)\n", added,
                without.inPlace > 0 ? with.inPlace / without.inPlace : 0.0);

    // Every content call slowed to 400 ms: the window still shows and paints at once.
    for (const char *name : {"KayanYaziGetir", "BannerResimVer", "BannerResimVer2", "BannerResimVer3",
                             "AcilisReklamAdet", "BalonGetir"}) {
        server.replaceHandler(QLatin1String(name), [](const QJsonArray &) -> appserver::MethodResult {
            QThread::msleep(400);
            throw std::runtime_error("slow and failing");
        });
    }
    const Figures slow = startUp(true);
    std::printf("slow server (each loader 400 ms): window shown %.1f ms, painted %.1f ms after (target <= 100 ms), "
                "loaders ended after %.1f ms\n", slow.shown, slow.painted, slow.inPlace);
    return added <= 300 && with.painted <= 100 && slow.painted <= 100 ? 0 : 1;
}
