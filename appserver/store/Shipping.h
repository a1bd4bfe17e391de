/*
 * Plain records for the shipping choice lists: an id with its name, and a cargo firm with its kind
 * and warning text.
 */
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace appserver {

struct NamedId {
    int id = 0;
    QString adi;
};

struct CargoFirm {
    int sirano = 0;
    int kargocinsi = 0;
    QString adi, uyari;
};

QList<NamedId> deliveryKinds(const QSqlDatabase &db);
QList<NamedId> cargoKinds(const QSqlDatabase &db);
QList<CargoFirm> cargoFirms(const QSqlDatabase &db, int cargoKind);

} // namespace appserver
