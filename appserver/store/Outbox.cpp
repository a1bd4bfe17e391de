/*
 * Keeps outgoing requests in the giden_posta table for staff to read. addToOutbox checks an
 * entry's lengths, then stores five heading columns followed by sixteen field columns in one
 * durable insert, filling missing values with empty text. outboxEntries reads the rows back in
 * that same column order, and outboxListing renders them as text. headColumns and outboxFields()
 * together fix the column order that both the insert and the select depend on.
 */
#include "Outbox.h"

#include "Sql.h"

#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace appserver {

namespace {

// Columns every row carries ahead of the fields; the select reads them at positions 1 to 5 after
// postano, so their order here fixes those indexes.
const QStringList headColumns = {QStringLiteral("tarih"), QStringLiteral("tur"), QStringLiteral("bilgisayarid"),
                                 QStringLiteral("carino"), QStringLiteral("kullanici")};

void checkLengths(const OutboxEntry &entry)
{
    if (entry.values.size() > outboxFields().size())
        throw std::invalid_argument("Too many values for an outbox entry");
    for (qsizetype i = 0; i < entry.values.size(); ++i) {
        // Only the last field, the body, may reach maxOutboxBody. For example, 600 characters are
        // refused in the first field but accepted in the last.
        const bool body = i == outboxFields().size() - 1;
        if (entry.values[i].size() > (body ? maxOutboxBody : maxOutboxField)) {
            throw std::invalid_argument(QStringLiteral("The field %1 is longer than %2 characters")
                                            .arg(outboxFields()[i]).arg(body ? maxOutboxBody : maxOutboxField)
                                            .toStdString());
        }
    }
    // The type, workstation and user texts are capped at maxOutboxField too; carino is a number
    // and needs no check.
    for (const QString &head : {entry.tur, entry.bilgisayarid, entry.kullanici}) {
        if (head.size() > maxOutboxField)
            throw std::invalid_argument("A heading of the outbox entry is too long");
    }
}

} // namespace

// A function-local static builds the list once, on first use.
const QStringList &outboxFields()
{
    static const QStringList fields = {
        QStringLiteral("baslik"), QStringLiteral("firmaadi"), QStringLiteral("adres1"), QStringLiteral("adres2"),
        QStringLiteral("ilce"), QStringLiteral("sehir"), QStringLiteral("telefon"), QStringLiteral("fax"),
        QStringLiteral("vd"), QStringLiteral("vn"), QStringLiteral("yetkili"), QStringLiteral("kullaniciadi"),
        QStringLiteral("sifre"), QStringLiteral("mail"), QStringLiteral("kargoambar"), QStringLiteral("konu")};
    return fields;
}

int addToOutbox(Store &store, const OutboxEntry &entry)
{
    checkLengths(entry);
    QVariantList values{QDateTime::currentDateTime().toString(Qt::ISODateWithMs), entry.tur, entry.bilgisayarid,
                        entry.carino, entry.kullanici};
    for (qsizetype i = 0; i < outboxFields().size(); ++i)
        values.append(entry.values.value(i, QStringLiteral("")));
    const QStringList columns = headColumns + outboxFields();
    // One placeholder per column, 21 in all: five heading columns plus sixteen fields.
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(u',');
    const QSqlDatabase db = store.database();
    WriteTransaction transaction(db, WriteTransaction::Durability::Full);
    // Column names come from the fixed lists above, never from the entry; only the values are
    // bound as parameters.
    const int postano = scalarSql(db, QStringLiteral("INSERT INTO giden_posta (%1) VALUES (%2) RETURNING postano")
                                          .arg(columns.join(u','), marks), values).toInt();
    transaction.commit();
    return postano;
}

QList<OutboxEntry> outboxEntries(const QSqlDatabase &db)
{
    QSqlQuery q = runSql(db, QStringLiteral("SELECT postano, %1, %2 FROM giden_posta ORDER BY postano")
                                 .arg(headColumns.join(u','), outboxFields().join(u',')));
    QList<OutboxEntry> entries;
    while (q.next()) {
        OutboxEntry e;
        e.postano = q.value(0).toInt();
        // tarih was written with Qt::ISODateWithMs in addToOutbox, so it is parsed back with the
        // same format.
        e.tarih = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
        e.tur = q.value(2).toString();
        e.bilgisayarid = q.value(3).toString();
        e.carino = q.value(4).toInt();
        e.kullanici = q.value(5).toString();
        // Field i sits at column 6 + i, after postano and the five heading columns.
        for (int i = 0; i < outboxFields().size(); ++i)
            e.values.append(q.value(6 + i).toString());
        entries.append(e);
    }
    return entries;
}

QString outboxListing(const QList<OutboxEntry> &entries)
{
    QString text;
    for (const OutboxEntry &e : entries) {
        // A carino of 0 or below, and an empty user, show as "-".
        text += QStringLiteral("#%1  %2  %3  bilgisayar: %4  cari: %5  kullanıcı: %6\n")
                    .arg(e.postano).arg(e.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), e.tur,
                         e.bilgisayarid, e.carino > 0 ? QString::number(e.carino) : QStringLiteral("-"),
                         e.kullanici.isEmpty() ? QStringLiteral("-") : e.kullanici);
        for (qsizetype i = 0; i < e.values.size(); ++i) {
            // Empty fields are left out; line breaks inside a value are indented under its field
            // name, so a multi-line body stays grouped.
            if (!e.values[i].isEmpty())
                text += QStringLiteral("  %1: %2\n").arg(outboxFields()[i], QString(e.values[i]).replace(u'\n', QStringLiteral("\n    ")));
        }
        text += u'\n';
    }
    return text;
}

} // namespace appserver
