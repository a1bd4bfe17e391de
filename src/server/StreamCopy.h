#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

// Copies a stream result from its start in 1024-byte pieces. Gives nothing for an announced size
// of 0, and nothing when the bytes read differ from the announced size.
std::optional<QByteArray> copyStream(QIODevice *stream, qint64 announced);

// Saves the stream as `file` when every announced byte arrived. The file appears only once
// complete, so an interrupted write leaves no half document behind; a missing folder is made.
// True when the file was written.
bool saveStream(QIODevice *stream, qint64 announced, const QString &file);
