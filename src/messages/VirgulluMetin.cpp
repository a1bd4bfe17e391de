/*
 * Turns memo text into lines and joins the lines into the comma-separated body the server takes;
 * the mail form chains MemoSatirlari into VirgulluMetin.
 */
#include "messages/VirgulluMetin.h"

namespace {

bool tirnakGerekir(const QString &satir)
{
    for (const QChar c : satir) {
        // Every code unit up to and including the space counts, so tabs and carriage returns force
        // quoting too.
        if (c.unicode() <= u' ' || c == u',' || c == u'"')
            return true;
    }
    return false;
}

QString tirnakla(QString satir)
{
    satir.replace(u'"', QStringLiteral("\"\""));
    return u'"' + satir + u'"';
}

} // namespace

QString VirgulluMetin(const QStringList &satirlar)
{
    if (satirlar.size() == 1 && satirlar.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parcalar;
    parcalar.reserve(satirlar.size());
    for (const QString &satir : satirlar)
        parcalar.append(tirnakGerekir(satir) ? tirnakla(satir) : satir);
    return parcalar.join(u',');
}

QStringList MemoSatirlari(const QString &metin)
{
    // Empty text gives no lines, and VirgulluMetin then returns an empty string rather than a pair
    // of quotes.
    if (metin.isEmpty())
        return {};
    QStringList satirlar = metin.split(u'\n');
    // Example: "a\nb\n" splits into a, b and an empty piece; the empty piece is dropped.
    if (metin.endsWith(u'\n'))
        satirlar.removeLast();
    return satirlar;
}
