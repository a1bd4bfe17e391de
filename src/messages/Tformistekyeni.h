#pragma once

#include <QDialog>
#include <QUrl>

class QPushButton;
class QWidget;

// A window around the wholesaler's request page. The opener sets the caption, calls Navigate and
// shows the form modally. Built without an embedded browser, the page opens in the system's
// browser when the form is shown, and the form says so.
class Tformistekyeni final : public QDialog
{
    Q_OBJECT

public:
    explicit Tformistekyeni(QWidget *owner = nullptr);

    void Navigate(const QUrl &address);
    QUrl address() const { return m_address; }
    // False when the page opens outside the program.
    static bool embedded();

    QWidget *sitem = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Button1Click();
    void showAddress();

    QUrl m_address;
    bool m_opened = false;
};
