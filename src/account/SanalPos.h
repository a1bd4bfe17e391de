#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class Connection;
class TSonucBilgisi;

// The "Sanal Pos" tab: the web host's card payment page for the customer, built afresh each time
// the tab is shown. Built with Qt WebEngine the page shows inside the tab; otherwise it opens in
// the system's browser.
class SanalPos final : public QWidget
{
    Q_OBJECT

public:
    // `stokListesineDon` brings the stock list to the front when the page cannot be opened.
    SanalPos(Connection &bagc, const TSonucBilgisi &sbilgi, std::function<void()> stokListesineDon,
             QWidget *parent = nullptr);

    void ssShow();
    // The customer's balance as the server writes it, or empty when it could not be had.
    QString CariDurumAl();

    // The address of the last showing; empty when none was opened.
    QUrl adres() const { return m_adres; }
    static bool gomulu();
    // The embedded browser (a QWebEngineView, made with the first page), or a note when the page
    // opens outside.
    QWidget *sitem = nullptr;

signals:
    // The embedded page has finished loading (never emitted without an embedded browser).
    void sayfaYuklendi(bool ok);

private:
    void sayfayiAc(const QUrl &adres);

    Connection &m_bagc;
    const TSonucBilgisi &m_sbilgi;
    std::function<void()> m_stokListesineDon;
    QUrl m_adres;
};
