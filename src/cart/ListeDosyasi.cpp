/*
 * Reads an order list file as text. A .xlsx workbook, recognised by its suffix in any case, goes
 * to xlsxMetni. Any other file is decoded as UTF-8, or as the Turkish Windows code page when that
 * fails, or as Latin-1 when that codec is unavailable. Carriage returns become line breaks. A file
 * that cannot be opened throws with its name and the reason.
 */
#include "cart/ListeDosyasi.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <stdexcept>

namespace hizli {

namespace {

[[noreturn]] void okunamadi(const QString &yol, const QString &neden)
{
    throw std::runtime_error(QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(yol).fileName(), neden).toStdString());
}

QString metinCoz(const QByteArray &baytlar)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8(baytlar);
    if (!utf8.hasError())
        return metin;
    // isValid is false when the Qt build cannot supply this codec, and Latin-1 is then used.
    QStringDecoder turkce("windows-1254");
    if (turkce.isValid())
        return turkce(baytlar);
    return QString::fromLatin1(baytlar);
}

} // namespace

QString listeDosyasiOku(const QString &yol)
{
    if (QFileInfo(yol).suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0)
        return xlsxMetni(yol);
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        okunamadi(yol, dosya.errorString());
    QString metin = metinCoz(dosya.readAll());
    metin.replace(u'\r', u'\n');
    return metin;
}

} // namespace hizli
