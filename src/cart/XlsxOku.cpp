/*
 * Turns the first sheet of an .xlsx workbook into tab-separated text, one line per row. xlsxMetni
 * opens the zip through Arsiv, reads the shared strings, finds the first sheet through
 * workbook.xml and its relations, and passes the sheet's XML and the strings to sayfaMetni. Every
 * failure throws std::runtime_error through gecersiz, and Arsiv's destructor closes the archive on
 * that path too.
 */
#include "cart/ListeDosyasi.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <stdexcept>
#include <unzip.h>

namespace hizli {

namespace {

// The message names only the file, not its whole path.
[[noreturn]] void gecersiz(const QString &yol, const QString &neden)
{
    throw std::runtime_error(
        QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(yol).fileName(), neden).toStdString());
}

// The workbook as a zip archive, closed on every path.
class Arsiv
{
public:
    // A constructor that throws runs no destructor, so unzClose is never handed the null handle of
    // a failed open.
    explicit Arsiv(const QString &yol)
        : m_yol(yol)
        , m_zip(unzOpen64(QFile::encodeName(yol).constData()))
    {
        if (!m_zip)
            gecersiz(yol, QStringLiteral("Excel çalışma kitabı (.xlsx) değil"));
    }
    ~Arsiv() { unzClose(m_zip); }
    Arsiv(const Arsiv &) = delete;
    Arsiv &operator=(const Arsiv &) = delete;

    bool varmi(const QString &ad) { return unzLocateFile(m_zip, ad.toUtf8().constData(), 0) == UNZ_OK; }

    // The bytes of member `ad`; empty when the archive has no such member.
    QByteArray oku(const QString &ad)
    {
        if (!varmi(ad))
            return {};
        unz_file_info64 bilgi{};
        // A missing member gives empty bytes, so an absent sharedStrings.xml just means no shared
        // strings. A member that exists but cannot be opened, or is larger than sinir, throws
        // instead, and the size is checked before the buffer is allocated.
        if (unzGetCurrentFileInfo64(m_zip, &bilgi, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
            || bilgi.uncompressed_size > sinir || unzOpenCurrentFile(m_zip) != UNZ_OK)
            gecersiz(m_yol, QStringLiteral("%1 açılamadı").arg(ad));
        QByteArray baytlar(qsizetype(bilgi.uncompressed_size), Qt::Uninitialized);
        const int okunan = unzReadCurrentFile(m_zip, baytlar.data(), unsigned(baytlar.size()));
        // Closed before the length check so that a short read does not leave the member open when
        // gecersiz throws.
        unzCloseCurrentFile(m_zip);
        if (okunan != baytlar.size())
            gecersiz(m_yol, QStringLiteral("%1 bozuk").arg(ad));
        return baytlar;
    }

private:
    static constexpr quint64 sinir = 64ull * 1024 * 1024; // far beyond any order list
    QString m_yol;
    unzFile m_zip;
};

// The text of an element and of every element inside it (a rich text's runs), without phonetic hints.
QString icMetin(QXmlStreamReader &xml)
{
    QString metin;
    // The reader already stands on the start tag, so depth starts at 1 and reaches 0 at the
    // matching end tag. For <si><r><t>Ab</t></r><rPh><t>x</t></rPh></si> the depth runs
    // 1,2,3,2,1,2,3,2,1,0 and only "Ab" is kept.
    int derinlik = 1;
    bool fonetik = false;
    while (derinlik > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++derinlik;
            fonetik = fonetik || xml.name() == u"rPh";
            break;
        case QXmlStreamReader::EndElement:
            --derinlik;
            if (xml.name() == u"rPh")
                fonetik = false;
            break;
        case QXmlStreamReader::Characters:
            if (!fonetik)
                metin += xml.text();
            break;
        default:
            break;
        }
    }
    return metin;
}

// There is one entry per si, in document order, so the index stored in a cell of type "s" finds
// its text here.
QStringList paylasilanMetinler(const QByteArray &xmlMetni)
{
    QStringList metinler;
    QXmlStreamReader xml(xmlMetni);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            metinler.append(icMetin(xml));
    }
    return metinler;
}

// The member of the first sheet, through the workbook's list of sheets and its relations.
QString ilkSayfa(Arsiv &arsiv)
{
    QString kimlik;
    QXmlStreamReader kitap(arsiv.oku(QStringLiteral("xl/workbook.xml")));
    while (!kitap.atEnd() && kimlik.isEmpty()) {
        if (kitap.readNext() == QXmlStreamReader::StartElement && kitap.name() == u"sheet") {
            for (const QXmlStreamAttribute &a : kitap.attributes()) {
                if (a.name() == u"id" && a.prefix() == u"r")
                    kimlik = a.value().toString();
            }
        }
    }
    QXmlStreamReader iliskiler(arsiv.oku(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!iliskiler.atEnd()) {
        if (iliskiler.readNext() == QXmlStreamReader::StartElement && iliskiler.name() == u"Relationship"
            && iliskiler.attributes().value(QLatin1StringView("Id")) == kimlik) {
            QString hedef = iliskiler.attributes().value(QLatin1StringView("Target")).toString();
            // An absolute target drops its leading slash: "/xl/worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml". A relative one is taken from the xl folder:
            // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            return hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// "AB12" → 27: the column of a cell reference, from 0.
int sutunu(QStringView referans)
{
    // Letters are read as base-26 digits with A = 1: "AB12" gives 1, then 1 × 26 + 2 = 28, less
    // one. A reference with no letters gives −1.
    int sutun = 0;
    for (QChar c : referans) {
        if (!c.isLetter())
            break;
        sutun = sutun * 26 + (c.toUpper().unicode() - u'A' + 1);
    }
    return sutun - 1;
}

QString hucreDegeri(QXmlStreamReader &xml, const QString &tur, const QStringList &paylasilan)
{
    QString deger;
    // Consumes the cell up to its end tag. v holds the value or the shared index, is holds an
    // inline string, and anything else, such as a formula, is skipped.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v")
            deger = xml.readElementText();
        else if (xml.name() == u"is")
            deger = icMetin(xml);
        else
            xml.skipCurrentElement();
    }
    if (tur == u"s") {
        const qsizetype sira = deger.toLongLong();
        return sira >= 0 && sira < paylasilan.size() ? paylasilan.at(sira) : QString();
    }
    return deger;
}

QString sayfaMetni(const QByteArray &xmlMetni, const QStringList &paylasilan)
{
    QString metin;
    QXmlStreamReader xml(xmlMetni);
    QStringList satir;
    while (!xml.atEnd()) {
        const auto belirtec = xml.readNext();
        if (belirtec == QXmlStreamReader::StartElement && xml.name() == u"c") {
            const int sutun = sutunu(xml.attributes().value(QLatin1StringView("r")));
            const QString tur = xml.attributes().value(QLatin1StringView("t")).toString();
            const QString deger = hucreDegeri(xml, tur, paylasilan);
            // A cell without a usable reference goes right after the last one in the row.
            const int yer = sutun >= 0 ? sutun : int(satir.size());
            if (yer < 16384) { // the format's own column limit
                // Skipped columns are padded with empty cells: values in A and D give "a\t\t\td".
                while (satir.size() < yer)
                    satir.append(QString());
                // Tabs and line breaks inside a value become spaces so they cannot split a column
                // or a row.
                satir.append(QString(deger).replace(u'\t', u' ').replace(u'\n', u' '));
            }
        } else if (belirtec == QXmlStreamReader::EndElement && xml.name() == u"row") {
            // Row numbers are not read. Rows the sheet omits leave no blank lines, and each row
            // element gives one line.
            metin += satir.join(u'\t') + u'\n';
            satir.clear();
        }
    }
    return metin;
}

} // namespace

QString xlsxMetni(const QString &yol)
{
    // Arsiv rejects files that are not zips, and this check rejects other zips. The sheet's
    // existence is checked because ilkSayfa may return its fallback name.
    Arsiv arsiv(yol);
    if (!arsiv.varmi(QStringLiteral("xl/workbook.xml")))
        gecersiz(yol, QStringLiteral("Excel çalışma kitabı (.xlsx) değil"));
    const QStringList paylasilan = paylasilanMetinler(arsiv.oku(QStringLiteral("xl/sharedStrings.xml")));
    const QString sayfa = ilkSayfa(arsiv);
    if (!arsiv.varmi(sayfa))
        gecersiz(yol, QStringLiteral("ilk sayfası bulunamadı"));
    return sayfaMetni(arsiv.oku(sayfa), paylasilan);
}

} // namespace hizli
