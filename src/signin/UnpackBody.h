#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The body of an HTTP answer as sent before its Content-Encoding ("gzip", "deflate" or none).
// Nothing, with the reason in `error`, for an encoding it does not know or a damaged stream.
std::optional<QByteArray> unpackBody(const QByteArray &contentEncoding, const QByteArray &body, QString *error);
