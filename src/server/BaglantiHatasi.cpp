/*
 * Sorts socket failures into the connection error kinds and gives each kind the Turkish text the
 * user reads. baglantiHatasiGoster shows that text with the exception's technical text as detail.
 */
#include "server/BaglantiHatasi.h"

#include "server/MessagePresenter.h"

BaglantiHatasi::BaglantiHatasi(Tur tur, const QString &teknikMetin)
    : std::runtime_error(teknikMetin.toStdString())
    , m_tur(tur)
{
}

// RemoteHostClosedError and NetworkError both count as Kesildi. Every socket error not listed,
// proxy errors for example, becomes Diger. No socket error maps to OkunamayanCevap.
BaglantiHatasi::Tur BaglantiHatasi::turu(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return Tur::Reddedildi;
    case QAbstractSocket::HostNotFoundError: return Tur::SunucuBulunamadi;
    case QAbstractSocket::SocketTimeoutError: return Tur::ZamanAsimi;
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::NetworkError: return Tur::Kesildi;
    case QAbstractSocket::SslHandshakeFailedError: return Tur::Dogrulanamadi;
    default: return Tur::Diger;
    }
}

QString baglantiHatasiMetni(BaglantiHatasi::Tur tur)
{
    switch (tur) {
    case BaglantiHatasi::Tur::Reddedildi:
        return QStringLiteral("Sunucu bağlantıyı kabul etmedi; sunucu şu an çalışmıyor olabilir.");
    case BaglantiHatasi::Tur::SunucuBulunamadi:
        return QStringLiteral("Sunucu bulunamadı; internet bağlantınızı kontrol edin.");
    case BaglantiHatasi::Tur::ZamanAsimi:
        return QStringLiteral("Sunucu zamanında cevap vermedi; lütfen tekrar deneyin.");
    case BaglantiHatasi::Tur::Kesildi:
        return QStringLiteral("Sunucuyla bağlantı kesildi; lütfen tekrar deneyin.");
    case BaglantiHatasi::Tur::OkunamayanCevap:
        return QStringLiteral("Sunucudan okunamayan bir cevap geldi; lütfen tekrar deneyin.");
    case BaglantiHatasi::Tur::Dogrulanamadi:
        return QStringLiteral("Sunucunun kimliği doğrulanamadı; güvenli olmayan bağlantı kurulmadı. "
                              "Lütfen sistem yöneticinize başvurun.");
    case BaglantiHatasi::Tur::Diger:
        break;
    }
    // Diger, and any value outside the listed kinds, falls through to the general text.
    return QStringLiteral("Sunucuya bağlanılamadı; lütfen tekrar deneyin.");
}

void baglantiHatasiGoster(const BaglantiHatasi &hata)
{
    // The plain kind is titled with the program's name.
    Message message{baglantiHatasiMetni(hata.tur()), MessageKind::Plain};
    // The detail carries what(), the socket's own text given to the constructor.
    message.detail = QString::fromStdString(hata.what());
    MesajGoster(message);
}
