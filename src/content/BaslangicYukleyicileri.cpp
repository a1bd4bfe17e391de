/*
 * Each loader factory takes a cloned connection and a guarded pointer to the form, and returns a
 * function meant to run on a worker. That function opens a call frame, asks the server, and passes
 * any UI work to pencerede, which skips it once the form is gone. Failures are caught so that one
 * loader's error does not stop the ones after it. IcerikBaslangicKur registers the factories by
 * name, so a new loader with its own connection copy is built each time the form asks for one.
 */
#include "content/BaslangicYukleyicileri.h"

#include "content/AramaIzle.h"
#include "content/Balonlar.h"
#include "content/Tacilisreklam.h"
#include "data/DataSet.h"
#include "mainwindow/TForm1.h"
#include "server/CallFrame.h"
#include "server/GuiThread.h"
#include "server/StreamCopy.h"
#include "widgets/Bannerlar.h"
#include "widgets/GifResim.h"
#include "widgets/Marquee.h"

#include <QPointer>

namespace {

using BannerCagrisi = QIODevice *(TServerMethods1Client::*)(qint64 &);
using Goster = std::function<void(TForm1 &, const QByteArray &)>;

// The connection is copied on the GUI thread, where the main one lives; the worker gets the copy.
std::shared_ptr<Connection> kopya(TForm1 &form)
{
    return std::shared_ptr<Connection>(form.connection().CloneConnection());
}

// Runs `is` on the GUI thread while the window is still there.
void pencerede(const QPointer<TForm1> &form, const std::function<void(TForm1 &)> &is)
{
    // The check of `form` runs inside the GUI-thread call, so a window destroyed in the meantime
    // skips the work.
    runOnGuiThread([&] {
        if (form)
            is(*form);
    });
}

template <typename W>
W &parca(TForm1 &form, const char *ad)
{
    // Finds the form's child of type W by object name and returns a reference to it, so the named
    // child has to exist.
    return *form.findChild<W *>(QLatin1String(ad));
}

std::function<void()> KayanYaziYukle(TForm1 &form)
{
    return [bag = kopya(form), self = QPointer<TForm1>(&form)] {
        // If the frame does not open, the loader returns and shows nothing.
        FrameA frame(*bag, 1);
        if (!frame.opened())
            return;
        try {
            const QString metin = frame.proxy().KayanYaziGetir();
            pencerede(self, [&](TForm1 &f) { kayanYaziYaz(parca<Marquee>(f, "kayanyazi"), metin); });
        } catch (const std::exception &) {
            // the line stays empty; the loaders after it go on
        }
    };
}

// A picture of another size than announced is dropped; a size of 0 reaches the place only when
// `bosDa` says the place reacts to a missing picture. Errors are dropped without a message.
std::function<void()> BannerYukle(TForm1 &form, BannerCagrisi cagri, bool bosDa, Goster goster)
{
    return [bag = kopya(form), self = QPointer<TForm1>(&form), cagri, bosDa, goster] {
        FrameA frame(*bag, 1);
        if (!frame.opened())
            return;
        try {
            qint64 size = 0;
            // Calls the banner method through the member pointer; the call writes the picture's
            // size into `size`.
            QIODevice *stream = (frame.proxy().*cagri)(size);
            // With size 0, the main banner (bosDa false) keeps its current picture. The top and
            // bottom banners receive an empty array instead.
            if (size == 0) {
                if (bosDa)
                    pencerede(self, [&](TForm1 &f) { goster(f, QByteArray()); });
                return;
            }
            if (const std::optional<QByteArray> resim = copyStream(stream, size))
                pencerede(self, [&](TForm1 &f) { goster(f, *resim); });
        } catch (const std::exception &) {
        }
    };
}

std::function<void()> AcilisReklamAdetAl(TForm1 &form)
{
    return [bag = kopya(form), self = QPointer<TForm1>(&form)] {
        // The count is set to 0 before the call, so a frame that fails to open leaves 0 and not an
        // older value.
        pencerede(self, [](TForm1 &f) { f.setAcilisAdet(0); });
        FrameA frame(*bag, 1);
        if (!frame.opened())
            return;
        try {
            const int adet = frame.proxy().AcilisReklamAdet();
            pencerede(self, [&](TForm1 &f) {
                f.setAcilisAdet(adet);
                // Writes the announcements tab caption in the same "N=Duyurular" form the balloons
                // use, so a later BalonYaz run can overwrite it.
                f.sekmeBasligiYaz(f.sekmeSayfasi(QStringLiteral("sTabSheetduyuru")), QString::number(adet) + u"=Duyurular");
            });
        } catch (const std::exception &) {
            pencerede(self, [](TForm1 &f) { f.setAcilisAdet(0); });
        }
    };
}

std::function<void()> BalonYaz(TForm1 &form)
{
    // The session record is copied here on the calling thread, and that copy is copied again for
    // the call, so the worker never reads the form's own record.
    std::shared_ptr<TSonucBilgisi> bilgi(freshCopy(form.sessionRecord()));
    return [bag = kopya(form), bilgi, self = QPointer<TForm1>(&form)] {
        FrameA frame(*bag, 1);
        if (!frame.opened())
            return;
        data::DataSet balonlar;
        try {
            balonlar.copyFromReader(frame.proxy().BalonGetir(freshCopy(*bilgi)));
        } catch (const std::exception &) {
            return; // the badges stay absent
        }
        // Each row makes its own hop to the GUI thread. Every row rewrites the same five captions,
        // so the last row's numbers are the ones that remain.
        for (int row = 0; row < balonlar.recordCount(); ++row) {
            pencerede(self, [&](TForm1 &f) {
                for (const BalonBasligi &b : balonBasliklari(balonlar, row))
                    f.sekmeBasligiYaz(f.sekmeSayfasi(b.sayfa), b.baslik);
            });
        }
    };
}

void AcilisReklamGoster(TForm1 &form)
{
    // The dialog runs modally. Only an accepted dialog leads on to its search text.
    Tacilisreklam dialog(&form);
    dialog.Ac(form.sessionRecord(), form.connection());
    if (dialog.exec() == QDialog::Accepted)
        AramayiIzle(form, dialog.arama());
}

} // namespace

void IcerikBaslangicKur(TForm1 &form)
{
    TForm1 *f = &form;
    // The factories capture the form as a pointer, and a loader is built only when the form asks
    // for it by this name.
    form.setBaslangicYukleyici(QStringLiteral("KayanYaziYukle"), [f] { return KayanYaziYukle(*f); });
    // The main banner uses bosDa false; the top and bottom banners use true, and the bottom one
    // also passes the marquee to altBannerYaz.
    form.setBaslangicYukleyici(QStringLiteral("BannerREsimAl"), [f] {
        return BannerYukle(*f, &TServerMethods1Client::BannerResimVer, false,
                           [](TForm1 &w, const QByteArray &r) { basBannerYaz(parca<TGifResim>(w, "GifResim1"), r); });
    });
    form.setBaslangicYukleyici(QStringLiteral("BannerREsimAlUst"), [f] {
        return BannerYukle(*f, &TServerMethods1Client::BannerResimVer2, true,
                           [](TForm1 &w, const QByteArray &r) { ustBannerYaz(parca<TGifResim>(w, "RxGIFAnimator2"), r); });
    });
    form.setBaslangicYukleyici(QStringLiteral("BannerREsimAlAlt"), [f] {
        return BannerYukle(*f, &TServerMethods1Client::BannerResimVer3, true, [](TForm1 &w, const QByteArray &r) {
            altBannerYaz(parca<QWidget>(w, "Panel5"), parca<Marquee>(w, "RealTimeMarquee1"), r);
        });
    });
    form.setBaslangicYukleyici(QStringLiteral("AcilisReklamAdetAl"), [f] { return AcilisReklamAdetAl(*f); });
    form.setBaslangicYukleyici(QStringLiteral("BalonYaz"), [f] { return BalonYaz(*f); });
    // The opening advertisement is registered through its own setter, not as a named loader.
    form.setAcilisReklamGosterici([f] { AcilisReklamGoster(*f); });
}
