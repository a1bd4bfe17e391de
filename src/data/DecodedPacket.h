#pragma once

#include "data/ColumnStore.h"
#include "wire/DataPacket.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <vector>

namespace data {

// The columns and cells of one data packet or reader, decoded but not yet given to a DataSet.
struct DecodedPacket {
    QList<wire::Column> columns;
    std::vector<ColumnStore> stores;
    qsizetype rowCount = 0;
};

// Both throw std::runtime_error with a text that says what is wrong and where: a missing or bad
// list of columns or rows, a row of the wrong length, a cell that does not fit its column.
DecodedPacket decodePacket(const QJsonObject &packet);
// Reads the packet straight from its JSON text (UTF-8), without building a QJsonDocument.
DecodedPacket decodePacket(QByteArrayView json);

// Shared by both readers.
DecodedPacket packetWithColumns(const QJsonValue &columns);
[[noreturn]] void throwBadPacket(const QString &reason);
[[noreturn]] void throwBadCell(const DecodedPacket &packet, qsizetype row, qsizetype column, const std::exception &error);
[[noreturn]] void throwBadRowLength(const DecodedPacket &packet, qsizetype row, qsizetype cells);
void finishPacket(DecodedPacket &packet, qsizetype rowCount);

} // namespace data
