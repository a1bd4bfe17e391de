#pragma once

#include <QValidator>

// Turns whatever is typed or pasted into upper case; every text is acceptable.
class UpperCaseValidator final : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
