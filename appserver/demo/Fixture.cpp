/*
 * Builds the small test world without random draws: named items with known values, generated
 * filler items, two representatives, two discount profiles, five customers, the fixture users with
 * registered workstations, shipping kinds and a few loose movements. seedFixture runs these in one
 * write transaction, writing people before items and movements before seedFixtureHistory, which
 * turns those movements into invoices. The constants and comments in Fixture.h describe these
 * rows, so a changed value here has to be changed there as well.
 */
#include "Fixture.h"

#include "FixtureHistory.h"
#include "FixtureContent.h"
#include "PartPicture.h"
#include "Seeding.h"

#include "appserver/store/Accounts.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Stock.h"

namespace appserver {

namespace {

using namespace seeding;

// The pointers only need to live until fromRow has copied them into QStrings.
struct ItemRow {
    const char16_t *kod, *barkod, *oem, *adi, *marka, *model, *anagrup;
    double liste, kamp;
    bool yeni, kampanya;
    int durum1, durum2;
};

// The items tests name; the rest are made from the tables below.
const ItemRow namedItems[] = {
    {u"KRM-1001", u"8690000000017", u"04465-42160", u"Fren Balatası Ön", u"KARMOT", u"Karavel K3 1.6", u"FREN", 100.00, 0, false, false, 1, 1},
    {u"DVR-2002", u"8690000000024", u"90915-YZZE1", u"Yağ Filtresi", u"DEVRAN", u"Durna 1.4", u"FİLTRE", 250.00, 199.90, false, true, 1, 3},
    {u"ANF-3003", u"8690000000031", u"1K0-615-301", u"Fren Diski Ön Havalı", u"ANADOLU FREN", u"Serçe 1.2", u"FREN", 480.50, 0, true, false, 4, 0},
    {u"KRM-1004", u"8690000000048", u"06A-905-161", u"Şanzıman Yağı 75W90 1 Lt", u"KARMOT", u"Karavel K5 2.0", u"YAĞ", 320.00, 0, false, false, 2, 5},
    {u"YLD-5005", u"8690000000055", u"13272-AX000", u"Hava Filtresi", u"YILDIZ FİLTRE", u"Durna 1.6", u"FİLTRE", 145.75, 0, false, false, 1, 2},
    {u"BRT-6006", u"8690000000062", u"31100-65D01", u"Çamurluk Sinyali Sağ", u"BORA TEKNİK", u"Serçe 1.4", u"ELEKTRİK", 89.90, 0, true, false, 0, 0},
    {u"KRM-1007", u"8690000000079", u"04465-42161", u"Fren Balatası Arka", u"KARMOT", u"Karavel K3 1.6", u"FREN", 90.00, 0, false, false, 3, 1},
    {u"DLT-8008", u"8690000000086", u"11044-00Q0A", u"Silindir Kapak Contası", u"DELTA CONTA", u"Durna 1.4", u"MOTOR", 610.00, 0, false, false, 5, 4},
};

// parts and groups are read with the same index, so each filler part keeps its own main group.
const char16_t *const parts[] = {u"Amortisör Ön Sol", u"Debriyaj Seti", u"Triger Seti", u"Devirdaim Pompası",
                                 u"Rot Başı", u"Salıncak Alt Sağ", u"Buji", u"Ateşleme Bobini"};
const char16_t *const groups[] = {u"SÜSPANSİYON", u"ŞANZIMAN", u"MOTOR", u"MOTOR",
                                  u"DİREKSİYON", u"SÜSPANSİYON", u"ELEKTRİK", u"ELEKTRİK"};
const char16_t *const brands[] = {u"KARMOT", u"DEVRAN", u"TUNCA", u"KUZEY RULMAN"};

// Derives the remaining codes and quantities from the stock number alone: item 3 gets finishkod
// F00021, ureticikodu U-39, ozelkod A, kalan 9, alinansiparis 3 and verilensiparis 3.
StockItem fromRow(int stokno, const ItemRow &r)
{
    StockItem s;
    s.stokno = stokno;
    s.stokkodu = QString::fromUtf16(r.kod);
    s.barkod = QString::fromUtf16(r.barkod);
    s.oem[0] = QString::fromUtf16(r.oem);
    s.oemno = s.oem[0];
    s.adi = QString::fromUtf16(r.adi);
    s.marka = QString::fromUtf16(r.marka);
    s.model = QString::fromUtf16(r.model);
    s.anagrup = QString::fromUtf16(r.anagrup);
    s.finishkod = QStringLiteral("F") + QString::number(stokno * 7).rightJustified(5, u'0');
    s.ureticikodu = QStringLiteral("U-") + QString::number(stokno * 13);
    s.ozelkod = stokno % 2 ? QStringLiteral("A") : QStringLiteral("B");
    s.listefiyat = r.liste;
    s.kampfiyat = r.kamp;
    s.yeni = r.yeni;
    s.kampanya = r.kampanya;
    s.durum1 = r.durum1;
    s.durum2 = r.durum2;
    s.kalan = stokno * 3 % 40;
    s.alinansiparis = stokno % 5;
    s.verilensiparis = stokno % 7;
    return s;
}

// Named items take stock numbers 1 to 8 in table order, and filler items continue up to
// fixture::itemCount.
QList<StockItem> fixtureItems()
{
    QList<StockItem> items;
    int stokno = 1;
    for (const ItemRow &row : namedItems)
        items.append(fromRow(stokno++, row));
    // i counts filler items from 0 while stokno starts at 9, so stokno 9 gives GEN-0009, barcode
    // 8690000100009, OEM 10333-509 and price 50.00, and stokno 40 costs 50 + 31 * 12.25 = 429.75.
    for (int i = 0; stokno <= fixture::itemCount; ++i, ++stokno) {
        const QString kod = QStringLiteral("GEN-%1").arg(stokno, 4, 10, QLatin1Char('0'));
        const QString barkod = QStringLiteral("86900001%1").arg(stokno, 5, 10, QLatin1Char('0'));
        const QString oem = QStringLiteral("%1-%2").arg(10000 + stokno * 37).arg(500 + stokno);
        // The row points into kod, barkod and oem, which live only for this iteration, and fromRow
        // copies them before they go; durum1 and durum2 cycle through 0 to 5, three apart.
        const ItemRow row{reinterpret_cast<const char16_t *>(kod.utf16()), reinterpret_cast<const char16_t *>(barkod.utf16()),
                          reinterpret_cast<const char16_t *>(oem.utf16()), parts[i % 8], brands[i % 4], u"Durna 1.6",
                          groups[i % 8], 50.0 + i * 12.25, 0, false, false, i % 6, (i + 3) % 6};
        items.append(fromRow(stokno, row));
    }
    return items;
}

void seedPeople(const QSqlDatabase &db)
{
    insertRepresentative(db, {1, QStringLiteral("Ahmet Kaya"), QStringLiteral("ahmet.kaya@tolvar.example"), QStringLiteral("0212 555 10 01")});
    insertRepresentative(db, {2, QStringLiteral("Selin Demir"), QStringLiteral("selin.demir@tolvar.example"), QStringLiteral("0212 555 10 02")});
    insertProfile(db, 1, QStringLiteral("Bayi İskontosu"));
    insertRule(db, 1, {}, {}, {10, 0, 0, 0});
    insertRule(db, 1, {}, QStringLiteral("FİLTRE"), {15, 0, 0, 0});
    insertRule(db, 1, QStringLiteral("KARMOT"), {}, {10, 5, 0, 0});
    insertRule(db, 1, QStringLiteral("KARMOT"), QStringLiteral("FREN"), {20, 10, 5, 0});
    insertProfile(db, 2, QStringLiteral("Özel Bayi"));
    insertRule(db, 2, {}, {}, {25, 5, 0, 0});

    // vergino is carino * 7919 in 64 bits, padded to ten digits, so 1001 gives 0007926919; adres1
    // uses carino % 10 and carino % 97, putting 1001 at block 1, number 31.
    const auto customer = [&](int carino, const QString &adi, int rep, int profile, double alacak) {
        Customer c;
        c.carino = carino;
        c.carikod = QStringLiteral("120.01.%1").arg(carino);
        c.adi = adi;
        c.temsilcino = rep;
        c.profilno = profile;
        c.sehir = QStringLiteral("İSTANBUL");
        c.ilce = QStringLiteral("İkitelli");
        c.adres1 = QStringLiteral("Oto Sanayi Sitesi %1. Blok No: %2").arg(carino % 10).arg(carino % 97);
        c.tel1 = QStringLiteral("0212 444 %1").arg(carino);
        c.email = QStringLiteral("muhasebe%1@bayi.example").arg(carino);
        c.vergidairesi = QStringLiteral("İkitelli");
        c.vergino = QStringLiteral("%1").arg(qint64(carino) * 7919, 10, 10, QLatin1Char('0'));
        c.alacak = alacak;
        insertCustomer(db, c);
    };
    // 1003 gets profile 0 and 1002 profile 2; only 1001 and 1004 start with alacak, 250.00 and
    // 100.00.
    customer(1001, QStringLiteral("Yılmaz Oto Yedek Parça Ltd. Şti."), 1, 1, 250.00);
    customer(1002, QStringLiteral("Demir Otomotiv"), 1, 2, 0);
    customer(1003, QStringLiteral("Kaya Oto Servis"), 2, 0, 0);
    customer(1004, QStringLiteral("Çelik Yedek Parça"), 2, 1, 100.00);
    customer(1005, QStringLiteral("Aydın Oto Elektrik"), 1, 1, 0);

    const QString pw = QString::fromUtf16(fixture::password);
    for (const fixture::Login &login : {fixture::representative1, fixture::representative2, fixture::dealer0,
                                        fixture::dealer3, fixture::dealer4, fixture::inactive}) {
        const QString name = QString::fromUtf16(login.user);
        // Representatives get temsilcino 1 when musteriTipi is 1 and 2 otherwise, and dealers get
        // 0, as in DemoUsers.h.
        const int rep = login.carino == 0 ? (login.musteriTipi == 1 ? 1 : 2) : 0;
        insertUser(db, {name, pw, login.musteriTipi, login.aktif, name + QStringLiteral("@bayi.example"), login.carino, rep});
        // The workstation row finds the user's sirano by name, so it must follow insertUser; the
        // fixed timestamp makes every run write the same row.
        runSql(db, QStringLiteral("INSERT INTO istasyon (bilgisayarid, kullanici, eklendi)"
                                  " SELECT ?, sirano, '2026-01-01T00:00:00' FROM kullanici WHERE adi = ?"),
               {QString::fromUtf16(login.machineId), name});
    }
}

// fixture::cargoKindWithOneFirm and cargoKindWithoutFirm rely on firm 3 being the only firm of
// kind 2 and on kind 3 having none.
void seedShipping(const QSqlDatabase &db)
{
    insertDeliveryKind(db, 1, QStringLiteral("Kargo ile Gönderim"));
    insertDeliveryKind(db, 2, QStringLiteral("Depodan Teslim"));
    insertDeliveryKind(db, 3, QStringLiteral("Servis Aracı ile"));
    insertCargoKind(db, 1, QStringLiteral("Anlaşmalı Kargo"));
    insertCargoKind(db, 2, QStringLiteral("Ambar"));
    insertCargoKind(db, 3, QStringLiteral("Müşteri Kargosu"));
    insertCargoFirm(db, 1, 1, QStringLiteral("Hızlı Kargo"), QStringLiteral("16:00'dan sonraki siparişler ertesi gün çıkar."));
    insertCargoFirm(db, 2, 1, QStringLiteral("Anadolu Kargo"), QString());
    insertCargoFirm(db, 3, 2, QStringLiteral("Merkez Ambarı"), QStringLiteral("Ambar teslimlerinde ücret alıcıdan alınır."));
}

// Dates are counted from the current day, so due and past-due invoices keep their state whenever
// the tests run; seedFixtureHistory later invoices the movements that still have no faturano.
void seedMovements(const QSqlDatabase &db)
{
    const QDate today = QDate::currentDate();
    // 1001: an old invoice its collections paid, and one not yet due.
    insertMovement(db, {1001, 1, today.addDays(-90), today.addDays(-60), salesInvoice, QStringLiteral("FTR"), 1, 2, 100, 20, {10, 5, 0, 0}, 0, QStringLiteral("Ahmet Kaya")});
    insertMovement(db, {1001, 1, today.addDays(-10), today.addDays(20), salesInvoice, QStringLiteral("FTR"), 7, 4, 100, 20, {10, 5, 0, 0}, 0, QStringLiteral("Ahmet Kaya")});
    // The return has no due date, which gives its invoice vadegun 0, and its type contains İade,
    // which books it as a credit.
    insertMovement(db, {1001, 1, today.addDays(-5), {}, QStringLiteral("Satış İade Faturası"), QStringLiteral("IAD"), 2, 1, 100, 20, {10, 5, 0, 0}, 0, QStringLiteral("Ahmet Kaya")});
    // 1004: two invoices past due, partly paid.
    insertMovement(db, {1004, 5, today.addDays(-70), today.addDays(-40), salesInvoice, QStringLiteral("FTR"), 3, 2, 145.75, 20, {15, 0, 0, 0}, 0, QStringLiteral("Selin Demir")});
    insertMovement(db, {1004, 8, today.addDays(-45), today.addDays(-15), salesInvoice, QStringLiteral("FTR"), 4, 1, 610, 20, {10, 0, 0, 0}, 12.5, QStringLiteral("Selin Demir")});
    settleDebits(db);
}

} // namespace

// Unlike seedDemo, the item check runs inside the transaction.
void seedFixture(Store &store)
{
    const QSqlDatabase db = store.database();
    WriteTransaction transaction(db);
    if (scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM stok")).toInt() > 0)
        return;
    seedPeople(db);
    seedShipping(db);
    insertStockItems(db, fixtureItems());
    // Pictures are seeded by the stock number; item 3 is left out for fixture::itemWithoutPicture.
    for (const int stokno : {fixture::itemWithPicture, fixture::campaignItem, 5, 8})
        setStockPicture(db, stokno, drawPartPicture(quint32(stokno)));
    // Movements must come first, because seedFixtureHistory starts by invoicing them.
    seedMovements(db);
    seedFixtureHistory(db);
    seedFixtureContent(db);
    transaction.commit();
}

} // namespace appserver
