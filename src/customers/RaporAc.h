#pragma once

#include <QDate>
#include <QString>

class Connection;

namespace customers {

// One PDF report of a customer (or, with carino 0, of many).
struct RaporIstegi {
    int raporno = 0;
    int carino = 0;
    QString saticiadi;
    QDate tarih1;
    QDate tarih2;
};

// Whole days since 30 December 1899: the form in which dates reach the server.
double gunSayisi(const QDate &tarih);

// The documents folder, "rapor", raporno + carino and ".pdf" (report 6 of customer 1234 is
// rapor1240.pdf); empty when the system names no documents folder.
QString raporDosyasi(int raporno, int carino);

// Deletes an older file of the report's name, asks the server for the report on `bag` (opened
// once; `idno` is the session's Sirano), saves it when complete and opens it if the file exists
// then. Whatever goes wrong after the connection is open is silent: no file, no message. Throws
// when `bag` cannot be opened.
void RaporAc(Connection &bag, int idno, const RaporIstegi &istek);

} // namespace customers
