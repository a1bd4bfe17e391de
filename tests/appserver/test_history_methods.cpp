/*
 * Checks the order-history, balance, statement, invoice and payment-receipt methods against the
 * demo fixture, through the client proxy that readInto and onProxy drive. Each test function and
 * data row gets a new server from init, so rows that change balances all start from the same
 * fixture. balanceLine and keyOf read a customer's open lines back through the methods under test,
 * which lets balanceChanges compare a line before and after a change. The whole class runs once on
 * SQLite and again on PostgreSQL, and balanceChanges also opens the store directly at location()
 * to count change records.
 */
#include "history_test_support.h"
#include "test_methods_support.h"
#include "test_store_support.h"

#include "appserver/AppServer.h"
#include "appserver/demo/Fixture.h"
#include "appserver/demo/FixtureHistory.h"
#include "appserver/store/Sql.h"
#include "appserver/store/Store.h"
#include "tests/support/TestServer.h"

#include <QGuiApplication>
#include <QTest>

using namespace historytest;
using namespace appserver;
using namespace appserver::fixture;
using namespace Qt::StringLiterals;

namespace {

// The customer's open-balance line of `stokno` as "MIKTAR KALAN BIRIMFIYAT INDIRIMORANI1 ILKFIYAT".
QString balanceLine(int carino, int stokno)
{
    data::DataSet lines;
    readInto(lines, [&](TServerMethods1Client &p) -> decltype(auto) { return p.BakiyelerVer2(carino); });
    // An item with no open line yields an empty string, which is what the delete row of
    // balanceChanges expects afterwards.
    if (!lines.locate(u"STOK_STOKNO"_s, stokno))
        return {};
    // QString::arg on a double uses the shortest form, so the untouched fixture line reads "5 5
    // 199.9 0 199.9" with no trailing zeros.
    return u"%1 %2 %3 %4 %5"_s.arg(lines.value(u"MIKTAR"_s).toDouble()).arg(lines.value(u"KALAN"_s).toDouble())
        .arg(lines.value(u"BIRIMFIYAT"_s).toDouble()).arg(lines.value(u"INDIRIMORANI1"_s).toDouble())
        .arg(lines.value(u"ILKFIYAT"_s).toDouble());
}

// The three numbers the balance-changing methods take to find one order line; all zeros marks a
// line that keyOf did not find.
struct LineKey {
    int stokno = 0, sirano = 0, stokharNo = 0;
};

LineKey keyOf(int carino, int stokno)
{
    data::DataSet lines;
    // Passing an item number narrows TumSiparislerVer to that item's orders, as
    // balancesAndAllOrders counts, so locate lands on its line.
    readInto(lines, [&](TServerMethods1Client &p) -> decltype(auto) { return p.TumSiparislerVer(carino, stokno); });
    if (!lines.locate(u"STOK_STOKNO"_s, stokno))
        return {};
    return {stokno, lines.value(u"SIRANO"_s).toInt(), lines.value(u"STOKHAR_NO"_s).toInt()};
}

} // namespace

class HistoryMethodsTest : public QObject
{
    Q_OBJECT

public:
    // Only "sqlite" selects the in-process server; init treats any other value as PostgreSQL.
    explicit HistoryMethodsTest(QString backend) : m_backend(std::move(backend)) {}

private:
    QString m_backend;
    // Only one of the two servers is set at a time: m_server for the SQLite run, m_pgServer for
    // the PostgreSQL run.
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<AppServer> m_pgServer;

    // Where the running server keeps its data, so a Store opened here sees what the server wrote:
    // the SQLite file of the in-process server, or the PostgreSQL test URL.
    QString location() const { return m_server ? m_server->databasePath() : storetest::postgresUrl(); }

private slots:
    void init();
    // QTest calls cleanup after each test function and data row; dropping both servers here and
    // building new ones in init keeps one row's changes out of the next.
    void cleanup()
    {
        m_server.reset();
        m_pgServer.reset();
    }

    void previousOrders_data();
    void previousOrders();
    void orderDetail_data();
    void orderDetail();
    void orderFooter();
    void balancesAndAllOrders();
    void balanceChanges_data();
    void balanceChanges();
    void statementAndInvoice();
    void collectionAndReceipt();
};

void HistoryMethodsTest::init()
{
    if (m_backend == u"sqlite") {
        m_server = std::make_unique<TestServer>();
        return;
    }
    // The PostgreSQL server listens on its own port, so the client proxy is pointed at it; the
    // SQLite path returns before this step.
    m_pgServer = methodtest::fixtureServerOnPostgres();
    pointClientAt(m_pgServer->port());
}

void HistoryMethodsTest::previousOrders_data()
{
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("count");
    QTest::newRow("own orders, newest first") << historyCustomer << 3;
    QTest::newRow("another customer's") << 1002 << 1;
    // An unknown customer gets an empty result rather than an error.
    QTest::newRow("unknown customer") << 9999 << 0;
}

void HistoryMethodsTest::previousOrders()
{
    QFETCH(int, carino);
    QFETCH(int, count);
    data::DataSet orders;
    readInto(orders, [&](TServerMethods1Client &p) -> decltype(auto) { return p.OncekiSiparisler(carino); });
    QCOMPARE(orders.recordCount(), count);
    // Only the history customer's orders are checked field by field; the other rows test the count
    // alone.
    if (carino != historyCustomer)
        return;
    QCOMPARE(orders.fieldByName(u"TARIH"_s) != nullptr, true);
    orders.first();
    QCOMPARE(orders.value(u"IDNO"_s).toInt(), receivedOrder);
    QCOMPARE(orders.value(u"DURUM"_s).toString(), u"Alındı"_s);
    // NETTUTAR 1273.10 plus VERGI 254.62, which is 20% of it, gives TUTAR 1527.72.
    QCOMPARE(orders.value(u"NETTUTAR"_s).toDouble(), 1273.10);
    QCOMPARE(orders.value(u"VERGI"_s).toDouble(), 254.62);
    QCOMPARE(orders.value(u"TUTAR"_s).toDouble(), 1527.72);
    QCOMPARE(orders.value(u"KARGOADI"_s).toString(), u"Merkez Ambarı"_s);
    QCOMPARE(orders.value(u"VEREN"_s).toString(), u"BAYI0"_s);
    orders.setRecNo(2);
    QCOMPARE(orders.value(u"IDNO"_s).toInt(), shippedOrder);
    QCOMPARE(orders.value(u"DURUM"_s).toString(), u"Sevk Edildi"_s);
    QCOMPARE(orders.value(u"VERENINNOTU"_s).toString(), u"Acil lütfen"_s);
    QCOMPARE(orders.value(u"ALANNOTU"_s).toString(), u"Eksik parça ayrıca gönderilecek."_s);
}

void HistoryMethodsTest::orderDetail_data()
{
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("idno");
    QTest::addColumn<int>("lines");
    QTest::newRow("own order") << historyCustomer << shippedOrder << 2;
    // An order that exists but belongs to someone else returns no lines, the same as an unknown
    // customer.
    QTest::newRow("another customer's order") << historyCustomer << otherCustomersOrder << 0;
    QTest::newRow("unknown customer") << 9999 << shippedOrder << 0;
}

void HistoryMethodsTest::orderDetail()
{
    QFETCH(int, carino);
    QFETCH(int, idno);
    QFETCH(int, lines);
    data::DataSet detail;
    readInto(detail, [&](TServerMethods1Client &p) -> decltype(auto) { return p.SiparisAyrintisi2(carino, idno); });
    QCOMPARE(detail.recordCount(), lines);
    if (lines == 0)
        return;
    QVERIFY(detail.locate(u"STOK_STOKNO"_s, 8));
    // KALAN is MIKTAR less TESLIMEDILEN: 3 − 1 = 2.
    QCOMPARE(detail.value(u"MIKTAR"_s).toDouble(), 3.0);
    QCOMPARE(detail.value(u"TESLIMEDILEN"_s).toDouble(), 1.0);
    QCOMPARE(detail.value(u"KALAN"_s).toDouble(), 2.0);
    QVERIFY(detail.locate(u"STOK_STOKNO"_s, 6));
    QCOMPARE(detail.value(u"INDIRIMYAZI"_s).toString(), u"10"_s);
    // INDIRIMYAZI "10" is a 10% rate: 10% of TUTAR 179.8 is INDIRIMTUTAR 17.98.
    QCOMPARE(detail.value(u"TUTAR"_s).toDouble(), 179.8);
    QCOMPARE(detail.value(u"INDIRIMTUTAR"_s).toDouble(), 17.98);
    QCOMPARE(detail.value(u"TESLIM"_s).toString(), u"Kargo ile Gönderim"_s);
}

void HistoryMethodsTest::orderFooter()
{
    // The client always asks with customer 0; a customer that is not the order's gets nothing.
    const auto footer = [](int carino, int idno) {
        return onProxy([&](TServerMethods1Client &p) {
            // A default record gives eight empty strings, so a null answer from the server
            // compares like an empty record.
            TSiparisDipAyrinti copy;
            if (const TSiparisDipAyrinti *record = p.SiparisAytintisiDip(carino, idno))
                copy.Kopyala(*record);
            return QStringList{copy.Durumu(), copy.SizinMesaj(), copy.Veren(), copy.Kargo(), copy.BizimMesaj(),
                               copy.TeslimCinsi(), copy.KargoCinsi(), copy.SaticiNotu()};
        });
    };
    // Eight fields in the fixed order of the getter calls above; reordering those calls changes
    // what this list must be.
    QCOMPARE(footer(0, shippedOrder),
             (QStringList{u"Sevk Edildi"_s, u"Acil lütfen"_s, u"BAYI0"_s, u"Hızlı Kargo"_s,
                          u"Eksik parça ayrıca gönderilecek."_s, u"Kargo ile Gönderim"_s, u"Anlaşmalı Kargo"_s,
                          u"Fiyatlar sabittir."_s}));
    QCOMPARE(footer(0, preparedOrder).first(), u"Parçalı Hazırlandı"_s);
    // Customer 1002 is not the shipped order's customer, so its footer is as empty as that of an
    // unknown order.
    QCOMPARE(footer(1002, shippedOrder), QStringList(8, QString()));
    QCOMPARE(footer(0, 99999), QStringList(8, QString()));
}

void HistoryMethodsTest::balancesAndAllOrders()
{
    data::DataSet lines;
    readInto(lines, [](TServerMethods1Client &p) -> decltype(auto) { return p.BakiyelerVer2(historyCustomer); });
    // Every open-balance line must still have something outstanding, KALAN above zero.
    QCOMPARE(lines.recordCount(), openBalanceLines);
    for (lines.first(); !lines.eof(); lines.next())
        QVERIFY(lines.value(u"KALAN"_s).toDouble() > 0);
    QVERIFY(lines.locate(u"STOK_STOKNO"_s, 4));
    QCOMPARE(lines.value(u"ELDEKI"_s).toDouble(), 12.0); // the item's stock
    QCOMPARE(lines.value(u"DURUM"_s).toInt(), 2);         // its stock status

    const auto count = [](int carino, int stokno) {
        data::DataSet all;
        readInto(all, [&](TServerMethods1Client &p) -> decltype(auto) { return p.TumSiparislerVer(carino, stokno); });
        return all.recordCount();
    };
    // Item 0 lists all five of the customer's order lines, item 8 narrows them to one, and a
    // customer without such an order gets none.
    QCOMPARE(count(historyCustomer, 0), 5);
    QCOMPARE(count(historyCustomer, 8), 1);
    QCOMPARE(count(1002, 8), 0);
    // Reusing lines shows that readInto replaces earlier rows: the unknown customer leaves zero.
    readInto(lines, [](TServerMethods1Client &p) -> decltype(auto) { return p.BakiyelerVer2(9999); });
    QCOMPARE(lines.recordCount(), 0);
}

void HistoryMethodsTest::balanceChanges_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<int>("carino");   // the customer the session acts for
    QTest::addColumn<QString>("change"); // delete, balance or price
    QTest::addColumn<int>("lineOf");   // whose line: 1001's item 2, 1002's item 7, or 0 for no such line
    QTest::addColumn<int>("cartOffset");
    QTest::addColumn<double>("value"); // the balance, or the price
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after"); // balanceLine of item 2 afterwards
    const QString dealer = QString::fromUtf16(dealer0.machineId);
    const QString rep1 = QString::fromUtf16(representative1.machineId);
    const QString rep2 = QString::fromUtf16(representative2.machineId);
    // The fixture's line for item 2 of customer 1001 as balanceLine formats it; every refused
    // change must leave exactly this.
    const QString untouched = u"5 5 199.9 0 199.9"_s;
    // Deleting removes the line, so balanceLine finds nothing and returns an empty string.
    QTest::newRow("dealer withdraws a balance") << dealer << 1001 << "delete" << 1001 << 0 << 0.0 << 0.0 << 1 << QString();
    // A new balance of 7 shows in both MIKTAR and KALAN, since the call passes value for both.
    QTest::newRow("dealer changes a balance") << dealer << 1001 << "balance" << 1001 << 0 << 7.0 << 0.0 << 1 << u"7 7 199.9 0 199.9"_s;
    QTest::newRow("below what was delivered") << dealer << 1001 << "balance" << 1001 << 0 << -1.0 << 0.0 << 0 << untouched;
    QTest::newRow("zero balance") << dealer << 1001 << "balance" << 1001 << 0 << 0.0 << 0.0 << 0 << untouched;
    QTest::newRow("another customer's line") << dealer << 1001 << "balance" << 1002 << 0 << 3.0 << 0.0 << 0 << untouched;
    QTest::newRow("acting for another customer") << rep1 << 1002 << "delete" << 1001 << 0 << 0.0 << 0.0 << 0 << untouched;
    QTest::newRow("unknown line") << dealer << 1001 << "delete" << 0 << 0 << 0.0 << 0.0 << 0 << untouched;
    QTest::newRow("wrong cart line") << dealer << 1001 << "delete" << 1001 << 1 << 0.0 << 0.0 << 0 << untouched;
    // Only the type 2 session may change a price; accepted, 150 and 10 replace BIRIMFIYAT and
    // INDIRIMORANI1 while ILKFIYAT keeps 199.9.
    QTest::newRow("dealer changes a price") << dealer << 1001 << "price" << 1001 << 0 << 150.0 << 10.0 << 0 << untouched;
    QTest::newRow("type 1 changes a price") << rep1 << 1001 << "price" << 1001 << 0 << 150.0 << 10.0 << 0 << untouched;
    QTest::newRow("type 2 changes a price") << rep2 << 1001 << "price" << 1001 << 0 << 150.0 << 10.0 << 1 << u"5 5 150 10 199.9"_s;
    // A rate of 150 is refused even for the type 2 session.
    QTest::newRow("rate above 100") << rep2 << 1001 << "price" << 1001 << 0 << 150.0 << 150.0 << 0 << untouched;
}

void HistoryMethodsTest::balanceChanges()
{
    QFETCH(QString, machine);
    QFETCH(int, carino);
    QFETCH(QString, change);
    QFETCH(int, lineOf);
    QFETCH(int, cartOffset);
    QFETCH(double, value);
    QFETCH(double, rate);
    QFETCH(int, result);
    QFETCH(QString, after);
    // utf16() gives ushort pointers, so the cast hands sessionOf the char16_t pointer it takes.
    const TSonucBilgisi session = sessionOf(reinterpret_cast<const char16_t *>(machine.utf16()), carino);
    // lineOf 0 builds a key for item 2 whose row numbers 77777 match no line, to test an unknown
    // line.
    const LineKey key = lineOf == 1001 ? keyOf(1001, 2) : lineOf == 1002 ? keyOf(1002, 7) : LineKey{2, 77777, 77777};
    // Guards the fixture: if keyOf found no line, the row would pass for the wrong reason.
    QVERIFY(key.stokharNo > 0);
    const int answer = onProxy([&](TServerMethods1Client &p) {
        const QString barkod = u"8690000000024"_s;
        if (change == u"delete")
            return p.BakiyeDuzenle(freshCopy(session), key.stokno, key.sirano + cartOffset, key.stokharNo, 5, 5, barkod);
        if (change == u"balance")
            return p.BakiyeDegistir(freshCopy(session), key.stokno, key.sirano + cartOffset, key.stokharNo, value, value, barkod);
        // This call passes 0 where the other two pass key.stokno, and adds the new price and rate
        // last.
        return p.BakiyeFiyatDegistir(freshCopy(session), 0, key.sirano + cartOffset, key.stokharNo, 5, 5, barkod, value, rate);
    });
    // The server answers 1 for an accepted change and 0 for a refusal.
    QCOMPARE(answer, result);
    QCOMPARE(balanceLine(1001, 2), after);
    // A refused change to another customer's line must leave that line in place with the same
    // STOKHAR_NO.
    if (lineOf == 1002)
        QCOMPARE(keyOf(1002, 7).stokharNo, key.stokharNo);

    // Who changed what is kept beside the line.
    Store store(location());
    // One row per accepted change, keyed by the line and the session's Sirano; refusals write
    // none, so the count equals result.
    const int records = scalarSql(store.database(), u"SELECT COUNT(*) FROM siparis_degisiklik WHERE satirsirano = ? AND degistiren = ?"_s,
                                  {key.stokharNo, session.Sirano()}, 0).toInt();
    QCOMPARE(records, result);
}

void HistoryMethodsTest::statementAndInvoice()
{
    data::DataSet ekstre;
    readInto(ekstre, [](TServerMethods1Client &p) -> decltype(auto) { return p.CariEkstreVer(historyCustomer); });
    QCOMPARE(ekstre.recordCount(), 6);
    QStringList kinds;
    double balance = 0;
    for (ekstre.first(); !ekstre.eof(); ekstre.next()) {
        kinds << ekstre.value(u"TURADI"_s).toString();
        // Summing BORC minus ALACAK over all six rows must give the balance CariDurumVer reports.
        balance += ekstre.value(u"BORC"_s).toDouble() - ekstre.value(u"ALACAK"_s).toDouble();
    }
    QCOMPARE(kinds, (QStringList{u"Satış Faturası"_s, u"Tahsilat"_s, u"Tahsilat"_s, u"Satış Faturası"_s,
                                 u"Satış Faturası"_s, u"Satış İade Faturası"_s}));
    QCOMPARE(onProxy([](TServerMethods1Client &p) { return p.CariDurumVer(historyCustomer); }), u"1189.18"_s);
    // Comparing in cents avoids float error in the running sum: 1189.18 becomes 118918.
    QCOMPARE(qRound(balance * 100), 118918);

    // The invoice of the shipped order: what was delivered of it.
    ekstre.setRecNo(3);
    const int invoice = ekstre.value(u"IDNO"_s).toInt();
    // This row's BORC equals the invoice's KDVDAHIL total below.
    QCOMPARE(ekstre.value(u"BORC"_s).toDouble(), 926.18);
    data::DataSet fatura;
    data::DataSet alt;
    readInto(fatura, [&](TServerMethods1Client &p) -> decltype(auto) { return p.FaturaGetir(historyCustomer, invoice); });
    readInto(alt, [&](TServerMethods1Client &p) -> decltype(auto) { return p.FaturaAltGetir(invoice); });
    QCOMPARE(fatura.recordCount(), 2);
    // The invoice has two lines; the one with quantity 1 is the item checked here.
    QVERIFY(fatura.locate(u"STOKHAR_MIKTAR"_s, 1.0));
    QCOMPARE(fatura.value(u"STOKADI"_s).toString(), u"Silindir Kapak Contası"_s);
    QCOMPARE(fatura.value(u"STOKHAR_VADE"_s).toDouble(), 30.0);
    QCOMPARE(fatura.value(u"SIPARISEVRAKNO"_s).toString(), QString::number(shippedOrder));
    QCOMPARE(alt.recordCount(), 1);
    // TOPLAM 789.8 less TOPLAMINDIRIM 17.98 gives MATRAH 771.82; 20% of that is 154.364, shown as
    // KDVTUTAR 154.36; 771.82 + 154.36 = 926.18.
    QCOMPARE(alt.value(u"TOPLAM"_s).toDouble(), 789.8);
    QCOMPARE(alt.value(u"TOPLAMINDIRIM"_s).toDouble(), 17.98);
    QCOMPARE(alt.value(u"MATRAH"_s).toDouble(), 771.82);
    QCOMPARE(alt.value(u"KDVTUTAR"_s).toDouble(), 154.36);
    QCOMPARE(alt.value(u"KDVDAHIL"_s).toDouble(), 926.18);

    // Another customer's request for this invoice gets no rows; unknown invoices and customers
    // give empty results too.
    readInto(fatura, [&](TServerMethods1Client &p) -> decltype(auto) { return p.FaturaGetir(1002, invoice); });
    QCOMPARE(fatura.recordCount(), 0);
    readInto(alt, [&](TServerMethods1Client &p) -> decltype(auto) { return p.FaturaAltGetir(99999); });
    QCOMPARE(alt.recordCount(), 0);
    readInto(ekstre, [](TServerMethods1Client &p) -> decltype(auto) { return p.CariEkstreVer(9999); });
    QCOMPARE(ekstre.recordCount(), 0);
    // CariDurumVer returns an empty string, not "0", for an unknown customer.
    QCOMPARE(onProxy([](TServerMethods1Client &p) { return p.CariDurumVer(9999); }), QString());
}

void HistoryMethodsTest::collectionAndReceipt()
{
    data::DataSet ekstre;
    readInto(ekstre, [](TServerMethods1Client &p) -> decltype(auto) { return p.CariEkstreVer(historyCustomer); });
    // The card payment is found by its EVRAK text, built from the fixture's payment number.
    QVERIFY(ekstre.locate(u"EVRAK"_s, u"SP-%1"_s.arg(cardPayment)));
    const int card = ekstre.value(u"IDNO"_s).toInt();
    // The second statement row is a Tahsilat, per the order statementAndInvoice checks, and is
    // taken as the cash payment.
    ekstre.first();
    ekstre.next();
    const int cash = ekstre.value(u"IDNO"_s).toInt();

    data::DataSet tah;
    // The reader from Tahsilat is copied into tah before SanalposSiranoVer is called on the same
    // proxy.
    const int sirano = onProxy([&](TServerMethods1Client &p) {
        tah.copyFromReader(p.Tahsilat(card));
        return p.SanalposSiranoVer(card);
    });
    QCOMPARE(sirano, cardPayment);
    QCOMPARE(tah.recordCount(), 1);
    QCOMPARE(tah.value(u"Cins"_s).toString(), u"Kredi Kartı"_s);
    QCOMPARE(tah.value(u"Tutar"_s).toDouble(), cardPaymentAmount);
    QCOMPARE(tah.value(u"Türü"_s).toString(), u"Tahsilat"_s);
    // A cash collection yields 0.
    QCOMPARE(onProxy([&](TServerMethods1Client &p) { return p.SanalposSiranoVer(cash); }), 0);

    const QByteArray pdf = receipt(sirano);
    QVERIFY(pdf.startsWith("%PDF"));
    const QString text = pdfText(pdf);
    // The text must hold the customer's name, the amount with a comma as decimal separator and the
    // card masked to its last four digits; on failure the extracted text is printed.
    QVERIFY2(text.contains(u"Yılmaz Oto Yedek Parça"_s), qPrintable(text));
    QVERIFY2(text.contains(u"150,00"_s), qPrintable(text));
    QVERIFY2(text.contains(u"**** 4242"_s), qPrintable(text));
    // An unknown number gives an empty byte array rather than a PDF.
    QVERIFY(receipt(99999).isEmpty());
}

// Runs every case on SQLite, then on PostgreSQL when TOLVAR_TEST_PG names a test database.
int main(int argc, char *argv[])
{
    // Offscreen lets QGuiApplication start without a display; a platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the receipts are drawn in-process
    HistoryMethodsTest onSqlite(u"sqlite"_s);
    // qExec returns the number of failed tests, so the sum of both runs is nonzero if either
    // fails.
    int failures = QTest::qExec(&onSqlite, argc, argv);
    if (!storetest::postgresUrl().isEmpty()) {
        HistoryMethodsTest onPostgres(u"postgresql"_s);
        failures += QTest::qExec(&onPostgres, argc, argv);
    } else {
        // pgVariable names the environment variable that would select the test database.
        std::printf("PostgreSQL rows skipped: %s is not set\n", storetest::pgVariable);
    }
    return failures;
}
#include "test_history_methods.moc"
