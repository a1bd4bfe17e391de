/*
 * Reads JSON text in place with a moving pointer, one value at a time, so a caller can walk a
 * packet without building a QJsonDocument. Callers drive it by asking for the next item in the
 * order they expect: string, number, boolean or null, or skipValue for anything they ignore. Each
 * read skips leading whitespace and throws std::runtime_error with a byte position on malformed
 * input. A string without escapes comes back as a view into the input. An escaped string is
 * rebuilt in a member buffer that the next escaped string overwrites, so a returned view must be
 * used before any further read that can parse a string.
 */
#include "data/JsonScanner.h"

#include <QString>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace data {

namespace {

// Bounds the recursion in skipValue: a value nested inside more than this many arrays or objects
// throws.
constexpr int MaxDepth = 256;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(const unsigned char *p, const unsigned char *end)
{
    while (p != end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int extra;
        char32_t cp;
        // 0xC0 and 0xC1 are left out because they only start overlong two-byte forms; 0xF4 is the
        // highest lead byte that can reach U+10FFFF.
        if (*p >= 0xC2 && *p <= 0xDF) {
            extra = 1;
            cp = *p & 0x1F;
        } else if (*p >= 0xE0 && *p <= 0xEF) {
            extra = 2;
            cp = *p & 0x0F;
        } else if (*p >= 0xF0 && *p <= 0xF4) {
            extra = 3;
            cp = *p & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // For "é" (C3 A9) the lead byte gives 3 and the continuation byte adds 0x29, giving
            // 0xE9.
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Three-byte forms below U+0800 are overlong, and D800–DFFF are surrogates; four-byte
        // forms must lie between U+10000 and U+10FFFF.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        p += extra + 1;
    }
    return true;
}

bool isUtf8(QByteArrayView text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    // Most text is ASCII; look at eight bytes at a time until something else shows up.
    while (end - p >= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        // Any byte with its high bit set makes this test non-zero; the byte-by-byte check then
        // runs from the start of that eight-byte block to the end.
        if (word & 0x8080808080808080ULL)
            return isUtf8(p, end);
        p += 8;
    }
    return isUtf8(p, end);
}

} // namespace

JsonScanner::JsonScanner(QByteArrayView json)
    : m_begin(json.data())
    , m_p(json.data())
    , m_end(json.data() + json.size())
{
}

void JsonScanner::fail(const char *what) const
{
    throw std::runtime_error(QStringLiteral("Bad JSON at byte %1: %2").arg(position()).arg(QLatin1String(what)).toStdString());
}

void JsonScanner::skipWhitespace()
{
    while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
        ++m_p;
}

char JsonScanner::peek()
{
    skipWhitespace();
    return m_p == m_end ? '\0' : *m_p;
}

bool JsonScanner::consume(char c)
{
    // At the end of input peek returns '\0'; the end check keeps consume('\0') from matching
    // there.
    if (peek() != c || m_p == m_end)
        return false;
    ++m_p;
    return true;
}

void JsonScanner::expect(char c)
{
    if (!consume(c)) {
        // The message is assembled in a local array so the expected character can be placed inside
        // it.
        const char what[] = {'e', 'x', 'p', 'e', 'c', 't', 'e', 'd', ' ', '\'', c, '\'', '\0'};
        fail(what);
    }
}

bool JsonScanner::atEnd()
{
    skipWhitespace();
    return m_p == m_end;
}

QByteArrayView JsonScanner::string()
{
    expect('"');
    const char *start = m_p;
    // Fast path: scans to the closing quote, and a string without backslashes is returned as a
    // view into the input with no copying.
    while (m_p != m_end) {
        const char c = *m_p;
        if (c == '"') {
            const QByteArrayView text(start, m_p - start);
            ++m_p;
            if (!isUtf8(text))
                fail("text that is not UTF-8");
            return text;
        }
        if (c == '\\')
            break;
        if (static_cast<unsigned char>(c) < 0x20)
            fail("a control character in a string");
        ++m_p;
    }
    // On the first backslash, the part read so far is copied to the buffer, and unescape carries
    // on from the backslash to the closing quote.
    m_unescaped.assign(start, size_t(m_p - start));
    unescape();
    if (!isUtf8(QByteArrayView(m_unescaped.data(), qsizetype(m_unescaped.size()))))
        fail("text that is not UTF-8");
    return QByteArrayView(m_unescaped.data(), qsizetype(m_unescaped.size()));
}

void JsonScanner::unescape()
{
    while (m_p != m_end) {
        const char c = *m_p++;
        if (c == '"')
            return;
        if (static_cast<unsigned char>(c) < 0x20)
            fail("a control character in a string");
        if (c != '\\') {
            m_unescaped.push_back(c);
            continue;
        }
        // A backslash as the last byte leaves the loop and ends as an unterminated string.
        if (m_p == m_end)
            break;
        switch (const char e = *m_p++) {
        case '"': case '\\': case '/': m_unescaped.push_back(e); break;
        case 'b': m_unescaped.push_back('\b'); break;
        case 'f': m_unescaped.push_back('\f'); break;
        case 'n': m_unescaped.push_back('\n'); break;
        case 'r': m_unescaped.push_back('\r'); break;
        case 't': m_unescaped.push_back('\t'); break;
        case 'u': {
            auto hex4 = [this]() {
                if (m_end - m_p < 4)
                    fail("a short \\u escape");
                int value = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexValue(*m_p++);
                    if (digit < 0)
                        fail("a bad \\u escape");
                    value = value * 16 + digit;
                }
                return char32_t(value);
            };
            char32_t cp = hex4();
            if (cp >= 0xD800 && cp <= 0xDBFF && m_end - m_p >= 6 && m_p[0] == '\\' && m_p[1] == 'u') {
                // If the second escape is not a low surrogate, the pointer goes back to it; the
                // loop then reads it again as an escape of its own, and the high surrogate becomes
                // '?'.
                const char *back = m_p;
                m_p += 2;
                const char32_t low = hex4();
                if (low >= 0xDC00 && low <= 0xDFFF)
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                else
                    m_p = back;
            }
            // A lone surrogate has no UTF-8 form; QString::toUtf8 writes '?' for it, and so do we.
            appendCodePoint(cp >= 0xD800 && cp <= 0xDFFF ? char32_t('?') : cp);
            break;
        }
        default:
            fail("an unknown escape");
        }
    }
    fail("an unterminated string");
}

void JsonScanner::appendCodePoint(char32_t cp)
{
    // Encodes one code point as UTF-8 in one to four bytes; unescape never passes a surrogate
    // here, since it maps those to '?'.
    if (cp < 0x80) {
        m_unescaped.push_back(char(cp));
    } else if (cp < 0x800) {
        m_unescaped.push_back(char(0xC0 | (cp >> 6)));
        m_unescaped.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        m_unescaped.push_back(char(0xE0 | (cp >> 12)));
        m_unescaped.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        m_unescaped.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        m_unescaped.push_back(char(0xF0 | (cp >> 18)));
        m_unescaped.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        m_unescaped.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        m_unescaped.push_back(char(0x80 | (cp & 0x3F)));
    }
}

JsonScanner::Number JsonScanner::number()
{
    skipWhitespace();
    const char *start = m_p;
    const bool negative = m_p != m_end && *m_p == '-';
    if (negative)
        ++m_p;
    if (m_p == m_end || !isDigit(*m_p))
        fail("a bad number");
    qint64 integer = 0;
    int digits = 0;
    // A leading zero is read on its own and leaves digits at zero, so "0" and "-0" take the
    // integer path with the value 0.
    if (*m_p == '0') {
        ++m_p;
    } else {
        // Eighteen digits always fit in 64 bits; longer numbers are read as doubles.
        for (; m_p != m_end && isDigit(*m_p); ++m_p, ++digits) {
            // Digits past eighteen are counted but not added, and that count then sends the number
            // to the double path.
            if (digits < 18)
                integer = integer * 10 + (*m_p - '0');
        }
    }
    // For example, "123" stays an integer, while "1.5", "1e3" and a nineteen-digit number are all
    // parsed by from_chars as doubles.
    bool isInteger = digits <= 18;
    if (m_p != m_end && *m_p == '.') {
        isInteger = false;
        if (++m_p == m_end || !isDigit(*m_p))
            fail("a bad number");
        while (m_p != m_end && isDigit(*m_p))
            ++m_p;
    }
    if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
        isInteger = false;
        if (++m_p != m_end && (*m_p == '+' || *m_p == '-'))
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            fail("a bad number");
        while (m_p != m_end && isDigit(*m_p))
            ++m_p;
    }
    if (isInteger) {
        const qint64 value = negative ? -integer : integer;
        return Number{true, value, double(value)};
    }
    double real = 0;
    const auto result = std::from_chars(start, m_p, real);
    // from_chars reports a value such as 1e400 as out of range, and that throws here.
    if (result.ec != std::errc() || result.ptr != m_p)
        fail("a number out of range");
    return Number{false, 0, real};
}

void JsonScanner::literal(const char *word)
{
    skipWhitespace();
    const size_t length = std::strlen(word);
    // Only the exact bytes match; a word such as "tru" or "nul" throws.
    if (size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
        fail("an unknown word");
    m_p += length;
}

bool JsonScanner::boolean()
{
    // Anything that does not start with 't' is checked as "false", so other text fails there with
    // "an unknown word".
    if (peek() == 't') {
        literal("true");
        return true;
    }
    literal("false");
    return false;
}

void JsonScanner::null()
{
    literal("null");
}

void JsonScanner::skipValue()
{
    skipValue(0);
}

void JsonScanner::skipValue(int depth)
{
    if (depth > MaxDepth)
        fail("values nested too deeply");
    switch (peek()) {
    case '{':
        ++m_p;
        if (consume('}'))
            return;
        // Keys are read as strings, so they go through the same escape and UTF-8 checks as values.
        do {
            string();
            expect(':');
            skipValue(depth + 1);
        } while (consume(','));
        expect('}');
        return;
    case '[':
        ++m_p;
        if (consume(']'))
            return;
        do {
            skipValue(depth + 1);
        } while (consume(','));
        expect(']');
        return;
    case '"':
        string();
        return;
    case 't':
    case 'f':
        boolean();
        return;
    case 'n':
        null();
        return;
    default:
        // Anything else is handed to number, which reports both the end of input and any unknown
        // character as "a bad number".
        number();
    }
}

} // namespace data
