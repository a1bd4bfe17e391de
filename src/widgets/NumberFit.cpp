#include "widgets/NumberFit.h"

#include "data/CellValue.h"

#include <QFontMetrics>
#include <QRect>

bool looksLikeNumber(const QString &text)
{
    // Digits with the grouping and decimal marks, a sign, and a per cent sign after; blanks allowed
    // between groups. A code such as "AB-12" is not a figure and keeps its usual elision.
    bool digit = false;
    const QString trimmed = text.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c.isDigit())
            digit = true;
        else if (c == u'-' || c == u'+') {
            if (i != 0)
                return false;
        } else if (c == u'%') {
            if (i != trimmed.size() - 1)
                return false;
        } else if (c != u'.' && c != u',' && c != u' ' && c != QChar(0x00A0))
            return false;
    }
    return digit;
}

QString fitFigure(const QString &figure, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(figure) <= width)
        return figure;
    const int hash = qMax(1, metrics.horizontalAdvance(u'#'));
    return QString(qMax(1, width / hash), u'#');
}

QRect partInView(const QRect &area, int left, int right)
{
    QRect part = area;
    part.setLeft(qMax(area.left(), left));
    part.setRight(qMin(area.right(), right));
    return part;
}

QString fitNumber(const QString &text, const QFontMetrics &metrics, int width)
{
    return looksLikeNumber(text) ? fitFigure(text, metrics, width) : text;
}

bool isFigure(const QVariant &value)
{
    return data::isNumber(value);
}
