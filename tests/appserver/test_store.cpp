/*
 * Exercises the application server's store layer on SQLite, and on PostgreSQL when its environment
 * variable is set. It covers text folding, SQL script splitting, money arithmetic, customer
 * discount rules, stock search and its remembered rankings, workstation sessions, cart edits and
 * order saving. Most database cases get a fresh store seeded with the demo fixture through
 * FRESH_FIXTURE_STORE, so each such row starts from the same customers, users and items. Data
 * functions add one row per backend through storetest::addBackendRows, and the test slot reads the
 * "backend" column first. Numbers such as customer 1001 or user BAYI0 refer to fixture records.
 */
#include "test_store_support.h"

#include "appserver/demo/Fixture.h"
#include "appserver/store/Accounts.h"
#include "appserver/store/Cart.h"
#include "appserver/store/Discounts.h"
#include "appserver/store/Migrations.h"
#include "appserver/store/Movements.h"
#include "appserver/store/Orders.h"
#include "appserver/store/Sql.h"
#include "appserver/store/StockSearch.h"
#include "appserver/store/TextFold.h"

#include <QSqlQuery>
#include <QTest>
#include <cmath>

using namespace appserver;

// Needs a "backend" column in the current data row. The fetch, the store creation and the skip
// expand into the caller's body, so QSKIP ends the test function itself. Only the PostgreSQL row
// can get a null store, and the fixture is seeded only once a store exists.
#define FRESH_FIXTURE_STORE(var)                                                                   \
    QFETCH(QString, backend);                                                                      \
    auto var = storetest::freshStore(backend, m_dir);                                              \
    if (!var)                                                                                      \
        QSKIP("TOLVAR_TEST_PG is not set");                                                        \
    seedFixture(*var)

namespace {

// Finds the user's sirano by name, then loads the full account. The name must exist, because the
// optional from findUser is dereferenced without a check.
UserAccount user(Store &store, const char16_t *name)
{
    const int sirano = scalarSql(store.database(), QStringLiteral("SELECT sirano FROM kullanici WHERE adi = ?"),
                                 {QString::fromUtf16(name)}).toInt();
    return *findUser(store.database(), sirano);
}

// Reads the first column of a one-value query as an int, mostly for row counts; values bind to the
// ? placeholders in order.
int count(Store &store, const QString &sql, const QVariantList &values = {})
{
    return scalarSql(store.database(), sql, values).toInt();
}

} // namespace

// Slots whose data function calls addBackendRows run once per backend, for example as
// "sqlite/order" and "postgresql/order". Folding, statements, lineAmounts and rounding need no
// database and run once. m_dir holds every SQLite file of the run.
class StoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void folding_data();
    void folding();
    void statements();
    void lineAmounts_data();
    void lineAmounts();
    void rounding();

    // The schema test reads schemaVersion before seeding, so it builds its store by hand instead
    // of through FRESH_FIXTURE_STORE.
    void schema_data() { storetest::addBackendColumn(); storetest::addBackendRows("schema"); }
    void schema();
    void customerPrices_data();
    void customerPrices();
    void search_data();
    void search();
    void searchKeepsOrderNotItems_data() { storetest::addBackendColumn(); storetest::addBackendRows("memory"); }
    void searchKeepsOrderNotItems();
    void sessionOfWorkstation_data() { storetest::addBackendColumn(); storetest::addBackendRows("session"); }
    void sessionOfWorkstation();
    void cartRefusals_data();
    void cartRefusals();
    void cartChanges_data() { storetest::addBackendColumn(); storetest::addBackendRows("changes"); }
    void cartChanges();
    void orderSave_data() { storetest::addBackendColumn(); storetest::addBackendRows("order"); }
    void orderSave();
    void orderRefusals_data();
    void orderRefusals();
    void orderFailureLeavesNothing_data() { storetest::addBackendColumn(); storetest::addBackendRows("failure"); }
    void orderFailureLeavesNothing();
    void overdue_data() { storetest::addBackendColumn(); storetest::addBackendRows("overdue"); }
    void overdue();
};

void StoreTest::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Folding maps Turkish letters to unaccented capitals, with both dotted and dotless i becoming
    // I.
    QTest::newRow("turkish lower") << QStringLiteral("şanzıman yağı") << QStringLiteral("SANZIMAN YAGI");
    QTest::newRow("turkish upper") << QStringLiteral("ÇİĞDEM ÖZÜ") << QStringLiteral("CIGDEM OZU");
    QTest::newRow("dotted and dotless i") << QStringLiteral("ılık iğne") << QStringLiteral("ILIK IGNE");
    // Digits, dashes and dots pass through unchanged, so stock and OEM codes stay comparable after
    // folding.
    QTest::newRow("codes keep separators") << QStringLiteral("1k0-615.301") << QStringLiteral("1K0-615.301");
}

void StoreTest::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldText(text), folded);
}

void StoreTest::statements()
{
    // The input tests three rules: a semicolon inside a -- comment ends nothing, a trigger body
    // keeps its inner semicolons until END, and an ordinary statement loses its trailing semicolon
    // while the trigger keeps "END;".
    const QStringList parts = splitStatements(QStringLiteral(
        "-- a comment;\nCREATE TABLE a (x INTEGER);\n\nCREATE TRIGGER t AFTER INSERT ON a BEGIN\n"
        "  INSERT INTO b VALUES (1);\n  DELETE FROM c;\nEND;\nCREATE INDEX i ON a(x);\n"));
    // Three parts result: the table, the whole trigger and the index. The comment line yields no
    // part and is not left in the first one.
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0], QStringLiteral("CREATE TABLE a (x INTEGER)"));
    QVERIFY(parts[1].endsWith(QStringLiteral("END;")));
    QVERIFY(parts[1].contains(QStringLiteral("DELETE FROM c;")));
}

void StoreTest::lineAmounts_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("price");
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<int>("vat");
    QTest::addColumn<QList<double>>("expected"); // tutar, indirim, net, net unit, vat
    QTest::newRow("no rates") << 3.0 << 100.0 << QList<double>{0, 0, 0, 0} << 18 << QList<double>{300, 0, 300, 100, 54};
    // Chained rates apply one after another: 200 less 10 % is 180, and 180 less 5 % is 171. That
    // makes the discount 29, the unit net 171 / 2 = 85.5 and the VAT 18 % of 171 = 30.78.
    QTest::newRow("10+5 chained") << 2.0 << 100.0 << QList<double>{10, 5, 0, 0} << 18
                                  << QList<double>{200, 29, 171, 85.5, 30.78};
    // 200 → 160 → 144 → 136.8, so the discount is 63.2, the unit net 68.4 and the VAT at 20 % is
    // 27.36.
    QTest::newRow("20+10+5") << 2.0 << 100.0 << QList<double>{20, 10, 5, 0} << 20
                             << QList<double>{200, 63.2, 136.8, 68.4, 27.36};
    // 3 × 33.33 = 99.99, and 12.5 % of it is 12.49875, rounded to 12.5, leaving 87.49. The unit
    // net 29.1633… rounds to 29.16 and the VAT 17.498 to 17.5, so each amount is rounded on its
    // own.
    QTest::newRow("rounded halves") << 3.0 << 33.33 << QList<double>{12.5, 0, 0, 0} << 20
                                    << QList<double>{99.99, 12.5, 87.49, 29.16, 17.5};
}

void StoreTest::lineAmounts()
{
    QFETCH(double, quantity);
    QFETCH(double, price);
    QFETCH(QList<double>, rates);
    QFETCH(int, vat);
    QFETCH(QList<double>, expected);
    // Only the first four rates are passed. The expected list follows the order of the struct
    // fields compared below.
    const LineAmounts a = computeLine(quantity, price, {rates[0], rates[1], rates[2], rates[3]}, vat);
    QCOMPARE(QList<double>({a.tutar, a.indirimTutar, a.netTutar, a.netBirimFiyat, a.vergiTutari}), expected);
}

void StoreTest::rounding()
{
    // As doubles, 1.005 and 2.675 sit slightly below the half, yet they must round up. Negatives
    // round away from zero symmetrically, and 0.004 goes to zero.
    QCOMPARE(roundMoney(1.005), 1.01);
    QCOMPARE(roundMoney(-1.005), -1.01);
    QCOMPARE(roundMoney(2.675), 2.68);
    QCOMPARE(roundMoney(0.004), 0.0);
    // ratesText drops zero rates, joins the rest with "+" and writes fractions with a decimal
    // comma. No rates give an empty string.
    QCOMPARE(ratesText({10, 5, 0, 0}), QStringLiteral("10+5"));
    QCOMPARE(ratesText({7.5, 0, 2, 0}), QStringLiteral("7,5+2"));
    QCOMPARE(ratesText({}), QString());
}

void StoreTest::schema()
{
    QFETCH(QString, backend);
    auto store = storetest::freshStore(backend, m_dir);
    if (!store)
        QSKIP("TOLVAR_TEST_PG is not set");
    // A freshly opened store has already run every migration.
    QCOMPARE(store->schemaVersion(), Store::latestSchemaVersion());
    seedFixture(*store);
    const QString location = store->location();
    // Destroys the first store so its connection is closed before the same location is opened
    // again.
    store.reset();
    // Opening again runs no migration twice and keeps the data.
    Store again(location);
    QCOMPARE(again.schemaVersion(), Store::latestSchemaVersion());
    // Exactly one row for the latest version shows the migrations were not recorded twice.
    QCOMPARE(count(again, QStringLiteral("SELECT COUNT(*) FROM schema_version WHERE version = ?"), {Store::latestSchemaVersion()}), 1);
    QCOMPARE(count(again, QStringLiteral("SELECT COUNT(*) FROM stok")), fixture::itemCount);
    // Foreign keys hold: a cart line for an unknown item is refused by the database itself.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
        runSql(again.database(), QStringLiteral("INSERT INTO sepet (carino, stokno, miktar, birimfiyat, kdv, eklenme)"
                                                " VALUES (1001, 99999, 1, 1, 20, 'x')")));
}

void StoreTest::customerPrices_data()
{
    storetest::addBackendColumn();
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("stokno");
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("withVat");
    // Each helper call adds the same expected values to both backend rows.
    const auto rows = [](const char *name, int carino, int stokno, double fiyat, const char *text, double net, double vat) {
        storetest::addBackendRows(name, [=](QTestData &row) {
            row << carino << stokno << fiyat << QString::fromUtf8(text) << net << vat;
        });
    };
    // 100 at 20+10+5 gives 68.4 net, and 68.4 × 1.20 = 82.08 with VAT.
    rows("brand and group rule", 1001, 1, 100, "20+10+5", 68.4, 82.08);
    // 320 → 288 → 273.6 with rates 10+5, and 328.32 with 20 % VAT.
    rows("brand rule", 1001, 4, 320, "10+5", 273.6, 328.32);
    // 145.75 less 15 % is 123.8875, rounded to 123.89, and 123.89 × 1.2 = 148.668, rounded to
    // 148.67.
    rows("group rule", 1001, 5, 145.75, "15", 123.89, 148.67);
    rows("default rule", 1001, 3, 480.5, "10", 432.45, 518.94);
    // The campaign item keeps its price 199.9 with no rates applied.
    rows("campaign price is net", 1001, 2, 199.9, "", 199.9, 239.88);
    // Customer 1003 pays list price: 100 net and 120 with VAT.
    rows("no profile", 1003, 1, 100, "", 100, 120);
    // Customer 1002 has rates of its own: 100 → 75 → 71.25, which is 85.5 with VAT.
    rows("other profile", 1002, 1, 100, "25+5", 71.25, 85.5);
}

void StoreTest::customerPrices()
{
    FRESH_FIXTURE_STORE(store);
    QFETCH(int, carino);
    QFETCH(int, stokno);
    QFETCH(double, fiyat);
    QFETCH(QString, text);
    QFETCH(double, net);
    QFETCH(double, withVat);
    // Loads the customer's discount rules, then prices one item through them. The item number must
    // exist, because the found item is dereferenced.
    const ItemPrice price = CustomerDiscounts::load(store->database(), carino).priceOf(*findStockItem(store->database(), stokno));
    QCOMPARE(price.fiyat, fiyat);
    QCOMPARE(ratesText(price.rates), text);
    QCOMPARE(price.net, net);
    QCOMPARE(price.kdvDahil, withVat);
}

void StoreTest::search_data()
{
    storetest::addBackendColumn();
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("first");  // the best matches, in order
    QTest::addColumn<int>("total");         // -1: not checked
    const auto rows = [](const char *name, const QString &text, int limit, QList<int> first, int total) {
        storetest::addBackendRows(name, [=](QTestData &row) { row << text << limit << first << total; });
    };
    rows("exact code", QStringLiteral("KRM-1001"), 100, {1}, 1);
    // Rows list the expected leading items in rank order. Here three items match the lowercase
    // prefix and come back as 7, 1, 4.
    rows("code prefix before names", QStringLiteral("krm"), 100, {7, 1, 4}, 3);
    // An OEM number typed without separators still finds item 1.
    rows("oem without separator", QStringLiteral("0446542160"), 100, {1}, 1);
    rows("oem fragment", QStringLiteral("04465"), 100, {7, 1}, 2);
    rows("barcode", QStringLiteral("8690000000031"), 100, {3}, 1);
    // Upper-case input matches the folded name words of items 7 and 1.
    rows("name word folded", QStringLiteral("BALATASI"), 100, {7, 1}, 2);
    rows("turkish letters typed", QStringLiteral("şanzıman"), 100, {4}, 1);
    rows("several words", QStringLiteral("fren balatası ön"), 100, {1}, 1);
    rows("short word among long", QStringLiteral("balatası ön"), 100, {1}, 1);
    // A two-letter text matches as a prefix and returns only item 2.
    rows("short text is a prefix", QStringLiteral("DV"), 100, {2}, 1);
    rows("brand", QStringLiteral("delta conta"), 100, {8}, 1);
    // The limit caps the answer at 5; the order is not checked.
    rows("limit", QStringLiteral("GEN"), 5, {}, 5);
    rows("nothing", QStringLiteral("QQQQ"), 100, {}, 0);
    // Whitespace-only text finds nothing.
    rows("empty text", QStringLiteral("  "), 100, {}, 0);
    // Percent signs are matched literally, not as LIKE wildcards, so nothing is found.
    rows("like wildcards are literal", QStringLiteral("%%%"), 100, {}, 0);
}

void StoreTest::search()
{
    FRESH_FIXTURE_STORE(store);
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QList<int>, first);
    QFETCH(int, total);
    const QList<StockItem> found = searchStock(*store, text, limit);
    QList<int> numbers;
    for (const StockItem &item : found)
        numbers.append(item.stokno);
    // With total -1 only the leading items are compared.
    if (total >= 0)
        QCOMPARE(numbers.size(), total);
    // If fewer items came back than expected, mid returns the shorter list and the comparison
    // fails.
    QCOMPARE(numbers.mid(0, first.size()), first);
}

// A search that filled its answer is asked again in the same order, but its items are read afresh;
// a search that did not fill it is never remembered.
void StoreTest::searchKeepsOrderNotItems()
{
    FRESH_FIXTURE_STORE(store);
    const auto numbers = [](const QList<StockItem> &items) {
        QList<int> found;
        for (const StockItem &item : items)
            found.append(item.stokno);
        return found;
    };
    // GEN fills its limit of 5, so this ranking is remembered.
    const QList<StockItem> first = searchStock(*store, QStringLiteral("GEN"), 5);
    QCOMPARE(first.size(), 5);
    // Changing a found item's price shows whether the next search rereads the items.
    runSql(store->database(), QStringLiteral("UPDATE stok SET listefiyat = 12345 WHERE stokno = ?"), {first[0].stokno});
    StockItem newcomer;
    newcomer.stokno = fixture::itemCount + 1;
    newcomer.stokkodu = QStringLiteral("GEN"); // the very code searched for: first once ranked
    newcomer.adi = QStringLiteral("Genleşme Tankı");
    // If the search were ranked afresh, this newcomer, whose code is exactly the searched text,
    // would come first.
    insertStockItems(store->database(), {newcomer});

    const QList<StockItem> again = searchStock(*store, QStringLiteral("GEN"), 5);
    // The same numbers come back in the same order, so the newcomer is left out of the remembered
    // ranking.
    QCOMPARE(numbers(again), numbers(first));
    // Yet the first item carries the price written after the first search.
    QCOMPARE(again[0].listefiyat, 12345.0);
    // A different text is ranked afresh and finds the newcomer.
    QCOMPARE(numbers(searchStock(*store, QStringLiteral("genleşme tankı"), 100)), QList<int>{newcomer.stokno});

    // A zero lifetime expires remembered rankings, so GEN is ranked again and the newcomer leads.
    store->rankedSearches().setLifetime(std::chrono::milliseconds::zero());
    QCOMPARE(searchStock(*store, QStringLiteral("GEN"), 5).value(0).stokno, newcomer.stokno);
}

void StoreTest::sessionOfWorkstation()
{
    FRESH_FIXTURE_STORE(store);
    // The fixture links workstation TEST-BAYI0 to user BAYI0 of customer 1001.
    const auto dealer = sessionForWorkstation(store->database(), QStringLiteral("TEST-BAYI0"));
    QVERIFY(dealer);
    QCOMPARE(dealer->user.adi, QStringLiteral("BAYI0"));
    QCOMPARE(dealer->carino, 1001);
    QCOMPARE(dealer->saticiAdi, QStringLiteral("Ahmet Kaya"));
    QVERIFY(!sessionForWorkstation(store->database(), QStringLiteral("NOT-KNOWN")));

    // Registers a new workstation for TEMSILCI2. Its session has user type 2 and customer number
    // 0.
    registerWorkstation(*store, QStringLiteral("NEW-PC"), QStringLiteral("TEMSILCI2"));
    const auto rep = sessionForWorkstation(store->database(), QStringLiteral("NEW-PC"));
    QVERIFY(rep);
    QCOMPARE(rep->user.musteriTipi, 2);
    QCOMPARE(rep->carino, 0);
    QCOMPARE(rep->saticiAdi, QStringLiteral("Selin Demir"));
    // Registering again moves the machine to another user.
    registerWorkstation(*store, QStringLiteral("NEW-PC"), QStringLiteral("BAYI3"));
    QCOMPARE(sessionForWorkstation(store->database(), QStringLiteral("NEW-PC"))->carino, 1002);
    // An unknown user name or a blank workstation name throws invalid_argument instead of
    // returning.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, registerWorkstation(*store, QStringLiteral("X"), QStringLiteral("nobody")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, registerWorkstation(*store, QStringLiteral(" "), QStringLiteral("BAYI0")));
}

void StoreTest::cartRefusals_data()
{
    storetest::addBackendColumn();
    QTest::addColumn<QString>("who");
    QTest::addColumn<int>("carino");
    QTest::addColumn<int>("stokno");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("rate");
    const auto rows = [](const char *name, const char *who, int carino, int stokno, double q, double p, double r) {
        storetest::addBackendRows(name, [=](QTestData &row) {
            row << QString::fromLatin1(who) << carino << stokno << q << p << r;
        });
    };
    rows("zero quantity", "BAYI0", 1001, 1, 0, 100, 0);
    rows("negative quantity", "BAYI0", 1001, 1, -2, 100, 0);
    // 1e7 is refused as an absurd quantity, like zero, negative and NaN quantities.
    rows("absurd quantity", "BAYI0", 1001, 1, 1e7, 100, 0);
    rows("not a number", "BAYI0", 1001, 1, std::nan(""), 100, 0);
    // Rate and price rows act as TEMSILCI1, because a dealer's own price and rates replace
    // whatever it sends, so these values would never be checked for a dealer.
    rows("rate above 100", "TEMSILCI1", 1001, 1, 1, 100, 101);
    rows("negative rate", "TEMSILCI1", 1001, 1, 1, 100, -1);
    rows("negative price", "TEMSILCI1", 1001, 1, 1, -5, 0);
    rows("unknown item", "BAYI0", 1001, 99999, 1, 100, 0);
    // BAYI0 belongs to customer 1001 and may not add to the cart of 1002.
    rows("another customer", "BAYI0", 1002, 1, 1, 100, 0);
    rows("unknown customer", "TEMSILCI1", 4242, 1, 1, 100, 0);
    rows("inactive user", "PASIF", 1004, 1, 1, 100, 0);
}

void StoreTest::cartRefusals()
{
    FRESH_FIXTURE_STORE(store);
    QFETCH(QString, who);
    QFETCH(int, carino);
    QFETCH(int, stokno);
    QFETCH(double, quantity);
    QFETCH(double, price);
    QFETCH(double, rate);
    // utf16 gives a null-terminated buffer, which is reinterpreted as char16_t for the helper.
    const UserAccount actor = user(*store, reinterpret_cast<const char16_t *>(who.utf16()));
    // Each refusal returns an empty result rather than throwing, and the count below shows no row
    // was written.
    QVERIFY(!addCartLine(*store, actor, {carino, stokno, quantity, price, {rate, 0, 0, 0}}));
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM sepet")), 0);
}

void StoreTest::cartChanges()
{
    FRESH_FIXTURE_STORE(store);
    const UserAccount dealer = user(*store, u"BAYI0");
    const UserAccount rep = user(*store, u"TEMSILCI1");

    // A dealer gets its own price and rates whatever it sends.
    const auto line = addCartLine(*store, dealer, {1001, 1, 2, 1.0, {0, 0, 0, 0}});
    QVERIFY(line);
    // A representative sets them.
    const auto repLine = addCartLine(*store, rep, {1001, 3, 1, 400, {12.5, 0, 0, 0}});
    QVERIFY(repLine);
    QList<CartLine> cart = cartLines(store->database(), 1001);
    QCOMPARE(cart.size(), 2);
    // The dealer sent 1.0 but got the price 100 and its customer rates 20+10+5, so 2 × 100 nets
    // 136.8.
    QCOMPARE(cart[0].birimfiyat, 100.0);
    QCOMPARE(ratesText(cart[0].rates), QStringLiteral("20+10+5"));
    QCOMPARE(cart[0].amounts().netTutar, 136.8);
    QCOMPARE(cart[0].stokadi, QStringLiteral("Fren Balatası Ön"));
    // A new line starts selected (sec 1).
    QCOMPARE(cart[0].sec, 1);
    QCOMPARE(cart[1].birimfiyat, 400.0);
    // The representative's price and 12.5 % rate apply: 400 less 50 is 350.
    QCOMPARE(cart[1].amounts().netTutar, 350.0);

    // Dealer's change keeps the price; another customer's number or an unknown line is refused.
    QVERIFY(updateCartLine(*store, dealer, *line, {1001, 0, 5, 1.0, {0, 0, 0, 0}}));
    QVERIFY(!updateCartLine(*store, dealer, *line, {1002, 0, 5, 1.0, {}}));
    QVERIFY(!updateCartLine(*store, rep, 424242, {1001, 0, 5, 1.0, {}}));
    // A zero quantity is refused on update, just as on insert.
    QVERIFY(!updateCartLine(*store, dealer, *line, {1001, 0, 0, 1.0, {}}));
    cart = cartLines(store->database(), 1001);
    QCOMPARE(cart[0].miktar, 5.0);
    // The dealer's update changed only the quantity; the price 1.0 it sent was ignored.
    QCOMPARE(cart[0].birimfiyat, 100.0);
    QVERIFY(updateCartLine(*store, rep, *repLine, {1001, 0, 2, 380, {10, 0, 0, 0}}));
    QCOMPARE(cartLines(store->database(), 1001)[1].birimfiyat, 380.0);

    // Selection accepts only 0 and 1. Both the value 2 and an unknown line number are refused.
    QVERIFY(setCartSelection(*store, *line, 0));
    QVERIFY(!setCartSelection(*store, *line, 2));
    QVERIFY(!setCartSelection(*store, 424242, 1));
    QCOMPARE(cartLines(store->database(), 1001)[0].sec, 0);

    // Deleting: another customer's line stays, one's own goes and is recorded.
    const UserAccount other = user(*store, u"BAYI3");
    // BAYI3 belongs to customer 1002, so its delete request leaves the line of 1001 in place.
    QVERIFY(!deleteCartLine(*store, other, 1002, *line, QStringLiteral("x")));
    // The text is recorded in sepet_silme against the deleted line's number.
    QVERIFY(deleteCartLine(*store, dealer, 1001, *line, QStringLiteral("8690000000017-Fren Balatası Ön")));
    QCOMPARE(cartLines(store->database(), 1001).size(), 1);
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM sepet_silme WHERE sepetsirano = ?"), {*line}), 1);
    // clearCart returns how many lines it removed; here only the representative's line was left.
    QCOMPARE(clearCart(*store, dealer, 1001), 1);
    QCOMPARE(cartLines(store->database(), 1001).size(), 0);
}

void StoreTest::orderSave()
{
    FRESH_FIXTURE_STORE(store);
    const UserAccount dealer = user(*store, u"BAYI0");
    // Price 0 is sent, and the dealer gets its own prices anyway.
    const int a = *addCartLine(*store, dealer, {1001, 1, 2, 0, {}});
    const int b = *addCartLine(*store, dealer, {1001, 5, 3, 0, {}});
    const int kept = *addCartLine(*store, dealer, {1001, 3, 1, 0, {}});
    // The third line is deselected, so the order must leave it in the cart.
    QVERIFY(setCartSelection(*store, kept, 0));
    const double orderedBefore = findStockItem(store->database(), 1)->alinansiparis;
    const int ordersBefore = count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis")); // the fixture's history

    // The request gives the customer, delivery kind, cargo kind, cargo firm and a note. The note's
    // line break must be stored as sent.
    const auto idno = saveOrder(*store, dealer, {1001, 2, 1, 1, QStringLiteral("Öğleden önce\nlütfen")});
    QVERIFY(idno);
    const QList<CartLine> left = cartLines(store->database(), 1001);
    QCOMPARE(left.size(), 1);
    // Only the unselected line remains, and it keeps its number.
    QCOMPARE(left[0].sirano, kept);
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis_satir WHERE idno = ?"), {*idno}), 2);
    // Order lines record the numbers of the cart lines they came from.
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis_satir WHERE sepetsirano IN (?, ?)"), {a, b}), 2);
    QSqlQuery order = runSql(store->database(), QStringLiteral(
        "SELECT satirsayisi, toplam, aciklama, teslimid, kargoid, kargofirma FROM siparis WHERE idno = ?"), {*idno});
    QVERIFY(order.next());
    QCOMPARE(order.value(0).toInt(), 2);
    // 2 × 100 at 20+10+5 = 136.80 + 27.36 VAT; 3 × 145.75 at 15 = 371.66 + 74.33 VAT
    QCOMPARE(order.value(1).toDouble(), 610.15);
    QCOMPARE(order.value(2).toString(), QStringLiteral("Öğleden önce\nlütfen"));
    QCOMPARE(order.value(5).toInt(), 1);
    // Ordering 2 of item 1 raises its ordered-quantity counter by 2.
    QCOMPARE(findStockItem(store->database(), 1)->alinansiparis, orderedBefore + 2);

    // Nothing selected now: refused, nothing written.
    QVERIFY(!saveOrder(*store, dealer, {1001, 2, 1, 1, {}}));
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis")), ordersBefore + 1);

    // Once the cart is empty, new lines get new numbers, never those of ordered lines.
    QVERIFY(setCartSelection(*store, kept, 1));
    QVERIFY(saveOrder(*store, dealer, {1001, 2, 1, 1, {}}));
    const int later = *addCartLine(*store, dealer, {1001, 2, 1, 0, {}});
    // After the cart was emptied, a new line still gets a number above every earlier one, so a
    // sepetsirano in the order lines is never reused.
    QVERIFY(later > kept);
    QVERIFY(saveOrder(*store, dealer, {1001, 2, 1, 1, {}}));
    // Three orders were saved in all: the first, the one for the reselected line and the later
    // one.
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis")), ordersBefore + 3);
}

void StoreTest::orderRefusals_data()
{
    storetest::addBackendColumn();
    QTest::addColumn<QString>("who");
    QTest::addColumn<QList<int>>("request"); // carino, teslim, kargo, firma
    const auto rows = [](const char *name, const char *who, QList<int> request) {
        storetest::addBackendRows(name, [=](QTestData &row) { row << QString::fromLatin1(who) << request; });
    };
    // Delivery kind 99 is unknown.
    rows("unknown delivery kind", "BAYI0", {1001, 99, 1, 1});
    // Firm 3 is not a firm of cargo kind 1.
    rows("firm of another cargo kind", "BAYI0", {1001, 1, 1, 3});
    rows("cargo kind without firms", "BAYI0", {1001, 1, 3, 0});
    // BAYI3 may not order for customer 1001.
    rows("another customer", "BAYI3", {1001, 1, 1, 1});
    rows("inactive user", "PASIF", {1001, 1, 1, 1});
}

void StoreTest::orderRefusals()
{
    FRESH_FIXTURE_STORE(store);
    QFETCH(QString, who);
    QFETCH(QList<int>, request);
    // BAYI0 adds the line whatever the row's actor, so every refusal still has a selected line to
    // order.
    QVERIFY(addCartLine(*store, user(*store, u"BAYI0"), {1001, 1, 2, 0, {}}));
    const int ordersBefore = count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis"));
    const UserAccount actor = user(*store, reinterpret_cast<const char16_t *>(who.utf16()));
    QVERIFY(!saveOrder(*store, actor, {request[0], request[1], request[2], request[3], {}}));
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis")), ordersBefore);
    // The cart line survives the refusal.
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM sepet")), 1);
}

void StoreTest::orderFailureLeavesNothing()
{
    FRESH_FIXTURE_STORE(store);
    const UserAccount dealer = user(*store, u"BAYI0");
    QVERIFY(addCartLine(*store, dealer, {1001, 1, 2, 0, {}}));
    // There are two selected lines, and the trigger below fails only the insert for item 8, so one
    // line's insert can succeed before the other fails.
    QVERIFY(addCartLine(*store, dealer, {1001, 8, 1, 0, {}}));
    // The second line's insert fails inside the transaction.
    if (store->backend() == DatabaseKind::SQLite) {
        // SQLite aborts the insert from the trigger body with RAISE(ABORT).
        runSql(store->database(), QStringLiteral("CREATE TRIGGER fail_line BEFORE INSERT ON siparis_satir"
                                                 " WHEN NEW.stokno = 8 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    } else {
        // A PostgreSQL trigger calls a function, so the raising function must be created first.
        runSql(store->database(), QStringLiteral("CREATE FUNCTION fail_line() RETURNS trigger LANGUAGE plpgsql AS"
                                                 " $$ BEGIN RAISE EXCEPTION 'disk full'; END $$"));
        runSql(store->database(), QStringLiteral("CREATE TRIGGER fail_line BEFORE INSERT ON siparis_satir"
                                                 " FOR EACH ROW WHEN (NEW.stokno = 8) EXECUTE FUNCTION fail_line()"));
    }
    const int ordersBefore = count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis"));
    const int linesBefore = count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis_satir"));
    // The database error reaches the caller as runtime_error from saveOrder, not as an empty
    // result.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, saveOrder(*store, dealer, {1001, 1, 1, 1, {}}));
    // Unchanged order and order-line counts and both cart lines kept show that the whole order was
    // rolled back.
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis")), ordersBefore);
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM siparis_satir")), linesBefore);
    QCOMPARE(count(*store, QStringLiteral("SELECT COUNT(*) FROM sepet")), 2);
    // Item 1's ordered counter keeps its seeded 1.0, so the counter update was rolled back too.
    QCOMPARE(findStockItem(store->database(), 1)->alinansiparis, 1.0);
}

void StoreTest::overdue()
{
    FRESH_FIXTURE_STORE(store);
    // Passing today fixes the date from which overdue days are counted.
    const QDate today = QDate::currentDate();
    // 1004 owes 2 × 145.75 at 15 % + VAT (297.34) and 610 at 10 % + 12.50 expenses + VAT (673.80),
    // and paid 100.00: both invoices are past due.
    const QString notice = overdueNotice(store->database(), fixture::overdueCustomer, today);
    // On failure, QVERIFY2 prints the whole notice.
    QVERIFY2(notice.contains(QStringLiteral("2 adet")), qPrintable(notice));
    // 297.34 + 673.80 − 100.00 = 871.14, written with a decimal comma.
    QVERIFY2(notice.contains(QStringLiteral("871,14 TL")), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("(40 gün)")), qPrintable(notice));
    // 1001's old invoice was paid and the other is not yet due.
    QCOMPARE(overdueNotice(store->database(), 1001, today), QString());
    // Customer 1003 has nothing overdue either.
    QCOMPARE(overdueNotice(store->database(), 1003, today), QString());
    // Movements of item 1 for customer 1001.
    const QList<StockMovement> moves = stockMovements(store->database(), 1001, 1);
    QCOMPARE(moves.size(), 3);
    // 2 × 100 = 200, which is 171 net at 10+5, and 171 × 1.20 = 205.2 with VAT.
    QCOMPARE(moves[0].tlTutar(), 200.0);
    QCOMPARE(moves[0].netTlTutar(), 171.0);
    QCOMPARE(moves[0].kdvDahilTutar(), 205.2);
}

QTEST_GUILESS_MAIN(StoreTest)
#include "test_store.moc"
