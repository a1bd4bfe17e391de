#pragma once

#include <QAbstractSocket>
#include <QString>
#include <stdexcept>

// A failure of the connection to the server. what() keeps the socket's own (English) text for
// logs and callers; the user reads the kind in the program's own words.
class BaglantiHatasi : public std::runtime_error
{
public:
    // Dogrulanamadi: TLS was asked for and the server could not prove who it is (or spoke no TLS).
    enum class Tur { Reddedildi, SunucuBulunamadi, ZamanAsimi, Kesildi, OkunamayanCevap, Dogrulanamadi, Diger };

    BaglantiHatasi(Tur tur, const QString &teknikMetin);
    Tur tur() const { return m_tur; }

    static Tur turu(QAbstractSocket::SocketError error);

private:
    Tur m_tur;
};

// What the user reads for each kind of failure.
QString baglantiHatasiMetni(BaglantiHatasi::Tur tur);

// Shows the failure in Turkish with the technical text as detail, titled with the program's
// name. May be called from any thread.
void baglantiHatasiGoster(const BaglantiHatasi &hata);
