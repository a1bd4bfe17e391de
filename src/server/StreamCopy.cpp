#include "server/StreamCopy.h"

#include <QIODevice>

std::optional<QByteArray> copyStream(QIODevice *stream, qint64 announced)
{
    if (!stream || announced == 0)
        return std::nullopt;
    if (!stream->isSequential())
        stream->seek(0);

    constexpr qint64 Piece = 1024;
    QByteArray copy;
    char piece[Piece];
    for (;;) {
        const qint64 read = stream->read(piece, Piece);
        if (read > 0)
            copy.append(piece, read);
        if (read < Piece)
            break;
    }
    if (copy.size() != announced)
        return std::nullopt;
    return copy;
}
