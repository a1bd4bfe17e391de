#pragma once

#include "tests/support/RawClient.h"

#include "appserver/AppServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Calls to the server's methods as the client makes them, one connection per call.
namespace methodtest {

wire::Response call(quint16 port, const QString &method, const QJsonArray &params = {});

// The whole server with the fixture on the PostgreSQL test database, which is emptied first.
std::unique_ptr<appserver::AppServer> fixtureServerOnPostgres();

// The session record the server gives a workstation, optionally switched to a customer the way
// a representative's customer choice does.
QJsonObject session(quint16 port, const char16_t *machineId, int carino = 0);

// SepetEkle2's and SepetGuncelle2's parameters; `tenth` is k for an add and the line for a change.
QJsonArray cartLine(const QJsonObject &session, int carino, int stokno, double quantity, double price,
                    QList<double> rates, int tenth);

// A data packet or reader read by column name.
class Packet
{
public:
    explicit Packet(const QJsonValue &value);
    int rowCount() const { return int(m_rows.size()); }
    QJsonValue cell(int row, const QString &column) const;
    QString type(const QString &column) const;
    bool hasColumn(const QString &column) const { return m_index.contains(column); }

private:
    QJsonArray m_rows;
    QHash<QString, int> m_index;
    QStringList m_types;
};

} // namespace methodtest
