#pragma once

#include "data/DataSet.h"

#include <QObject>
#include <QTimer>
#include <memory>

class Connection;
class OneriListesi;
class QKeyEvent;
class QLineEdit;
class TSonucBilgisi;

// Suggestions under the search box: from the third character typed, after a short pause, the best
// catalogue matches are fetched in the background and listed under the box. Every request has a
// number; an answer that is not for the latest request is dropped, so a slow answer for an older
// text never replaces a newer one.
class AramaOnerileri final : public QObject
{
    Q_OBJECT

public:
    static constexpr int enAzHarf = 3;
    static constexpr int oneriSayisi = 10;

    AramaOnerileri(QLineEdit *araedit, Connection &bagc, TSonucBilgisi &sbilgi, QObject *parent = nullptr);
    ~AramaOnerileri() override;

    // A key pressed in the box. True when the suggestions took it: the arrows move the choice,
    // Escape closes the list, Enter on a chosen suggestion picks it. Enter without a choice
    // closes the list and is left to the box.
    bool tusBasildi(QKeyEvent *event);
    // Closes the list; answers still on the way are dropped.
    void kapat();
    bool acik() const;
    // The pause after the last key before asking the server.
    void setGecikme(int ms) { m_gecikme.setInterval(ms); }

    OneriListesi *liste() const { return m_liste; }
    // The suggestions listed; after `secildi` its cursor stands on the picked one.
    data::DataSet &veri() { return m_oneriler; }

signals:
    void secildi(int stokno);
    // An answer has been listed (or has closed the list for finding nothing).
    void listelendi();

private:
    void metinDegisti(const QString &metin);
    void iste();
    void sec(int satir);
    void listele();

    QLineEdit *m_araedit;
    Connection &m_bagc;
    TSonucBilgisi &m_sbilgi;
    OneriListesi *m_liste;
    QTimer m_gecikme;
    quint64 m_sira = 0; // the number of the latest request
    data::DataSet m_oneriler;
};
