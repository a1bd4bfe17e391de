/*
 * Tests ArkaPlanda, which runs a function on a pool thread; its Await takes a continuation, and
 * optionally a context object, and runs that continuation on the GUI thread. init installs an
 * application error handler that records each error's text, and cleanup puts the previous handler
 * back. Between the two steps, cleanup waits for the global pool and then handles pending events,
 * so that late work from one test reports into that test and not the next. The cases cover which
 * thread runs what, how a background error is ordered after the continuation, the default handler,
 * a context destroyed early, and two server calls running at once on cloned connections.
 */
#include "FakeServer.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "tests/support/ScriptedPresenter.h"
#include "wire/DataPacket.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QTest>

using namespace Qt::StringLiterals;

class TestArkaPlanda : public QObject
{
    Q_OBJECT

    QList<QString> reported;
    // Holds the handler that was active before init, so cleanup can restore it.
    ErrorHandler previousHandler;

private slots:
    void init()
    {
        reported.clear();
        previousHandler = setApplicationErrorHandler([this](std::exception_ptr e) { reported.append(errorText(e)); });
    }

    void cleanup()
    {
        // Waiting first and then handling events makes sure continuations and errors posted from
        // pool threads are delivered while the recording handler is still installed.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        setApplicationErrorHandler(previousHandler);
    }

    void continuationRunsOnTheGuiThreadAfterTheBackground()
    {
        // Shared so that the background copy and the continuation both see the same slot; done is
        // true only if the background wrote it before the continuation ran.
        auto worker = std::make_shared<QThread *>(nullptr);
        QThread *continuationThread = nullptr;
        bool done = false;
        ArkaPlanda([worker] { *worker = QThread::currentThread(); })->Await([&] {
            continuationThread = QThread::currentThread();
            done = *worker != nullptr;
        });
        QTRY_VERIFY(done);
        QVERIFY(*worker != QThread::currentThread());
        QCOMPARE(continuationThread, QThread::currentThread());
        QVERIFY(reported.isEmpty());
    }

    void backgroundErrorIsRaisedOnTheGuiThreadAfterTheContinuation()
    {
        QStringList order;
        // Replaces the recording handler for this test only, and also checks that errors are
        // raised on the application's thread.
        setApplicationErrorHandler([&](std::exception_ptr e) {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            order.append(errorText(e));
        });
        ArkaPlanda([] { throw std::runtime_error("Sunucu yanıt vermedi"); })->Await([&] { order.append(u"continuation"_s); });
        QTRY_COMPARE(order.size(), 2);
        // The continuation still runs after the background throws, and the error is raised only
        // after it.
        QCOMPARE(order, QStringList({u"continuation"_s, u"Sunucu yanıt vermedi"_s}));
    }

    void defaultHandlerShowsTheErrorText()
    {
        // With no handler set, the default one is expected to show the error text through the
        // presenter that PresenterScope installs.
        setApplicationErrorHandler(nullptr);
        auto presenter = std::make_shared<ScriptedPresenter>();
        PresenterScope scope(presenter);
        ArkaPlanda([] { throw std::runtime_error("Cari bulunamadı"); })->Await([] {});
        QTRY_COMPARE(presenter->count(), 1);
        const Message shown = presenter->shown().first().message;
        QCOMPARE(shown.text, u"Cari bulunamadı"_s);
        QCOMPARE(shown.kind, MessageKind::Error);
        QCOMPARE(shown.buttons, MessageButtons(MessageButton::OK));
    }

    void continuationIsDroppedWhenItsContextIsGone()
    {
        // The semaphore holds the background back until the dialog has been destroyed, so the
        // context is certainly gone before the work finishes.
        auto release = std::make_shared<QSemaphore>();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto dialog = std::make_unique<QObject>();
        bool ran = false;
        ArkaPlanda([release, finished] {
            release->acquire();
            *finished = true;
            throw std::runtime_error("geç kalan hata");
        })->Await([&] { ran = true; }, dialog.get());

        dialog.reset();
        release->release();
        QTRY_VERIFY(*finished);
        // The error arrives through the event loop after the pool finishes, so it is polled for
        // with QTRY.
        QThreadPool::globalInstance()->waitForDone();
        QTRY_COMPARE(reported.size(), 1);
        QVERIFY(!ran);
        // The error of the background procedure is not lost with the dialog.
        QCOMPARE(reported.first(), u"geç kalan hata"_s);
    }

    void twoLoadsRunAtOnceOnTwoConnectionCopies()
    {
        // Each call waits until the other has arrived too, so both must be on the server at once.
        auto inFlight = std::make_shared<std::atomic<int>>(0);
        FakeServer server;
        // Each call waits up to 500 × 10 ms, that is 5 s, for the other one, and throws if the two
        // never overlap.
        server.handle(u"SepetVer2"_s, [inFlight](const QJsonArray &params) {
            ++*inFlight;
            for (int i = 0; i < 500 && *inFlight < 2; ++i)
                QThread::msleep(10);
            if (*inFlight < 2)
                throw std::runtime_error("calls did not overlap");
            wire::PacketWriter packet({{u"CARINO"_s, wire::ColumnType::Integer}});
            packet.addRow({params[0].toInt()});
            return wire::Response{packet.toJson(), {}};
        });
        Connection bagc;
        bagc.setParam(u"HostName"_s, u"127.0.0.1"_s);
        bagc.setParam(u"Port"_s, QString::number(server.start()));

        // Raises the pool to at least four threads so that both background tasks can run at the
        // same time.
        QThreadPool::globalInstance()->setMaxThreadCount(std::max(4, QThreadPool::globalInstance()->maxThreadCount()));
        QMap<int, QJsonObject> loaded;
        for (int carino : {1001, 1002}) {
            auto packet = std::make_shared<QJsonObject>();
            // Each task gets its own clone, kept alive by the lambda's shared_ptr, because two
            // calls must not share one connection.
            auto copyOfMain = std::shared_ptr<Connection>(bagc.CloneConnection());
            ArkaPlanda([copyOfMain, packet, carino] {
                FrameA frame(*copyOfMain, 0);
                if (frame.opened())
                    *packet = frame.proxy().SepetVer2(carino);
            })->Await([&loaded, packet, carino] { loaded.insert(carino, *packet); });
        }
        QTRY_COMPARE(loaded.size(), 2);
        QVERIFY(reported.isEmpty());
        for (int carino : {1001, 1002})
            QCOMPARE(loaded[carino][u"rows"_s], QJsonArray{QJsonArray{carino}});
        // Two accepted connections show that each clone opened its own socket.
        QCOMPARE(server.connectionsAccepted(), 2);
    }
};

QTEST_GUILESS_MAIN(TestArkaPlanda)
#include "test_arka_planda.moc"
