/*
 * Decodes a data packet from a QJsonObject that is already parsed. The columns come from its
 * "columns" value, each row must be a list as long as the column list, and each cell goes into the
 * store of its column. Numbers come only as Double from QJsonValue, so here they are stored as
 * doubles, while the text decoder keeps integers.
 */
#include "data/DecodedPacket.h"
#include "data/JsonCell.h"

#include <QJsonArray>

namespace data {

namespace {

void appendCell(ColumnStore &store, const QJsonValue &cell)
{
    switch (cell.type()) {
    case QJsonValue::Null:
        appendJsonNull(store);
        return;
    case QJsonValue::Bool:
        appendJsonBool(store, cell.toBool());
        return;
    case QJsonValue::Double:
        appendJsonDouble(store, cell.toDouble());
        return;
    case QJsonValue::String:
        appendJsonString(store, cell.toString().toUtf8());
        return;
    default:
        throw std::runtime_error("A list or object does not fit a cell");
    }
}

} // namespace

DecodedPacket decodePacket(const QJsonObject &object)
{
    DecodedPacket packet = packetWithColumns(object.value(QLatin1String("columns")));
    const QJsonValue rowsValue = object.value(QLatin1String("rows"));
    if (!rowsValue.isArray())
        throwBadPacket(QStringLiteral("it needs a list of rows"));
    const QJsonArray rows = rowsValue.toArray();
    const qsizetype columnCount = packet.columns.size();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonValue rowValue = rows.at(r);
        if (!rowValue.isArray())
            throwBadPacket(QStringLiteral("row %1 is not a list").arg(r + 1));
        const QJsonArray cells = rowValue.toArray();
        // The length is checked before any cell of this row is stored, so a short or long row adds
        // no cells.
        if (cells.size() != columnCount)
            throwBadRowLength(packet, r, cells.size());
        for (qsizetype c = 0; c < columnCount; ++c) {
            try {
                appendCell(packet.stores[size_t(c)], cells.at(c));
            } catch (const std::exception &error) {
                // Rewraps the cell's error so that it names the row and column.
                throwBadCell(packet, r, c, error);
            }
        }
    }
    // The row count is the list size, since every row has been checked to be complete.
    finishPacket(packet, rows.size());
    return packet;
}

} // namespace data
