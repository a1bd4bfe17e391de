#pragma once

#include <QList>
#include <QString>

// Word lists of the demo world. Brands, vehicles and firms are invented.
namespace appserver::demo {

struct PartKind {
    QString adi;     // "Fren Balatası"
    QString anagrup; // "FREN"
    double minPrice, maxPrice;
    bool sided;      // takes Ön/Arka, Sağ/Sol
};

const QList<PartKind> &partKinds();
const QStringList &sides();
const QStringList &partBrands();
const QStringList &vehicleMakes();
const QStringList &vehicleModels();
const QStringList &engines();
const QStringList &surnames();
const QStringList &firstNames();
const QStringList &businessKinds();
const QStringList &cities();

} // namespace appserver::demo
