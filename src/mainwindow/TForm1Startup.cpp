// What runs once the user is signed in: the start-up loaders on one worker, then the opening
// advertisements.
#include "mainwindow/TForm1.h"

#include "server/ArkaPlanda.h"
#include "server/GuiThread.h"

#include <QPointer>

QList<TForm1::BaslangicAdimi> TForm1::baslangicAdimlari()
{
    QPointer<TForm1> self(this);
    QList<BaslangicAdimi> adimlar = {
        {QStringLiteral("AnaBilgiAl"), [self] { runOnGuiThread([self] { if (self) self->AnaBilgiAl(); }); }},
    };
    // The content loaders register themselves; a loader nobody registered is skipped.
    for (const char *ad : {"KayanYaziYukle", "BannerREsimAl", "BannerREsimAlUst", "BannerREsimAlAlt",
                           "AcilisReklamAdetAl", "BalonYaz"}) {
        const BaslangicYukleyici yapici = m_baslangicYukleyicileri.value(QLatin1String(ad));
        adimlar.append({QLatin1String(ad), yapici ? yapici() : std::function<void()>()});
    }
    return adimlar;
}

void TForm1::setBaslangicYukleyici(const QString &ad, BaslangicYukleyici yapici)
{
    m_baslangicYukleyicileri.insert(ad, std::move(yapici));
}

void TForm1::baslangicYukle()
{
    ArkaPlanda([adimlar = baslangicAdimlari()] {
        for (const BaslangicAdimi &adim : adimlar) {
            if (adim.calistir)
                adim.calistir();
        }
    })->Await([this] {
        AcilisReklamGoster();
        emit baslangicBitti();
    }, this);
}

void TForm1::AcilisReklamGoster()
{
    if (_acilisadet == 0 || !m_acilisReklamGosterici)
        return;
    m_acilisReklamGosterici();
}
