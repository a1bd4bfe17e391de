/*
 * Sorts an announcement's search text into one of four targets and acts on that target in the main
 * window.
 */
#include "content/AramaIzle.h"

#include "mainwindow/TForm1.h"

#include <QLineEdit>

AramaHedefi aramaHedefi(const QString &arama)
{
    // Only this blank test trims the text. The marker checks below compare it exactly, so "
    // #KAMPANYA#" with a leading space becomes a stock search for that text.
    if (arama.trimmed().isEmpty())
        return AramaHedefi::Hicbiri;
    if (arama == u"#KAMPANYA#")
        return AramaHedefi::Kampanyali;
    if (arama == u"#YENİ#")
        return AramaHedefi::Yeniler;
    return AramaHedefi::StokArama;
}

void AramayiIzle(TForm1 &form, const QString &arama)
{
    switch (aramaHedefi(arama)) {
    case AramaHedefi::Hicbiri:
        return;
    case AramaHedefi::Kampanyali:
        form.sekmeyiAc(form.sekmeSayfasi(QStringLiteral("skampanyali")));
        return;
    case AramaHedefi::Yeniler:
        form.sekmeyiAc(form.sekmeSayfasi(QStringLiteral("syeniler")));
        return;
    case AramaHedefi::StokArama:
        // The text goes into the box before the signal is sent, because the search reads the box
        // as it stands.
        form.aramaKutusu()->setText(arama);
        emit form.araIstendi();
        return;
    }
}
