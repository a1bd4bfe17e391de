/*
 * Decodes a data packet straight from JSON text with JsonScanner. The top object is walked key by
 * key. The "columns" value is cut out and parsed as a document to build the columns, and the
 * "rows" value is streamed cell by cell into the column stores. When rows come before columns,
 * their offset is kept and they are read on a second pass. Other keys are skipped, and text after
 * the object is an error.
 */
#include "data/DecodedPacket.h"
#include "data/JsonCell.h"
#include "data/JsonScanner.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace data {

namespace {

void appendCell(JsonScanner &scanner, ColumnStore &store)
{
    // Dispatches on the value's first character. Anything else goes to number(), where the scanner
    // throws for text that is not a valid number.
    switch (scanner.peek()) {
    case 'n':
        scanner.null();
        appendJsonNull(store);
        return;
    case 't':
    case 'f':
        appendJsonBool(store, scanner.boolean());
        return;
    case '"':
        appendJsonString(store, scanner.string());
        return;
    case '[':
    case '{':
        throw std::runtime_error("A list or object does not fit a cell");
    default: {
        const JsonScanner::Number number = scanner.number();
        // Integers that fit in 64 bits stay integers; values such as 1.5 or 1e3 are stored as
        // doubles.
        if (number.isInteger)
            appendJsonInteger(store, number.integer);
        else
            appendJsonDouble(store, number.real);
    }
    }
}

void decodeRows(JsonScanner &scanner, DecodedPacket &packet)
{
    // Peeking first turns a missing list into a packet error instead of the scanner's byte-offset
    // error.
    if (scanner.peek() != '[')
        throwBadPacket(QStringLiteral("it needs a list of rows"));
    scanner.expect('[');
    const qsizetype columnCount = packet.columns.size();
    qsizetype row = 0;
    if (!scanner.consume(']')) {
        do {
            if (scanner.peek() != '[')
                throwBadPacket(QStringLiteral("row %1 is not a list").arg(row + 1));
            scanner.expect('[');
            qsizetype cells = 0;
            if (!scanner.consume(']')) {
                do {
                    // Checked before appending, so an extra cell is never written past the last
                    // store. The length reported is one more than the number of columns.
                    if (cells == columnCount)
                        throwBadRowLength(packet, row, cells + 1);
                    try {
                        appendCell(scanner, packet.stores[size_t(cells)]);
                    } catch (const std::exception &error) {
                        // Rewraps the cell's error so that it names the row and column.
                        throwBadCell(packet, row, cells, error);
                    }
                    ++cells;
                } while (scanner.consume(','));
                scanner.expect(']');
            }
            // A row shorter than the column list fails here, after its closing bracket has been
            // read.
            if (cells != columnCount)
                throwBadRowLength(packet, row, cells);
            ++row;
        } while (scanner.consume(','));
        scanner.expect(']');
    }
    finishPacket(packet, row);
}

DecodedPacket columnsFrom(QByteArrayView json)
{
    QJsonParseError error;
    // Only the columns slice is built into a JSON document; the rows never are.
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throwBadPacket(QStringLiteral("it needs a list of columns"));
    return packetWithColumns(document.array());
}

} // namespace

DecodedPacket decodePacket(QByteArrayView json)
{
    JsonScanner scanner(json);
    std::optional<DecodedPacket> packet;
    // Stays -1 until a "rows" key is seen, then holds the scanner offset of its value.
    qsizetype rowsAt = -1;
    bool rowsRead = false;
    if (scanner.peek() != '{')
        throwBadPacket(QStringLiteral("it is not a JSON object"));
    scanner.expect('{');
    if (!scanner.consume('}')) {
        do {
            // Compared at once, because the key view is valid only until the next scanner call.
            const QByteArrayView key = scanner.string();
            const bool isColumns = key == "columns";
            const bool isRows = key == "rows";
            scanner.expect(':');
            // A second "columns" is caught once the first has been decoded, and a second "rows" is
            // caught through rowsAt, in either order.
            if ((isColumns && packet) || (isRows && rowsAt >= 0))
                throwBadPacket(QStringLiteral("a key appears twice"));
            if (isRows)
                rowsAt = scanner.position();
            if (isColumns) {
                const qsizetype start = scanner.position();
                scanner.skipValue();
                packet = columnsFrom(json.sliced(start, scanner.position() - start));
            } else if (isRows && packet) {
                decodeRows(scanner, *packet);
                rowsRead = true;
            } else {
                // Rows seen before the columns are skipped here and revisited after the loop;
                // unknown keys are only skipped.
                scanner.skipValue();
            }
        } while (scanner.consume(','));
        scanner.expect('}');
    }
    // Trailing text is rejected before any deferred rows are decoded.
    if (!scanner.atEnd())
        scanner.fail("text after the end of the packet");
    if (!packet)
        throwBadPacket(QStringLiteral("it needs a list of columns"));
    if (rowsAt < 0)
        throwBadPacket(QStringLiteral("it needs a list of rows"));
    // For {"rows":[[1]],"columns":[…]} the loop skips the rows, so this second pass is taken.
    if (!rowsRead) {
        // The rows came before the columns: read them again now that the columns are known.
        scanner.seek(rowsAt);
        decodeRows(scanner, *packet);
    }
    return std::move(*packet);
}

} // namespace data
