/*
 * A validator limits typing to digits, the locale's group marks, a leading minus and two decimals.
 * When editing finishes, the text is parsed, rounded by data::Yuvarla and written back in the
 * grouped format.
 */
#include "widgets/TutarEdit.h"

#include "data/Money.h"

#include <QLocale>
#include <QRegularExpressionValidator>

namespace {

const QString tutarBicimi = QStringLiteral("#,###,##0.00");

// Digits with the locale's group separators, an optional minus and up to two decimals.
QRegularExpression tutarDeseni(const QLocale &locale)
{
    const QString group = QRegularExpression::escape(locale.groupSeparator());
    const QString decimal = QRegularExpression::escape(locale.decimalPoint());
    // With "." grouping and "," decimals, "-1.234,56" matches, and a third decimal digit does not.
    return QRegularExpression(u"-?[0-9" + group + u"]*(" + decimal + u"[0-9]{0,2})?");
}

} // namespace

TutarEdit::TutarEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(tutarDeseni(locale()), this));
    connect(this, &QLineEdit::editingFinished, this, &TutarEdit::bicimle);
}

double TutarEdit::value() const
{
    QString digits = text();
    digits.remove(locale().groupSeparator());
    bool ok = false;
    const double parsed = locale().toDouble(digits, &ok);
    return ok ? data::Yuvarla(parsed) : 0;
}

void TutarEdit::setValue(double value)
{
    const double rounded = data::Yuvarla(value);
    setText(rounded == 0 ? QString() : data::formatNumber(rounded, tutarBicimi, locale()));
}

void TutarEdit::bicimle()
{
    setValue(value());
}
