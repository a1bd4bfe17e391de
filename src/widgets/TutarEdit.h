#pragma once

#include <QLineEdit>

// An amount editor: shows "#,###,##0.00", stays empty for zero, and keeps at most two decimals,
// so a value put in comes back rounded to two decimals, halves away from zero.
class TutarEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TutarEdit(QWidget *parent = nullptr);

    // 0 for an empty text; a text that is no number also counts as 0.
    double value() const;
    void setValue(double value);

private:
    void bicimle();
};
