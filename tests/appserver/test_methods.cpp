/*
 * Calls app-server methods by name over the wire protocol with call(port, name, args) and checks
 * the JSON they return: typed records are read through field(), and data packets through Packet's
 * rows, cells and column types. Sessions from session() are passed back as arguments, so each test
 * acts as a fixture workstation. Each test function and data row gets its own server from init, so
 * cart changes in one never reach another. main runs the whole class on SQLite, then again on
 * PostgreSQL when a test database is configured.
 */
#include "test_methods_support.h"

#include "appserver/demo/Fixture.h"
#include "test_store_support.h"
#include "tests/support/TestServer.h"

#include "appserver/AppServer.h"

#include <QImage>
#include <QTest>

using namespace methodtest;
using namespace appserver;

namespace {

// Key of the object that holds a typed record's named fields.
const QString F = QStringLiteral("fields");

// A missing field gives an undefined QJsonValue, which reads as an empty string, 0 or false, so
// checks for empty values cannot tell an absent field from an empty one.
QJsonValue field(const QJsonObject &record, const char *name)
{
    return record.value(F).toObject().value(QString::fromLatin1(name));
}

} // namespace

class MethodsTest : public QObject
{
    Q_OBJECT

public:
    explicit MethodsTest(QString backend) : m_backend(std::move(backend)) {}

private:
    // The in-process test server on SQLite, or the same server on the PostgreSQL test database.
    QString m_backend;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<AppServer> m_pgServer;
    // Falls back to the PostgreSQL server when there is no SQLite TestServer; only valid after
    // init.
    quint16 port() const { return m_server ? m_server->port() : m_pgServer->port(); }

private slots:
    void init();
    void cleanup()
    {
        m_server.reset();
        m_pgServer.reset();
    }

    void sessionRecord_data();
    void sessionRecord();
    void unknownWorkstation();
    void searchPrices();
    void picture();
    void cartAddRefused_data();
    void cartAddRefused();
    void cartLifecycle();
    void shippingLists();
    void orderSending();
    void overdueNotice();
    void stockMovements();
    void wrongParameters();
    void suggestions_data();
    void suggestions();
    void suggestionPrices();
};

void MethodsTest::init()
{
    if (m_backend == u"sqlite") {
        m_server = std::make_unique<TestServer>();
        return;
    }
    // Every call here takes the port explicitly, so nothing else is pointed at the new server.
    m_pgServer = methodtest::fixtureServerOnPostgres();
}

void MethodsTest::sessionRecord_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("representative");
    // The representative has customer number 0; the inactive user has FAKTIF 0 and type 0.
    QTest::newRow("representative") << "TEST-TEMSILCI1" << "TEMSILCI1" << 1 << 0 << 1 << "Ahmet Kaya";
    QTest::newRow("dealer") << "TEST-BAYI3" << "BAYI3" << 3 << 1002 << 1 << "Ahmet Kaya";
    QTest::newRow("inactive") << "TEST-PASIF" << "PASIF" << 0 << 1004 << 0 << "Selin Demir";
}

void MethodsTest::sessionRecord()
{
    QFETCH(QString, machine);
    QFETCH(QString, user);
    QFETCH(int, type);
    QFETCH(int, carino);
    QFETCH(int, active);
    QFETCH(QString, representative);
    const QJsonObject record = call(port(), QStringLiteral("BuyukGetir"), {machine}).value.toObject();
    // The answer is a typed record: its type names the record class, and its 20 fields sit under
    // "fields".
    QCOMPARE(record.value(QStringLiteral("type")).toString(), QStringLiteral("baglantiu.TSonucBilgisi"));
    QCOMPARE(record.value(F).toObject().size(), 20);
    QCOMPARE(field(record, "FADI").toString(), user);
    // All three fixture users share fixture::password.
    QCOMPARE(field(record, "FSIFRE").toString(), QString::fromUtf16(fixture::password));
    QCOMPARE(field(record, "FMusteriTipi").toInt(), type);
    QCOMPARE(field(record, "FCARINO").toInt(), carino);
    QCOMPARE(field(record, "FAKTIF").toInt(), active);
    QCOMPARE(field(record, "FSaticiAdi").toString(), representative);
    QCOMPARE(field(record, "FBILGISAYARID").toString(), machine);
    QCOMPARE(field(record, "FVarmi").toBool(), true);
    QCOMPARE(field(record, "FVersion").toInt(), 3);
    // FSirano must be positive; orderSending passes it back to SiparisKaydet.
    QVERIFY(field(record, "FSirano").toInt() > 0);
}

void MethodsTest::unknownWorkstation()
{
    // A record that says "not known", never nothing: nothing reads as a failed connection.
    const QJsonObject record = call(port(), QStringLiteral("BuyukGetir"), {QStringLiteral("NO-SUCH-PC")}).value.toObject();
    // An unknown machine still gets the version and its own machine id back, with FVarmi false and
    // the user fields empty.
    QCOMPARE(field(record, "FVarmi").toBool(), false);
    QCOMPARE(field(record, "FVersion").toInt(), 3);
    QCOMPARE(field(record, "FBILGISAYARID").toString(), QStringLiteral("NO-SUCH-PC"));
    QCOMPARE(field(record, "FADI").toString(), QString());
}

void MethodsTest::searchPrices()
{
    const QJsonObject dealer = session(port(), u"TEST-BAYI0");
    const Packet found(call(port(), QStringLiteral("StokAraGetirVendrik"), {QStringLiteral("KRM-1001"), dealer}).value);
    QCOMPARE(found.rowCount(), 1);
    QCOMPARE(found.cell(0, QStringLiteral("STOK_STOKNO")).toInt(), 1);
    QCOMPARE(found.cell(0, QStringLiteral("ADI")).toString(), QStringLiteral("Fren Balatası Ön"));
    QCOMPARE(found.cell(0, QStringLiteral("INDIRIMYAZI")).toString(), QStringLiteral("20+10+5"));
    QCOMPARE(found.cell(0, QStringLiteral("IND3")).toDouble(), 5.0);
    // NETFIYAT applies 20, 10 and 5 percent in turn to the list price 100: 100 × 0.8 × 0.9 × 0.95
    // = 68.4; KDVDAHIL adds 20%: 68.4 × 1.2 = 82.08.
    QCOMPARE(found.cell(0, QStringLiteral("NETFIYAT")).toDouble(), 68.4);
    QCOMPARE(found.cell(0, QStringLiteral("KDVDAHIL")).toDouble(), 82.08);
    QCOMPARE(found.cell(0, QStringLiteral("RESIM")).toInt(), 1);
    // Money and rate columns must be typed float in the packet, even when their values are whole.
    for (const char *money : {"FIYAT", "LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL", "IND1", "KALAN"})
        QCOMPARE(found.type(QString::fromLatin1(money)), QStringLiteral("float"));

    // The same item for a customer without a profile costs the list price; an empty search
    // still carries IND1, which the client reads from every result.
    const Packet listPrice(call(port(), QStringLiteral("StokAraGetirVendrik"),
                                {QStringLiteral("krm-1001"), session(port(), u"TEST-BAYI4")}).value);
    // The lower-case code still finds the item, and BAYI4's session pays the list price 100.
    QCOMPARE(listPrice.cell(0, QStringLiteral("NETFIYAT")).toDouble(), 100.0);
    const Packet none(call(port(), QStringLiteral("StokAraGetirVendrik"), {QString(), dealer}).value);
    QCOMPARE(none.rowCount(), 0);
    QVERIFY(none.hasColumn(QStringLiteral("IND1")));
    // A dealer claiming another customer's number sees list prices, not that customer's.
    QJsonObject claimed = session(port(), u"TEST-BAYI4", fixture::discountCustomer);
    const Packet other(call(port(), QStringLiteral("StokAraGetirVendrik"), {QStringLiteral("KRM-1001"), claimed}).value);
    QCOMPARE(other.cell(0, QStringLiteral("NETFIYAT")).toDouble(), 100.0);
}

void MethodsTest::picture()
{
    const wire::Response with = call(port(), QStringLiteral("ResimVer5"), {fixture::itemWithPicture});
    // The picture comes base64-encoded in the return value; the first out value must equal its
    // decoded byte size.
    const QByteArray jpeg = QByteArray::fromBase64(with.value.toString().toLatin1());
    QCOMPARE(with.out.at(0).toInteger(), jpeg.size());
    // FF D8 is the JPEG start-of-image marker; QImage must also decode the data, which needs Qt's
    // JPEG image plugin.
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    QVERIFY(!QImage::fromData(jpeg, "JPG").isNull());
    const wire::Response without = call(port(), QStringLiteral("ResimVer5"), {fixture::itemWithoutPicture});
    // An item without a picture gives size 0 and an empty string, not an error.
    QCOMPARE(without.out.at(0).toInteger(), 0);
    QCOMPARE(without.value.toString(), QString());
}

void MethodsTest::cartAddRefused_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("stokno");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QList<double>>("rates");
    // Each row must be refused with 0 and leave the cart empty: bad quantities, rates outside 0 to
    // 100, an unknown item, a customer that is not the user's own, and an inactive user.
    QTest::newRow("zero quantity") << "TEST-BAYI0" << 1001 << 1 << 0.0 << QList<double>{};
    QTest::newRow("negative quantity") << "TEST-BAYI0" << 1001 << 1 << -1.0 << QList<double>{};
    QTest::newRow("absurd quantity") << "TEST-BAYI0" << 1001 << 1 << 5e8 << QList<double>{};
    QTest::newRow("rate above 100") << "TEST-TEMSILCI1" << 1001 << 1 << 1.0 << QList<double>{10, 120};
    QTest::newRow("negative rate") << "TEST-TEMSILCI1" << 1001 << 1 << 1.0 << QList<double>{0, 0, 0, -3};
    QTest::newRow("unknown item") << "TEST-BAYI0" << 1001 << 77777 << 1.0 << QList<double>{};
    QTest::newRow("another customer") << "TEST-BAYI0" << 1002 << 1 << 1.0 << QList<double>{};
    QTest::newRow("inactive user") << "TEST-PASIF" << 1004 << 1 << 1.0 << QList<double>{};
}

void MethodsTest::cartAddRefused()
{
    QFETCH(QString, machine);
    QFETCH(int, carino);
    QFETCH(int, stokno);
    QFETCH(double, quantity);
    QFETCH(QList<double>, rates);
    // The cast turns the ushort pointer from utf16() into the char16_t pointer session takes.
    const QJsonObject who = session(port(), reinterpret_cast<const char16_t *>(machine.utf16()), carino);
    QCOMPARE(call(port(), QStringLiteral("SepetEkle2"), cartLine(who, carino, stokno, quantity, 100, rates, 0)).value.toInt(), 0);
    // A refusal must not leave a partial line behind.
    QCOMPARE(Packet(call(port(), QStringLiteral("SepetVer2"), {carino}).value).rowCount(), 0);
}

void MethodsTest::cartLifecycle()
{
    const QJsonObject dealer = session(port(), u"TEST-BAYI0");
    const QString add = QStringLiteral("SepetEkle2");
    QCOMPARE(call(port(), add, cartLine(dealer, 1001, 1, 2, 100, {}, 0)).value.toInt(), 1);
    QCOMPARE(call(port(), add, cartLine(dealer, 1001, 5, 3, 145.75, {}, 0)).value.toInt(), 1);

    Packet cart(call(port(), QStringLiteral("SepetVer2"), {1001}).value);
    QCOMPARE(cart.rowCount(), 2);
    QCOMPARE(cart.cell(0, QStringLiteral("STOKNO")).toInt(), 1);
    QCOMPARE(cart.cell(0, QStringLiteral("SEC")).toInt(), 1);
    // For item 1 at quantity 2: TUTAR 2 × 100 = 200; net 2 × 68.4 = 136.8; INDIRIMTUTAR 200 −
    // 136.8 = 63.2; VERGITUTARI 20% of 136.8 = 27.36.
    QCOMPARE(cart.cell(0, QStringLiteral("TUTAR")).toDouble(), 200.0);
    QCOMPARE(cart.cell(0, QStringLiteral("INDIRIMTUTAR")).toDouble(), 63.2);
    QCOMPARE(cart.cell(0, QStringLiteral("NETBIRIMFIYAT")).toDouble(), 68.4);
    QCOMPARE(cart.cell(0, QStringLiteral("VERGITUTARI")).toDouble(), 27.36);
    QCOMPARE(cart.cell(0, QStringLiteral("NETTUTAR")).toDouble(), 136.8);
    QCOMPARE(cart.cell(0, QStringLiteral("INDIRIMYAZI")).toString(), QStringLiteral("20+10+5"));
    QCOMPARE(cart.cell(0, QStringLiteral("VEREN")).toString(), QStringLiteral("BAYI0"));
    QCOMPARE(cart.cell(1, QStringLiteral("NETTUTAR")).toDouble(), 371.66);
    const int first = cart.cell(0, QStringLiteral("SIRANO")).toInt();
    const int second = cart.cell(1, QStringLiteral("SIRANO")).toInt();

    // A change finds the line by its number (stokno 0) and keeps the dealer's price.
    QCOMPARE(call(port(), QStringLiteral("SepetGuncelle2"), cartLine(dealer, 1001, 0, 4, 1, {20, 10, 5}, first)).value.toInt(), 1);
    // An unknown line number, 999999, is refused with 0.
    QCOMPARE(call(port(), QStringLiteral("SepetGuncelle2"), cartLine(dealer, 1001, 0, 4, 1, {}, 999999)).value.toInt(), 0);
    // Deselects the second line; for an unknown line number the same method throws an RpcError
    // instead of returning 0.
    call(port(), QStringLiteral("SepetSecimGuncelle"), {second, 0});
    QVERIFY_THROWS_EXCEPTION(wire::RpcError, call(port(), QStringLiteral("SepetSecimGuncelle"), {999999, 1}));
    cart = Packet(call(port(), QStringLiteral("SepetVer2"), {1001}).value);
    QCOMPARE(cart.cell(0, QStringLiteral("MIKTAR")).toDouble(), 4.0);
    // Quantity became 4, but BIRIMFIYAT stays 100 although the update passed 1.
    QCOMPARE(cart.cell(0, QStringLiteral("BIRIMFIYAT")).toDouble(), 100.0);
    QCOMPARE(cart.cell(1, QStringLiteral("SEC")).toInt(), 0);

    // Another customer's user cannot delete the line; its own can.
    const QJsonObject stranger = session(port(), u"TEST-BAYI3");
    // BAYI3 is another customer's user, so deleting BAYI0's line returns 0.
    QCOMPARE(call(port(), QStringLiteral("SepetSatirSil"), {stranger, first, QStringLiteral("x")}).value.toInt(), 0);
    QCOMPARE(call(port(), QStringLiteral("SepetSatirSil"), {dealer, first, QStringLiteral("8690000000017-Fren")}).value.toInt(), 1);
    QCOMPARE(Packet(call(port(), QStringLiteral("SepetVer2"), {1001}).value).rowCount(), 1);
    // SepetHepsiniSil, given only the session, clears the cart of customer 1001.
    QCOMPARE(call(port(), QStringLiteral("SepetHepsiniSil"), {dealer}).value.toInt(), 1);
    QCOMPARE(Packet(call(port(), QStringLiteral("SepetVer2"), {1001}).value).rowCount(), 0);
}

void MethodsTest::shippingLists()
{
    const Packet delivery(call(port(), QStringLiteral("TeslimVer")).value);
    // Three delivery kinds with an integer ID; row 1 is the second of them.
    QCOMPARE(delivery.rowCount(), 3);
    QCOMPARE(delivery.type(QStringLiteral("ID")), QStringLiteral("integer"));
    QCOMPARE(delivery.cell(1, QStringLiteral("ADI")).toString(), QStringLiteral("Depodan Teslim"));
    QCOMPARE(Packet(call(port(), QStringLiteral("KargoVer")).value).rowCount(), 3);
    // A cargo kind with one firm lists that firm, SIRANO 3, with a non-empty UYARI; a kind without
    // firms lists none.
    const Packet one(call(port(), QStringLiteral("KargolarVer"), {fixture::cargoKindWithOneFirm}).value);
    QCOMPARE(one.rowCount(), 1);
    QCOMPARE(one.cell(0, QStringLiteral("SIRANO")).toInt(), 3);
    QVERIFY(!one.cell(0, QStringLiteral("UYARI")).toString().isEmpty());
    QCOMPARE(Packet(call(port(), QStringLiteral("KargolarVer"), {fixture::cargoKindWithoutFirm}).value).rowCount(), 0);
}

void MethodsTest::orderSending()
{
    // The representative acts for a customer that has no user of its own; the session's Sirano
    // goes back into every SiparisKaydet call.
    const QJsonObject rep = session(port(), u"TEST-TEMSILCI1", fixture::customerWithoutUser);
    const int carino = fixture::customerWithoutUser;
    const int sirano = field(rep, "FSirano").toInt();
    // send reports whether the order was saved, given delivery kind, cargo kind and firm.
    const auto send = [&](int teslim, int kargo, int firma) {
        return call(port(), QStringLiteral("SiparisKaydet"),
                    {rep, carino, teslim, kargo, QStringLiteral("Acele"), sirano, firma}).value.toBool();
    };
    QVERIFY(!send(2, 1, 1)); // empty cart
    QCOMPARE(call(port(), QStringLiteral("SepetEkle2"), cartLine(rep, carino, 1, 2, 90, {10}, 0)).value.toInt(), 1);
    // Two lines go in; the second, item 2, is then deselected, so an order takes only the first.
    QCOMPARE(call(port(), QStringLiteral("SepetEkle2"), cartLine(rep, carino, 2, 1, 199.9, {}, 1)).value.toInt(), 1);
    const Packet cart(call(port(), QStringLiteral("SepetVer2"), {carino}).value);
    call(port(), QStringLiteral("SepetSecimGuncelle"), {cart.cell(1, QStringLiteral("SIRANO")).toInt(), 0});
    QVERIFY(!send(2, 1, 3)); // firm of another cargo kind
    QVERIFY(!send(2, 3, 0)); // a cargo kind without firms
    // The refused sends left both lines in the cart.
    QCOMPARE(Packet(call(port(), QStringLiteral("SepetVer2"), {carino}).value).rowCount(), 2);
    // A valid send removes only the selected line; the deselected item 2 stays.
    QVERIFY(send(2, 1, 1));
    const Packet left(call(port(), QStringLiteral("SepetVer2"), {carino}).value);
    QCOMPARE(left.rowCount(), 1);
    QCOMPARE(left.cell(0, QStringLiteral("STOKNO")).toInt(), 2);
    QVERIFY(!send(2, 1, 1)); // nothing selected any more
}

void MethodsTest::overdueNotice()
{
    const QString notice = call(port(), QStringLiteral("CariVadeGunGecmismiBul"), {fixture::overdueCustomer}).value.toString();
    // The fixture's overdue customer gets a notice counting two overdue items, printed on failure;
    // customer 1001 gets an empty string.
    QVERIFY2(notice.startsWith(QStringLiteral("Vadesi geçmiş 2 adet")), qPrintable(notice));
    QCOMPARE(call(port(), QStringLiteral("CariVadeGunGecmismiBul"), {1001}).value.toString(), QString());
}

void MethodsTest::stockMovements()
{
    // Movements of item 1 for customer 1001: three rows, with TARIH typed as date.
    const Packet moves(call(port(), QStringLiteral("StokHareketVer"), {1001, 1}).value);
    QCOMPARE(moves.rowCount(), 3);
    QCOMPARE(moves.type(QStringLiteral("TARIH")), QStringLiteral("date"));
    QCOMPARE(moves.cell(0, QStringLiteral("TURU")).toString(), QStringLiteral("Satış Faturası"));
    QCOMPARE(moves.cell(0, QStringLiteral("NETTLTUTAR")).toDouble(), 171.0);
    // KDVDAHILTUTAR adds 20% to NETTLTUTAR: 171 × 1.2 = 205.2.
    QCOMPARE(moves.cell(0, QStringLiteral("KDVDAHILTUTAR")).toDouble(), 205.2);
    QCOMPARE(moves.cell(0, QStringLiteral("STOKCARIKOD")).toString(), QStringLiteral("120.01.1001"));
    // The third row has no VADE, sent as null rather than 0.
    QVERIFY(moves.cell(2, QStringLiteral("VADE")).isNull());
    // Customer 1003 has no movements of item 1.
    QCOMPARE(Packet(call(port(), QStringLiteral("StokHareketVer"), {1003, 1}).value).rowCount(), 0);
}

void MethodsTest::wrongParameters()
{
    // Parameter types are checked: a string where an integer is expected must fail with
    // InvalidParams, and QFAIL catches a silent acceptance.
    try {
        call(port(), QStringLiteral("SepetVer2"), {QStringLiteral("1001")});
        QFAIL("a string for an integer was accepted");
    } catch (const wire::RpcError &error) {
        QCOMPARE(error.code(), int(wire::InvalidParams));
    }
    // A record that is not a session record is an error, not a silent refusal.
    QVERIFY_THROWS_EXCEPTION(wire::RpcError,
        call(port(), QStringLiteral("SepetHepsiniSil"), {QJsonObject{{QStringLiteral("type"), QStringLiteral("x.Y")}}}));
}

void MethodsTest::suggestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("codes"); // the first codes, in order
    QTest::addColumn<int>("rows");
    // count caps how many rows come back, codes lists the first STOKKODU values in order, and rows
    // is the exact number expected.
    QTest::newRow("exact code first") << "KRM-1004" << 10 << "KRM-1004" << 1;
    QTest::newRow("code start, in code order, cut to the count") << "KRM" << 2 << "KRM-1001 KRM-1004" << 2;
    QTest::newRow("name start, in name order") << "fren" << 10 << "KRM-1007 KRM-1001 ANF-3003" << 3;
    QTest::newRow("brand start") << "devran" << 3 << "DVR-2002 GEN-0010 GEN-0014" << 3;
    // Matching also covers barcodes, codes without dash or case, Turkish letters folded to plain
    // ones and OEM numbers without dashes.
    QTest::newRow("barcode start") << "86900000000" << 2 << "KRM-1001 DVR-2002" << 2;
    QTest::newRow("code without its dash, lower case") << "krm1001" << 10 << "KRM-1001" << 1;
    QTest::newRow("name with Turkish letters folded") << "sanziman yagi" << 10 << "KRM-1004" << 1;
    QTest::newRow("OEM number without its dashes") << "1K0615301" << 10 << "ANF-3003" << 1;
    // A count of zero or below returns no rows rather than an error.
    QTest::newRow("a negative count") << "KRM" << -5 << "" << 0;
    QTest::newRow("a count of nothing") << "KRM" << 0 << "" << 0;
    QTest::newRow("nothing matches") << "ZZZQQ" << 10 << "" << 0;
}

void MethodsTest::suggestions()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, codes);
    QFETCH(int, rows);
    const Packet found(call(port(), QStringLiteral("StokOneriVer"), {fixture::discountCustomer, text, count}).value);
    const QStringList wanted = codes.split(u' ', Qt::SkipEmptyParts);
    QStringList first;
    // Only the first min(rowCount, wanted) codes are compared; a result shorter than wanted fails
    // the list comparison, and a longer one is caught by the row count.
    for (int row = 0; row < std::min(found.rowCount(), int(wanted.size())); ++row)
        first.append(found.cell(row, QStringLiteral("STOKKODU")).toString());
    QCOMPARE(first, wanted);
    QCOMPARE(found.rowCount(), rows);
    // The client reads IND1 from every stock result, an empty one too.
    QVERIFY(found.hasColumn(QStringLiteral("IND1")));
}

void MethodsTest::suggestionPrices()
{
    // The customer's own net price, as the search gives it; a customer without a profile pays the list price.
    const auto net = [this](int carino) {
        const Packet found(call(port(), QStringLiteral("StokOneriVer"), {carino, QStringLiteral("KRM-1001"), 5}).value);
        return found.cell(0, QStringLiteral("NETFIYAT")).toDouble();
    };
    // 68.4 is the list price 100 after 20, 10 and 5 percent; customer 1003 pays the list price.
    QCOMPARE(net(fixture::discountCustomer), 68.4);
    QCOMPARE(net(1003), 100.0);
}

// Runs every case on SQLite, then on PostgreSQL when TOLVAR_TEST_PG names a test database.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    MethodsTest onSqlite(QStringLiteral("sqlite"));
    // qExec returns the number of failed tests, so the sum of both runs is nonzero if either
    // fails.
    int failures = QTest::qExec(&onSqlite, argc, argv);
    if (!storetest::postgresUrl().isEmpty()) {
        MethodsTest onPostgres(QStringLiteral("postgresql"));
        failures += QTest::qExec(&onPostgres, argc, argv);
    } else {
        // pgVariable names the environment variable that would select the test database.
        std::printf("PostgreSQL rows skipped: %s is not set\n", storetest::pgVariable);
    }
    return failures;
}
#include "test_methods.moc"
