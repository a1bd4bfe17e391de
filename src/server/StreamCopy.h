#pragma once

#include <QByteArray>
#include <optional>

class QIODevice;

// Copies a stream result from its start in 1024-byte pieces. Gives nothing for an announced size
// of 0, and nothing when the bytes read differ from the announced size.
std::optional<QByteArray> copyStream(QIODevice *stream, qint64 announced);
