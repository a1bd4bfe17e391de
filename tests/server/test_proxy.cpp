/*
 * Drives TServerMethods1Client and the FrameA, FrameB and FrameC frames against a FakeServer that
 * answers named methods with scripted handlers and records every request. init builds a fresh
 * presenter scope, server and Connection for each test, and cleanup drops them again. The tests
 * check how each frame opens and closes the shared connection, how arguments are sent, and how
 * records, readers and streams come back and stay valid. They also check that failures reach the
 * caller as runtime_error texts and leave the connection closed.
 */
#include "FakeServer.h"
#include "data/DataSet.h"
#include "model/TAcilisEkranlariki.h"
#include "server/CallFrame.h"
#include "server/StreamCopy.h"
#include "tests/support/ScriptedPresenter.h"
#include "wire/DataPacket.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Wraps a result together with an optional array of out values; ResimVer5 receives the stream's
// size through this array into boy.
wire::Response value(const QJsonValue &v, const QJsonArray &out = {})
{
    return wire::Response{v, out};
}

// Three typed columns and two rows; row 1, column 1 is the second item's name, read back in the
// FrameA test.
QJsonObject cartPacket()
{
    wire::PacketWriter packet({{u"SIRANO"_s, wire::ColumnType::Integer},
                               {u"STOKADI"_s, wire::ColumnType::String, 100},
                               {u"MIKTAR"_s, wire::ColumnType::Float}});
    packet.addRow({11, u"Fren balatası"_s, 2.0});
    packet.addRow({12, u"Yağ filtresi"_s, 1.5});
    return packet.toJson();
}

QJsonObject kindsReader(const QString &name)
{
    wire::PacketWriter packet({{u"ID"_s, wire::ColumnType::Integer}, {u"ADI"_s, wire::ColumnType::String}});
    packet.addRow({1, name});
    return packet.toJson();
}

// The JSON shape the proxy decodes into an object: a type name, an id, and the fields under their
// F-prefixed names.
QJsonObject record(const QString &type, const QJsonObject &fields)
{
    return {{u"type"_s, type}, {u"id"_s, 1}, {u"fields"_s, fields}};
}

} // namespace

class TestProxy : public QObject
{
    Q_OBJECT

    std::shared_ptr<ScriptedPresenter> presenter;
    // Keeps presenter installed while the test runs; presenter->count() staying at 0 shows that
    // nothing was presented.
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<FakeServer> server;
    // Only the host is set in init; the port is added once the server has started.
    std::unique_ptr<Connection> bagc;

    void startServer()
    {
        // start returns the listening port, which the connection needs before any frame or proxy
        // opens it.
        bagc->setParam(u"Port"_s, QString::number(server->start()));
    }

private slots:
    void init()
    {
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        server = std::make_unique<FakeServer>();
        bagc = std::make_unique<Connection>();
        bagc->setParam(u"HostName"_s, u"127.0.0.1"_s);
    }

    void cleanup()
    {
        // Torn down in the reverse of the order init built them: connection first, then server,
        // then presenter scope.
        bagc.reset();
        server.reset();
        scope.reset();
    }

    void proxyNeedsAnOpenConnection()
    {
        try {
            // bagc has never been opened, so the proxy constructor must throw with exactly this
            // text.
            TServerMethods1Client proxy(*bagc);
            QFAIL("a proxy on a closed connection was made");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), u"Connection cannot be nil.  Make sure the connection has been opened."_s);
        }
    }

    void frameAWorksOnACopyOfTheMainConnection()
    {
        server->handle(u"SepetVer2"_s, [](const QJsonArray &) { return value(cartPacket()); });
        server->handle(u"TeslimVer"_s, [](const QJsonArray &) { return value(kindsReader(u"Elden"_s)); });
        server->handle(u"KargoVer"_s, [](const QJsonArray &) { return value(kindsReader(u"Alıcı öder"_s)); });
        startServer();
        {
            // FrameA opens its own copy of bagc: the calls succeed while bagc itself stays
            // unconnected, and all three go over one accepted connection.
            FrameA frame(*bagc, 0);
            QVERIFY(frame.opened());
            data::DataSet sepet;
            sepet.SetData(frame.proxy().SepetVer2(1001));
            QCOMPARE(sepet.recordCount(), 2);
            QCOMPARE(sepet.value(1, 1).toString(), u"Yağ filtresi"_s);
            // nextProxy's calls are served over the same connection the frame opened, as
            // connectionsAccepted being 1 shows below.
            QCOMPARE(frame.nextProxy().TeslimVer().toObject(), kindsReader(u"Elden"_s));
            QCOMPARE(frame.nextProxy().KargoVer().toObject(), kindsReader(u"Alıcı öder"_s));
            QVERIFY(!bagc->connected());
        }
        const QList<wire::Request> received = server->received();
        QCOMPARE(received.size(), 3);
        // The server records method names with the TServerMethods1 prefix, although handlers are
        // registered without it; params arrive as an ordered JSON array.
        QCOMPARE(received[0].method, u"TServerMethods1.SepetVer2"_s);
        QCOMPARE(received[0].params, QJsonArray{1001});
        QCOMPARE(received[2].method, u"TServerMethods1.KargoVer"_s);
        QCOMPARE(server->connectionsAccepted(), 1);
    }

    void frameBSendsACopyOfTheSessionAndClosesAfterwards()
    {
        server->handle(u"SepetEkle2"_s, [](const QJsonArray &) { return value(1); });
        startServer();
        TSonucBilgisi session;
        session.setCARINO(1001);
        session.setSirano(7);
        session.setADI(u"bayi"_s);
        {
            // FrameB opens bagc itself and closes it when the frame goes, so bagc is connected
            // inside this block and not after it.
            FrameB frame(*bagc, 1);
            QVERIFY(frame.opened());
            // freshCopy hands the call its own copy, and the session object here keeps its values,
            // as checked after the block.
            const int added = frame.proxy().SepetEkle2(freshCopy(session), session.CARINO(), 55, u"869000"_s,
                                                       u"Buji"_s, 4, 20, 12.5, 10, session.Sirano(), 1, 0, 0, 0);
            QCOMPARE(added, 1);
            QVERIFY(bagc->connected());
        }
        QVERIFY(!bagc->connected());
        QCOMPARE(session.CARINO(), 1001);
        QCOMPARE(session.ADI(), u"bayi"_s);

        const QJsonArray params = server->received().value(0).params;
        // All 14 arguments go out as one array; index 0 is the session, serialized under its type
        // name with F-prefixed fields.
        QCOMPARE(params.size(), 14);
        const QJsonObject sent = params[0].toObject();
        QCOMPARE(sent[u"type"_s].toString(), u"baglantiu.TSonucBilgisi"_s);
        QCOMPARE(sent[u"fields"_s][u"FCARINO"_s].toInt(), 1001);
        QCOMPARE(sent[u"fields"_s][u"FADI"_s].toString(), u"bayi"_s);
        QCOMPARE(params[3].toString(), u"869000"_s);
        QCOMPARE(params[7].toDouble(), 12.5);
        QCOMPARE(params[9].toInt(), 7);
        QCOMPARE(presenter->count(), 0);
    }

    void frameCMakesOneAttemptWithoutAMessage()
    {
        // closedPort gives a port with nothing listening, so the connection is refused at once.
        bagc->setParam(u"Port"_s, QString::number(FakeServer::closedPort()));
        QElapsedTimer clock;
        clock.start();
        try {
            FrameC frame(*bagc);
            QFAIL("opened a closed port");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), u"Connection refused"_s);
        }
        // Less than 500 ms shows a single attempt with no retries, and a count of 0 shows no
        // message was presented.
        QVERIFY(clock.elapsed() < 500);
        QCOMPARE(presenter->count(), 0);
    }

    void readerStaysValidWhileTheProxyLives()
    {
        server->handle(u"Tahsilat"_s, [](const QJsonArray &p) { return value(kindsReader(u"Tahsilat %1"_s.arg(p[0].toInt()))); });
        server->handle(u"SanalposSiranoVer"_s, [](const QJsonArray &p) { return value(p[0].toInt() + 1); });
        startServer();
        FrameC frame(*bagc);
        // A reference into the proxy's result; the second call on the same proxy must leave it
        // readable, which copying it afterwards proves.
        const QJsonObject &lines = frame.proxy().Tahsilat(40);
        QCOMPARE(frame.proxy().SanalposSiranoVer(40), 41);
        data::DataSet tahsilat;
        tahsilat.copyFromReader(lines);
        QCOMPARE(tahsilat.recordCount(), 1);
        QCOMPARE(tahsilat.value(0, 1).toString(), u"Tahsilat 40"_s);
    }

    void recordResults()
    {
        server->handle(u"BuyukGetir"_s, [](const QJsonArray &p) {
            // An empty machine id makes the handler answer null, which the proxy returns as
            // nullptr.
            if (p[0].toString().isEmpty())
                return value(QJsonValue::Null);
            return value(record(u"baglantiu.TSonucBilgisi"_s, {{u"FCARINO"_s, 1001}, {u"FBILGISAYARID"_s, p[0]}}));
        });
        server->handle(u"AcilisEkranlarVer2"_s, [](const QJsonArray &) {
            const QJsonObject first = record(u"mobilstokunit.TAcilisEkran"_s, {{u"FBaslik"_s, u"Kampanya"_s}});
            QJsonObject second = record(u"mobilstokunit.TAcilisEkran"_s, {{u"FBaslik"_s, u"Yeni ürünler"_s}});
            // The outer record has id 2 and the two nested screens have ids 1 and 3, so all three
            // carry different ids.
            second[u"id"_s] = 3;
            return value(QJsonObject{{u"type"_s, u"mobilstokunit.TAcilisEkranlariki"_s},
                                     {u"id"_s, 2},
                                     {u"fields"_s, QJsonObject{{u"FEkranlar"_s, QJsonArray{first, second}}}}});
        });
        startServer();
        FrameB frame(*bagc, 0);
        TServerMethods1Client &proxy = frame.proxy();

        const TSonucBilgisi *fetched = proxy.BuyukGetir(u"DISK-1"_s);
        QVERIFY(fetched);
        QCOMPARE(fetched->CARINO(), 1001);
        QCOMPARE(fetched->BILGISAYARID(), u"DISK-1"_s);
        // MusteriTipi was not among the fields sent, so 1 is the value the decoded record holds
        // when the server leaves it out.
        QCOMPARE(fetched->MusteriTipi(), 1);
        // A null answer on a later call must not disturb the record handed out by the first.
        QCOMPARE(proxy.BuyukGetir(QString()), nullptr);
        // The first result is still the proxy's to hand out after the next call.
        QCOMPARE(fetched->CARINO(), 1001);

        const TAcilisEkranlariki *screens = proxy.AcilisEkranlarVer2();
        QVERIFY(screens);
        QCOMPARE(screens->Ekranlar().size(), size_t(2));
        QCOMPARE(screens->Ekranlar()[1]->Baslik(), u"Yeni ürünler"_s);
    }

    void streamResult_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("used");
        // copyStream gives bytes here only when the size is above zero and the stream holds
        // exactly that size; 3001 announced for 3000 bytes gives no value.
        QTest::newRow("size matches") << 3000 << qint64(3000) << true;
        QTest::newRow("server announces more") << 3000 << qint64(3001) << false;
        QTest::newRow("no picture") << 0 << qint64(0) << false;
    }

    void streamResult()
    {
        QFETCH(int, bytes);
        QFETCH(qint64, announced);
        QFETCH(bool, used);
        // Byte i is i*7 cut to a char, so any shift or truncation of the stream breaks the
        // comparison.
        QByteArray picture(bytes, Qt::Uninitialized);
        for (int i = 0; i < bytes; ++i)
            picture[i] = char(i * 7);
        server->handle(u"ResimVer5"_s, [&](const QJsonArray &) {
            return value(QString::fromLatin1(picture.toBase64()), {announced});
        });
        startServer();
        FrameB frame(*bagc, 1);
        // Starts at -1 so the comparison proves ResimVer5 wrote the announced size into boy.
        qint64 boy = -1;
        QIODevice *stream = frame.proxy().ResimVer5(55, boy);
        QCOMPARE(boy, announced);
        const std::optional<QByteArray> copy = copyStream(stream, boy);
        QCOMPARE(copy.has_value(), used);
        if (used)
            QCOMPARE(*copy, picture);
    }

    void failedCallsReleaseTheConnection_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        QTest::newRow("method raises") << u"raise"_s << u"Cari bulunamadı"_s;
        QTest::newRow("connection dropped") << u"drop"_s << u"The remote host closed the connection"_s;
        QTest::newRow("too slow") << u"slow"_s << u"No answer from the server within 300 ms"_s;
        // Each fault must end in a runtime_error naming its cause: the server's own text, the
        // dropped socket, the 300 ms limit, a result of the wrong type, or a method with no
        // handler.
        QTest::newRow("wrong result type") << u"number"_s
                                           << u"TServerMethods1.CariDurumVer answered with a value that is not of type string"_s;
        QTest::newRow("unknown method") << u"unknown"_s << u"Unknown method TServerMethods1.CariDurumVer"_s;
    }

    void failedCallsReleaseTheConnection()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);
        // The unknown row registers no handler, so the server has nothing under that name.
        if (fault != u"unknown")
            server->handle(u"CariDurumVer"_s, [fault](const QJsonArray &) -> wire::Response {
                if (fault == u"raise")
                    throw std::runtime_error("Cari bulunamadı");
                if (fault == u"drop")
                    throw FakeServer::Drop{};
                // 1200 ms is well past the 300 ms limit set below.
                if (fault == u"slow")
                    QThread::msleep(1200);
                if (fault == u"number")
                    return value(12.5);
                return value(u"1250,00"_s);
            });
        startServer();
        bagc->setCallTimeout(300);
        try {
            FrameB frame(*bagc, 1);
            frame.proxy().CariDurumVer(1001);
            QFAIL("the call succeeded");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
        // Whatever the failure, FrameB has closed bagc by the time the exception leaves the block.
        QVERIFY(!bagc->connected());
    }

    void aTimedOutCallLeavesNoAnswerForTheNext()
    {
        std::atomic<int> calls{0};
        server->handle(u"AcilisReklamAdet"_s, [&](const QJsonArray &) {
            // Only the first call is slow; reading 2 on the second call proves the late answer to
            // the first was not taken for the second's.
            if (++calls == 1)
                QThread::msleep(600);
            return value(calls.load());
        });
        startServer();
        bagc->setCallTimeout(200);
        // Opened directly, because here the proxy is made on bagc without a frame.
        bagc->open();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, TServerMethods1Client(*bagc).AcilisReklamAdet());
        QVERIFY(!bagc->connected());
        // The time-out closed the connection, so it is reopened with a longer limit before the
        // next call.
        bagc->setCallTimeout(2000);
        bagc->open();
        QCOMPARE(TServerMethods1Client(*bagc).AcilisReklamAdet(), 2);
    }
};

QTEST_GUILESS_MAIN(TestProxy)
#include "test_proxy.moc"
