// What runs once the user is signed in: the start-up loaders on one worker, then the opening
// advertisements.
#include "mainwindow/TForm1.h"

#include "server/ArkaPlanda.h"
#include "server/GuiThread.h"

#include <QPointer>

QList<TForm1::BaslangicAdimi> TForm1::baslangicAdimlari()
{
    QPointer<TForm1> self(this);
    // Steps the content loaders fill in as they are built; until then their bodies are empty.
    return {
        {QStringLiteral("AnaBilgiAl"), [self] { runOnGuiThread([self] { if (self) self->AnaBilgiAl(); }); }},
        {QStringLiteral("KayanYaziYukle"), {}},
        {QStringLiteral("BannerREsimAl"), {}},
        {QStringLiteral("BannerREsimAlUst"), {}},
        {QStringLiteral("BannerREsimAlAlt"), {}},
        {QStringLiteral("AcilisReklamAdetAl"), {}},
        {QStringLiteral("BalonYaz"), {}},
    };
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
    if (_acilisadet == 0)
        return;
    // TODO(opening advertisements): show them once their dialog exists.
}
