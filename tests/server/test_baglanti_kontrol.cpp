/*
 * Tests BaglantiKontrol, which tries to open a Connection and reports whether it succeeded,
 * together with callPerLine, standartBekleme, and how connection failures are shown.
 * ScriptedPresenter, installed by PresenterScope, records every message instead of showing it.
 * BeklemeScope replaces the pause between attempts with a callback, so the tests run without real
 * waiting and can record each pause. The expectations describe the retry policy: 11 attempts, each
 * failure shown as a Plain message followed by a 500 ms pause, and, when the second argument is 1,
 * one final Error message. The other cases cover a server that comes up between attempts,
 * reopening a connection that is already open, timeouts, and messages raised from worker threads.
 */
#include "FakeServer.h"
#include "server/ArkaPlanda.h"
#include "server/BaglantiKontrol.h"
#include "server/Connection.h"
#include "tests/support/ScriptedPresenter.h"

#include "server/CallFrame.h"
#include "server/LineCalls.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestBaglantiKontrol : public QObject
{
    Q_OBJECT

private:
    // Points a fresh connection at the local host; the unique_ptr can be turned into the
    // shared_ptr that background lambdas need.
    static std::unique_ptr<Connection> connectionTo(quint16 port)
    {
        auto c = std::make_unique<Connection>();
        c->setParam(u"HostName"_s, u"127.0.0.1"_s);
        c->setParam(u"Port"_s, QString::number(port));
        return c;
    }

private slots:
    void serverDown_data()
    {
        QTest::addColumn<int>("uyar");
        QTest::addColumn<int>("messages");
        // With uyar 1 there are 11 failure messages plus the final one, so 12; with 0 only the 11.
        QTest::newRow("user is told") << 1 << 12;
        QTest::newRow("quiet") << 0 << 11;
    }

    void serverDown()
    {
        QFETCH(int, uyar);
        QFETCH(int, messages);
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        // What happened, in order: "m" for a message shown, the pause's length for a pause.
        QStringList events;
        presenter->onShow([&](const ScriptedPresenter::Shown &) { events << u"m"_s; });
        BeklemeScope pauses([&](std::chrono::milliseconds pause) { events << QString::number(pause.count()); });
        // Nothing listens on closedPort, so every attempt is refused at once.
        auto c = connectionTo(FakeServer::closedPort());

        QVERIFY(!BaglantiKontrol(*c, uyar));

        const QList<ScriptedPresenter::Shown> shown = presenter->shown();
        QCOMPARE(shown.size(), messages);
        for (int i = 0; i < 11; ++i) {
            // In the program's words, titled with its name; the socket's own text as the detail.
            QCOMPARE(shown[i].message.kind, MessageKind::Plain);
            QCOMPARE(shown[i].message.text, u"Sunucu bağlantıyı kabul etmedi; sunucu şu an çalışmıyor olabilir."_s);
            QCOMPARE(shown[i].message.detail, u"Connection refused"_s);
        }
        if (uyar == 1) {
            const Message last = shown.last().message;
            QVERIFY(!shown.last().plain);
            QCOMPARE(last.text, u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s);
            QCOMPARE(last.kind, MessageKind::Error);
            QCOMPARE(last.buttons, MessageButtons(MessageButton::OK));
            QCOMPARE(last.focus, MessageButton::OK);
        }
        // Every failed attempt's message is followed, once dismissed, by a 500 ms pause.
        QStringList expected;
        // The expected sequence is 11 pairs of message and pause, so 22 entries, plus one more
        // message for uyar 1, so 23; no pause comes after the final message.
        for (int i = 0; i < 11; ++i)
            expected << u"m"_s << u"500"_s;
        if (uyar == 1)
            expected << u"m"_s;
        QCOMPARE(events, expected);
        QVERIFY(!c->connected());
    }

    // The standard pause on the GUI thread lets timers and painting go on; a sleep would not.
    void theGuiThreadKeepsRunningDuringThePause()
    {
        int ticks = 0;
        QTimer timer;
        timer.callOnTimeout([&] { ++ticks; });
        timer.start(10);
        QElapsedTimer clock;
        clock.start();
        // A 10 ms timer could tick about 20 times in 200 ms. Requiring only 5 ticks and 195 ms
        // leaves room for slow machines and coarse timers while still failing a blocking sleep.
        standartBekleme(std::chrono::milliseconds(200));
        QVERIFY(clock.elapsed() >= 195);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    // With the server down, a batch of twenty lines makes one round of tries and says so once.
    void aBatchStopsAtTheFirstLineThatCannotConnect()
    {
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        int pauses = 0;
        BeklemeScope noWait([&](std::chrono::milliseconds) { ++pauses; });
        FakeServer server;
        QList<int> selected;
        server.handle(u"SepetSecimGuncelle"_s, [&](const QJsonArray &params) {
            selected << params.at(0).toInt();
            return wire::Response{};
        });
        const auto main = connectionTo(server.start());

        QList<int> called;
        const bool finished = callPerLine(*main, 20, [&](int line, TServerMethods1Client &proxy) {
            proxy.SepetSecimGuncelle(100 + line, 1);
            called << line;
            if (line == 2)
                server.stop(); // the server goes down after the third line
        });

        QVERIFY(!finished);
        QCOMPARE(called, (QList<int>{0, 1, 2}));
        QCOMPARE(selected, (QList<int>{100, 101, 102}));
        QCOMPARE(pauses, 11);
        const QStringList texts = presenter->texts();
        QCOMPARE(texts.size(), 12);
        QCOMPARE(texts.count(u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s), 1);
        QCOMPARE(texts.last(), u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s);
    }

    void serverComingUpBetweenAttempts()
    {
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        BeklemeScope noWait([](std::chrono::milliseconds) {});
        const quint16 port = FakeServer::closedPort();
        FakeServer server;
        // The server is started on the refused port when the second message appears, so the third
        // attempt connects and exactly two messages have been shown.
        presenter->onShow([&](const ScriptedPresenter::Shown &) {
            if (presenter->count() == 2)
                QVERIFY(server.start(port) == port);
        });
        auto c = connectionTo(port);

        QVERIFY(BaglantiKontrol(*c, 1));
        QVERIFY(c->connected());
        QCOMPARE(presenter->count(), 2);
        // The accept is handled in the event loop, so it is polled for.
        QTRY_COMPARE(server.connectionsAccepted(), 1);
    }

    void openConnectionIsOpenedAfresh()
    {
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        FakeServer server;
        auto c = connectionTo(server.start());
        // The connection is already open here, yet BaglantiKontrol opens it again: the server sees
        // a second connection, and no message is shown.
        c->open();
        QVERIFY(BaglantiKontrol(*c, 1));
        QTRY_COMPARE(server.connectionsAccepted(), 2);
        QCOMPARE(presenter->count(), 0);
    }

    // A connection failure that escapes a background call reaches the general error display in
    // Turkish, with the technical text kept as the detail.
    void failuresInTheGeneralErrorDisplay_data()
    {
        QTest::addColumn<bool>("sessiz");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("detay");
        QTest::newRow("refused") << false << u"Sunucu bağlantıyı kabul etmedi; sunucu şu an çalışmıyor olabilir."_s
                                 << u"Connection refused"_s;
        QTest::newRow("timed out") << true << u"Sunucu zamanında cevap vermedi; lütfen tekrar deneyin."_s
                                   << u"No answer from the server within 200 ms"_s;
    }

    void failuresInTheGeneralErrorDisplay()
    {
        QFETCH(bool, sessiz);
        QFETCH(QString, metin);
        QFETCH(QString, detay);
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        // A server that takes the connection and never answers; or none at all.
        QTcpServer sessizSunucu;
        quint16 port = FakeServer::closedPort();
        if (sessiz) {
            QVERIFY(sessizSunucu.listen(QHostAddress::LocalHost));
            port = sessizSunucu.serverPort();
        }
        std::shared_ptr<Connection> c = connectionTo(port);
        c->setCallTimeout(200);
        bool done = false;
        // There is no retry helper here, so the failure leaves the background function and is
        // expected to reach the presenter as a Plain message.
        ArkaPlanda([c] {
            c->open();
            c->call(u"TServerMethods1.DurumVer"_s, {});
        })->Await([&] { done = true; });
        QTRY_VERIFY(done);
        QTRY_COMPARE(presenter->count(), 1);
        const Message shown = presenter->shown().first().message;
        QCOMPARE(shown.text, metin);
        QCOMPARE(shown.detail, detay);
        QCOMPARE(shown.kind, MessageKind::Plain);
    }

    void messagesFromAWorkerAreShownOnTheGuiThread()
    {
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        BeklemeScope noWait([](std::chrono::milliseconds) {});
        const quint16 port = FakeServer::closedPort();
        FakeServer server;
        // The first message starts the server, so the second attempt succeeds and only one message
        // is shown.
        presenter->onShow([&](const ScriptedPresenter::Shown &) { server.start(port); });

        std::shared_ptr<Connection> c = connectionTo(port);
        auto opened = std::make_shared<bool>(false);
        bool done = false;
        // BaglantiKontrol runs on a pool thread, yet the recorded message is expected to carry the
        // GUI thread.
        ArkaPlanda([c, opened] {
            *opened = BaglantiKontrol(*c, 1);
            c->close();
        })->Await([&] { done = true; });
        QTRY_VERIFY(done);

        QVERIFY(*opened);
        const QList<ScriptedPresenter::Shown> shown = presenter->shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().thread, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TestBaglantiKontrol)
#include "test_baglanti_kontrol.moc"
