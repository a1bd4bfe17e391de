/*
 * Keeps an initialisation file as a list of text lines, plus its line ending and whether it was
 * UTF-16, so encode() can write everything back in the same shape. decode picks the encoding from
 * a byte-order mark or by trying UTF-8, falling back to a legacy code page. The private find walks
 * the lines once for value, setValue and remove. It reports the key's line and the position just
 * after the section's last entry.
 */
#include "platform/IniFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Windows-1254 from 0x80 to 0x9F; above that it is Latin-1 but for its six Turkish letters.
// Unassigned bytes become U+FFFD.
constexpr std::array<char16_t, 32> kCp1254High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0xFFFD, 0x0178};

// Bytes below 0x80, and from 0xA0 up apart from the six letters, map to the code point of the same
// value, e.g. 0x41 to 'A'.
char16_t fromCp1254(unsigned char byte)
{
    switch (byte) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return byte >= 0x80 && byte < 0xA0 ? kCp1254High[byte - 0x80] : char16_t(byte);
    }
}

QString decodeLegacy(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // On Windows the system's own ANSI code page decodes, whichever it is.
    return QStringDecoder(QStringDecoder::System).decode(bytes);
#else
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(fromCp1254(static_cast<unsigned char>(byte))));
    return text;
#endif
}

QString decodeText(const QByteArray &bytes, bool *utf16)
{
    *utf16 = false;
    // FF FE marks little-endian and FE FF big-endian; the two mark bytes are not part of the text.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        *utf16 = true;
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // A UTF-8 mark is dropped. If any sequence is invalid UTF-8, the whole original input, mark
    // included, is decoded again in the legacy code page.
    const QString text = utf8.decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    return utf8.hasError() ? decodeLegacy(bytes) : text;
}

QByteArray encodePlatform(const QString &text)
{
#ifdef Q_OS_WIN
    QStringEncoder encoder(QStringEncoder::System);
    const QByteArray bytes = QByteArray(encoder.encode(text));
    // A name or password the code page cannot hold is written in UTF-8 rather than lost.
    if (!encoder.hasError() && QStringDecoder(QStringDecoder::System).decode(bytes) == text)
        return bytes;
#endif
    // Off Windows, and on Windows when the code page would lose a character, the text is UTF-8
    // without a byte-order mark.
    return text.toUtf8();
}

bool isSectionLine(const QString &trimmed)
{
    // A line is a section header when it starts with '[' and has a ']' anywhere; text after the
    // ']' is ignored.
    return trimmed.startsWith(u'[') && trimmed.contains(u']');
}

QString sectionName(const QString &trimmed)
{
    return trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value that would lose its blanks or quotes on reading is written inside quotes.
QString quotedIfNeeded(const QString &value)
{
    // A value that starts with a quote gets an outer pair too, so "\"x\"" is written as ""x"" and
    // value() reads back "x" with its quotes.
    if (value.isEmpty() || (value.trimmed() == value && !value.startsWith(u'"')))
        return value;
    return u'"' + value + u'"';
}

} // namespace

IniFile IniFile::decode(const QByteArray &bytes)
{
    IniFile file;
    QString text = decodeText(bytes, &file.m_utf16);
    // A single CRLF anywhere makes the whole file be written back with CRLF. Every CR is then
    // removed before splitting.
    if (text.contains(u"\r\n"_s))
        file.m_lineEnd = u"\r\n"_s;
    text.remove(u'\r');
    file.m_lines = text.split(u'\n');
    // A final line break leaves one empty piece. Dropping it keeps encode(), which ends every
    // line, from adding a blank line on each round trip.
    if (!file.m_lines.isEmpty() && file.m_lines.last().isEmpty())
        file.m_lines.removeLast();
    return file;
}

QByteArray IniFile::encode() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + m_lineEnd;
    if (m_utf16)
        return QByteArray("\xFF\xFE", 2) + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
    return encodePlatform(text);
}

qsizetype IniFile::find(const QString &section, const QString &key, qsizetype *end) const
{
    bool inSection = false;
    qsizetype found = -1;
    if (end)
        *end = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines[i].trimmed();
        if (isSectionLine(trimmed)) {
            // The first header after the wanted section ends the search, so a later header with
            // the same name is never read.
            if (inSection)
                break;
            inSection = sameName(sectionName(trimmed), section);
            // A section with no entries yet takes new keys right below its header.
            if (inSection && end)
                *end = i + 1;
            continue;
        }
        // Blank lines and ';' comments neither match nor move end, so a new key goes after the
        // section's last entry rather than after trailing blanks.
        if (!inSection || trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (end)
            *end = i + 1;
        const qsizetype equals = trimmed.indexOf(u'=');
        // Only the first matching key counts. Example: for lines "[A]", "x=1", "" and key y, found
        // stays -1 and end is 2.
        if (found < 0 && equals > 0 && sameName(trimmed.left(equals).trimmed(), key))
            found = i;
    }
    return found;
}

QString IniFile::value(const QString &section, const QString &key, bool *found) const
{
    const qsizetype line = find(section, key);
    if (found)
        *found = line >= 0;
    if (line < 0)
        return {};
    // Everything after the first '=' is the value, so "a=b=c" gives "b=c".
    QString value = m_lines[line].section(u'=', 1).trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    QString single = value;
    // Line breaks become spaces so the value cannot spill onto lines of its own.
    single.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString line = key + u'=' + quotedIfNeeded(single);
    qsizetype end = -1;
    const qsizetype at = find(section, key, &end);
    if (at >= 0) {
        m_lines[at] = line;
    } else if (end >= 0) {
        m_lines.insert(end, line);
    } else {
        // A blank line separates the new section from earlier content unless the file already ends
        // with one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(line);
    }
}

void IniFile::remove(const QString &section, const QString &key)
{
    const qsizetype at = find(section, key);
    // Only the first matching line goes; a duplicate key later in the section stays.
    if (at >= 0)
        m_lines.removeAt(at);
}

} // namespace platform
