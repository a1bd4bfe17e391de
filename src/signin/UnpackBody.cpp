#include "signin/UnpackBody.h"

#include <zlib.h>

namespace {

// windowBits: 15 + 32 detects a zlib or gzip header; -15 reads a bare deflate stream.
std::optional<QByteArray> inflateWith(int windowBits, const QByteArray &body)
{
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = uInt(body.size());
    QByteArray out;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<QByteArray> unpackBody(const QByteArray &contentEncoding, const QByteArray &body, QString *error)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity")
        return body;
    std::optional<QByteArray> unpacked;
    if (encoding == "gzip" || encoding == "x-gzip")
        unpacked = inflateWith(15 + 32, body);
    else if (encoding == "deflate") {
        // Servers disagree on whether "deflate" carries the zlib header; take both.
        unpacked = inflateWith(15 + 32, body);
        if (!unpacked)
            unpacked = inflateWith(-15, body);
    } else {
        if (error)
            *error = QStringLiteral("Unknown content encoding: ") + QString::fromLatin1(encoding);
        return std::nullopt;
    }
    if (!unpacked && error)
        *error = QStringLiteral("Damaged ") + QString::fromLatin1(encoding) + QStringLiteral(" data");
    return unpacked;
}
