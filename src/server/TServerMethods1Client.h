#pragma once

#include "data/PacketJson.h"
#include "model/TSonucBilgisi.h"
#include "wire/JsonText.h"
#include "wire/Types.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

class Answer;
class Connection;
class QIODevice;
class TAcilisEkran;
class TAcilisEkranlariki;
class TMobilCariBilgisi;
class TSiparisDipAyrinti;
class TTusSonuclari;

// A fresh copy of the session record, the form in which every call takes it.
std::unique_ptr<TSonucBilgisi> freshCopy(const TSonucBilgisi &source);

// The proxy of the server methods: one object per call, on an open connection. It takes ownership
// of the record arguments and frees them once sent, in their object form as the record writer wrote
// it. Results: scalars and data packets by value; readers, streams (QIODevice *) and records
// (pointer, nullptr for null) belong to the proxy and stay valid until it is destroyed. Data packets
// and readers stay JSON text (data::PacketJson): a DataSet loads them from it without a document of
// their rows, and they turn into a QJsonObject where one is wanted. A stream's size arrives in its
// out parameter: read it in a statement after the call, never as another argument of the same
// expression.
class TServerMethods1Client
{
public:
    using Session = std::unique_ptr<TSonucBilgisi>;
    using Packet = data::PacketJson;
    using Reader = const data::PacketJson &;

    explicit TServerMethods1Client(Connection &connection);
    ~TServerMethods1Client();
    TServerMethods1Client(const TServerMethods1Client &) = delete;
    TServerMethods1Client &operator=(const TServerMethods1Client &) = delete;

    // Session, catalogue, cart and order sending.
    TSonucBilgisi *BuyukGetir(const QString &idsi);
    Packet StokAraGetirVendrik(const QString &kod, Session bilgi);
    QIODevice *ResimVer5(int stokno, qint64 &boy);
    Packet SepetVer2(int carino);
    int SepetEkle2(Session bilgim, int carino, int stokno, const QString &barkod, const QString &stokadi,
                   double miktar, double kdv, double fiyat, double ind1, int verenid, int k, double ind2,
                   double ind3, double ind4);
    int SepetGuncelle2(Session bilgim, int carino, int stokno, const QString &barkod, const QString &stokadi,
                       double miktar, double kdv, double fiyat, double ind1, int verenid, int _sepetsirano,
                       double ind2, double ind3, double ind4);
    int SepetSatirSil(Session bilgi, int satirno, const QString &aciklamam);
    int SepetHepsiniSil(Session bilgi);
    void SepetSecimGuncelle(int sirano, int secim);
    Reader TeslimVer();
    Reader KargoVer();
    Reader KargolarVer(int gn);
    bool SiparisKaydet(Session BB, int _carino, int _teslim, int _kargo, const QString &_aciklama, int _verenid,
                       int _kargoyeni);
    QString CariVadeGunGecmismiBul(int carino);
    Packet StokHareketVer(int carino, int stokno);

    // Orders and account.
    Reader OncekiSiparisler(int carino);
    Reader SiparisAyrintisi2(int carino, int idnosu);
    TSiparisDipAyrinti *SiparisAytintisiDip(int carino, int siranosu);
    Reader BakiyelerVer2(int carino);
    int BakiyeDuzenle(Session k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye,
                      const QString &barkod);
    int BakiyeDegistir(Session k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye,
                       const QString &barkod);
    int BakiyeFiyatDegistir(Session k, int stokno, int sepetsirano, int siparissirano, double Adet,
                            double Bakiye, const QString &barkod, double fiyat, double ind);
    Reader TumSiparislerVer(int carino, int stokno);
    Reader CariEkstreVer(int carino);
    Reader FaturaGetir(int carino, int idnosu);
    Reader FaturaAltGetir(int idnosu);
    Reader Tahsilat(int idnosu);
    int SanalposSiranoVer(int idnosu);
    QIODevice *SAnalPosPdfVer(int sirano, qint64 &boy);
    QString CariDurumVer(int carino);

    // Content of the main window and opening advertisements.
    Packet YenilerVer2(int carino);
    Packet KampanyaliVer2(int cario, int satici);
    TAcilisEkranlariki *AcilisEkranlarVer2();
    int AcilisReklamAdet();
    TAcilisEkran *AcilisREklamVer(int sira);
    QString KayanYaziGetir();
    QIODevice *BannerResimVer(qint64 &size);
    QIODevice *BannerResimVer2(qint64 &size);
    QIODevice *BannerResimVer3(qint64 &size);
    Reader BalonGetir(Session bil);

    // Customers of a representative.
    Reader CariAra(Session bil, const QString &aranan);
    Reader CariSepetVer(Session bil, int n);
    int SepetSayisi(Session bil);
    TTusSonuclari *TusSonuclariVer(Session bil);

    // Messaging and reports.
    TMobilCariBilgisi *MobilCariBilgisiGetir(int sirano, const QString &_idsi);
    int MailGonserCari(const QString &idsi, const QString &baslik, const QString &firmaadi, const QString &adres1,
                       const QString &adres2, const QString &ilce, const QString &sehir, const QString &telefon,
                       const QString &fax, const QString &vd, const QString &vn, const QString &yetkili,
                       const QString &kullaniciadi, const QString &sifre, const QString &mail,
                       const QString &kargoambar);
    int MailGonserCariNormal(const QString &idsi, const QString &baslik, const QString &firmaadi,
                             const QString &adres1, const QString &adres2, const QString &ilce,
                             const QString &sehir, const QString &telefon, const QString &fax, const QString &vd,
                             const QString &vn, const QString &yetkili, const QString &kullaniciadi,
                             const QString &sifre, const QString &mail, const QString &kargoambar,
                             const QString &konu);
    QIODevice *RaporGetir(int raporno, int bolum, int idno, int carino, const QString &saticiadi, double tarih1,
                          double tarih2, qint64 &size);
    Reader RaporAlinanSiparisler(Session bilgi, double tarih1, double tarih2);
    Reader RaporEnCokSatilanStoklar(Session bilgi, double tarih1, double tarih2);

private:
    using Params = wire::JsonTexts;

    Answer invoke(const QString &name, const Params &params, wire::Type result, QJsonArray *out = nullptr);
    const QString &command(const QString &name);

    int integerCall(const QString &name, const Params &params);
    QString stringCall(const QString &name, const Params &params);
    Packet packetCall(const QString &name, const Params &params);
    Reader readerCall(const QString &name, const Params &params);
    QIODevice *streamCall(const QString &name, const Params &params, qint64 &size);
    template <class T>
    T *recordCall(const QString &name, const Params &params);

    Connection &m_connection;
    QHash<QString, QString> m_commands; // method name → command text, prepared once per proxy
    std::deque<data::PacketJson> m_readers; // a deque keeps handed-out references valid
    std::vector<std::unique_ptr<QIODevice>> m_streams;
    std::vector<std::unique_ptr<model::Record>> m_records;
};
