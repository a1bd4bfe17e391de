/*
 * Restores an HTTP body to the bytes that were sent before its Content-Encoding was applied, using
 * zlib. unpackBody picks a decoder from the trimmed, lower-cased encoding name and hands the body
 * to inflateWith. inflateWith inflates it in 64 KiB chunks and stops as soon as the output would
 * pass the limit.
 */
#include "signin/UnpackBody.h"

#include <zlib.h>

namespace {

// Done means the stream reached its end; Damaged covers a failed init, bad data and input that
// runs out early.
enum class Inflated { Done, Damaged, TooLarge };

// windowBits: 15 + 32 detects a zlib or gzip header; -15 reads a bare deflate stream.
Inflated inflateWith(int windowBits, const QByteArray &body, qsizetype limit, QByteArray *out)
{
    out->clear();
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return Inflated::Damaged;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = uInt(body.size());
    char chunk[64 * 1024];
    int status = Z_OK;
    bool tooLarge = false;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof chunk - stream.avail_out);
        // Written as a subtraction so the test cannot overflow. With the default 256 MiB limit and
        // 256 MiB minus 10 KiB already held, any chunk over 10 KiB is refused.
        if (produced > limit - out->size()) {
            tooLarge = true;
            break;
        }
        out->append(chunk, produced);
        // The input ran out before Z_STREAM_END: the body was cut short, and the result is
        // Damaged.
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    // Any result other than Done leaves out empty, so a caller never sees partial data.
    if (tooLarge || status != Z_STREAM_END)
        out->clear();
    if (tooLarge)
        return Inflated::TooLarge;
    return status == Z_STREAM_END ? Inflated::Done : Inflated::Damaged;
}

} // namespace

std::optional<QByteArray> unpackBody(const QByteArray &contentEncoding, const QByteArray &body, QString *error,
                                     qsizetype limit)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    // An empty or identity encoding returns the body untouched, without checking it against the
    // limit.
    if (encoding.isEmpty() || encoding == "identity")
        return body;
    QByteArray unpacked;
    Inflated result = Inflated::Damaged;
    if (encoding == "gzip" || encoding == "x-gzip")
        result = inflateWith(15 + 32, body, limit, &unpacked);
    else if (encoding == "deflate") {
        // Servers disagree on whether "deflate" carries the zlib header; take both.
        result = inflateWith(15 + 32, body, limit, &unpacked);
        // Only Damaged is retried as bare deflate; TooLarge is final.
        if (result == Inflated::Damaged)
            result = inflateWith(-15, body, limit, &unpacked);
    } else {
        if (error)
            *error = QStringLiteral("Unknown content encoding: ") + QString::fromLatin1(encoding);
        return std::nullopt;
    }
    if (result == Inflated::Done)
        return unpacked;
    // The limit is shown in whole MiB by integer division: the default 268435456 bytes prints as
    // 256.
    if (error && result == Inflated::TooLarge)
        *error = QStringLiteral("The %1 data unpacks to more than %2 MiB; the download was refused")
                     .arg(QString::fromLatin1(encoding))
                     .arg(limit / (1024 * 1024));
    else if (error)
        *error = QStringLiteral("Damaged ") + QString::fromLatin1(encoding) + QStringLiteral(" data");
    return std::nullopt;
}
