/*
 * Builds a centred status-icon column that maps each of the values 0 to 5 to an icon and a
 * description; the column's text is that description rather than the number.
 */
#include "widgets/DurumKolonu.h"

#include "widgets/Artwork.h"

#include <QIcon>

GridColumn durumKolonu(const QString &field, const QString &caption, bool ikinciDepo)
{
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.kind = ColumnKind::StatusIcon;
    c.alignment = Qt::AlignCenter;
    using namespace artwork::durum;
    c.withIcon(1, QIcon(artwork::durumIkonu(StokMevcut)), QStringLiteral("Var"));
    c.withIcon(4, QIcon(artwork::durumIkonu(OzelSiparis)), QStringLiteral("Özel Sipariş"));
    c.withIcon(3, QIcon(artwork::durumIkonu(Yolda)), QStringLiteral("Yolda"));
    c.withIcon(0, QIcon(artwork::durumIkonu(Yok)), QStringLiteral("Yok"));
    // With ikinciDepo set, value 5 gets the shorter description; its icon is the same either way.
    c.withIcon(5, QIcon(artwork::durumIkonu(TedarikSurecinde)),
               ikinciDepo ? QStringLiteral("Tedarik") : QStringLiteral("Tedarik Sürecinde"));
    c.withIcon(2, QIcon(artwork::durumIkonu(TelefonAciniz)), QStringLiteral("Telefon Açınız"));
    return c;
}
