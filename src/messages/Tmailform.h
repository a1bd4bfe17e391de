#pragma once

#include "model/TSonucBilgisi.h"

#include <QDialog>
#include <memory>

class Connection;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Mail Gönder": a subject and a body for the representative. The server adds the customer card
// of this workstation. Sending runs in the background; the dialog stays open for another mail
// and cannot be closed while a send runs.
class Tmailform final : public QDialog
{
    Q_OBJECT

public:
    // Keeps its own copies of the connection and the session record.
    Tmailform(QWidget *owner, const TSonucBilgisi &bilgi, const Connection &bagc);
    ~Tmailform() override;

    bool MailKontrol();
    void Button2Click(); // "Gönder"
    void Button1Click(); // "Kapat"
    bool gonderiliyor() const;

    QLineEdit *baslik = nullptr;    // the subject ("Konu:")
    QPlainTextEdit *konu = nullptr; // the body ("Mail:")
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Runs on a worker with the texts read when "Gönder" was pressed; true when it failed.
    bool MailGonder(const QString &konuBasligi, const QString &govde);

    std::unique_ptr<Connection> con;
    TSonucBilgisi Bilgim;
};
