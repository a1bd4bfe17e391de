// The content, customer, messaging and report methods through the client's proxy against the real
// listener, on SQLite and, when TOLVAR_TEST_PG names a test database, on PostgreSQL.
#include "test_store_support.h"

#include "appserver/AppServer.h"
#include "appserver/demo/Fixture.h"
#include "appserver/demo/FixtureContent.h"
#include "appserver/store/Outbox.h"
#include "appserver/store/Sql.h"
#include "data/DataSet.h"
#include "model/TAcilisEkranlariki.h"
#include "model/TMobilCariBilgisi.h"
#include "model/TTusSonuclari.h"
#include "server/Connection.h"
#include "server/StreamCopy.h"
#include "server/TServerMethods1Client.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace appserver;
using namespace appserver::fixture;

namespace {

// Every case starts with two of item 5 (list 145.75) in this customer's cart, and no other cart filled.
constexpr int customerWithCart = dealer4.carino;

// Each call opens its own connection and proxy as locals, both destroyed once the callback
// returns, so callers that need a returned object later copy it inside the callback, as sessionOf
// and customerCard do. The return type is whatever the callback returns.
template <class Call>
auto onProxy(Call &&call)
{
    Connection connection; // host and port come from the environment set in init()
    connection.open();
    TServerMethods1Client proxy(connection);
    return call(proxy);
}

// Asks the server for the session of the login's machine id through BuyukGetir and copies it into
// a local object inside the callback, so the session outlives the connection.
TSonucBilgisi sessionOf(const Login &login, int carino = 0)
{
    TSonucBilgisi session;
    onProxy([&](TServerMethods1Client &p) {
        session.Kopyala(*p.BuyukGetir(QString::fromUtf16(login.machineId)));
        return 0;
    });
    // Zero keeps the customer the server put in the session; a representative's session is pointed
    // at the customer it acts for.
    if (carino != 0)
        session.setCARINO(carino);
    return session;
}

// Puts the reader's rows into a heap DataSet so that lambdas can return a whole set.
std::unique_ptr<data::DataSet> fromReader(const QJsonObject &reader)
{
    auto set = std::make_unique<data::DataSet>();
    set->copyFromReader(reader);
    return set;
}

// Walks every row from first to eof and sorts the values, so comparisons ignore the order the
// server sends rows in. The cursor is left at eof, so callers locate or call first before reading
// a row.
QList<int> numbers(data::DataSet &set, const QString &field)
{
    QList<int> all;
    for (set.first(); !set.eof(); set.next())
        all << set.value(field).toInt();
    std::sort(all.begin(), all.end());
    return all;
}

// One "NAME:type" entry per field, in field order, so two result sets can be checked for the same
// shape even when one of them is empty.
QStringList columnsOf(const data::DataSet &set)
{
    QStringList columns;
    for (int i = 0; i < set.fieldCount(); ++i)
        columns << set.field(i)->name() + u':' + wire::columnTypeName(set.field(i)->type());
    return columns;
}

// Whole days since 30 December 1899, the date serial that the report methods take; for example 1
// January 1900 gives 2.0.
double dayNumber(const QDate &date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}

// The method reports the stream length through `size`, which starts at -1; copyStream reads that
// many bytes.
QByteArray streamOf(const std::function<QIODevice *(TServerMethods1Client &, qint64 &)> &call)
{
    return onProxy([&](TServerMethods1Client &p) {
        qint64 size = -1;
        QIODevice *stream = call(p, size);
        const std::optional<QByteArray> bytes = copyStream(stream, size);
        // A positive announced size must be matched exactly. A size of 0 yields an empty array,
        // which reportPdfs reads as no report.
        if (size > 0 && (!bytes || bytes->size() != size))
            throw std::runtime_error("the stream does not hold the announced size");
        return size == 0 ? QByteArray() : *bytes;
    });
}

// Writes the PDF into a temporary directory and extracts its text with pdftotext, waiting up to 20
// seconds. Returns an empty string when the file cannot be written; callers check that pdftotext
// is installed first.
QString pdfText(const QByteArray &pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"r.pdf"_s));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(pdf);
    file.close();
    QProcess reader;
    // The output name "-" sends the text to standard output, which readAllStandardOutput collects.
    reader.start(QStandardPaths::findExecutable(u"pdftotext"_s), {u"-enc"_s, u"UTF-8"_s, file.fileName(), u"-"_s});
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

// One instance runs every case against one backend. QTest calls init before each test function and
// cleanup after it, so each case gets a new server, a new database and the one cart line from
// init.
class ContentMethodsTest : public QObject
{
    Q_OBJECT

public:
    // "sqlite" selects a database file in m_dir; any other value uses the PostgreSQL test
    // database.
    explicit ContentMethodsTest(QString backend) : m_backend(std::move(backend)) {}

private:
    QString m_backend;
    // Holds the SQLite files, one per test function, for as long as the test object lives.
    QTemporaryDir m_dir;
    std::unique_ptr<AppServer> m_server;
    std::unique_ptr<Store> m_store; // the server's database, to arrange order states and read the outbox

    // An order of one item for `carino`, placed through the methods as a representative does,
    // then moved on to `state` as the wholesaler's staff would.
    void placeOrder(int carino, int state)
    {
        // The representative's session with CARINO set to the customer the order is for.
        const TSonucBilgisi rep = sessionOf(representative2, carino);
        onProxy([&](TServerMethods1Client &p) {
            // Adds one line to the customer's cart; each call gets its own copy of the session
            // through freshCopy.
            return p.SepetEkle2(freshCopy(rep), carino, 1, u"8690000000017"_s, u"Fren Balatası Ön"_s, 2, 20, 100, 0,
                                rep.Sirano(), 0, 0, 0, 0);
        });
        // Saving the cart as an order must succeed before its state can be changed.
        QVERIFY(onProxy([&](TServerMethods1Client &p) {
            return p.SiparisKaydet(freshCopy(rep), carino, 1, 1, u"not"_s, rep.Sirano(), 1);
        }));
        // The highest idno for the customer is taken as the order just saved; its state is then
        // set directly in the database rather than through the methods.
        runSql(m_store->database(), u"UPDATE siparis SET durum = ? WHERE idno = (SELECT MAX(idno) FROM siparis WHERE carino = ?)"_s,
               {state, carino});
    }

    // Orders received (1005), approved (1002) and shipped (1004); 1003 keeps its cart.
    void placeOrders()
    {
        // The durum values 0, 1 and 5 give the received, approved and shipped states named above.
        // They match positions 0, 1 and 5 of the counts in stateListsAndCounts.
        placeOrder(customerWithoutUser, 0);
        placeOrder(1002, 1);
        placeOrder(overdueCustomer, 5);
    }

private slots:
    void init()
    {
        AppServerOptions options;
        // Port 0 lets the system pick a free port; the chosen one is read back through port()
        // after start().
        options.port = 0;
        options.httpPort = 0;
        options.fixture = true;
        // Sets the stored data up rather than leaving the database empty; every expected customer,
        // stock and count below comes from it.
        options.trustNetwork = true; // scoping has tests of its own
        if (m_backend == u"sqlite") {
            // One file per test function, removed first so that no rows are left over from an
            // earlier run.
            options.database = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u".db"_s);
            QFile::remove(options.database);
        } else {
            // PostgreSQL has a single test database, so it is emptied before every case.
            storetest::emptyPostgres(storetest::postgresUrl());
            options.database = storetest::postgresUrl();
        }
        m_server = std::make_unique<AppServer>(options);
        m_server->start();
        // Connection reads these variables, so they are set only after start() has chosen the
        // port.
        qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
        qputenv("TOLVAR_SERVER_PORT", QByteArray::number(m_server->port()));
        // A second handle on the same database, opened after the server has set it up.
        m_store = std::make_unique<Store>(options.database);
        // Puts two of item 5 at 145.75 in customerWithCart's cart, 291.5 in all, which customerRow
        // reads back as SEPET. SepetEkle2 returns 1 when the line is added.
        const TSonucBilgisi rep = sessionOf(representative2, customerWithCart);
        QCOMPARE(onProxy([&](TServerMethods1Client &p) {
            return p.SepetEkle2(freshCopy(rep), customerWithCart, 5, u"8690000000055"_s, u"Hava Filtresi"_s, 2, 20, 145.75,
                                0, rep.Sirano(), 0, 0, 0, 0);
        }), 1);
    }

    void cleanup()
    {
        // The store handle goes before the server, so the database is closed by this side before
        // the server stops.
        m_store.reset();
        m_server.reset();
    }

    // The new and campaign lists priced for the customer, and the balloons agreeing with them.
    void stockLists()
    {
        data::DataSet yeni;
        // The new-products list priced for discountCustomer; only stocks 3 and 6 are expected.
        yeni.SetData(onProxy([](TServerMethods1Client &p) { return p.YenilerVer2(discountCustomer); }));
        QCOMPARE(numbers(yeni, u"STOK_STOKNO"_s), (QList<int>{3, 6}));
        QVERIFY(yeni.locate(u"STOK_STOKNO"_s, 3));
        QCOMPARE(yeni.value(u"INDIRIMYAZI"_s).toString(), u"10"_s); // the customer's default rate
        QCOMPARE(yeni.value(u"NETFIYAT"_s).toDouble(), 432.45);
        // KDVDAHIL is NETFIYAT plus 20 percent here: 432.45 × 1.2 = 518.94.
        QCOMPARE(yeni.value(u"KDVDAHIL"_s).toDouble(), 518.94);
        // The price column travels typed as Float, not as text.
        QCOMPARE(yeni.fieldByName(u"LISTEFIYAT1"_s)->type(), wire::ColumnType::Float);

        data::DataSet kampanya;
        kampanya.SetData(onProxy([](TServerMethods1Client &p) { return p.KampanyaliVer2(discountCustomer, 0); }));
        QCOMPARE(kampanya.recordCount(), 1);
        QCOMPARE(kampanya.value(u"FIYAT"_s).toDouble(), 199.9);
        QCOMPARE(kampanya.value(u"ESKIFIYAT"_s).toDouble(), 250.0);
        QCOMPARE(kampanya.fieldByName(u"ESKIFIYAT"_s)->type(), wire::ColumnType::Float);
        data::DataSet none;
        // An empty result still carries the full column list, checked against the filled campaign
        // list.
        none.SetData(onProxy([](TServerMethods1Client &p) { return p.KampanyaliVer2(dealer4.carino, 4); }));
        QCOMPARE(none.recordCount(), 0);
        QCOMPARE(columnsOf(none), columnsOf(kampanya));

        // Each count is what the tab then loads: the cart, the two lists and the announcements.
        const auto balloons = [](const Login &login) {
            data::DataSet row;
            // BalonGetir returns a single row of five values; each count is compared with the list
            // it stands for.
            row.copyFromReader(onProxy([&](TServerMethods1Client &p) { return QJsonObject(p.BalonGetir(freshCopy(sessionOf(login)))); }));
            return QList<QVariant>{row.value(0, 0), row.value(0, 1), row.value(0, 2), row.value(0, 3), row.value(0, 4)};
        };
        const auto cartLines = [](int carino) {
            data::DataSet sepet;
            sepet.SetData(onProxy([&](TServerMethods1Client &p) { return p.SepetVer2(carino); }));
            return sepet.recordCount();
        };
        const QList<QVariant> dealer = balloons(dealer0);
        // dealer0's cart count is compared with discountCustomer's cart, and the new and campaign
        // counts with the lists fetched above.
        QCOMPARE(dealer.mid(0, 4), (QList<QVariant>{cartLines(discountCustomer), yeni.recordCount(), kampanya.recordCount(),
                                                   announcementCount}));
        // Type 4 sees no campaign stocks; its customer has one cart line and no order.
        QCOMPARE(balloons(dealer4), (QList<QVariant>{1, yeni.recordCount(), 0, announcementCount, 0.0}));
    }

    void announcementsAndAdvertisements()
    {
        const QList<QStringList> shown = onProxy([](TServerMethods1Client &p) {
            QList<QStringList> rows;
            for (const auto &screen : p.AcilisEkranlarVer2()->Ekranlar()) {
                QImage picture;
                // The picture arrives as hex text of JPEG bytes; decoding it gives the size
                // compared below, such as 600x400 for the third screen.
                picture.loadFromData(QByteArray::fromHex(screen->Resim().toLatin1()), "JPG");
                rows.append({screen->Arama(), screen->Baslik(), u"%1x%2"_s.arg(picture.width()).arg(picture.height())});
            }
            return rows;
        });
        QCOMPARE(shown.size(), announcementCount);
        // The first two screens carry tags rather than search text.
        QCOMPARE(shown[0][0], u"#KAMPANYA#"_s);
        QCOMPARE(shown[1][0], u"#YENİ#"_s);
        QCOMPARE(shown[2][2], u"600x400"_s);
        // The other two lead to searches that find something in the catalogue.
        for (const QStringList &row : shown.mid(2)) {
            data::DataSet found;
            // Each search runs as dealer0, with a new session copy for every call.
            found.SetData(onProxy([&](TServerMethods1Client &p) { return p.StokAraGetirVendrik(row[0], freshCopy(sessionOf(dealer0))); }));
            QVERIFY2(found.recordCount() > 0, qPrintable(row[0]));
        }

        QCOMPARE(onProxy([](TServerMethods1Client &p) { return p.AcilisReklamAdet(); }), advertisementCount);
        // The index is zero-based, so 2 gives the third advertisement.
        const QString third = onProxy([](TServerMethods1Client &p) { return p.AcilisREklamVer(2)->Arama(); });
        QCOMPARE(third, u"DVR-2002"_s);
        // One past the last index returns no advertisement.
        QVERIFY(onProxy([](TServerMethods1Client &p) { return p.AcilisREklamVer(advertisementCount) == nullptr; }));
    }

    void bannersAndScrollingLine()
    {
        // Both methods must return an animated GIF with more than one frame, and its first frame
        // must decode.
        for (const QByteArray &gif : {streamOf([](auto &p, qint64 &size) { return p.BannerResimVer(size); }),
                                      streamOf([](auto &p, qint64 &size) { return p.BannerResimVer2(size); })}) {
            // "GIF89a" is the signature of the GIF version that supports animation.
            QVERIFY(gif.startsWith("GIF89a"));
            QBuffer buffer;
            buffer.setData(gif);
            QImageReader reader(&buffer, "gif");
            QVERIFY(reader.supportsAnimation());
            QVERIFY(reader.imageCount() > 1);
            QVERIFY(!reader.read().isNull());
        }
        const QByteArray bmp = streamOf([](auto &p, qint64 &size) { return p.BannerResimVer3(size); });
        // "BM" is the signature every BMP file starts with.
        QVERIFY(bmp.startsWith("BM"));
        QVERIFY(QImage::fromData(bmp, "BMP").height() > 0);
        QCOMPARE(onProxy([](TServerMethods1Client &p) { return p.KayanYaziGetir(); }), QString::fromUtf16(scrollingText));
    }

    void customerSearch_data()
    {
        // The other values in these rows are the customer numbers CariAra must return, compared
        // after sorting.
        QTest::addColumn<int>("who"); // 0 a dealer, 1 and 2 the representatives of that type
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("all") << 2 << QString() << QList<int>{1001, 1002, 1003, 1004, 1005};
        // "yilmaz" typed with a plain i still finds the name spelt with a dotless ı.
        QTest::newRow("dotless i as typed") << 2 << u"yilmaz"_s << QList<int>{1001};
        QTest::newRow("Turkish capitals") << 2 << u"ÇELİK"_s << QList<int>{1004};
        QTest::newRow("plain letters for Turkish ones") << 2 << u"celik yedek"_s << QList<int>{1004};
        // The district is shared by all five customers, so it finds each of them.
        QTest::newRow("district") << 2 << u"ikitelli"_s << QList<int>{1001, 1002, 1003, 1004, 1005};
        QTest::newRow("code") << 2 << u"120.01.1003"_s << QList<int>{1003};
        // Each word must match: "oto servis" finds only 1003, though "oto" alone finds more.
        QTest::newRow("every word") << 2 << u"oto servis"_s << QList<int>{1003};
        // The text includes % and _, which LIKE patterns treat specially, and must find nothing.
        QTest::newRow("nothing") << 2 << u"yok%_"_s << QList<int>{};
        QTest::newRow("type 1 sees its own") << 1 << QString() << QList<int>{1001, 1002, 1005};
        QTest::newRow("type 1 never another's") << 1 << u"kaya"_s << QList<int>{};
        // A dealer sees only its own customer, even for text other customers share.
        QTest::newRow("a dealer itself only") << 0 << u"oto"_s << QList<int>{1001};
    }

    void customerSearch()
    {
        QFETCH(int, who);
        QFETCH(QString, text);
        QFETCH(QList<int>, found);
        // 2 and 1 pick the representatives of those types; any other value picks dealer0.
        const Login &login = who == 2 ? representative2 : who == 1 ? representative1 : dealer0;
        data::DataSet cariler;
        cariler.copyFromReader(onProxy([&](TServerMethods1Client &p) { return QJsonObject(p.CariAra(freshCopy(sessionOf(login)), text)); }));
        QCOMPARE(numbers(cariler, u"CARINO"_s), found);
    }

    void customerRow()
    {
        data::DataSet cariler;
        cariler.copyFromReader(onProxy([](TServerMethods1Client &p) {
            return QJsonObject(p.CariAra(freshCopy(sessionOf(representative2)), u"kaya oto"_s));
        }));
        // Only one customer matches both words.
        QCOMPARE(cariler.recordCount(), 1);
        QCOMPARE(cariler.value(u"CARIADI"_s).toString(), u"Kaya Oto Servis"_s);
        QCOMPARE(cariler.value(u"SATICISI"_s).toString(), u"Selin Demir"_s);
        QCOMPARE(cariler.value(u"IL"_s).toString(), u"İSTANBUL"_s);
        // The cart total from init: 2 × 145.75 = 291.5.
        QCOMPARE(cariler.value(u"SEPET"_s).toDouble(), 291.5);
        QCOMPARE(cariler.value(u"VADE"_s).toInt(), 30);
        QCOMPARE(cariler.fieldByName(u"TLBAKIYE"_s)->type(), wire::ColumnType::Float);
        // These columns must exist in the row even though their values are not checked here.
        for (const char *column : {"KOD5", "VADEKONTROLAY", "EMAIL", "PARCALIHAZIRLANDI", "DURUM", "INDIRIM"})
            QVERIFY2(cariler.fieldByName(QLatin1String(column)), column);

        // The card and the list read one balance.
        cariler.copyFromReader(onProxy([](TServerMethods1Client &p) {
            return QJsonObject(p.CariAra(freshCopy(sessionOf(representative2)), u"120.01.1001"_s));
        }));
        // The balance on dealer0's card, compared with the row for customer code 120.01.1001.
        const double bakiye = onProxy([](TServerMethods1Client &p) {
            return p.MobilCariBilgisiGetir(0, QString::fromUtf16(dealer0.machineId))->TLBAKIYE();
        });
        QCOMPARE(cariler.value(u"TLBAKIYE"_s).toDouble(), bakiye);
        // DURUM is "(B)" for a positive balance, "(A)" for a negative one and empty at zero.
        QCOMPARE(cariler.value(u"DURUM"_s).toString(), bakiye > 0 ? u"(B)"_s : bakiye < 0 ? u"(A)"_s : QString());
        QCOMPARE(cariler.value(u"INDIRIM"_s).toDouble(), 10.0);
    }

    void stateListsAndCounts()
    {
        // Order counts per state, in OrderState's order.
        const auto counts = [](const Login &login) {
            return onProxy([&](TServerMethods1Client &p) {
                // Six counts: received, approved, seen, partly prepared, prepared and shipped.
                const TTusSonuclari *t = p.TusSonuclariVer(freshCopy(sessionOf(login)));
                return QList<int>{t->Alindi(), t->Onaylandi(), t->Goruldu(), t->ParcaliHazirlandi(), t->Hazirlandi(),
                                  t->SevkEdildi()};
            });
        };
        // Subtracts the counts taken before placeOrders, so the stored orders do not affect the
        // check.
        const auto growth = [&](const Login &login, const QList<int> &before) {
            QList<int> now = counts(login);
            for (qsizetype i = 0; i < now.size(); ++i)
                now[i] -= before[i];
            return now;
        };
        const QList<int> before2 = counts(representative2);
        const QList<int> before1 = counts(representative1);
        placeOrders();
        QCOMPARE(growth(representative2, before2), (QList<int>{1, 1, 0, 0, 0, 1}));
        // The shipped order is customer 1004's, which belongs to representative2 only.
        QCOMPARE(growth(representative1, before1), (QList<int>{1, 1, 0, 0, 0, 0})); // 1004 is not its customer

        const auto byKind = [](const Login &login, int n) {
            // CariSepetVer takes a list number n; the loop below covers 1 to 7.
            return fromReader(onProxy([&](TServerMethods1Client &p) { return QJsonObject(p.CariSepetVer(freshCopy(sessionOf(login)), n)); }));
        };
        const auto carts = [](const Login &login) {
            return onProxy([&](TServerMethods1Client &p) { return p.SepetSayisi(freshCopy(sessionOf(login))); });
        };
        // The full customer search supplies the column layout every list must share.
        const auto all = fromReader(onProxy([](TServerMethods1Client &p) {
            return QJsonObject(p.CariAra(freshCopy(sessionOf(representative2)), QString()));
        }));
        // A list holds the customers with an order in its state; its state column adds up to the count.
        const QList<int> totals = counts(representative2);
        // List number and a customer that must appear in it: 1 the cart from init, 2 received, 3
        // approved, 7 the shipped order of overdueCustomer.
        const QHash<int, int> placed{{1, customerWithCart}, {2, customerWithoutUser}, {3, 1002}, {7, overdueCustomer}};
        const char *const stateColumns[] = {"ALINDI", "ONAYLANDI", "GORULDU", "PARCALIHAZIRLANDI", "HAZIRLANDI"};
        for (int n = 1; n <= 7; ++n) {
            const auto set = byKind(representative2, n);
            QCOMPARE(columnsOf(*set), columnsOf(*all)); // one dataset is refilled from each
            if (placed.contains(n))
                QVERIFY2(numbers(*set, u"CARINO"_s).contains(placed.value(n)), qPrintable(QString::number(n)));
            // Lists 2 to 6 are the five states with a count column, in order; list 3, for example,
            // sums ONAYLANDI and is compared with the Onaylandi count.
            if (n >= 2 && n <= 6) {
                int sum = 0;
                for (set->first(); !set->eof(); set->next())
                    sum += set->value(QLatin1String(stateColumns[n - 2])).toInt();
                QCOMPARE(sum, totals[n - 2]);
            }
        }
        // The cart list holds as many customers as SepetSayisi reports for the same login.
        QCOMPARE(byKind(representative2, 1)->recordCount(), carts(representative2));
        QCOMPARE(byKind(representative1, 1)->recordCount(), carts(representative1));
        // representative1 sees neither representative2's cart customer nor its shipped order.
        QVERIFY(!numbers(*byKind(representative1, 1), u"CARINO"_s).contains(customerWithCart));
        QVERIFY(!numbers(*byKind(representative1, 7), u"CARINO"_s).contains(overdueCustomer));
        // List numbers outside 1 to 7 return no rows but the same columns.
        for (const int n : {0, 8}) {
            const auto none = byKind(representative2, n);
            QCOMPARE(none->recordCount(), 0);
            QCOMPARE(columnsOf(*none), columnsOf(*all));
        }
    }

    void orderAndSalesReports()
    {
        placeOrders();
        const QDate today = QDate::currentDate();
        // Takes its dates as day serials through dayNumber; both ends are whole days.
        const auto orders = [&](const Login &login, const QDate &from, const QDate &to) {
            return fromReader(onProxy([&](TServerMethods1Client &p) {
                return QJsonObject(p.RaporAlinanSiparisler(freshCopy(sessionOf(login)), dayNumber(from), dayNumber(to)));
            }));
        };
        const auto allOrders = orders(representative2, today, today);
        data::DataSet &all = *allOrders;
        // Only the three orders placed today; customerWithCart has a cart but no order.
        QCOMPARE(numbers(all, u"CARINO"_s), (QList<int>{1002, overdueCustomer, customerWithoutUser}));
        QVERIFY(all.locate(u"CARINO"_s, 1002));
        QCOMPARE(all.value(u"DURUM"_s).toString(), u"Onaylandı"_s);
        QCOMPARE(all.value(u"SATICIADI"_s).toString(), u"Ahmet Kaya"_s);
        QCOMPARE(all.value(u"NETTUTAR"_s).toDouble(), 200.0);
        // TUTAR is NETTUTAR plus 20 percent here: 200 × 1.2 = 240.
        QCOMPARE(all.value(u"TUTAR"_s).toDouble(), 240.0);
        QCOMPARE(all.value(u"TARIH"_s).toDate(), today);
        // representative1 sees two of the three orders, since the shipped one is not its
        // customer's.
        QCOMPARE(orders(representative1, today.addDays(-1), today)->recordCount(), 2);
        // A range that ends before it starts returns no rows but the full column layout.
        const auto backwards = orders(representative2, today, today.addDays(-1));
        QCOMPARE(backwards->recordCount(), 0);
        QCOMPARE(columnsOf(*backwards), columnsOf(all));

        // Sales are the invoices, less returns: customer 1001 bought 2 + 4 and returned 1 of item 1.
        const auto sold = [&](const Login &login) {
            return fromReader(onProxy([&](TServerMethods1Client &p) {
                return QJsonObject(p.RaporEnCokSatilanStoklar(freshCopy(sessionOf(login)), dayNumber(today.addDays(-100)),
                                                              dayNumber(today)));
            }));
        };
        const auto items = sold(representative2);
        // Finding YLD-5005 shows representative2's report includes customer 1004's sales.
        QVERIFY(items->locate(u"KOD"_s, u"YLD-5005"_s)); // customer 1004's
        QVERIFY(items->locate(u"KOD"_s, u"KRM-1001"_s));
        // 2 + 4 bought less 1 returned gives 5.
        QCOMPARE(items->value(u"MIKTAR"_s).toDouble(), 5.0);
        // The tax and net amounts must add up to the total exactly, compared as doubles.
        QCOMPARE(items->value(u"TLVERGI"_s).toDouble() + items->value(u"NETTUTAR"_s).toDouble(), items->value(u"TUTAR"_s).toDouble());
        const auto own = sold(representative1);
        QVERIFY(own->locate(u"KOD"_s, u"KRM-1001"_s));
        QVERIFY(!own->locate(u"KOD"_s, u"YLD-5005"_s));
    }

    void reportPdfs_data()
    {
        QTest::addColumn<int>("who"); // the representative's type
        QTest::addColumn<int>("raporno");
        QTest::addColumn<int>("carino");
        QTest::addColumn<QString>("saticiadi");
        QTest::addColumn<int>("fromDaysAgo");
        QTest::addColumn<int>("toDaysAgo");
        QTest::addColumn<QStringList>("texts"); // empty: no report
        const QString rep = u"Ahmet Kaya"_s;
        // Report 6 for one customer over today only; the texts must all appear in the extracted
        // PDF text.
        QTest::newRow("customer summary") << 2 << 6 << 1001 << rep << 0 << 0
                                          << QStringList{u"Cari Özeti"_s, u"Yılmaz Oto Yedek Parça"_s, u"FTR-7"_s};
        // Customer 0 with the name "." asks for report 6 across all customers, so more than one
        // customer name must appear.
        QTest::newRow("receivables of everybody") << 2 << 6 << 0 << u"."_s << 0 << 0
                                                  << QStringList{u"Cari Toplu Alacak Vadeleri"_s, u"Yılmaz Oto"_s, u"Çelik Yedek Parça"_s};
        QTest::newRow("sales table") << 2 << 7 << 1001 << rep << 30 << 0
                                     << QStringList{u"Cari Alış Satış Tablosu (Satıcılı)"_s, u"Yılmaz Oto"_s, u"İade"_s};
        // A type-1 representative asking about a customer that is not its own gets an empty
        // stream.
        QTest::newRow("another representative's customer") << 1 << 6 << overdueCustomer << u"Selin Demir"_s << 0 << 0
                                                            << QStringList{};
        // From today to thirty days ago: the end is before the start, so no report.
        QTest::newRow("end before start") << 2 << 7 << 1001 << rep << 0 << 30 << QStringList{};
        QTest::newRow("unknown report") << 2 << 3 << 1001 << rep << 0 << 0 << QStringList{};
    }

    void reportPdfs()
    {
        QFETCH(int, who);
        QFETCH(int, raporno);
        QFETCH(int, carino);
        QFETCH(QString, saticiadi);
        QFETCH(int, fromDaysAgo);
        QFETCH(int, toDaysAgo);
        QFETCH(QStringList, texts);
        const TSonucBilgisi session = sessionOf(who == 2 ? representative2 : representative1);
        const QDate from = QDate::currentDate().addDays(-fromDaysAgo);
        const QDate to = QDate::currentDate().addDays(-toDaysAgo);
        const QByteArray pdf = streamOf([&](auto &p, qint64 &size) {
            // The report number is passed twice. Adding 0.5 puts the start at midday, so a start
            // serial of N is sent as N.5; the end stays a whole day.
            return p.RaporGetir(raporno, raporno, session.Sirano(), carino, saticiadi, dayNumber(from) + 0.5, dayNumber(to), size);
        });
        // An empty list of texts means the stream must announce size 0.
        if (texts.isEmpty()) {
            QCOMPARE(pdf.size(), 0);
            return;
        }
        // "%PDF-" is the header every PDF file starts with.
        QVERIFY(pdf.startsWith("%PDF-"));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = pdfText(pdf);
        // The report must also print both dates of its range as dd.MM.yyyy.
        const QStringList dates{from.toString(u"dd.MM.yyyy"_s), to.toString(u"dd.MM.yyyy"_s)};
        for (const QString &expected : texts + dates)
            QVERIFY2(text.contains(expected), qPrintable(expected + u" missing from:\n"_s + text));
    }

    void mailsReachTheOutboxWhole()
    {
        const QString machine = QString::fromUtf16(dealer0.machineId);
        QStringList values;
        // Fifteen values with Turkish letters and the characters <, & and >, then one with quotes
        // and a comma, so that any change to them on the way shows in the outbox.
        for (int i = 1; i <= 15; ++i)
            values << u"değer %1 <&>"_s.arg(i);
        values << u"\"ilk satır\",ikinci"_s;
        const int number = onProxy([&](TServerMethods1Client &p) {
            // Returns the outbox number of the stored mail; a positive number means it was stored.
            return p.MailGonserCariNormal(machine, values[0], values[1], values[2], values[3], values[4], values[5],
                                          values[6], values[7], values[8], values[9], values[10], values[11], values[12],
                                          values[13], values[14], values[15]);
        });
        QVERIFY(number > 0);
        const int request = onProxy([&](TServerMethods1Client &p) {
            // A password change request: the type text replaces the first value and the last one
            // is left empty.
            return p.MailGonserCari(machine, u"Şifre Değiştirme İsteği"_s, values[1], values[2], values[3], values[4],
                                    values[5], values[6], values[7], values[8], values[9], values[10], values[11],
                                    values[12], values[13], QString());
        });
        // Read straight from the database, in the order the two requests were stored.
        const QList<OutboxEntry> outbox = outboxEntries(m_store->database());
        QCOMPARE(outbox.size(), 2);
        QCOMPARE(outbox[0].postano, number);
        QCOMPARE(outbox[0].tur, u"Mail"_s);
        QCOMPARE(outbox[0].bilgisayarid, machine);
        QCOMPARE(outbox[0].carino, dealer0.carino);
        QCOMPARE(outbox[0].kullanici, u"BAYI0"_s);
        // All sixteen values must come back exactly as sent.
        QCOMPARE(outbox[0].values, values);
        QVERIFY(outbox[0].tarih.isValid());
        QCOMPARE(outbox[1].postano, request);
        QCOMPARE(outbox[1].tur, u"Şifre Değiştirme İsteği"_s);
        QCOMPARE(outbox[1].values.last(), QString()); // no body in a password request

        // A text beyond the limit is refused as an error, and nothing is kept.
        const QString tooLong(maxOutboxField + 1, u'x');
        // The server reports the refusal as an RPC error, which the proxy throws.
        QVERIFY_THROWS_EXCEPTION(wire::RpcError, onProxy([&](TServerMethods1Client &p) {
            return p.MailGonserCari(machine, tooLong, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        }));
        // The refused request stores nothing, so there are still two entries.
        QCOMPARE(outboxEntries(m_store->database()).size(), 2);
    }

    void customerCard()
    {
        const auto card = [](const char16_t *machine) {
            return onProxy([&](TServerMethods1Client &p) {
                // The card is copied inside the callback, before the connection behind the proxy
                // is closed.
                auto copy = std::make_unique<TMobilCariBilgisi>();
                copy->Kopyala(*p.MobilCariBilgisiGetir(0, QString::fromUtf16(machine)));
                return copy;
            });
        };
        const auto dealer = card(dealer0.machineId);
        QCOMPARE(dealer->CARINO(), dealer0.carino);
        QCOMPARE(dealer->CARIADI(), u"Yılmaz Oto Yedek Parça Ltd. Şti."_s);
        QCOMPARE(dealer->KULLANICIADI(), u"BAYI0"_s);
        QCOMPARE(dealer->SIFRE(), QString::fromUtf16(password));
        QCOMPARE(dealer->SATICIADI(), u"Ahmet Kaya"_s);
        QCOMPARE(dealer->SEHIR(), u"İSTANBUL"_s);
        // The balance is the debt less the credit on the same card.
        QCOMPARE(dealer->TLBAKIYE(), dealer->TLBORC() - dealer->TLALACAK());
        // An unknown machine still gets a card, which carries the id sent and an empty name.
        const auto unknown = card(u"NO-SUCH-PC");
        QCOMPARE(unknown->BILGISAYARID(), u"NO-SUCH-PC"_s);
        QCOMPARE(unknown->CARIADI(), QString());
    }
};

// Every case on SQLite, then on PostgreSQL when TOLVAR_TEST_PG names a test database. Reports are
// drawn, so this runs a GUI application (on the offscreen platform).
int main(int argc, char *argv[])
{
    // An existing platform setting is kept; otherwise the offscreen one lets reports be drawn
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ContentMethodsTest onSqlite(u"sqlite"_s);
    // Failures from both backends are added up and returned as the exit status, so any failing
    // case makes the run fail.
    int failures = QTest::qExec(&onSqlite, argc, argv);
    if (!storetest::postgresUrl().isEmpty()) {
        ContentMethodsTest onPostgres(u"postgresql"_s);
        failures += QTest::qExec(&onPostgres, argc, argv);
    } else {
        // Shows which environment variable enables the PostgreSQL pass when it is skipped.
        std::printf("PostgreSQL rows skipped: %s is not set\n", storetest::pgVariable);
    }
    return failures;
}
#include "test_content_methods.moc"
