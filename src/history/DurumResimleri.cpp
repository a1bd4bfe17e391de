/*
 * Builds the status column by passing false as durumKolonu's third argument. Also builds the
 * legend strip: a fixed-height row with a title label and, for each status, an icon and its
 * caption, held to the left by a trailing stretch.
 */
#include "history/DurumResimleri.h"

#include "widgets/Artwork.h"
#include "widgets/DurumKolonu.h"

#include <QHBoxLayout>
#include <QLabel>

namespace history {

GridColumn durumSutunu(const QString &field, const QString &caption)
{
    return durumKolonu(field, caption, false);
}

QWidget *durumAciklamasi(QWidget *parent)
{
    auto *serit = new QWidget(parent);
    serit->setObjectName(QStringLiteral("durumaciklamasi"));
    serit->setFixedHeight(27);
    auto *satir = new QHBoxLayout(serit);
    // Only side margins are set; the fixed height of 27 fits the 24-pixel icons.
    satir->setContentsMargins(6, 0, 6, 0);
    satir->setSpacing(0);
    satir->addWidget(new QLabel(QStringLiteral("Durum Açıklaması:    "), serit));
    using namespace artwork::durum;
    // The order of this table is the left-to-right order of the legend, and the spaces in the
    // captions make the gaps between entries.
    const std::pair<int, const char16_t *> durumlar[] = {
        {StokMevcut, u" Stok mevcut  "}, {TelefonAciniz, u" Telefon Açınız  "},
        {Yolda, u" Yolda  "},            {TedarikSurecinde, u" Tedarik Sürecinde "},
        {OzelSiparis, u" Özel Sipariş  "}, {Yok, u" Yok  "},
    };
    for (const auto &[resim, metin] : durumlar) {
        auto *ikon = new QLabel(serit);
        ikon->setPixmap(artwork::durumIkonu(resim));
        ikon->setFixedSize(24, 24);
        satir->addWidget(ikon);
        // The captions are UTF-16 literals, so the Turkish letters need no conversion from another
        // encoding.
        satir->addWidget(new QLabel(QString::fromUtf16(metin), serit));
    }
    satir->addStretch(1);
    return serit;
}

} // namespace history
