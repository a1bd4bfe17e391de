#pragma once

#include "appserver/store/Movements.h"
#include "appserver/store/Pricing.h"

#include <QSqlDatabase>
#include <QString>

// Writers shared by the demo world and the test fixture. Master data carries its own numbers.
namespace appserver::seeding {

struct Representative {
    int no = 0;
    QString adi, mail, telefon;
};

struct Customer {
    int carino = 0;
    QString carikod, adi;
    int temsilcino = 0;
    int profilno = 0; // 0: no discount profile
    QString yetkili, adres1, adres2, ilce, sehir, ulke = QStringLiteral("TÜRKİYE"), tel1, tel2, gsm, fax1, fax2,
        email, vergidairesi, vergino, anagrup, altgrup, ozelkod;
    double borc = 0, alacak = 0;
};

struct User {
    QString adi, sifre;
    int musteriTipi = 0;
    bool aktif = true;
    QString mail;
    int carino = 0;     // dealers
    int temsilcino = 0; // representatives
};

void insertRepresentative(const QSqlDatabase &db, const Representative &r);
void insertProfile(const QSqlDatabase &db, int profilno, const QString &adi);
// An empty brand or group means any.
void insertRule(const QSqlDatabase &db, int profilno, const QString &marka, const QString &anagrup, const Rates &rates);
void insertCustomer(const QSqlDatabase &db, const Customer &c);
int insertUser(const QSqlDatabase &db, const User &u);
void insertDeliveryKind(const QSqlDatabase &db, int id, const QString &adi);
void insertCargoKind(const QSqlDatabase &db, int id, const QString &adi);
void insertCargoFirm(const QSqlDatabase &db, int sirano, int kind, const QString &adi, const QString &uyari);

struct Movement {
    int carino = 0, stokno = 0;
    QDate tarih, vade;
    QString turu = salesInvoice, evrakseri;
    int evraksira = 0;
    double miktar = 0, birimfiyat = 0;
    int kdv = 20;
    Rates rates{};
    double masraf1 = 0;
    QString satici;
    int faturano = 0; // the invoice the line belongs to; 0 for none
};
void insertMovement(const QSqlDatabase &db, const Movement &m);
void insertMovements(const QSqlDatabase &db, const QList<Movement> &movements);

// The customer's debit as the sum of its sales invoices.
void settleDebits(const QSqlDatabase &db);

} // namespace appserver::seeding
