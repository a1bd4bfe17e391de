#pragma once

#include <QLabel>

// A label for a figure (a total, a balance): when squeezed narrower than its figure it shows "###"
// instead of the figure's cut-off end.
class NumberLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NumberLabel(QWidget *parent = nullptr);

    // What the label shows at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
