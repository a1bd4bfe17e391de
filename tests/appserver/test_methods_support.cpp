/*
 * Helpers for the method tests. Each call opens its own RawClient connection to the method name
 * prefixed with TServerMethods1., with a 15 s limit. session and cartLine build the positional
 * parameters those calls take.
 */
#include "test_methods_support.h"

#include "test_store_support.h"

#include <stdexcept>

namespace methodtest {

wire::Response call(quint16 port, const QString &method, const QJsonArray &params)
{
    return RawClient::call(port, QStringLiteral("TServerMethods1.") + method, params, 15000);
}

std::unique_ptr<appserver::AppServer> fixtureServerOnPostgres()
{
    // Empties the PostgreSQL database first so the fixture is seeded on a clean one. Port 0 for
    // both listeners lets the system choose free ports.
    storetest::emptyPostgres(storetest::postgresUrl());
    appserver::AppServerOptions options;
    options.port = 0;
    options.httpPort = 0;
    options.database = storetest::postgresUrl();
    options.fixture = true;
    options.trustNetwork = true; // these tests call for any customer; scoping has tests of its own
    auto server = std::make_unique<appserver::AppServer>(options);
    server->start();
    return server;
}

QJsonObject session(quint16 port, const char16_t *machineId, int carino)
{
    QJsonObject record = call(port, QStringLiteral("BuyukGetir"), {QString::fromUtf16(machineId)}).value.toObject();
    // An empty record means the machine id is unknown. Throwing lets callers such as client
    // threads count it as an error.
    if (record.isEmpty())
        throw std::runtime_error("The server does not know the workstation");
    if (carino != 0) {
        // fields is a copy, so FCARINO is set on it and the object is put back into the record.
        QJsonObject fields = record.value(QStringLiteral("fields")).toObject();
        fields.insert(QStringLiteral("FCARINO"), carino);
        record.insert(QStringLiteral("fields"), fields);
    }
    return record;
}

QJsonArray cartLine(const QJsonObject &session, int carino, int stokno, double quantity, double price,
                    QList<double> rates, int tenth)
{
    // Pads missing rates with 0.0, so an empty list sends four zero rates.
    rates.resize(4);
    return {session, carino, stokno, QStringLiteral("BARKOD"), QStringLiteral("ADI"), quantity, 20.0, price,
            rates[0], session.value(QStringLiteral("fields")).toObject().value(QStringLiteral("FSirano")).toInt(),
            tenth, rates[1], rates[2], rates[3]};
}

Packet::Packet(const QJsonValue &value)
{
    const QJsonObject packet = value.toObject();
    const QJsonArray columns = packet.value(QStringLiteral("columns")).toArray();
    for (int i = 0; i < columns.size(); ++i) {
        m_index.insert(columns[i].toObject().value(QStringLiteral("name")).toString(), i);
        m_types.append(columns[i].toObject().value(QStringLiteral("type")).toString());
    }
    m_rows = packet.value(QStringLiteral("rows")).toArray();
}

QJsonValue Packet::cell(int row, const QString &column) const
{
    // Checked first because QHash::value would give 0 for an unknown column and read the first
    // column instead.
    if (!m_index.contains(column))
        throw std::runtime_error(QString(u"No column " + column).toStdString());
    return m_rows.at(row).toArray().at(m_index.value(column));
}

QString Packet::type(const QString &column) const
{
    // An unknown column maps to -1, for which QStringList::value returns an empty string.
    return m_types.value(m_index.value(column, -1));
}

} // namespace methodtest
