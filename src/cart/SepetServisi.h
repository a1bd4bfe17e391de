#pragma once

#include "cart/SatirHesabi.h"
#include "cart/SepeteAktar.h"
#include "cart/SepetToplam.h"
#include "data/DataSet.h"

#include <QObject>
#include <functional>
#include <optional>

class Connection;
class TSonucBilgisi;

// The customer's cart as the server keeps it, for every screen that shows it or adds to it:
// its lines (`sepet`), their selection, the changes and the order send. No widgets: the
// questions and confirmations stay with the screens, and a failed call is shown as an error
// where it happens. GUI thread only, except the static load.
class SepetServisi final : public QObject
{
    Q_OBJECT

public:
    SepetServisi(Connection &bagc, TSonucBilgisi &sbilgi, QObject *parent = nullptr);
    ~SepetServisi() override;

    Connection &connection() const { return m_bagc; }
    TSonucBilgisi &sessionRecord() const { return m_sbilgi; }
    data::DataSet &veri() { return sepet; }
    const data::DataSet &veri() const { return sepet; }

    // Loads the cart of the session's customer; false when the server could not be reached or
    // the call failed (the user has been told).
    bool SepetGetir();
    // The same into `into` over a private copy of `bagc`, for a load on a worker; `into` stays
    // as it was when the call fails.
    static bool SepetGetir(const Connection &bagc, int carino, data::DataSet &into);
    // Takes over the lines a background load read into a dataset of its own.
    void teslimAl(data::DataSet &yuklenen);

    SepetToplamlari toplamlar() const { return sepetToplamlari(sepet); }
    // The SIRANO of the line holding the item, the cart loaded first when it is not.
    std::optional<int> satirBul(int stokno);

    // Adds the current row of `kaynak` (a stock list row) as a line; true when the server took it,
    // and then the cart has been reloaded.
    bool SepetEkle(const data::DataSet &kaynak, const orders::Oranlar &oranlar, double fiyat, double miktar);
    // New quantity and unit price of a line; true when the server took them, and then the cart
    // has been reloaded.
    bool SatirGuncelle(int sirano, double miktar, double fiyat);
    // Every line selected (1) or none (0), here and on the server.
    void Secim(int secim);
    void SecimGuncelle(int sirano, int secim);
    // Flips the selection of one line.
    void secimDegistir(int sirano);
    // Deletes a line or every line on the server; false when that did not happen. The caller reloads.
    bool SatirSil(int sirano);
    bool HepsiniSil();
    // Adds the waiting lines of an order list (see hizli::sepeteAktar) and reads the cart again, on
    // a worker over a copy of the connection; then, back on this thread, takes the lines over and
    // calls `bitti` with the list's states. A failure before every line was done is shown to the
    // user; the rest stay waiting. `bitti` is not called once `context` is gone; the cart is taken
    // over all the same.
    void ListeEkle(QList<hizli::Aktarilacak> satirlar,
                   std::function<void(const QList<hizli::Aktarilacak> &)> bitti, QObject *context);
    // Sends the selected lines as an order; false when it was not sent.
    bool SiparisGonder(int KN, int kt, int td, const QString &aciklama);

signals:
    // The lines were loaded again or their selection changed.
    void degisti();

private:
    Connection &m_bagc;
    TSonucBilgisi &m_sbilgi;
    data::DataSet sepet;
};
