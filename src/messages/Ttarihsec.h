#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

// Asks for one or two dates. For a single date the opener hides Label2 and DateTimePicker2.
// After OK the opener reads DateTimePicker1->date() (and DateTimePicker2->date()).
class Ttarihsec final : public QDialog
{
    Q_OBJECT

public:
    explicit Ttarihsec(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    QDateEdit *DateTimePicker1 = nullptr;
    QLabel *Label2 = nullptr;
    QDateEdit *DateTimePicker2 = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void Button1Click();
};
