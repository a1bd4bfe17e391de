/*
 * Builds the parts shared by both packet readers: the column list with one empty store per column,
 * the closing step that fixes the row count, and the errors they throw, all prefixed "Bad data
 * packet: ".
 */
#include "data/DecodedPacket.h"

#include <stdexcept>

namespace data {

void throwBadPacket(const QString &reason)
{
    throw std::runtime_error(QStringLiteral("Bad data packet: %1").arg(reason).toStdString());
}

void throwBadCell(const DecodedPacket &packet, qsizetype row, qsizetype column, const std::exception &error)
{
    // Rows count from 1 in the message, so row index 0 is reported as "row 1", followed by the
    // column's name.
    throwBadPacket(QStringLiteral("row %1, column %2: %3")
                       .arg(row + 1)
                       .arg(packet.columns[column].name, QString::fromUtf8(error.what())));
}

void throwBadRowLength(const DecodedPacket &packet, qsizetype row, qsizetype cells)
{
    throwBadPacket(QStringLiteral("row %1 has %2 cells for %3 columns").arg(row + 1).arg(cells).arg(packet.columns.size()));
}

DecodedPacket packetWithColumns(const QJsonValue &columns)
{
    DecodedPacket packet;
    try {
        packet.columns = wire::decodeColumns(columns);
    } catch (const std::exception &error) {
        // A column-list error from the wire decoder is rethrown with the same prefix as every
        // other packet error.
        throwBadPacket(QString::fromUtf8(error.what()));
    }
    packet.stores.reserve(size_t(packet.columns.size()));
    for (const wire::Column &column : std::as_const(packet.columns))
        packet.stores.emplace_back(column.type);
    return packet;
}

void finishPacket(DecodedPacket &packet, qsizetype rowCount)
{
    packet.rowCount = rowCount;
    for (ColumnStore &store : packet.stores)
        store.squeeze();
}

} // namespace data
