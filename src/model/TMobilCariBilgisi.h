/*
 * A flat record of string fields plus three double amounts and one int, each with a by-value
 * getter and a setter. The .cpp registers every private field for JSON and adds Kopyala for
 * copying one record over another.
 */
#pragma once

#include "model/Record.h"

// The customer card.
class TMobilCariBilgisi final : public model::Record
{
public:
    TMobilCariBilgisi() = default;

    // Overwrites all fields of this record with those of source; assigning a record to itself
    // leaves it unchanged.
    void Kopyala(const TMobilCariBilgisi &source);

    // Returns the one description shared by all instances, so its address identifies the class
    // when the reader compares types.
    static const model::RecordClass &staticClass();
    const model::RecordClass &recordClass() const override;

    // Getters return QString by value; Qt's implicit sharing keeps this cheap until either copy is
    // modified.
    QString BILGISAYARID() const { return FBILGISAYARID; }
    QString SEHIR() const { return FSEHIR; }
    QString FAX1() const { return FFAX1; }
    QString SATICIMAIL() const { return FSATICIMAIL; }
    QString SATICIADI() const { return FSATICIADI; }
    QString CARIADI() const { return FCARIADI; }
    QString EMAIL() const { return FEMAIL; }
    QString VERGIDAIRESI() const { return FVERGIDAIRESI; }
    QString YETKILI() const { return FYETKILI; }
    QString AltGrup() const { return FAltGrup; }
    QString TEL2() const { return FTEL2; }
    QString SIFRE() const { return FSIFRE; }
    QString GSM() const { return FGSM; }
    QString TEL1() const { return FTEL1; }
    QString ADRES2() const { return FADRES2; }
    // Amounts come back exactly as they were read from JSON as a double, with no rounding applied
    // here.
    double TLBORC() const { return FTLBORC; }
    double TLALACAK() const { return FTLALACAK; }
    QString ADRES1() const { return FADRES1; }
    QString ULKE() const { return FULKE; }
    QString AnaGrup() const { return FAnaGrup; }
    // Stays 0 until set; on reading, only a whole number inside the 32-bit range reaches it.
    int CARINO() const { return FCARINO; }
    double TLBAKIYE() const { return FTLBAKIYE; }
    QString VERGINO() const { return FVERGINO; }
    QString MAIL() const { return FMAIL; }
    QString OzelKod() const { return FOzelKod; }
    QString KULLANICIADI() const { return FKULLANICIADI; }
    QString SATICITELEFON() const { return FSATICITELEFON; }
    QString CARIKOD() const { return FCARIKOD; }
    QString FAX2() const { return FFAX2; }
    QString ILCE() const { return FILCE; }

    // Setters store the value without checking it, and the writer later emits whatever is stored,
    // so an empty string goes out as "".
    void setBILGISAYARID(const QString &value) { FBILGISAYARID = value; }
    void setSEHIR(const QString &value) { FSEHIR = value; }
    void setFAX1(const QString &value) { FFAX1 = value; }
    void setSATICIMAIL(const QString &value) { FSATICIMAIL = value; }
    void setSATICIADI(const QString &value) { FSATICIADI = value; }
    void setCARIADI(const QString &value) { FCARIADI = value; }
    void setEMAIL(const QString &value) { FEMAIL = value; }
    void setVERGIDAIRESI(const QString &value) { FVERGIDAIRESI = value; }
    void setYETKILI(const QString &value) { FYETKILI = value; }
    void setAltGrup(const QString &value) { FAltGrup = value; }
    void setTEL2(const QString &value) { FTEL2 = value; }
    void setSIFRE(const QString &value) { FSIFRE = value; }
    void setGSM(const QString &value) { FGSM = value; }
    void setTEL1(const QString &value) { FTEL1 = value; }
    void setADRES2(const QString &value) { FADRES2 = value; }
    // A NaN or infinite amount set here makes toJson and toJsonText throw for the whole record.
    void setTLBORC(double value) { FTLBORC = value; }
    void setTLALACAK(double value) { FTLALACAK = value; }
    void setADRES1(const QString &value) { FADRES1 = value; }
    void setULKE(const QString &value) { FULKE = value; }
    void setAnaGrup(const QString &value) { FAnaGrup = value; }
    void setCARINO(int value) { FCARINO = value; }
    void setTLBAKIYE(double value) { FTLBAKIYE = value; }
    void setVERGINO(const QString &value) { FVERGINO = value; }
    void setMAIL(const QString &value) { FMAIL = value; }
    void setOzelKod(const QString &value) { FOzelKod = value; }
    void setKULLANICIADI(const QString &value) { FKULLANICIADI = value; }
    void setSATICITELEFON(const QString &value) { FSATICITELEFON = value; }
    void setCARIKOD(const QString &value) { FCARIKOD = value; }
    void setFAX2(const QString &value) { FFAX2 = value; }
    void setILCE(const QString &value) { FILCE = value; }

private:
    // Strings start empty and are overwritten only by members present in a message.
    QString FBILGISAYARID;
    QString FSEHIR;
    QString FFAX1;
    QString FSATICIMAIL;
    QString FSATICIADI;
    QString FCARIADI;
    QString FEMAIL;
    QString FVERGIDAIRESI;
    QString FYETKILI;
    QString FAltGrup;
    QString FTEL2;
    QString FSIFRE;
    QString FGSM;
    QString FTEL1;
    QString FADRES2;
    // Each amount defaults to 0.0, which a freshly created record keeps, as does any record whose
    // message omits the member.
    double FTLBORC = 0.0;
    double FTLALACAK = 0.0;
    QString FADRES1;
    QString FULKE;
    QString FAnaGrup;
    int FCARINO = 0;
    double FTLBAKIYE = 0.0;
    QString FVERGINO;
    QString FMAIL;
    QString FOzelKod;
    QString FKULLANICIADI;
    QString FSATICITELEFON;
    QString FCARIKOD;
    QString FFAX2;
    QString FILCE;
};
