// The session, catalogue, cart and order methods through the client's proxy against the real
// server and its fixture: each argument must land in the parameter the server reads it from, and
// each answer must come back as the kind of result the screens read (record, data packet, reader,
// stream with its size, integer, Boolean, text, nothing). The server's own rules are tested with
// raw requests in tests/appserver; here a value only has to prove where it went.
#include "appserver/AppServer.h"
#include "appserver/demo/Fixture.h"
#include "data/DataSet.h"
#include "server/Connection.h"
#include "server/StreamCopy.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/TestServer.h"

#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <array>
#include <functional>

using namespace Qt::StringLiterals;
using namespace appserver::fixture;

namespace {

// One call the way the screens make it: a connection and a proxy of its own. Whatever the proxy
// hands out by pointer or reference must be copied inside `call`.
template <class Call>
auto onProxy(Call &&call)
{
    Connection connection; // host and port come from the environment the test server set
    // The connection and the proxy are both destroyed when onProxy returns, so anything the proxy
    // hands out is gone after that.
    connection.open();
    TServerMethods1Client proxy(connection);
    return call(proxy);
}

QString machineOf(const Login &login)
{
    return QString::fromUtf16(login.machineId);
}

TSonucBilgisi sessionOf(const QString &machine)
{
    TSonucBilgisi session;
    // The fetched record belongs to the proxy, so Kopyala copies it into session before onProxy
    // returns; an unknown workstation still yields a record, with Varmi false.
    onProxy([&](TServerMethods1Client &p) {
        const TSonucBilgisi *fetched = p.BuyukGetir(machine);
        if (!fetched || !fetched->Varmi())
            throw std::runtime_error("the fixture's workstation is unknown to the server");
        session.Kopyala(*fetched);
        // onProxy returns whatever the callable returns, so a value is needed even when only the
        // copy matters.
        return 0;
    });
    return session;
}

// A representative acting for a customer, as after choosing it.
TSonucBilgisi actingFor(const Login &login, int carino)
{
    TSonucBilgisi session = sessionOf(machineOf(login));
    // Only CARINO changes; the machine id and Sirano stay the representative's.
    session.setCARINO(carino);
    return session;
}

void readCart(int carino, data::DataSet &sepet)
{
    sepet.SetData(onProxy([&](TServerMethods1Client &p) { return p.SepetVer2(carino); }));
}

// The cart's lines as "STOKNO MIKTAR BIRIMFIYAT SEC" texts, to see that a refusal left them alone.
QStringList cartSummary(int carino)
{
    data::DataSet sepet;
    readCart(carino, sepet);
    QStringList lines;
    // Walks every row from first to eof; an empty cart gives an empty list.
    for (sepet.first(); !sepet.eof(); sepet.next()) {
        // A line with STOKNO 1, quantity 4, price 80 that is selected reads "1 4 80 1", as
        // cartFlow checks.
        lines << u"%1 %2 %3 %4"_s.arg(sepet.value(u"STOKNO"_s).toInt())
                     .arg(sepet.value(u"MIKTAR"_s).toDouble())
                     .arg(sepet.value(u"BIRIMFIYAT"_s).toDouble())
                     .arg(sepet.value(u"SEC"_s).toInt());
    }
    return lines;
}

// Adds `stokno` as the client does from a stock row (its barcode, name and VAT rate).
int addToCart(const TSonucBilgisi &session, int carino, int stokno, double miktar, double fiyat = 0,
              std::array<double, 4> ind = {})
{
    return onProxy([&](TServerMethods1Client &p) {
        // Barcode, name and VAT 20 are fixed; ind[0] is the first rate, and ind[1] to ind[3] come
        // last, after Sirano and a 0.
        return p.SepetEkle2(freshCopy(session), carino, stokno, u"869000000001"_s, u"Parça"_s, miktar, 20, fiyat,
                            ind[0], session.Sirano(), 0, ind[1], ind[2], ind[3]);
    });
}

int clearCart(const TSonucBilgisi &session)
{
    // Answers 1 when lines were removed and 0 when the cart was already empty, as cartFlow checks.
    return onProxy([&](TServerMethods1Client &p) { return p.SepetHepsiniSil(freshCopy(session)); });
}

} // namespace

class TestProxyMethods : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> server;
    QSqlDatabase db; // the server's own database, to see what a call stored

    // Values bind to the ? placeholders in order; gives the first column of the first row, or an
    // invalid QVariant when the query fails or finds no row.
    QVariant stored(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(db);
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<TestServer>();
        // A named connection, removed again by this same name in cleanupTestCase.
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"proxy-methods-check"_s);
        db.setDatabaseName(server->databasePath());
        QVERIFY(db.open());
    }

    void cleanupTestCase()
    {
        db.close();
        // The handle is cleared first, because removeDatabase warns and leaves the connection in
        // place while a QSqlDatabase still refers to it.
        db = {};
        QSqlDatabase::removeDatabase(u"proxy-methods-check"_s);
        server.reset();
    }

    // Refusal tests compare the order count against this value to show that no order was written.
    void init() { ordersBefore = stored(u"SELECT COUNT(*) FROM siparis"_s).toInt(); }

    // Every test starts from customer 1001's empty cart, whatever the one before it left.
    void cleanup() { clearCart(sessionOf(machineOf(dealer0))); }

    void sessionRecord_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("carino");
        // Dealer: type 0 and customer 1001; representative: type 2 and no customer chosen yet.
        QTest::newRow("dealer") << machineOf(dealer0) << true << u"BAYI0"_s << 0 << 1001;
        QTest::newRow("representative") << machineOf(representative2) << true << u"TEMSILCI2"_s
                                        << 2 << 0;
        // An unknown machine still gets a record: an empty one with CARINO 0.
        QTest::newRow("unknown workstation") << u"NO-SUCH-PC"_s << false << QString() << -1 << 0;
    }

    void sessionRecord()
    {
        QFETCH(QString, machine);
        QFETCH(bool, known);
        QFETCH(QString, user);
        QFETCH(int, type);
        QFETCH(int, carino);
        TSonucBilgisi session;
        bool answered = false;
        onProxy([&](TServerMethods1Client &p) {
            if (const TSonucBilgisi *record = p.BuyukGetir(machine)) {
                session.Kopyala(*record);
                answered = true;
            }
            return 0;
        });
        QVERIFY2(answered, "a record is expected even for an unknown workstation");
        QCOMPARE(session.Varmi(), known);
        QCOMPARE(session.ADI(), user);
        if (known)
            QCOMPARE(session.MusteriTipi(), type);
        QCOMPARE(session.CARINO(), carino);
        // The machine id asked for is echoed back even for an unknown workstation, and Version is
        // 3 on every row.
        QCOMPARE(session.BILGISAYARID(), machine);
        QCOMPARE(session.Version(), 3);
        // Sirano is positive only for a known workstation.
        QCOMPARE(session.Sirano() > 0, known);
    }

    // The customer's chained rates and prices: the session record decides whose prices they are.
    void catalogueSearch_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("stokno");
        QTest::addColumn<QString>("yazi");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("kdvDahil");
        // List price 100 with 20+10+5: 100*0.8 = 80, *0.9 = 72, *0.95 = 68.4 net, and 68.4 plus 20
        // percent VAT is 82.08.
        QTest::newRow("brand and group rule") << machineOf(dealer0) << u"KRM-1001"_s << 1 << u"20+10+5"_s
                                              << QList<double>{20, 10, 5, 0} << 68.4 << 82.08;
        QTest::newRow("brand rule") << machineOf(dealer0) << u"KRM-1004"_s << 4 << u"10+5"_s << QList<double>{10, 5, 0, 0}
                                    << 273.6 << 328.32;
        // A barcode search finds stokno 5: 145.75*0.85 = 123.8875, rounded to 123.89, and with VAT
        // 148.67.
        QTest::newRow("group rule, by barcode") << machineOf(dealer0) << u"8690000000055"_s << 5 << u"15"_s
                                                << QList<double>{15, 0, 0, 0} << 123.89 << 148.67;
        QTest::newRow("campaign price, no rates") << machineOf(dealer0) << u"DVR-2002"_s << 2 << QString()
                                                  << QList<double>{0, 0, 0, 0} << 199.9 << 239.88;
        // The same item under dealer3's profile, 25+5: 100*0.75*0.95 = 71.25, and 85.5 with VAT.
        QTest::newRow("another profile") << machineOf(dealer3) << u"KRM-1001"_s << 1 << u"25+5"_s
                                         << QList<double>{25, 5, 0, 0} << 71.25 << 85.5;
        QTest::newRow("no profile: list price") << machineOf(dealer4) << u"KRM-1001"_s << 1 << QString()
                                                << QList<double>{0, 0, 0, 0} << 100.0 << 120.0;
    }

    void catalogueSearch()
    {
        QFETCH(QString, machine);
        QFETCH(QString, kod);
        QFETCH(int, stokno);
        QFETCH(QString, yazi);
        QFETCH(QList<double>, rates);
        QFETCH(double, net);
        QFETCH(double, kdvDahil);
        const TSonucBilgisi session = sessionOf(machine);
        data::DataSet stok;
        stok.SetData(onProxy([&](TServerMethods1Client &p) { return p.StokAraGetirVendrik(kod, freshCopy(session)); }));
        // locate moves to the row it finds, so the value calls below read that row.
        QVERIFY(stok.locate(u"STOK_STOKNO"_s, stokno));
        QCOMPARE(stok.value(u"INDIRIMYAZI"_s).toString(), yazi);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(stok.value(u"IND%1"_s.arg(i + 1)).toDouble(), rates[i]);
        QCOMPARE(stok.value(u"NETFIYAT"_s).toDouble(), net);
        QCOMPARE(stok.value(u"KDVDAHIL"_s).toDouble(), kdvDahil);
        QCOMPARE(stok.value(u"KDV"_s).toInt(), 20);
        // What the stock detail dialog and SepetEkle2 take from the row.
        QCOMPARE(stok.fieldByName(u"STOK_STOKNO"_s)->type(), wire::ColumnType::Integer);
        QCOMPARE(stok.fieldByName(u"NETFIYAT"_s)->type(), wire::ColumnType::Float);
        QVERIFY(!stok.value(u"BARKOD"_s).toString().isEmpty());
        QVERIFY(!stok.value(u"ADI"_s).toString().isEmpty());
        // The K field only has to exist.
        QVERIFY(stok.fieldByName(u"K"_s));
    }

    void picture_data()
    {
        QTest::addColumn<int>("stokno");
        QTest::addColumn<bool>("hasPicture");
        QTest::newRow("with a picture") << itemWithPicture << true;
        QTest::newRow("without a picture") << itemWithoutPicture << false;
        // An unknown item answers the same way as an item without a picture.
        QTest::newRow("unknown item") << 99999 << false;
    }

    void picture()
    {
        QFETCH(int, stokno);
        QFETCH(bool, hasPicture);
        qint64 boy = -1;
        const std::optional<QByteArray> bytes = onProxy([&](TServerMethods1Client &p) {
            // Copied inside onProxy, because the stream belongs to the proxy's call and goes with
            // it.
            QIODevice *stream = p.ResimVer5(stokno, boy);
            return copyStream(stream, boy);
        });
        QCOMPARE(boy > 0, hasPicture);
        if (!hasPicture) {
            // For no picture boy is set to 0, and copyStream then gives no value.
            QCOMPARE(boy, 0);
            QVERIFY(!bytes);
            return;
        }
        QVERIFY(bytes);
        QCOMPARE(bytes->size(), boy);
        // The bytes must decode as a JPEG, so a shifted or cut stream fails here.
        QVERIFY(!QImage::fromData(*bytes, "JPG").isNull());
    }

    // Add, read, change, select, delete a line, empty the cart: the way the cart tab and the
    // stock detail dialog use the methods. A representative's price and four rates are all kept,
    // so each must arrive in its own place; a dealer's are replaced by the customer's own.
    void cartFlow()
    {
        const TSonucBilgisi rep = actingFor(representative1, discountCustomer);
        const TSonucBilgisi dealer = sessionOf(machineOf(dealer0));
        // The representative's line: stokno 1, quantity 3, price 90 and rates 10, 5, 2 and 1, all
        // of which must be kept.
        QCOMPARE(addToCart(rep, discountCustomer, 1, 3, 90, {10, 5, 2, 1}), 1);
        // The dealer sends price 1 and four rates of 50; the server replaces them with 145.75 and
        // 15.
        QCOMPARE(addToCart(dealer, discountCustomer, 5, 2, 1, {50, 50, 50, 50}), 1);

        data::DataSet sepet;
        readCart(discountCustomer, sepet);
        QCOMPARE(sepet.recordCount(), 2);
        QVERIFY(sepet.locate(u"STOKNO"_s, 1));
        const int repLine = sepet.value(u"SIRANO"_s).toInt();
        QCOMPARE(sepet.value(u"MIKTAR"_s).toDouble(), 3.0);
        QCOMPARE(sepet.value(u"BIRIMFIYAT"_s).toDouble(), 90.0);
        QCOMPARE(sepet.value(u"INDIRIMYAZI"_s).toString(), u"10+5+2+1"_s);
        QCOMPARE(sepet.value(u"INDIRIMORANI4"_s).toDouble(), 1.0);
        // 90*0.90 = 81, *0.95 = 76.95, *0.98 = 75.411, *0.99 = 74.65689, shown as 74.66.
        QCOMPARE(sepet.value(u"NETBIRIMFIYAT"_s).toDouble(), 74.66);
        // VEREN records the user whose session added the line.
        QCOMPARE(sepet.value(u"VEREN"_s).toString(), u"TEMSILCI1"_s);
        // New lines start selected.
        QCOMPARE(sepet.value(u"SEC"_s).toInt(), 1);
        QVERIFY(sepet.locate(u"STOKNO"_s, 5));
        const int dealerLine = sepet.value(u"SIRANO"_s).toInt();
        const QString barkod = sepet.value(u"BARKOD"_s).toString();
        const QString stokadi = sepet.value(u"STOKADI"_s).toString();
        QCOMPARE(stokadi, u"Hava Filtresi"_s); // the item's own name, not what was sent
        QCOMPARE(sepet.value(u"BIRIMFIYAT"_s).toDouble(), 145.75);
        QCOMPARE(sepet.value(u"INDIRIMYAZI"_s).toString(), u"15"_s);

        // The editor sends stokno 0: the line is found by its number.
        QCOMPARE(onProxy([&](TServerMethods1Client &p) {
                     // Quantity 4, price 80, first rate 12, and after repLine the second rate 6,
                     // so the line then reads 12+6.
                     return p.SepetGuncelle2(freshCopy(rep), discountCustomer, 0, u"x"_s, u"x"_s, 4, 20, 80, 12,
                                             rep.Sirano(), repLine, 6, 0, 0);
                 }),
                 1);
        onProxy([&](TServerMethods1Client &p) {
            // Deselects the dealer's line by its SIRANO; its SEC reads 0 afterwards.
            p.SepetSecimGuncelle(dealerLine, 0);
            return 0;
        });
        readCart(discountCustomer, sepet);
        QVERIFY(sepet.locate(u"SIRANO"_s, repLine));
        QCOMPARE(sepet.value(u"MIKTAR"_s).toDouble(), 4.0);
        QCOMPARE(sepet.value(u"BIRIMFIYAT"_s).toDouble(), 80.0);
        QCOMPARE(sepet.value(u"INDIRIMYAZI"_s).toString(), u"12+6"_s);
        QVERIFY(sepet.locate(u"SIRANO"_s, dealerLine));
        QCOMPARE(sepet.value(u"SEC"_s).toInt(), 0);

        // The description sent with a deleted line is barcode-name, and it must be stored against
        // that line in sepet_silme.
        const QString aciklama = barkod + u'-' + stokadi;
        QCOMPARE(onProxy([&](TServerMethods1Client &p) { return p.SepetSatirSil(freshCopy(dealer), dealerLine, aciklama); }),
                 1);
        QCOMPARE(stored(u"SELECT aciklama FROM sepet_silme WHERE sepetsirano = ?"_s, {dealerLine}).toString(), aciklama);
        QCOMPARE(cartSummary(discountCustomer), QStringList{u"1 4 80 1"_s});

        // The dealer's session empties discountCustomer's cart, including the representative's
        // line; a second clear finds nothing and answers 0.
        QCOMPARE(clearCart(dealer), 1); // lines removed
        QCOMPARE(cartSummary(discountCustomer), QStringList());
        QCOMPARE(clearCart(dealer), 0);
    }

    // Calls the server refuses: the answer says so in the method's own way and the cart stays
    // as it was.
    void refusedCartChanges_data()
    {
        QTest::addColumn<int>("index");
        // Row names come from the refusal table, and each row passes only its index into it.
        for (int i = 0; i < refusals().size(); ++i)
            QTest::newRow(refusals()[i].name) << i;
    }

    void refusedCartChanges()
    {
        QFETCH(int, index);
        const Refusal &refusal = refusals()[index];
        const TSonucBilgisi dealer = sessionOf(machineOf(dealer0));
        // One line of stokno 1, quantity 2, gives each refusal a real line to aim at.
        QCOMPARE(addToCart(dealer, discountCustomer, 1, 2), 1);
        data::DataSet sepet;
        readCart(discountCustomer, sepet);
        // After cleanup this is the cart's only line, so the current row gives its SIRANO.
        const int line = sepet.value(u"SIRANO"_s).toInt();
        const QStringList before = cartSummary(discountCustomer);

        // The three sessions a refusal may act as, in the order of the Sessions fields.
        Sessions sessions{dealer, sessionOf(machineOf(dealer3)), actingFor(representative1, discountCustomer)};
        // Throws rows must raise RpcError; every other row must answer 0 or false.
        if (refusal.answer == Throws) {
            QVERIFY_THROWS_EXCEPTION(wire::RpcError, onProxy([&](TServerMethods1Client &p) {
                                         return refusal.call(p, sessions, line);
                                     }));
        } else {
            QCOMPARE(onProxy([&](TServerMethods1Client &p) { return refusal.call(p, sessions, line); }), 0);
        }
        // Whatever the answer, lines, quantities, prices and selection must be as before, and no
        // order may have been added.
        QCOMPARE(cartSummary(discountCustomer), before);
        QCOMPARE(stored(u"SELECT COUNT(*) FROM siparis"_s).toInt(), ordersBefore);
    }

    // The selected lines become one order with the chosen delivery, cargo kind, firm and note;
    // the lines left unselected stay in the cart.
    void orderSending()
    {
        const TSonucBilgisi dealer = sessionOf(machineOf(dealer0));
        QCOMPARE(addToCart(dealer, discountCustomer, 1, 2), 1);
        QCOMPARE(addToCart(dealer, discountCustomer, 5, 1), 1);
        data::DataSet sepet;
        readCart(discountCustomer, sepet);
        QVERIFY(sepet.locate(u"STOKNO"_s, 5));
        // This second line is deselected so that it stays behind after the order.
        const int kept = sepet.value(u"SIRANO"_s).toInt();
        onProxy([&](TServerMethods1Client &p) {
            p.SepetSecimGuncelle(kept, 0);
            return 0;
        });

        const QString note = u"Öğleden önce teslim"_s;
        // Delivery 3, cargo kind 1, its firm 2: swapping any two of them makes an invalid order.
        QVERIFY(onProxy([&](TServerMethods1Client &p) {
            // Answers a Boolean, which must be true for the order to count as written.
            return p.SiparisKaydet(freshCopy(dealer), discountCustomer, 3, 1, note, dealer.Sirano(), 2);
        }));
        // Only the unselected stokno 5 line stays, at quantity 1, price 145.75 and SEC 0.
        QCOMPARE(cartSummary(discountCustomer), QStringList{u"5 1 145.75 0"_s});

        // The customer's highest idno is the order just written.
        const int idno = stored(u"SELECT MAX(idno) FROM siparis WHERE carino = ?"_s, {discountCustomer}).toInt();
        QSqlQuery order(db);
        order.prepare(u"SELECT teslimid, kargoid, kargofirma, aciklama, verenid, satirsayisi FROM siparis WHERE idno = ?"_s);
        order.addBindValue(idno);
        QVERIFY(order.exec() && order.next());
        QCOMPARE(order.value(0).toInt(), 3);
        QCOMPARE(order.value(1).toInt(), 1);
        QCOMPARE(order.value(2).toInt(), 2);
        QCOMPARE(order.value(3).toString(), note);
        // verenid is the session's Sirano, and the order holds one line, the selected one.
        QCOMPARE(order.value(4).toInt(), dealer.Sirano());
        QCOMPARE(order.value(5).toInt(), 1);
        QCOMPARE(stored(u"SELECT stokno FROM siparis_satir WHERE idno = ?"_s, {idno}).toInt(), 1);
        QCOMPARE(stored(u"SELECT miktar FROM siparis_satir WHERE idno = ?"_s, {idno}).toDouble(), 2.0);
    }

    void shippingChoices_data()
    {
        QTest::addColumn<int>("kargoCinsi");
        QTest::addColumn<QList<int>>("firms");
        QTest::newRow("two firms") << 1 << QList<int>{1, 2};
        QTest::newRow("one firm") << cargoKindWithOneFirm << QList<int>{3};
        QTest::newRow("no firm") << cargoKindWithoutFirm << QList<int>{};
    }

    // Order confirmation's readers: delivery and cargo kinds on one connection, each with its own
    // proxy, then the firms of the chosen kind.
    void shippingChoices()
    {
        QFETCH(int, kargoCinsi);
        QFETCH(QList<int>, firms);
        data::DataSet teslim;
        data::DataSet kargo;
        {
            // One connection opened once and two proxies on it; both readers are copied before the
            // connection goes.
            Connection connection;
            connection.open();
            teslim.copyFromReader(TServerMethods1Client(connection).TeslimVer());
            kargo.copyFromReader(TServerMethods1Client(connection).KargoVer());
        }
        QCOMPARE(teslim.recordCount(), 3);
        QCOMPARE(teslim.field(0)->type(), wire::ColumnType::Integer);
        QCOMPARE(teslim.value(1, 1).toString(), u"Depodan Teslim"_s);
        QCOMPARE(kargo.recordCount(), 3);
        // Kinds are numbered from 1 in row order, so kind k sits at row k-1.
        QCOMPARE(kargo.value(kargoCinsi - 1, 0).toInt(), kargoCinsi);

        data::DataSet firmalar;
        // The reader is copied into a QJsonObject inside onProxy, because the proxy's result goes
        // with the proxy.
        firmalar.copyFromReader(onProxy([&](TServerMethods1Client &p) { return QJsonObject(p.KargolarVer(kargoCinsi)); }));
        QList<int> numbers;
        for (firmalar.first(); !firmalar.eof(); firmalar.next())
            numbers << firmalar.value(u"SIRANO"_s).toInt();
        // Firm SIRANO values in the server's order; a kind without firms gives an empty list.
        QCOMPARE(numbers, firms);
        QVERIFY(firmalar.fieldByName(u"ADI"_s) && firmalar.fieldByName(u"UYARI"_s));
    }

    void overdueNotice_data()
    {
        QTest::addColumn<int>("carino");
        QTest::addColumn<bool>("overdue");
        QTest::newRow("invoices past due") << overdueCustomer << true;
        QTest::newRow("nothing past due") << discountCustomer << false;
        QTest::newRow("unknown customer") << 99999 << false;
    }

    void overdueNotice()
    {
        QFETCH(int, carino);
        QFETCH(bool, overdue);
        const QString notice = onProxy([&](TServerMethods1Client &p) { return p.CariVadeGunGecmismiBul(carino); });
        // An empty notice means nothing is overdue, and a customer the server does not know gets
        // one too.
        QCOMPARE(!notice.isEmpty(), overdue);
        if (overdue)
            QVERIFY2(notice.contains(u"Vadesi geçmiş"_s), qPrintable(notice));
    }

    void stockMovements_data()
    {
        QTest::addColumn<int>("carino");
        QTest::addColumn<int>("stokno");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstKind");
        QTest::newRow("invoices and a return") << discountCustomer << 1 << 3 << u"Satış Faturası"_s;
        QTest::newRow("one invoice") << overdueCustomer << 5 << 1 << u"Satış Faturası"_s;
        // Item 1 has movements for discountCustomer but none for overdueCustomer, so movements are
        // per customer as well as per item.
        QTest::newRow("another customer's item") << overdueCustomer << 1 << 0 << QString();
    }

    void stockMovements()
    {
        QFETCH(int, carino);
        QFETCH(int, stokno);
        QFETCH(int, rows);
        QFETCH(QString, firstKind);
        data::DataSet hareket;
        hareket.SetData(onProxy([&](TServerMethods1Client &p) { return p.StokHareketVer(carino, stokno); }));
        QCOMPARE(hareket.recordCount(), rows);
        // With no rows there is no current row to read fields from.
        if (rows == 0)
            return;
        QCOMPARE(hareket.value(u"TURU"_s).toString(), firstKind);
        // TARIH must be a Date column holding a valid date.
        QCOMPARE(hareket.fieldByName(u"TARIH"_s)->type(), wire::ColumnType::Date);
        QVERIFY(hareket.value(u"TARIH"_s).toDate().isValid());
    }

private:
    struct Sessions {
        TSonucBilgisi dealer;         // BAYI0, customer 1001
        TSonucBilgisi otherDealer;    // BAYI3, customer 1002
        TSonucBilgisi representative; // TEMSILCI1 acting for 1001
    };
    // Marks rows that must throw; every other row's answer is checked against 0.
    static constexpr int Throws = -1;
    struct Refusal {
        const char *name;
        int answer; // 0 for a refusal answered with 0 or false; Throws for an error
        // Each call gets the proxy, the three sessions and the line added in that test, and
        // returns its answer as an int, Booleans included.
        std::function<int(TServerMethods1Client &, const Sessions &, int line)> call;
    };
    int ordersBefore = 0;

    static const QList<Refusal> &refusals()
    {
        using P = TServerMethods1Client;
        // Built once on first use and shared by the data function and the test, so both see the
        // same indices.
        static const QList<Refusal> all{
            {"SepetEkle2 without a session", 0, [](P &p, const Sessions &, int) {
                 // nullptr is passed where the session goes.
                 return p.SepetEkle2(nullptr, 1001, 1, u"b"_s, u"a"_s, 1, 20, 100, 0, 0, 0, 0, 0, 0); }},
            {"SepetGuncelle2 of an unknown line", 0, [](P &p, const Sessions &s, int) {
                 return p.SepetGuncelle2(freshCopy(s.dealer), 1001, 0, u"b"_s, u"a"_s, 5, 20, 100, 0, s.dealer.Sirano(),
                                         999999, 0, 0, 0); }},
            {"SepetGuncelle2 to a zero quantity", 0, [](P &p, const Sessions &s, int line) {
                 return p.SepetGuncelle2(freshCopy(s.dealer), 1001, 0, u"b"_s, u"a"_s, 0, 20, 100, 0, s.dealer.Sirano(),
                                         line, 0, 0, 0); }},
            {"SepetGuncelle2 of another customer's line", 0, [](P &p, const Sessions &s, int line) {
                 // BAYI3 names customer 1002 while aiming at a line in customer 1001's cart.
                 return p.SepetGuncelle2(freshCopy(s.otherDealer), 1002, 0, u"b"_s, u"a"_s, 7, 20, 100, 0,
                                         s.otherDealer.Sirano(), line, 0, 0, 0); }},
            {"SepetGuncelle2 with a rate above 100", 0, [](P &p, const Sessions &s, int line) {
                 // The fourth rate is 150.
                 return p.SepetGuncelle2(freshCopy(s.representative), 1001, 0, u"b"_s, u"a"_s, 2, 20, 100, 10,
                                         s.representative.Sirano(), line, 0, 0, 150); }},
            {"SepetSatirSil of an unknown line", 0, [](P &p, const Sessions &s, int) {
                 return p.SepetSatirSil(freshCopy(s.dealer), 999999, u"b-a"_s); }},
            {"SepetSatirSil without a session", 0, [](P &p, const Sessions &, int line) {
                 return p.SepetSatirSil(nullptr, line, u"b-a"_s); }},
            {"SepetHepsiniSil by a dealer claiming another customer", 0, [](P &p, const Sessions &s, int) {
                 // Copies BAYI3's session and claims customer 1001 in it.
                 auto claimed = freshCopy(s.otherDealer);
                 claimed->setCARINO(1001);
                 return p.SepetHepsiniSil(std::move(claimed)); }},
            {"SepetSecimGuncelle of an unknown line", Throws, [](P &p, const Sessions &, int) {
                 // SepetSecimGuncelle returns nothing, so a refusal can only show as an RpcError.
                 p.SepetSecimGuncelle(999999, 0);
                 return 0; }},
            {"SepetSecimGuncelle to neither 0 nor 1", Throws, [](P &p, const Sessions &, int line) {
                 p.SepetSecimGuncelle(line, 2);
                 return 0; }},
            {"SiparisKaydet by a dealer for another customer", 0, [](P &p, const Sessions &s, int) {
                 return int(p.SiparisKaydet(freshCopy(s.otherDealer), 1001, 1, 1, u"not"_s, s.otherDealer.Sirano(), 1)); }},
            {"SiparisKaydet with an unknown delivery kind", 0, [](P &p, const Sessions &s, int) {
                 // Delivery kind 9 is outside the three delivery kinds the server lists.
                 return int(p.SiparisKaydet(freshCopy(s.dealer), 1001, 9, 1, u"not"_s, s.dealer.Sirano(), 1)); }},
            {"SiparisKaydet without a session", 0, [](P &p, const Sessions &s, int) {
                 return int(p.SiparisKaydet(nullptr, 1001, 1, 1, u"not"_s, s.dealer.Sirano(), 1)); }},
        };
        return all;
    }
};

QTEST_GUILESS_MAIN(TestProxyMethods)
#include "test_proxy_methods.moc"
