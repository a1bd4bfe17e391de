#pragma once

#include <QList>
#include <QString>

class DataGrid;

// What the signed-in user's kind (MusteriTipi) changes in the main window. Applied once, after
// the login. The grids named here belong to the tabs; each tab applies the column rules of its
// grid when it builds the grid (TForm1::kolonKurallari).
namespace rol {

// The grids the rules address, by the name of the dataset they show.
inline const QString Stok = QStringLiteral("stok");
inline const QString Yeniler = QStringLiteral("YENILER");
inline const QString Kampanyali = QStringLiteral("kampstok");
inline const QString Sepet = QStringLiteral("sepet");

struct KolonKurali {
    QString grid;
    QString field;
    bool visible = false;
    bool offered = false; // listed in the grid's column customisation
    bool operator==(const KolonKurali &) const = default;
};

struct RolGorunumu {
    bool baskaCariSec = false;   // "Başka Cari Seç"
    bool raporlar = false;       // menu item "Raporlar"
    bool kampanyaSekmesi = true; // tab "Kampanyalı Stoklar"
    QList<KolonKurali> kolonlar;
};

// Representatives are types 1 and 2; any type other than 1 to 4 changes nothing.
RolGorunumu rolGorunumu(int musteriTipi);

// The rules of one grid, in the order they are listed.
QList<KolonKurali> kolonKurallari(const RolGorunumu &rol, const QString &grid);

// Shows or hides, and offers or withdraws, the grid's columns as the rules say. A rule for a field
// the grid has no column for is passed over.
void kolonKurallariniUygula(DataGrid &grid, const QList<KolonKurali> &kurallar);

} // namespace rol
