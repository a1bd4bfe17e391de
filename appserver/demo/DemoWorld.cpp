/*
 * Builds the large demo world from one seeded QRandomGenerator, which seedDemo creates and hands
 * to each seeder in a fixed order, so the sequence of draws repeats for the same options.
 * Representatives and profiles are written before customers, customers before users, and the
 * catalogue before its pictures, history and content, because each step relies on rows written
 * earlier. The helpers pick, money, ean13, oemNumber and status turn single draws into field
 * values, and everything runs inside one write transaction that is committed after the last step.
 */
#include "DemoWorld.h"

#include "DemoContent.h"
#include "DemoHistory.h"
#include "DemoNames.h"
#include "DemoUsers.h"
#include "PartPicture.h"
#include "Seeding.h"

#include "appserver/store/Sql.h"
#include "appserver/store/Stock.h"

#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>

namespace appserver {

namespace {

using namespace seeding;
using demo::partBrands;

// Draws an index in [0, size) and returns a reference into the list, so the list must not be
// empty.
template <class List>
const auto &pick(QRandomGenerator &random, const List &list)
{
    return list[int(random.bounded(quint32(list.size())))];
}

// Rounds to cents, e.g. 12.346 becomes 1234.6, rounds to 1235 and comes back as 12.35.
double money(double value)
{
    return std::round(value * 100) / 100;
}

// Joins the fixed prefix, three random digits from 100 to 998 and the serial padded to six digits,
// then appends a check digit; a serial of seven or more digits makes the code longer than 13.
QString ean13(QRandomGenerator &random, int serial)
{
    QString digits = QStringLiteral("869") + QString::number(random.bounded(100, 999))
                     + QString::number(serial).rightJustified(6, u'0');
    // Weights alternate 1 and 3 from the left, e.g. 869100000001 sums to 8+18+9+3+3 = 41 and gets
    // check digit (10 - 1) % 10 = 9; the outer % 10 turns a sum ending in 0 into 0, not 10.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits[i].digitValue() * (i % 2 ? 3 : 1);
    return digits + QString::number((10 - sum % 10) % 10);
}

QString oemNumber(QRandomGenerator &random)
{
    const auto digits = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + int(random.bounded(10)));
        return s;
    };
    const auto letters = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'A' + int(random.bounded(26)));
        return s;
    };
    switch (random.bounded(4)) {
    case 0: return digits(5) + u'-' + digits(5);
    case 1: return digits(1) + letters(1) + digits(1) + u'-' + digits(3) + u'-' + digits(3) + letters(1);
    case 2: return digits(5) + u'-' + letters(2) + digits(3);
    default: return digits(4) + u'.' + digits(2);
    }
}

// Status weights: mostly in stock, some none, the rest spread.
int status(QRandomGenerator &random)
{
    // A roll of 0 to 99 gives 1 for 55 values, 0 for 15, 3 and 5 for 8 each, and 4 and 2 for 7
    // each.
    const int roll = int(random.bounded(100));
    if (roll < 55) return 1;
    if (roll < 70) return 0;
    if (roll < 78) return 3;
    if (roll < 86) return 5;
    if (roll < 93) return 4;
    return 2;
}

// Numbers items 1 to count and draws every field from the shared generator in a fixed order, so
// adding, removing or reordering a draw changes every later item and everything seeded after it.
QList<StockItem> makeItems(QRandomGenerator &random, int count)
{
    QList<StockItem> items;
    items.reserve(count);
    for (int n = 1; n <= count; ++n) {
        const demo::PartKind &kind = pick(random, demo::partKinds());
        const QString brand = pick(random, partBrands());
        StockItem s;
        s.stokno = n;
        s.adi = kind.sided ? kind.adi + u' ' + pick(random, demo::sides()) : kind.adi;
        s.marka = brand;
        s.anagrup = kind.anagrup;
        s.model = pick(random, demo::vehicleMakes()) + u' ' + pick(random, demo::vehicleModels()) + u' '
                  + pick(random, demo::engines());
        s.digeradi = s.model + QStringLiteral(" için ") + kind.adi.toLower();
        // Takes the brand's first three letters with Turkish capitals mapped to ASCII, plus 10000
        // + n, e.g. a brand beginning with ÇEL gives CEL-10001 for item 1; n keeps codes unique.
        s.stokkodu = QString(brand.left(3)).replace(u'İ', u'I').replace(u'Ü', u'U').replace(u'Ö', u'O')
                         .replace(u'Ç', u'C').replace(u'Ş', u'S').replace(u'Ğ', u'G')
                     + u'-' + QString::number(10000 + n);
        s.barkod = ean13(random, n);
        const int oems = 1 + int(random.bounded(4));
        for (int i = 0; i < oems; ++i)
            s.oem[i] = oemNumber(random);
        s.oemno = s.oem[0];
        s.finishkod = QString::number(1000000 + random.bounded(8999999));
        s.ureticikodu = QString(brand.left(2)) + QString::number(random.bounded(100000, 999999));
        s.dpkod = QStringLiteral("D%1").arg(n % 97, 2, 10, QLatin1Char('0'));
        s.pkod = QStringLiteral("P%1").arg(n % 13);
        s.ozelkod = QString(QChar(u'A' + int(random.bounded(4))));
        s.birim = kind.adi.contains(QStringLiteral("Takımı")) || kind.adi.endsWith(QStringLiteral("Seti"))
                      ? QStringLiteral("TAKIM") : QStringLiteral("ADET");
        s.kdv = 20;
        s.listefiyat = money(kind.minPrice + random.generateDouble() * (kind.maxPrice - kind.minPrice));
        // About 3 items in 100 are campaign items, priced at 75 % to 90 % of the list price; the
        // others keep kampfiyat 0.
        s.kampanya = random.bounded(100) < 3;
        s.kampfiyat = s.kampanya ? money(s.listefiyat * (0.75 + random.generateDouble() * 0.15)) : 0;
        s.yeni = random.bounded(100) < 4;
        s.durum1 = status(random);
        s.durum2 = status(random);
        // Only items with durum1 1 get a remaining quantity of 1 to 250; about one item in five
        // gets 1 to 39 received orders, and durum1 3 or 5 gets 5 to 199 placed orders.
        s.kalan = s.durum1 == 1 ? 1 + random.bounded(250) : 0;
        s.alinansiparis = random.bounded(100) < 20 ? random.bounded(1, 40) : 0;
        s.verilensiparis = s.durum1 == 3 || s.durum1 == 5 ? random.bounded(5, 200) : 0;
        items.append(s);
    }
    return items;
}

// Spreads the pictures evenly over the stock numbers, never more than one per item: with 100000
// items and 3000 pictures, i = 1 maps to 1 + 100000/3000 = 34 and i = 2 to 67. The product uses 64
// bits, and a pictureCount of 0 adds nothing and never divides.
void seedPictures(const QSqlDatabase &db, QRandomGenerator &random, int stockCount, int pictureCount)
{
    QList<int> numbers;
    for (int i = 0; i < pictureCount && i < stockCount; ++i)
        numbers.append(1 + int((quint64(i) * quint64(stockCount)) / quint64(pictureCount)));
    // This is the only draw from the shared generator here, and each picture's seed depends only
    // on it and the stock number, so the threads' order cannot change the pictures or later draws.
    const quint32 base = random.generate();
    // Drawing is the slow part; both cores draw while the catalogue is already written.
    const QList<QByteArray> pictures = QtConcurrent::blockingMapped(numbers, [base](int stokno) {
        return drawPartPicture(base ^ quint32(stokno) * 2654435761u);
    });
    // blockingMapped keeps input order, so pictures[i] belongs to numbers[i]; rows holds stokno
    // and jpeg pairs flattened in column order.
    QVariantList rows;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        rows << numbers[i] << pictures[i];
    insertRows(db, QStringLiteral("stok_resim"), {QStringLiteral("stokno"), QStringLiteral("jpeg")}, rows);
    runSql(db, QStringLiteral("UPDATE stok SET resimvar = 1 WHERE stokno IN (SELECT stokno FROM stok_resim)"));
}

// Names come from fixed positions, (no * 5) and (no * 7) modulo the list sizes, so only the
// phone's last pair is drawn; the login is the lowercased name with Turkish letters mapped to
// ASCII.
void seedRepresentatives(const QSqlDatabase &db, QRandomGenerator &random)
{
    for (int no = 1; no <= 10; ++no) {
        const QString first = demo::firstNames()[(no * 5) % demo::firstNames().size()];
        const QString last = demo::surnames()[(no * 7) % demo::surnames().size()];
        const QString login = QString(first + u'.' + last).toLower().replace(u'ı', u'i').replace(u'ş', u's')
                                  .replace(u'ğ', u'g').replace(u'ü', u'u').replace(u'ö', u'o').replace(u'ç', u'c');
        insertRepresentative(db, {no, first + u' ' + last, login + QStringLiteral("@tolvar.example"),
                                  QStringLiteral("0212 555 %1 %2").arg(10 + no).arg(random.bounded(10, 99))});
    }
}

// Twelve profiles: a default rate, and chained rates for some brands and main groups.
void seedProfiles(const QSqlDatabase &db, QRandomGenerator &random)
{
    const QStringList groups = {QStringLiteral("FREN"), QStringLiteral("FİLTRE"), QStringLiteral("MOTOR"),
                                QStringLiteral("SÜSPANSİYON"), QStringLiteral("ELEKTRİK"), QStringLiteral("YAĞ")};
    const double steps[] = {0, 5, 10, 15, 20, 25};
    // Each profile, lettered A to L, gets six rules: one with empty brand and group, three brand
    // rules, one group rule and one fixed brand-and-group rule; for p = 3 the first is {15, 5, 0,
    // 0}, because steps[3] is 15 and 3 is divisible by 3.
    for (int p = 1; p <= 12; ++p) {
        insertProfile(db, p, QStringLiteral("İskonto Grubu %1").arg(QChar(u'A' + p - 1)));
        insertRule(db, p, {}, {}, {steps[p % 6], p % 3 == 0 ? 5.0 : 0.0, 0, 0});
        for (int i = 0; i < 3; ++i)
            insertRule(db, p, partBrands()[(p * 3 + i) % partBrands().size()], {},
                       {steps[1 + random.bounded(5)], 5, i == 0 ? 3.0 : 0.0, 0});
        insertRule(db, p, {}, groups[p % groups.size()], {steps[1 + random.bounded(5)], 0, 0, 0});
        insertRule(db, p, partBrands()[p % partBrands().size()], groups[(p + 1) % groups.size()],
                   {20, 10, 5, p % 2 ? 2.0 : 0.0});
    }
}

// Customers are numbered from 1001, so the dealers 1001 to 1004 that the demo users act for exist;
// for i = 0 carikod is 120.01.1001, and representatives repeat every ten customers.
void seedCustomers(const QSqlDatabase &db, QRandomGenerator &random, int count)
{
    const QStringList suffixes = {QStringLiteral("Ltd. Şti."), QStringLiteral("A.Ş."), QString(), QStringLiteral("Tic.")};
    for (int i = 0; i < count; ++i) {
        Customer c;
        c.carino = 1001 + i;
        c.carikod = QStringLiteral("120.%1.%2").arg(1 + i % 9, 2, 10, QLatin1Char('0')).arg(c.carino);
        const QString family = pick(random, demo::surnames());
        // trimmed drops the trailing space the empty suffix leaves; the family name is reused for
        // the contact person.
        c.adi = QString(family + u' ' + pick(random, demo::businessKinds()) + u' ' + pick(random, suffixes)).trimmed();
        c.temsilcino = 1 + i % 10;
        c.profilno = i % 7 == 6 ? 0 : 1 + int(random.bounded(12));
        c.yetkili = pick(random, demo::firstNames()) + u' ' + family;
        c.sehir = pick(random, demo::cities());
        c.ilce = QStringLiteral("Merkez");
        c.adres1 = QStringLiteral("Sanayi Mah. %1. Sokak No: %2").arg(random.bounded(1, 60)).arg(random.bounded(1, 120));
        c.adres2 = QStringLiteral("Oto Sanayi Sitesi");
        c.tel1 = QStringLiteral("0%1 %2 %3").arg(random.bounded(212, 480)).arg(random.bounded(200, 999)).arg(random.bounded(1000, 9999));
        c.gsm = QStringLiteral("05%1 %2 %3").arg(random.bounded(30, 59)).arg(random.bounded(200, 999)).arg(random.bounded(1000, 9999));
        c.email = QStringLiteral("info%1@bayi.example").arg(c.carino);
        c.vergidairesi = c.sehir;
        c.vergino = QString::number(random.bounded(1000000000, 2000000000));
        c.anagrup = QStringLiteral("BAYİ");
        c.altgrup = pick(random, demo::businessKinds()).toUpper();
        c.ozelkod = QString(QChar(u'A' + int(random.bounded(3))));
        insertCustomer(db, c);
    }
}

void seedUsers(const QSqlDatabase &db)
{
    const QString pw = QString::fromUtf16(demo::password);
    for (const demo::DemoUser &u : demo::users) {
        const QString name = QString::fromUtf16(u.name);
        insertUser(db, {name, pw, u.musteriTipi, u.aktif, name + QStringLiteral("@bayi.example"), u.carino, u.temsilcino});
    }
}

// Firms 1 to 3 belong to cargo kind 1, firm 4 to kind 2, and 5 and 6 to kind 4, so kind 3 has
// none; an empty QString leaves a firm without a note.
void seedShipping(const QSqlDatabase &db)
{
    insertDeliveryKind(db, 1, QStringLiteral("Kargo ile Gönderim"));
    insertDeliveryKind(db, 2, QStringLiteral("Depodan Teslim Alınacak"));
    insertDeliveryKind(db, 3, QStringLiteral("Servis Aracı ile"));
    insertDeliveryKind(db, 4, QStringLiteral("Kurye"));
    insertCargoKind(db, 1, QStringLiteral("Anlaşmalı Kargo"));
    insertCargoKind(db, 2, QStringLiteral("Ambar"));
    insertCargoKind(db, 3, QStringLiteral("Müşteri Kargosu"));
    insertCargoKind(db, 4, QStringLiteral("Otobüs"));
    insertCargoFirm(db, 1, 1, QStringLiteral("Hızlı Kargo"), QStringLiteral("16:00'dan sonraki siparişler ertesi gün çıkar."));
    insertCargoFirm(db, 2, 1, QStringLiteral("Anadolu Kargo"), QString());
    insertCargoFirm(db, 3, 1, QStringLiteral("Yurtiçi Dağıtım"), QStringLiteral("Hacimli parçalarda desi ücreti alınır."));
    insertCargoFirm(db, 4, 2, QStringLiteral("Merkez Ambarı"), QStringLiteral("Ambar teslimlerinde ücret alıcıdan alınır."));
    insertCargoFirm(db, 5, 4, QStringLiteral("Kuzey Turizm"), QStringLiteral("Otobüs gönderileri terminalden teslim alınır."));
    insertCargoFirm(db, 6, 4, QStringLiteral("Ege Seyahat"), QString());
}

} // namespace

// Checks for items before the transaction opens; the customer count is raised to at least six, and
// the same count goes to seedDemoContent.
bool seedDemo(Store &store, const DemoOptions &options)
{
    const QSqlDatabase db = store.database();
    if (scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM stok")).toInt() > 0)
        return false;
    QRandomGenerator random(options.seed);
    WriteTransaction transaction(db);
    seedRepresentatives(db, random);
    seedProfiles(db, random);
    seedCustomers(db, random, std::max(options.customerCount, 6));
    seedUsers(db);
    seedShipping(db);
    insertStockItems(db, makeItems(random, options.stockCount));
    // Must follow insertStockItems, because seedPictures updates resimvar on stok rows.
    seedPictures(db, random, options.stockCount, options.pictureCount);
    seedHistory(db, random, options.today);
    seedDemoContent(db, random, std::max(options.customerCount, 6), options.stockCount);
    transaction.commit();
    return true;
}

} // namespace appserver
