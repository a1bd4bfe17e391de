#include "FakeServer.h"
#include "server/ArkaPlanda.h"
#include "server/BaglantiKontrol.h"
#include "server/Connection.h"
#include "tests/support/ScriptedPresenter.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBaglantiKontrol : public QObject
{
    Q_OBJECT

private:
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
        QTest::newRow("user is told") << 1 << 12;
        QTest::newRow("quiet") << 0 << 11;
    }

    void serverDown()
    {
        QFETCH(int, uyar);
        QFETCH(int, messages);
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        auto c = connectionTo(FakeServer::closedPort());

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!BaglantiKontrol(*c, uyar));
        const qint64 elapsed = clock.elapsed();

        const QList<ScriptedPresenter::Shown> shown = presenter->shown();
        QCOMPARE(shown.size(), messages);
        for (int i = 0; i < 11; ++i) {
            QVERIFY(shown[i].plain);
            QCOMPARE(shown[i].message.text, u"Connection refused"_s);
        }
        if (uyar == 1) {
            const Message last = shown.last().message;
            QVERIFY(!shown.last().plain);
            QCOMPARE(last.text, u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s);
            QCOMPARE(last.kind, MessageKind::Error);
            QCOMPARE(last.buttons, MessageButtons(MessageButton::OK));
            QCOMPARE(last.focus, MessageButton::OK);
        }
        // Every failed attempt is followed by a 500 ms pause.
        QVERIFY2(elapsed >= 11 * 500 - 20, qPrintable(QString::number(elapsed)));
        QVERIFY(!c->connected());
    }

    void serverComingUpBetweenAttempts()
    {
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        const quint16 port = FakeServer::closedPort();
        FakeServer server;
        presenter->onShow([&](const ScriptedPresenter::Shown &) {
            if (presenter->count() == 2)
                QVERIFY(server.start(port) == port);
        });
        auto c = connectionTo(port);

        QVERIFY(BaglantiKontrol(*c, 1));
        QVERIFY(c->connected());
        QCOMPARE(presenter->count(), 2);
        QTRY_COMPARE(server.connectionsAccepted(), 1);
    }

    void openConnectionIsOpenedAfresh()
    {
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        FakeServer server;
        auto c = connectionTo(server.start());
        c->open();
        QVERIFY(BaglantiKontrol(*c, 1));
        QTRY_COMPARE(server.connectionsAccepted(), 2);
        QCOMPARE(presenter->count(), 0);
    }

    void messagesFromAWorkerAreShownOnTheGuiThread()
    {
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        const quint16 port = FakeServer::closedPort();
        FakeServer server;
        presenter->onShow([&](const ScriptedPresenter::Shown &) { server.start(port); });

        std::shared_ptr<Connection> c = connectionTo(port);
        auto opened = std::make_shared<bool>(false);
        bool done = false;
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
