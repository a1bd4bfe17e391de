/*
 * Implements the server proxy: each public method names a server method, packs its arguments as
 * JSON texts and hands them to one typed helper. Every helper ends in invoke, which looks up the
 * cached command text, sends it through the Connection, checks the answer's shape and out-value
 * count, and throws std::runtime_error on any mismatch. Scalars and packets return by value.
 * Readers, decoded streams and records are parked in member containers, so the references and
 * pointers handed out live exactly as long as the proxy. Session arguments are moved in,
 * serialised by arg and freed once the argument list is built.
 */
#include "server/TServerMethods1Client.h"

#include "model/RecordJson.h"
#include "model/TAcilisEkran.h"
#include "model/TAcilisEkranlariki.h"
#include "model/TMobilCariBilgisi.h"
#include "model/TSiparisDipAyrinti.h"
#include "model/TTusSonuclari.h"
#include "server/Answer.h"
#include "server/Connection.h"
#include "wire/Rpc.h"

#include <QBuffer>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Every mismatch between what a call expected and what the server sent ends here. For example, a
// command answering with 2 out values where 1 was prepared throws "<command text> answered with 2
// out values instead of 1", and the call returns no result.
[[noreturn]] void badAnswer(const QString &command, const QString &what)
{
    throw std::runtime_error(u"%1 answered with %2"_s.arg(command, what).toStdString());
}

// A packet's columns and rows are checked as the DataSet loads it; here only that it is an object,
// so a packet of many rows is read once.
bool fitsResult(wire::Type type, const Answer &answer)
{
    // Packet, reader and stream results are judged only by the first character of the raw value
    // text, so their possibly large bodies are not parsed twice. Every other type goes to
    // wire::fitsType on the parsed value.
    switch (type) {
    case wire::Type::None:
        // None lets any answer pass this check, so a call made for its effect never fails on the
        // value that comes back.
        return true;
    case wire::Type::DataPacket:
    case wire::Type::Reader:
        return answer.valueText().startsWith('{');
    case wire::Type::Stream:
        // A stream arrives as a JSON string holding base64 text, which streamCall decodes; only
        // the opening quote is tested here.
        return answer.valueText().startsWith('"');
    default:
        return wire::fitsType(type, answer.value());
    }
}

// The proxy owns its record arguments: the copy dies here, once it has been written out.
wire::JsonText arg(TServerMethods1Client::Session record)
{
    // A null Session is sent as a default-constructed JsonText and is not serialised.
    if (!record)
        return wire::JsonText();
    // The record's JSON text is passed verbatim. The record itself is owned by the parameter and
    // is freed with it, so the caller cannot use it after the call.
    return wire::JsonText::verbatim(model::toJsonText(*record));
}

} // namespace

// Makes a new default TSonucBilgisi and fills it through Kopyala from source, so a caller can give
// each call its own Session and keep the original.
std::unique_ptr<TSonucBilgisi> freshCopy(const TSonucBilgisi &source)
{
    auto copy = std::make_unique<TSonucBilgisi>();
    copy->Kopyala(source);
    return copy;
}

// Only the reference to the connection is kept, so the Connection must outlive the proxy.
TServerMethods1Client::TServerMethods1Client(Connection &connection)
    : m_connection(connection)
{
    // The proxy refuses a connection that is not connected when the proxy is built; later calls do
    // not check this again.
    if (!connection.connected())
        throw std::runtime_error("Connection cannot be nil.  Make sure the connection has been opened.");
}

TServerMethods1Client::~TServerMethods1Client() = default;

// The command text is wire::MethodPrefix followed by the method name. It is built on first use and
// cached per proxy. The returned reference points into m_commands and stays valid until the next
// insertion.
const QString &TServerMethods1Client::command(const QString &name)
{
    auto it = m_commands.find(name);
    if (it == m_commands.end())
        it = m_commands.insert(name, QString::fromUtf16(wire::MethodPrefix) + name);
    return *it;
}

// Checks run in order: type first, then out values. When out is given, its preset size is the
// exact number of out values the answer must carry, and only then is out overwritten with them.
Answer TServerMethods1Client::invoke(const QString &name, const Params &params, wire::Type result, QJsonArray *out)
{
    const QString &text = command(name);
    Answer answer = m_connection.call(text, params);
    if (!fitsResult(result, answer))
        badAnswer(text, u"a value that is not of type %1"_s.arg(wire::typeName(result)));
    if (out) {
        // streamCall presets one slot. An answer with 0 or 2 out values therefore throws, and out
        // keeps its placeholder.
        if (answer.out().size() != out->size())
            badAnswer(text, u"%1 out values instead of %2"_s.arg(answer.out().size()).arg(out->size()));
        *out = answer.out();
    }
    return answer;
}

int TServerMethods1Client::integerCall(const QString &name, const Params &params)
{
    // toInt runs only after invoke has checked the value against Integer.
    return invoke(name, params, wire::Type::Integer).value().toInt();
}

QString TServerMethods1Client::stringCall(const QString &name, const Params &params)
{
    return invoke(name, params, wire::Type::String).value().toString();
}

TServerMethods1Client::Packet TServerMethods1Client::packetCall(const QString &name, const Params &params)
{
    // The packet text is returned by value and is not kept by the proxy, unlike a reader.
    return invoke(name, params, wire::Type::DataPacket).packet();
}

TServerMethods1Client::Reader TServerMethods1Client::readerCall(const QString &name, const Params &params)
{
    // Each reader stays in m_readers for the proxy's lifetime. push_back on a deque leaves earlier
    // elements in place, so references handed out before remain valid.
    m_readers.push_back(invoke(name, params, wire::Type::Reader).packet());
    return m_readers.back();
}

QIODevice *TServerMethods1Client::streamCall(const QString &name, const Params &params, qint64 &size)
{
    // The single null placeholder tells invoke to expect exactly one out value: the stream's size.
    QJsonArray out{QJsonValue()};
    const QJsonValue value = invoke(name, params, wire::Type::Stream, &out).value();
    // The size must pass the Int64 check before the body is decoded at all.
    if (!wire::fitsType(wire::Type::Int64, out.at(0)))
        badAnswer(command(name), u"a stream size that is not a whole number"_s);
    // Decoding aborts on the first character outside base64, so a malformed body yields an empty
    // optional, never partial bytes.
    auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        badAnswer(command(name), u"a stream that is not base64 text"_s);

    // The decoded bytes sit in a read-only QBuffer owned by m_streams. The returned pointer lives
    // as long as the proxy, and the caller must not delete it.
    auto stream = std::make_unique<QBuffer>();
    stream->setData(*decoded);
    stream->open(QIODevice::ReadOnly);
    m_streams.push_back(std::move(stream));
    // size is written only after every check has passed, so when a call throws, the caller's
    // variable keeps its old value. copyStream is what compares it with the bytes actually read.
    size = out.at(0).toInteger();
    return m_streams.back().get();
}

template <class T>
T *TServerMethods1Client::recordCall(const QString &name, const Params &params)
{
    // A null record comes back as nullptr and is not stored. Any other record is kept in
    // m_records, which requires T to convert to model::Record, and lives until the proxy is
    // destroyed.
    std::unique_ptr<T> record = model::fromJson<T>(invoke(name, params, wire::Type::Record).value());
    T *result = record.get();
    if (record)
        m_records.push_back(std::move(record));
    return result;
}

// Session, catalogue, cart and order sending.

TSonucBilgisi *TServerMethods1Client::BuyukGetir(const QString &idsi)
{
    return recordCall<TSonucBilgisi>(u"BuyukGetir"_s, {idsi});
}

TServerMethods1Client::Packet TServerMethods1Client::StokAraGetirVendrik(const QString &kod, Session bilgi)
{
    // bilgi is moved into arg, so the caller's Session is empty after this call.
    return packetCall(u"StokAraGetirVendrik"_s, {kod, arg(std::move(bilgi))});
}

QIODevice *TServerMethods1Client::ResimVer5(int stokno, qint64 &boy)
{
    // boy is filled only after a successful call; see streamCall.
    return streamCall(u"ResimVer5"_s, {stokno}, boy);
}

TServerMethods1Client::Packet TServerMethods1Client::SepetVer2(int carino)
{
    return packetCall(u"SepetVer2"_s, {carino});
}

int TServerMethods1Client::SepetEkle2(Session bilgim, int carino, int stokno, const QString &barkod,
                                      const QString &stokadi, double miktar, double kdv, double fiyat, double ind1,
                                      int verenid, int k, double ind2, double ind3, double ind4)
{
    // The fourteen parameters go out positionally in exactly this order, with the session first as
    // JSON text; swapping two doubles would not be caught here.
    return integerCall(u"SepetEkle2"_s, {arg(std::move(bilgim)), carino, stokno, barkod, stokadi, miktar, kdv,
                                         fiyat, ind1, verenid, k, ind2, ind3, ind4});
}

int TServerMethods1Client::SepetGuncelle2(Session bilgim, int carino, int stokno, const QString &barkod,
                                          const QString &stokadi, double miktar, double kdv, double fiyat,
                                          double ind1, int verenid, int _sepetsirano, double ind2, double ind3,
                                          double ind4)
{
    return integerCall(u"SepetGuncelle2"_s, {arg(std::move(bilgim)), carino, stokno, barkod, stokadi, miktar, kdv,
                                             fiyat, ind1, verenid, _sepetsirano, ind2, ind3, ind4});
}

int TServerMethods1Client::SepetSatirSil(Session bilgi, int satirno, const QString &aciklamam)
{
    return integerCall(u"SepetSatirSil"_s, {arg(std::move(bilgi)), satirno, aciklamam});
}

int TServerMethods1Client::SepetHepsiniSil(Session bilgi)
{
    return integerCall(u"SepetHepsiniSil"_s, {arg(std::move(bilgi))});
}

void TServerMethods1Client::SepetSecimGuncelle(int sirano, int secim)
{
    // Result type None: whatever value the server sends is ignored and nothing is returned.
    invoke(u"SepetSecimGuncelle"_s, {sirano, secim}, wire::Type::None);
}

TServerMethods1Client::Reader TServerMethods1Client::TeslimVer()
{
    // A call without parameters still sends an empty list; the result is a reference into
    // m_readers.
    return readerCall(u"TeslimVer"_s, {});
}

TServerMethods1Client::Reader TServerMethods1Client::KargoVer()
{
    return readerCall(u"KargoVer"_s, {});
}

TServerMethods1Client::Reader TServerMethods1Client::KargolarVer(int gn)
{
    return readerCall(u"KargolarVer"_s, {gn});
}

bool TServerMethods1Client::SiparisKaydet(Session BB, int _carino, int _teslim, int _kargo, const QString &_aciklama,
                                          int _verenid, int _kargoyeni)
{
    // The answer must pass the Boolean check; its value is then read with toBool.
    return invoke(u"SiparisKaydet"_s, {arg(std::move(BB)), _carino, _teslim, _kargo, _aciklama, _verenid, _kargoyeni},
                  wire::Type::Boolean)
        .value()
        .toBool();
}

QString TServerMethods1Client::CariVadeGunGecmismiBul(int carino)
{
    return stringCall(u"CariVadeGunGecmismiBul"_s, {carino});
}

TServerMethods1Client::Packet TServerMethods1Client::StokHareketVer(int carino, int stokno)
{
    return packetCall(u"StokHareketVer"_s, {carino, stokno});
}

// Orders and account.

TServerMethods1Client::Reader TServerMethods1Client::OncekiSiparisler(int carino)
{
    return readerCall(u"OncekiSiparisler"_s, {carino});
}

TServerMethods1Client::Reader TServerMethods1Client::SiparisAyrintisi2(int carino, int idnosu)
{
    return readerCall(u"SiparisAyrintisi2"_s, {carino, idnosu});
}

TSiparisDipAyrinti *TServerMethods1Client::SiparisAytintisiDip(int carino, int siranosu)
{
    // Returns nullptr when the server answers with a null record.
    return recordCall<TSiparisDipAyrinti>(u"SiparisAytintisiDip"_s, {carino, siranosu});
}

TServerMethods1Client::Reader TServerMethods1Client::BakiyelerVer2(int carino)
{
    return readerCall(u"BakiyelerVer2"_s, {carino});
}

int TServerMethods1Client::BakiyeDuzenle(Session k, int stokno, int sepetsirano, int siparissirano, double Adet,
                                         double Bakiye, const QString &barkod)
{
    return integerCall(u"BakiyeDuzenle"_s, {arg(std::move(k)), stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod});
}

int TServerMethods1Client::BakiyeDegistir(Session k, int stokno, int sepetsirano, int siparissirano, double Adet,
                                          double Bakiye, const QString &barkod)
{
    return integerCall(u"BakiyeDegistir"_s,
                       {arg(std::move(k)), stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod});
}

int TServerMethods1Client::BakiyeFiyatDegistir(Session k, int stokno, int sepetsirano, int siparissirano,
                                               double Adet, double Bakiye, const QString &barkod, double fiyat,
                                               double ind)
{
    return integerCall(u"BakiyeFiyatDegistir"_s,
                       {arg(std::move(k)), stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod, fiyat, ind});
}

TServerMethods1Client::Reader TServerMethods1Client::TumSiparislerVer(int carino, int stokno)
{
    return readerCall(u"TumSiparislerVer"_s, {carino, stokno});
}

TServerMethods1Client::Reader TServerMethods1Client::CariEkstreVer(int carino)
{
    return readerCall(u"CariEkstreVer"_s, {carino});
}

TServerMethods1Client::Reader TServerMethods1Client::FaturaGetir(int carino, int idnosu)
{
    return readerCall(u"FaturaGetir"_s, {carino, idnosu});
}

TServerMethods1Client::Reader TServerMethods1Client::FaturaAltGetir(int idnosu)
{
    return readerCall(u"FaturaAltGetir"_s, {idnosu});
}

TServerMethods1Client::Reader TServerMethods1Client::Tahsilat(int idnosu)
{
    return readerCall(u"Tahsilat"_s, {idnosu});
}

int TServerMethods1Client::SanalposSiranoVer(int idnosu)
{
    return integerCall(u"SanalposSiranoVer"_s, {idnosu});
}

QIODevice *TServerMethods1Client::SAnalPosPdfVer(int sirano, qint64 &boy)
{
    // Each call adds a new QBuffer. Buffers from earlier calls stay owned by the proxy until it is
    // destroyed.
    return streamCall(u"SAnalPosPdfVer"_s, {sirano}, boy);
}

QString TServerMethods1Client::CariDurumVer(int carino)
{
    return stringCall(u"CariDurumVer"_s, {carino});
}

// Content of the main window and opening advertisements.

TServerMethods1Client::Packet TServerMethods1Client::YenilerVer2(int carino)
{
    return packetCall(u"YenilerVer2"_s, {carino});
}

TServerMethods1Client::Packet TServerMethods1Client::KampanyaliVer2(int cario, int satici)
{
    return packetCall(u"KampanyaliVer2"_s, {cario, satici});
}

TAcilisEkranlariki *TServerMethods1Client::AcilisEkranlarVer2()
{
    // Returns nullptr when the server answers with a null record; otherwise the proxy owns the
    // result.
    return recordCall<TAcilisEkranlariki>(u"AcilisEkranlarVer2"_s, {});
}

int TServerMethods1Client::AcilisReklamAdet()
{
    return integerCall(u"AcilisReklamAdet"_s, {});
}

TAcilisEkran *TServerMethods1Client::AcilisREklamVer(int sira)
{
    return recordCall<TAcilisEkran>(u"AcilisREklamVer"_s, {sira});
}

QString TServerMethods1Client::KayanYaziGetir()
{
    return stringCall(u"KayanYaziGetir"_s, {});
}

QIODevice *TServerMethods1Client::BannerResimVer(qint64 &size)
{
    // Each banner call returns its own QBuffer, and none replaces another.
    return streamCall(u"BannerResimVer"_s, {}, size);
}

QIODevice *TServerMethods1Client::BannerResimVer2(qint64 &size)
{
    return streamCall(u"BannerResimVer2"_s, {}, size);
}

QIODevice *TServerMethods1Client::BannerResimVer3(qint64 &size)
{
    return streamCall(u"BannerResimVer3"_s, {}, size);
}

TServerMethods1Client::Reader TServerMethods1Client::BalonGetir(Session bil)
{
    // bil is moved in and freed once serialised.
    return readerCall(u"BalonGetir"_s, {arg(std::move(bil))});
}

// Customers of a representative.

TServerMethods1Client::Reader TServerMethods1Client::CariAra(Session bil, const QString &aranan)
{
    return readerCall(u"CariAra"_s, {arg(std::move(bil)), aranan});
}

TServerMethods1Client::Reader TServerMethods1Client::CariSepetVer(Session bil, int n)
{
    return readerCall(u"CariSepetVer"_s, {arg(std::move(bil)), n});
}

int TServerMethods1Client::SepetSayisi(Session bil)
{
    return integerCall(u"SepetSayisi"_s, {arg(std::move(bil))});
}

TTusSonuclari *TServerMethods1Client::TusSonuclariVer(Session bil)
{
    // The session is serialised first; the record that comes back is owned by the proxy.
    return recordCall<TTusSonuclari>(u"TusSonuclariVer"_s, {arg(std::move(bil))});
}

// Messaging and reports.

TMobilCariBilgisi *TServerMethods1Client::MobilCariBilgisiGetir(int sirano, const QString &_idsi)
{
    return recordCall<TMobilCariBilgisi>(u"MobilCariBilgisiGetir"_s, {sirano, _idsi});
}

int TServerMethods1Client::MailGonserCari(const QString &idsi, const QString &baslik, const QString &firmaadi,
                                          const QString &adres1, const QString &adres2, const QString &ilce,
                                          const QString &sehir, const QString &telefon, const QString &fax,
                                          const QString &vd, const QString &vn, const QString &yetkili,
                                          const QString &kullaniciadi, const QString &sifre, const QString &mail,
                                          const QString &kargoambar)
{
    // Sixteen strings are sent positionally in this order, and the server's integer answer is
    // returned unchanged.
    return integerCall(u"MailGonserCari"_s, {idsi, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, vn,
                                             yetkili, kullaniciadi, sifre, mail, kargoambar});
}

int TServerMethods1Client::MailGonserCariNormal(const QString &idsi, const QString &baslik, const QString &firmaadi,
                                                const QString &adres1, const QString &adres2, const QString &ilce,
                                                const QString &sehir, const QString &telefon, const QString &fax,
                                                const QString &vd, const QString &vn, const QString &yetkili,
                                                const QString &kullaniciadi, const QString &sifre,
                                                const QString &mail, const QString &kargoambar, const QString &konu)
{
    // The same sixteen strings with konu added last, seventeen in all.
    return integerCall(u"MailGonserCariNormal"_s, {idsi, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax,
                                                   vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar, konu});
}

QIODevice *TServerMethods1Client::RaporGetir(int raporno, int bolum, int idno, int carino, const QString &saticiadi,
                                             double tarih1, double tarih2, qint64 &size)
{
    // size comes last in the C++ signature but is not sent; it is filled from the answer's single
    // out value.
    return streamCall(u"RaporGetir"_s, {raporno, bolum, idno, carino, saticiadi, tarih1, tarih2}, size);
}

TServerMethods1Client::Reader TServerMethods1Client::RaporAlinanSiparisler(Session bilgi, double tarih1, double tarih2)
{
    return readerCall(u"RaporAlinanSiparisler"_s, {arg(std::move(bilgi)), tarih1, tarih2});
}

TServerMethods1Client::Reader TServerMethods1Client::RaporEnCokSatilanStoklar(Session bilgi, double tarih1,
                                                                              double tarih2)
{
    // Both dates are sent as plain doubles after the session text.
    return readerCall(u"RaporEnCokSatilanStoklar"_s, {arg(std::move(bilgi)), tarih1, tarih2});
}
