/*
 * Names the columns of the Tahsilat packet with their exact captions; list() gives them in packet
 * order with a type and, for strings, a width.
 */
#pragma once

#include "wire/columns/ColumnKinds.h"

// Tahsilat. The names are captions as they are, with Turkish letters and blanks.
namespace wire::columns::collection_entries {
inline const QString Tarih = QStringLiteral("Tarih");
// These names keep non-ASCII letters and blanks, so they are QStrings rather than the Latin-1
// views the column helpers take.
inline const QString Turu = QStringLiteral("Türü");
inline const QString Cins = QStringLiteral("Cins");
inline const QString EvrakNo = QStringLiteral("EvrakNo");
inline const QString Vade = QStringLiteral("Vade");
inline const QString Tutar = QStringLiteral("Tutar");
inline const QString Kur = QStringLiteral("Kur");
inline const QString KurTL = QStringLiteral("KurTL");
inline const QString Aciklama = QStringLiteral("Açıklama");
inline const QString DovizTutar = QStringLiteral("Döviz Tutar");
inline const QString Ref = QStringLiteral("Ref");
inline const QString Saat = QStringLiteral("Saat");

// Column order is part of the packet: a reader that goes by position needs it unchanged. String
// widths are 30, except Kur 5, Aciklama 250 and Saat 8.
inline QList<Column> list()
{
    return {{Tarih, ColumnType::Date}, {Turu, ColumnType::String, 30}, {Cins, ColumnType::String, 30},
            {EvrakNo, ColumnType::String, 30}, {Vade, ColumnType::Date}, {Tutar, ColumnType::Float},
            {Kur, ColumnType::String, 5}, {KurTL, ColumnType::Float}, {Aciklama, ColumnType::String, 250},
            {DovizTutar, ColumnType::Float}, {Ref, ColumnType::String, 30}, {Saat, ColumnType::String, 8}};
}
} // namespace wire::columns::collection_entries
