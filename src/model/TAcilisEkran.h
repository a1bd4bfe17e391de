/*
 * A record of one int and three strings, exposed through plain getters and setters; its
 * description lives in the .cpp, which alone names the private fields.
 */
#pragma once

#include "model/Record.h"

// One opening screen or announcement; FResim holds the picture as hexadecimal text.
class TAcilisEkran final : public model::Record
{
public:
    TAcilisEkran() = default;

    static const model::RecordClass &staticClass();
    const model::RecordClass &recordClass() const override;

    int SiraNo() const { return FSiraNo; }
    QString Resim() const { return FResim; }
    QString Baslik() const { return FBaslik; }
    QString Arama() const { return FArama; }

    void setSiraNo(int value) { FSiraNo = value; }
    void setResim(const QString &value) { FResim = value; }
    void setBaslik(const QString &value) { FBaslik = value; }
    void setArama(const QString &value) { FArama = value; }

private:
    // Zero unless a message sets it, and a message must carry it as a whole 32-bit number.
    int FSiraNo = 0;
    QString FResim;
    QString FBaslik;
    QString FArama;
};
