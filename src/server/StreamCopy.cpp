/*
 * Copies a server stream into memory and keeps it only when its length equals the announced size.
 * It then writes the bytes through QSaveFile, so the target file appears complete or not at all.
 */
#include "server/StreamCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

std::optional<QByteArray> copyStream(QIODevice *stream, qint64 announced)
{
    // A null stream or an announced size of 0 returns nothing, so an empty document is never
    // saved.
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
    // A length mismatch discards the copy. For example, 800 bytes read against 1000 announced
    // writes no file.
    if (copy.size() != announced)
        return std::nullopt;
    return copy;
}

bool saveStream(QIODevice *stream, qint64 announced, const QString &file)
{
    const std::optional<QByteArray> bytes = copyStream(stream, announced);
    if (!bytes)
        return false;
    // A user who never had a documents folder still gets the document.
    QFileInfo(file).dir().mkpath(QStringLiteral("."));
    QSaveFile saved(file);
    if (!saved.open(QIODevice::WriteOnly))
        return false;
    saved.write(*bytes);
    // commit moves the temporary file into place only when every write succeeded; otherwise `file`
    // is left untouched and false is returned.
    return saved.commit();
}
