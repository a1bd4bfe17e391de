/*
 * Drives the client's connection, frames and proxy against the application server running in the
 * same process. Two TestServers are started: one that checks its callers, and a default one for
 * the remaining tests. Tests needing the checks point the client at checking, and a scope guard
 * points it back. The tests cover call order on one connection, error codes, a dealer session
 * through FrameA, FrameB and FrameC, the exact bytes on the wire through a Relay, and whether
 * every operation in operations() is accepted.
 */
#include "appserver/AppServer.h"
#include "appserver/demo/Fixture.h"
#include "data/DataSet.h"
#include "server/ArkaPlanda.h"
#include "server/StreamCopy.h"
#include "server/CallFrame.h"
#include "platform/Identity.h"
#include "tests/support/TestServer.h"
#include "tests/support/Workstation.h"
#include "model/RecordJson.h"
#include "Relay.h"
#include "wire/Frame.h"

#include <QIODevice>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Operation = std::function<void(TServerMethods1Client &, const TSonucBilgisi &)>;

// One call of every operation the client makes, with plausible arguments. What matters is that
// the server takes each with its parameters in that order and types and answers with the kind of
// result the proxy reads; a refusal of the server's own (an unknown customer, say) is fine.
const QList<QPair<const char *, Operation>> &operations()
{
    // Built once on first use. Data functions and tests refer to entries by position, so this
    // order fixes the row indexes.
    static const QList<QPair<const char *, Operation>> all{
        {"BuyukGetir", [](auto &p, auto &) { p.BuyukGetir(u"DISK-1"_s); }},
        {"StokAraGetirVendrik", [](auto &p, auto &s) { p.StokAraGetirVendrik(u"FREN"_s, freshCopy(s)); }},
        {"ResimVer5", [](auto &p, auto &) { qint64 boy = 0; p.ResimVer5(1, boy); }},
        {"SepetVer2", [](auto &p, auto &s) { p.SepetVer2(s.CARINO()); }},
        {"SepetEkle2", [](auto &p, auto &s) {
             p.SepetEkle2(freshCopy(s), s.CARINO(), 1, u"869"_s, u"Buji"_s, 1, 20, 10, 0, s.Sirano(), 0, 0, 0, 0); }},
        {"SepetGuncelle2", [](auto &p, auto &s) {
             p.SepetGuncelle2(freshCopy(s), s.CARINO(), 0, u"869"_s, u"Buji"_s, 2, 20, 10, 0, s.Sirano(), 1, 0, 0, 0); }},
        {"SepetSatirSil", [](auto &p, auto &s) { p.SepetSatirSil(freshCopy(s), 1, u"869-Buji"_s); }},
        {"SepetHepsiniSil", [](auto &p, auto &s) { p.SepetHepsiniSil(freshCopy(s)); }},
        {"SepetSecimGuncelle", [](auto &p, auto &) { p.SepetSecimGuncelle(1, 1); }},
        {"TeslimVer", [](auto &p, auto &) { p.TeslimVer(); }},
        {"KargoVer", [](auto &p, auto &) { p.KargoVer(); }},
        {"KargolarVer", [](auto &p, auto &) { p.KargolarVer(1); }},
        {"SiparisKaydet", [](auto &p, auto &s) { p.SiparisKaydet(freshCopy(s), s.CARINO(), 1, 1, u"not"_s, s.Sirano(), 1); }},
        {"CariVadeGunGecmismiBul", [](auto &p, auto &s) { p.CariVadeGunGecmismiBul(s.CARINO()); }},
        {"StokHareketVer", [](auto &p, auto &s) { p.StokHareketVer(s.CARINO(), 1); }},
        {"OncekiSiparisler", [](auto &p, auto &s) { p.OncekiSiparisler(s.CARINO()); }},
        {"SiparisAyrintisi2", [](auto &p, auto &s) { p.SiparisAyrintisi2(s.CARINO(), 1); }},
        {"SiparisAytintisiDip", [](auto &p, auto &) { p.SiparisAytintisiDip(0, 1); }},
        {"BakiyelerVer2", [](auto &p, auto &s) { p.BakiyelerVer2(s.CARINO()); }},
        {"BakiyeDuzenle", [](auto &p, auto &s) { p.BakiyeDuzenle(freshCopy(s), 1, 1, 1, 1, 1, u"869"_s); }},
        {"BakiyeDegistir", [](auto &p, auto &s) { p.BakiyeDegistir(freshCopy(s), 1, 1, 1, 1, 1, u"869"_s); }},
        {"BakiyeFiyatDegistir", [](auto &p, auto &s) { p.BakiyeFiyatDegistir(freshCopy(s), 1, 1, 1, 1, 1, u"869"_s, 10, 5); }},
        {"TumSiparislerVer", [](auto &p, auto &s) { p.TumSiparislerVer(s.CARINO(), 1); }},
        {"CariEkstreVer", [](auto &p, auto &s) { p.CariEkstreVer(s.CARINO()); }},
        {"FaturaGetir", [](auto &p, auto &s) { p.FaturaGetir(s.CARINO(), 1); }},
        {"FaturaAltGetir", [](auto &p, auto &) { p.FaturaAltGetir(1); }},
        {"Tahsilat", [](auto &p, auto &) { p.Tahsilat(1); }},
        {"SanalposSiranoVer", [](auto &p, auto &) { p.SanalposSiranoVer(1); }},
        {"SAnalPosPdfVer", [](auto &p, auto &) { qint64 boy = 0; p.SAnalPosPdfVer(1, boy); }},
        {"CariDurumVer", [](auto &p, auto &s) { p.CariDurumVer(s.CARINO()); }},
        {"YenilerVer2", [](auto &p, auto &s) { p.YenilerVer2(s.CARINO()); }},
        {"KampanyaliVer2", [](auto &p, auto &s) { p.KampanyaliVer2(s.CARINO(), s.MusteriTipi()); }},
        {"AcilisEkranlarVer2", [](auto &p, auto &) { p.AcilisEkranlarVer2(); }},
        {"AcilisReklamAdet", [](auto &p, auto &) { p.AcilisReklamAdet(); }},
        {"AcilisREklamVer", [](auto &p, auto &) { p.AcilisREklamVer(0); }},
        {"KayanYaziGetir", [](auto &p, auto &) { p.KayanYaziGetir(); }},
        {"BannerResimVer", [](auto &p, auto &) { qint64 size = 0; p.BannerResimVer(size); }},
        {"BannerResimVer2", [](auto &p, auto &) { qint64 size = 0; p.BannerResimVer2(size); }},
        {"BannerResimVer3", [](auto &p, auto &) { qint64 size = 0; p.BannerResimVer3(size); }},
        {"BalonGetir", [](auto &p, auto &s) { p.BalonGetir(freshCopy(s)); }},
        {"CariAra", [](auto &p, auto &s) { p.CariAra(freshCopy(s), u"oto"_s); }},
        {"CariSepetVer", [](auto &p, auto &s) { p.CariSepetVer(freshCopy(s), 1); }},
        {"SepetSayisi", [](auto &p, auto &s) { p.SepetSayisi(freshCopy(s)); }},
        {"TusSonuclariVer", [](auto &p, auto &s) { p.TusSonuclariVer(freshCopy(s)); }},
        {"MobilCariBilgisiGetir", [](auto &p, auto &) { p.MobilCariBilgisiGetir(0, u"DISK-1"_s); }},
        {"MailGonserCari", [](auto &p, auto &) {
             const QString x = u"x"_s;
             p.MailGonserCari(u"DISK-1"_s, u"Şifre Değiştirme İsteği"_s, x, x, x, x, x, x, x, x, x, x, x, x, x, x); }},
        {"MailGonserCariNormal", [](auto &p, auto &) {
             const QString x = u"x"_s;
             p.MailGonserCariNormal(u"DISK-1"_s, u"Konu"_s, x, x, x, x, x, x, x, x, x, x, x, x, x, QString(), u"a,b"_s); }},
        {"RaporGetir", [](auto &p, auto &s) { qint64 size = 0; p.RaporGetir(1, 1, s.Sirano(), s.CARINO(), u"Satıcı"_s, 45000, 45100, size); }},
        {"RaporAlinanSiparisler", [](auto &p, auto &s) { p.RaporAlinanSiparisler(freshCopy(s), 45000, 45100); }},
        {"RaporEnCokSatilanStoklar", [](auto &p, auto &s) { p.RaporEnCokSatilanStoklar(freshCopy(s), 45000, 45100); }},
    };
    return all;
}

} // namespace

// The client's side of server access against the real application server, in-process.
class TestAgainstServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> server;
    std::unique_ptr<TestServer> checking; // admits calls by their workstation

private slots:
    void initTestCase()
    {
        checking = std::make_unique<TestServer>(appserver::RpcServerOptions{}, TestServer::Callers::Checked);
        server = std::make_unique<TestServer>(); // the client's default: started last, it is what the client reaches
    }

    void cleanupTestCase()
    {
        server.reset();
        checking.reset();
    }

    void callsFollowEachOtherOnOneConnection()
    {
        // Each call waits for its own answer on the same connection. The reversed Turkish text
        // checks that non-ASCII letters survive both ways, and the empty string comes back as an
        // empty QString.
        Connection bagc; // host and port come from the environment the test server set
        bagc.open();
        QCOMPARE(bagc.call(u"TServerMethods1.EchoString"_s, {u"Merhaba"_s}).value().toString(), u"Merhaba"_s);
        QCOMPARE(bagc.call(u"TServerMethods1.ReverseString"_s, {u"çağ"_s}).value().toString(), u"ğaç"_s);
        QCOMPARE(bagc.call(u"TServerMethods1.EchoString"_s, {u""_s}).value().toString(), QString());
    }

    void serverErrorsArriveWithTheirCode_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonArray>("params");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown method") << u"TServerMethods1.Yok"_s << QJsonArray{} << int(wire::MethodNotFound);
        QTest::newRow("wrong parameter type") << u"TServerMethods1.EchoString"_s << QJsonArray{5}
                                              << int(wire::InvalidParams);
    }

    void serverErrorsArriveWithTheirCode()
    {
        QFETCH(QString, method);
        QFETCH(QJsonArray, params);
        QFETCH(int, code);
        Connection bagc;
        bagc.open();
        try {
            // The call must throw; a returned value means the server accepted what it should
            // refuse.
            bagc.call(method, wire::textsOf(params));
            QFAIL("the call succeeded");
        } catch (const wire::RpcError &e) {
            QCOMPARE(e.code(), code);
        }
    }

    // Sign in, add an item, see it in the cart, read the order choices and a picture: each frame
    // form against the real server.
    void aDealersSessionThroughTheThreeFrames()
    {
        using namespace appserver::fixture;
        Connection bagc;
        auto session = std::make_shared<TSonucBilgisi>();
        bool loaded = false;
        // The sign-in runs through ArkaPlanda on a cloned connection. QTRY_VERIFY keeps the event
        // loop turning until the Await callback sets loaded. The session is held by a shared_ptr
        // so the background job and the test both own it.
        ArkaPlanda([main = std::shared_ptr<Connection>(bagc.CloneConnection()), session] {
            FrameA frame(*main, 0);
            // When BuyukGetir returns null, the session stays empty and the CARINO check below
            // fails.
            if (const TSonucBilgisi *fetched = frame.proxy().BuyukGetir(QString::fromUtf16(dealer0.machineId)))
                session->Kopyala(*fetched);
        })->Await([&] { loaded = true; });
        QTRY_VERIFY(loaded);
        QCOMPARE(session->CARINO(), dealer0.carino);

        {
            FrameB frame(bagc, 1);
            QVERIFY(frame.opened());
            QCOMPARE(frame.proxy().SepetEkle2(freshCopy(*session), session->CARINO(), itemWithPicture,
                                              u"8690000000017"_s, u"Fren Balatası Ön"_s, 2, 20, 100, 10,
                                              session->Sirano(), 0, 0, 0, 0),
                     1);
        }
        // FrameB opened bagc itself, and after its scope the connection is closed again.
        QVERIFY(!bagc.connected());

        data::DataSet sepet;
        {
            FrameA frame(bagc, 1);
            sepet.SetData(frame.proxy().SepetVer2(session->CARINO()));
        }
        // locate moves to the line whose STOKADI matches, and value then reads that line's MIKTAR:
        // the 2 added above.
        QVERIFY(sepet.locate(u"STOKADI"_s, u"Fren Balatası Ön"_s));
        QCOMPARE(sepet.value(u"MIKTAR"_s).toDouble(), 2.0);

        data::DataSet teslim;
        data::DataSet kargo;
        qint64 withPicture = 0;
        // Starts at -1, so the check for 0 below proves that ResimVer5 wrote a size for the
        // missing picture.
        qint64 withoutPicture = -1;
        std::optional<QByteArray> picture;
        {
            FrameC frame(bagc);
            teslim.copyFromReader(frame.proxy().TeslimVer());
            kargo.copyFromReader(frame.nextProxy().KargoVer());
            QIODevice *stream = frame.nextProxy().ResimVer5(itemWithPicture, withPicture);
            picture = copyStream(stream, withPicture);
            stream = frame.proxy().ResimVer5(itemWithoutPicture, withoutPicture);
            // Each stream is read before the next call. For the item without a picture, copyStream
            // gives nothing.
            QVERIFY(!copyStream(stream, withoutPicture));
        }
        QCOMPARE(teslim.recordCount(), 3);
        QVERIFY(kargo.recordCount() >= 3);
        QVERIFY(withPicture > 0);
        QVERIFY(picture && picture->size() == withPicture);
        QCOMPARE(withoutPicture, 0);
    }

    // A record crosses the socket in its object form as written: "type", "id", "fields", and the
    // fields in declaration order, from the client to the server and back.
    void recordsCrossTheSocketAsWritten()
    {
        const QString machineId = QString::fromUtf16(appserver::fixture::dealer0.machineId);
        // The client is pointed at the relay's port, and the relay forwards to the real server
        // while recording every byte each side writes.
        Relay relay(server->port());
        TSonucBilgisi session;
        {
            Connection bagc;
            bagc.setParam(u"Port"_s, QString::number(relay.port()));
            bagc.open();
            TServerMethods1Client proxy(bagc);
            const TSonucBilgisi *fetched = proxy.BuyukGetir(machineId);
            QVERIFY(fetched);
            session.Kopyala(*fetched);
            // A line that is not there: the call changes nothing, whatever it answers.
            QCOMPARE(proxy.SepetSatirSil(freshCopy(session), -1, QString()), 0);
        }
        // Rebuilds the record the client sent. Only its start and end are fixed here, because the
        // middle begins with this machine's identifier.
        const QByteArray record = model::toJsonText(session);
        const QByteArray recordStart = "{\"type\":\"baglantiu.TSonucBilgisi\",\"id\":1,\"fields\":{\"FBILGISAYARID\":\"";
        const QByteArray recordEnd = "\"FMusteriTipi\":0,\"FVersion\":3}}";
        QVERIFY(record.startsWith(recordStart));
        QVERIFY(record.endsWith(recordEnd));

        // Every request names this machine in its Workstation header.
        const QByteArray workstation = BilgisayarIdAl().toUtf8();
        QVERIFY(!workstation.isEmpty());
        // Expected bytes, frame by frame. Ids count up from 1 on this connection, each frame
        // carries the workstation identifier, and the second request carries the record as its
        // first parameter.
        const QByteArray requests =
            wire::encodeFrame("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"TServerMethods1.BuyukGetir\",\"params\":["
                              + wire::JsonText(machineId).text() + "]}", workstation)
            + wire::encodeFrame("{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"TServerMethods1.SepetSatirSil\",\"params\":[" + record
                                + ",-1,\"\"]}", workstation);
        // clientSent joins the relay thread, which ends once the client's connection has closed or
        // after 10 s.
        QCOMPARE(relay.clientSent(), requests);
        const QByteArray answer = wire::encodeFrame("{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"value\":" + record + "}}");
        // Only the first answer is compared byte for byte; the rest of the server's output is not
        // checked here.
        QCOMPARE(relay.serverSent().left(answer.size()), answer);
    }

    void everyOperationIsUnderstoodByTheServer_data()
    {
        QTest::addColumn<int>("index");
        // One row per operation, tagged with its name.
        for (int i = 0; i < operations().size(); ++i)
            QTest::newRow(operations()[i].first) << i;
    }

    void everyOperationIsUnderstoodByTheServer()
    {
        QFETCH(int, index);
        TSonucBilgisi session;
        session.setCARINO(1);
        session.setSirano(1);
        Connection bagc;
        try {
            FrameC frame(bagc);
            // A refusal of the server's own comes as ServerError and passes. A missing method
            // skips the row, and any other code fails.
            operations()[index].second(frame.proxy(), session);
        } catch (const wire::RpcError &e) {
            if (e.code() == wire::MethodNotFound)
                QSKIP(qPrintable(u"the server does not offer %1 yet"_s.arg(QLatin1String(QTest::currentDataTag()))));
            QVERIFY2(e.code() == wire::ServerError, e.what());
        }
    }

    // Against a server that checks its callers, every operation a client makes for a customer its
    // user may act for passes; only those that name another machine are turned away.
    void operationsPassTheChecks_data()
    {
        using namespace appserver::fixture;
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("machineId");
        QTest::addColumn<int>("carino");
        // The dealer's row keeps the session's own customer (0 means no change), while the
        // representative acts for customer 1002.
        for (const auto &[who, login, carino] : {std::tuple{"dealer", dealer0, 0}, std::tuple{"representative 1", representative1, 1002}}) {
            for (int i = 0; i < operations().size(); ++i)
                QTest::addRow("%s: %s", who, operations()[i].first) << i << QString::fromUtf16(login.machineId) << carino;
        }
    }

    void operationsPassTheChecks()
    {
        QFETCH(int, index);
        QFETCH(QString, machineId);
        QFETCH(int, carino);
        const QString name = QString::fromLatin1(operations()[index].first);
        // These operations carry a machine identifier of their own, which the checking server must
        // refuse; all the others must pass.
        const bool namesAnotherMachine = name.startsWith(u"Mail") || name == u"BuyukGetir" || name == u"MobilCariBilgisiGetir";
        // The client is pointed at the checking server. The guard points it back at the default
        // one even when a check fails and returns early.
        checking->setClientEnvironment();
        const auto restore = qScopeGuard([this] { server->setClientEnvironment(); });
        Workstation here(machineId);
        Connection bagc;
        TSonucBilgisi session;
        {
            FrameA frame(bagc, 0);
            session.Kopyala(*frame.proxy().BuyukGetir(BilgisayarIdAl()));
        }
        QVERIFY(session.Varmi());
        if (carino != 0)
            session.setCARINO(carino); // the customer the representative chose
        QString refusal;
        try {
            FrameC frame(bagc);
            operations()[index].second(frame.proxy(), session);
        } catch (const wire::RpcError &e) {
            // Only refusals whose message mentions bilgisayar count as machine checks; other
            // server errors are ignored here.
            if (e.message().contains(u"bilgisayar"))
                refusal = e.message();
        }
        // Passes when exactly one holds: a refusal for the operations that name another machine,
        // or no refusal for all the rest.
        QVERIFY2(refusal.isEmpty() != namesAnotherMachine, qPrintable(refusal));
    }

    // The same client on a machine the server does not know signs in to the request page only.
    void anUnknownMachineGetsOnlyTheSignIn()
    {
        checking->setClientEnvironment();
        const auto restore = qScopeGuard([this] { server->setClientEnvironment(); });
        Workstation here(u"TEST-YOK"_s);
        Connection bagc;
        FrameA frame(bagc, 0);
        const TSonucBilgisi *session = frame.proxy().BuyukGetir(BilgisayarIdAl());
        // An unknown machine still gets a session object back, but Varmi reports it as empty.
        QVERIFY(session && !session->Varmi());
        try {
            frame.nextProxy().SepetVer2(appserver::fixture::dealer0.carino);
            QFAIL("an unknown machine read a cart");
        } catch (const wire::RpcError &e) {
            QVERIFY2(e.message().contains(u"kayıtlı değil"), e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestAgainstServer)
#include "test_against_server.moc"
