/*
 * A flat record of strings, six ints and one bool, with by-value getters and setters; the .cpp
 * registers all of them for JSON and adds Kopyala.
 */
#pragma once

#include "model/Record.h"

// The session record: who is signed in, for which customer, from which workstation.
class TSonucBilgisi final : public model::Record
{
public:
    TSonucBilgisi() = default;

    // Overwrites every field from source, including the defaults of 1 in MusteriTipi and Version.
    void Kopyala(const TSonucBilgisi &source);

    // Returns the one shared description, whose address the reader compares with the result of
    // looking up a message's "type".
    static const model::RecordClass &staticClass();
    const model::RecordClass &recordClass() const override;

    QString BILGISAYARID() const { return FBILGISAYARID; }
    QString SaticiMail() const { return FSaticiMail; }
    int Sirano() const { return FSirano; }
    QString CariAdi() const { return FCariAdi; }
    QString SIFRE() const { return FSIFRE; }
    int SaticiNo() const { return FSaticiNo; }
    int CARINO() const { return FCARINO; }
    // FAKTIF is an int, not a bool, so on the wire it is a number such as 1, and reading true into
    // it fails.
    int AKTIF() const { return FAKTIF; }
    QString Kullanicimail() const { return FKullanicimail; }
    QString ADI() const { return FADI; }
    QString SaticiTelefon() const { return FSaticiTelefon; }
    QString carikod() const { return Fcarikod; }
    // FVarmi travels as JSON true or false; the reader rejects 0 and 1 here.
    bool Varmi() const { return FVarmi; }
    QString SaticiAdi() const { return FSaticiAdi; }
    QString BilgiSayarAdi() const { return FBilgiSayarAdi; }
    QString Disip() const { return FDisip; }
    QString Icip() const { return FIcip; }
    QString BilgisayarKullanici() const { return FBilgisayarKullanici; }
    int MusteriTipi() const { return FMusteriTipi; }
    int Version() const { return FVersion; }

    void setBILGISAYARID(const QString &value) { FBILGISAYARID = value; }
    void setSaticiMail(const QString &value) { FSaticiMail = value; }
    void setSirano(int value) { FSirano = value; }
    void setCariAdi(const QString &value) { FCariAdi = value; }
    void setSIFRE(const QString &value) { FSIFRE = value; }
    void setSaticiNo(int value) { FSaticiNo = value; }
    void setCARINO(int value) { FCARINO = value; }
    void setAKTIF(int value) { FAKTIF = value; }
    void setKullanicimail(const QString &value) { FKullanicimail = value; }
    void setADI(const QString &value) { FADI = value; }
    void setSaticiTelefon(const QString &value) { FSaticiTelefon = value; }
    // The setter keeps the lowercase spelling of its field, Fcarikod, which is also that field's
    // JSON member name.
    void setcarikod(const QString &value) { Fcarikod = value; }
    void setVarmi(bool value) { FVarmi = value; }
    void setSaticiAdi(const QString &value) { FSaticiAdi = value; }
    void setBilgiSayarAdi(const QString &value) { FBilgiSayarAdi = value; }
    void setDisip(const QString &value) { FDisip = value; }
    void setIcip(const QString &value) { FIcip = value; }
    void setBilgisayarKullanici(const QString &value) { FBilgisayarKullanici = value; }
    void setMusteriTipi(int value) { FMusteriTipi = value; }
    void setVersion(int value) { FVersion = value; }

private:
    QString FBILGISAYARID;
    QString FSaticiMail;
    int FSirano = 0;
    QString FCariAdi;
    QString FSIFRE;
    int FSaticiNo = 0;
    int FCARINO = 0;
    int FAKTIF = 0;
    QString FKullanicimail;
    QString FADI;
    QString FSaticiTelefon;
    QString Fcarikod;
    bool FVarmi = false;
    QString FSaticiAdi;
    QString FBilgiSayarAdi;
    QString FDisip;
    QString FIcip;
    QString FBilgisayarKullanici;
    // Unlike the other ints, these start at 1, so a new record, or one read from a message that
    // lacks these members, reports 1, not 0.
    int FMusteriTipi = 1;
    int FVersion = 1;
};
