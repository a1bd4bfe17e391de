// Start-up of the client up to a painted main window, the login replaced by a session that is
// already filled in. Runs offscreen unless a platform is named.
#include "cart/SepetSekmesi.h"
#include "cart/SepetServisi.h"
#include "catalogue/StokListesiSekmesi.h"
#include "mainwindow/TForm1.h"
#include "server/MessagePresenter.h"
#include "widgets/VisualStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

namespace {

// Installed as the login dialog. It fills the session record with fixed user and customer values
// and returns mrOk without showing anything.
int signedIn(QWidget *, Connection &, TSonucBilgisi &bilgi)
{
    bilgi.setADI(QStringLiteral("AHMET"));
    bilgi.setCariAdi(QStringLiteral("Kaya Oto Ltd."));
    bilgi.setMusteriTipi(1);
    bilgi.setDisip(QStringLiteral("127.0.0.1"));
    return mrOk;
}

struct Figures {
    double window = 0;   // building the window
    double create = 0;   // FormCreate without the login
    double shown = 0;    // shown and painted
    double loaders = 0;  // until the start-up loaders have ended
};

Figures openWindow()
{
    Figures f;
    QElapsedTimer t;
    t.start();
    TForm1 window;
    auto *sepet = new SepetServisi(window.connection(), window.sessionRecord(), &window);
    SepetSekmesiKur(window, *sepet);
    StokListesiSekmesiKur(window, *sepet);
    window.setGirisDialogu(signedIn);
    // All four figures are cumulative milliseconds from the same timer start, so each phase is the
    // difference of two of them, as main prints it.
    f.window = t.nsecsElapsed() / 1e6;
    // The spy is attached before FormCreate, so a baslangicBitti emitted during or soon after it
    // is still recorded.
    QSignalSpy loaded(&window, &TForm1::baslangicBitti);
    window.FormCreate();
    f.create = t.nsecsElapsed() / 1e6;
    window.showMaximized();
    // If exposure times out, only a message is printed and the timing carries on.
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was never exposed\n");
    // repaint paints at once rather than scheduling a paint, so shown includes one full paint of
    // the window.
    window.repaint();
    f.shown = t.nsecsElapsed() / 1e6;
    // This waits at most 5000 ms. If the signal never arrives, loaders records the end of the wait
    // rather than the end of the loaders.
    loaded.wait(5000);
    f.loaders = t.nsecsElapsed() / 1e6;
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer total;
    total.start();
    // The platform is chosen when QApplication is constructed, so the variable has to be set
    // before that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyVisualStyle(app);
    const double appReady = total.nsecsElapsed() / 1e6;

    const Figures first = openWindow();
    // cold adds the application and style setup to the first window's time to being shown. The
    // warm runs below exclude that setup.
    const double cold = appReady + first.shown;
    std::printf("start-up to a visible main window (cold, login excluded): %.1f ms  (target <= 1000 ms)\n", cold);
    std::printf("  application and style %.1f ms, window built %.1f ms, FormCreate %.1f ms, shown and painted %.1f ms\n",
                appReady, first.window, first.create - first.window, first.shown - first.create);
    std::printf("  start-up loaders ended after %.1f ms\n", appReady + first.loaders);

    constexpr int runs = 5;
    double best = 1e9;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, openWindow().shown);
    std::printf("warm window to visible, best of %d: %.1f ms\n", runs, best);
    // Only the cold figure decides the exit status, checked against 1000 ms.
    return cold <= 1000 ? 0 : 1;
}
