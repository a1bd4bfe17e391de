/*
 * Turns hexadecimal text into bytes two digits at a time. basamak maps one character to its value,
 * or to -1 when it is not a hex digit, and HexCoz folds each pair, or a lone last digit, into one
 * byte.
 */
#include "content/HexCoz.h"

#include <stdexcept>

namespace {

int basamak(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QByteArray HexCoz(const QString &metin)
{
    QByteArray bytes;
    bytes.reserve((metin.size() + 1) / 2);
    // Example: "0aF" gives 0x0A from "0a" (0*16+10) and 0x0F from the lone "F". An empty text
    // gives an empty array.
    for (qsizetype i = 0; i < metin.size(); i += 2) {
        const QStringView cift = QStringView(metin).mid(i, 2);
        int deger = 0;
        for (QChar c : cift) {
            const int b = basamak(c);
            if (b < 0)
                throw std::runtime_error("'" + cift.toString().toStdString() + "' is not a valid hexadecimal value");
            deger = deger * 16 + b;
        }
        bytes.append(char(deger));
    }
    return bytes;
}
