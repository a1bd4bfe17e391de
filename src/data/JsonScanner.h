#pragma once

#include <QByteArrayView>
#include <string>

namespace data {

// A strict reader of JSON text, token by token, for decoders that fill their own structures
// instead of building a document. Every error throws std::runtime_error naming the byte offset.
class JsonScanner
{
public:
    struct Number {
        bool isInteger; // written without fraction or exponent, and within 64 bits
        qint64 integer;
        double real;
    };

    explicit JsonScanner(QByteArrayView json);

    // The next significant character, or 0 at the end of the text.
    char peek();
    bool consume(char c);
    void expect(char c);
    bool atEnd();
    qsizetype position() const { return m_p - m_begin; }
    void seek(qsizetype position) { m_p = m_begin + position; }

    // The string at the cursor, unescaped and checked to be UTF-8; valid until the next call.
    QByteArrayView string();
    Number number();
    bool boolean();
    void null();
    void skipValue();

    [[noreturn]] void fail(const char *what) const;

private:
    void skipWhitespace();
    void literal(const char *word);
    void unescape();
    void appendCodePoint(char32_t codePoint);
    void skipValue(int depth);

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    std::string m_unescaped;
};

} // namespace data
