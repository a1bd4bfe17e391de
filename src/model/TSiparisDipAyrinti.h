/*
 * A record of eight string fields with by-value getters and setters; the .cpp lists the same
 * fields for JSON and adds Kopyala.
 */
#pragma once

#include "model/Record.h"

// The footer of an order: notes, status, who placed it, cargo and delivery.
class TSiparisDipAyrinti final : public model::Record
{
public:
    TSiparisDipAyrinti() = default;

    // Assigns every field from source, replacing this record's values.
    void Kopyala(const TSiparisDipAyrinti &source);

    // Every instance uses the same description object, and the reader's type check compares its
    // address.
    static const model::RecordClass &staticClass();
    const model::RecordClass &recordClass() const override;

    QString SizinMesaj() const { return FSizinMesaj; }
    QString Durumu() const { return FDurumu; }
    QString Veren() const { return FVeren; }
    QString Kargo() const { return FKargo; }
    QString BizimMesaj() const { return FBizimMesaj; }
    QString TeslimCinsi() const { return FTeslimCinsi; }
    QString KargoCinsi() const { return FKargoCinsi; }
    QString SaticiNotu() const { return FSaticiNotu; }

    // Setters accept any text, including newlines and quotes, which the writer escapes when it
    // writes them.
    void setSizinMesaj(const QString &value) { FSizinMesaj = value; }
    void setDurumu(const QString &value) { FDurumu = value; }
    void setVeren(const QString &value) { FVeren = value; }
    void setKargo(const QString &value) { FKargo = value; }
    void setBizimMesaj(const QString &value) { FBizimMesaj = value; }
    void setTeslimCinsi(const QString &value) { FTeslimCinsi = value; }
    void setKargoCinsi(const QString &value) { FKargoCinsi = value; }
    void setSaticiNotu(const QString &value) { FSaticiNotu = value; }

private:
    // Every field starts as an empty string, which is also what a member missing from a message
    // leaves.
    QString FSizinMesaj;
    QString FDurumu;
    QString FVeren;
    QString FKargo;
    QString FBizimMesaj;
    QString FTeslimCinsi;
    QString FKargoCinsi;
    QString FSaticiNotu;
};
