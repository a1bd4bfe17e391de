#include "TextFold.h"

namespace appserver {

QString foldText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'ç': case u'Ç': out += u'C'; break;
        case u'ğ': case u'Ğ': out += u'G'; break;
        case u'ı': case u'i': case u'İ': case u'î': case u'Î': out += u'I'; break;
        case u'ö': case u'Ö': out += u'O'; break;
        case u'ş': case u'Ş': out += u'S'; break;
        case u'ü': case u'Ü': case u'û': case u'Û': out += u'U'; break;
        case u'â': case u'Â': out += u'A'; break;
        default: out += c.toUpper();
        }
    }
    return out;
}

QString compactCode(QStringView folded)
{
    QString out;
    out.reserve(folded.size());
    for (const QChar c : folded) {
        if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

QString codeKey(QStringView code)
{
    return compactCode(foldText(code));
}

QStringList searchWords(QStringView text)
{
    return foldText(text).simplified().split(QChar(u' '), Qt::SkipEmptyParts);
}

QString likeEscaped(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return text;
}

} // namespace appserver
