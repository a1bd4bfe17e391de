#include "account/CariEkstreSekmesi.h"
#include "account/BakiyelerSekmesi.h"
#include "account/SanalPosSekmesi.h"
#include "cart/SepetSekmesi.h"
#include "cart/SepetServisi.h"
#include "catalogue/IcerikStoklari.h"
#include "catalogue/StokListesiSekmesi.h"
#include "history/OncekiSiparislerSekmesi.h"
#include "content/BaslangicYukleyicileri.h"
#include "content/Duyurular.h"
#include "customers/CariSecimiKur.h"
#include "mainwindow/GelistirmeOturumu.h"
#include "mainwindow/TForm1.h"
#include "platform/Identity.h"
#include "server/MessagePresenter.h"
#include "widgets/MessageDialog.h"
#include "widgets/QtCevirisi.h"
#include "widgets/VisualStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QScreen>
#include <QTextStream>
#include <cstring>

namespace {

bool machineIdRequested(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--machine-id") == 0)
            return true;
    }
    return false;
}

// Lets an administrator register this workstation on the server; needs no display.
int printMachineId(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << BilgisayarIdAl() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (machineIdRequested(argc, argv))
        return printMachineId(argc, argv);

    // The window is laid out in pixels; the screen's density does not scale it.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The embedded web pages share the window's OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // A machine whose language was never set up (the C locale) shows dates and amounts as the
    // program's Turkish users read them.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Qt's own dialogs and buttons speak the program's language, not the machine's.
    qtCevirisiniYukle(app);
    setMessagePresenter(std::make_shared<MessageDialogPresenter>());
    applyVisualStyle(app);

    TForm1 Form1;
#ifdef TOLVAR_DEV_SESSION_BUILD
    Form1.setGirisDialogu(gelistirmeGirisi());
#endif
    // The tabs register themselves with the frame; what they share is a service the frame owns.
    auto *sepet = new SepetServisi(Form1.connection(), Form1.sessionRecord(), &Form1);
    SepetSekmesiKur(Form1, *sepet);
    StokListesiSekmesiKur(Form1, *sepet);
    history::OncekiSiparislerSekmesiKur(Form1);
    history::StokPencereleriniSun(Form1);
    CariEkstreSekmesiKur(Form1);
    YeniStoklarSekmesiKur(Form1, *sepet);
    KampanyaliStoklarSekmesiKur(Form1, *sepet);
    DuyurularSekmesiKur(Form1);
    IcerikBaslangicKur(Form1);
    BakiyelerSekmesiKur(Form1);
    SanalPosSekmesiKur(Form1);
    CariSecimiKur(Form1);
    if (!Form1.FormCreate())
        return 0;
    // Without a window manager (a bare X server) maximising does nothing; the geometry still fills the screen.
    Form1.setGeometry(Form1.screen()->availableGeometry());
    Form1.showMaximized();
    return app.exec();
}
