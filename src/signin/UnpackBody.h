#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// More than any installer we ship unpacks to, by far; a body that unpacks beyond it is refused
// before it can take the machine's memory.
inline constexpr qsizetype UnpackedBodyLimit = 256 * 1024 * 1024;

// The body of an HTTP answer as sent before its Content-Encoding ("gzip", "deflate" or none).
// Nothing, with the reason in `error`, for an encoding it does not know, a damaged stream, or a
// stream that unpacks to more than `limit` bytes.
std::optional<QByteArray> unpackBody(const QByteArray &contentEncoding, const QByteArray &body, QString *error,
                                     qsizetype limit = UnpackedBodyLimit);
