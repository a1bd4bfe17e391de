/*
 * Tests loadTab, which fills a tab's grid from a fetch that runs on a worker thread. While
 * loading, the grid is disabled and not attached to its dataset, and the loading animation shows.
 * Afterwards the grid is enabled and attached again, the animation is hidden, and done receives
 * whether the fetch reported failure. fetch is handed a separate dataset, never the tab's own. An
 * application error handler installed per test counts exceptions that escape the worker.
 */
#include "data/DataSet.h"
#include "mainwindow/TabLoader.h"
#include "server/ArkaPlanda.h"
#include "tests/support/ScriptedPresenter.h"
#include "widgets/DataGrid.h"
#include "widgets/LoadingAnimation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Rows are [n, "PARCA n"] for n = 1..rows, matching the integer STOKNO and string ADI columns, so
// paket(3) gives three rows.
QJsonObject paket(int rows)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(QJsonArray{i + 1, u"PARCA %1"_s.arg(i + 1)});
    return QJsonObject{
        {u"columns"_s, QJsonArray{QJsonObject{{u"name"_s, u"STOKNO"_s}, {u"type"_s, u"integer"_s}},
                                  QJsonObject{{u"name"_s, u"ADI"_s}, {u"type"_s, u"string"_s}, {u"size"_s, 100}}}},
        {u"rows"_s, data},
    };
}

// A tab as the tabs build it: a grid over its dataset and a loading animation beside it.
struct Sekme {
    QWidget window;
    data::DataSet dataSet;
    DataGrid *grid = new DataGrid(&window);
    LoadingAnimation *animation = new LoadingAnimation(u"gifdeneme"_s, &window);

    Sekme()
    {
        GridColumn stokno;
        stokno.field = u"STOKNO"_s;
        GridColumn adi;
        adi.field = u"ADI"_s;
        grid->setColumns({stokno, adi});
        grid->setDataSet(&dataSet);
        window.show();
    }
};

} // namespace

class TestTabLoader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
        errors = 0;
        // The previous handler is kept so cleanup can restore it, and each escaping exception adds
        // one to errors.
        previousHandler = setApplicationErrorHandler([this](std::exception_ptr) { ++errors; });
    }
    void cleanup()
    {
        setApplicationErrorHandler(previousHandler);
        scope.reset();
        presenter.reset();
    }

    void outcome_data();
    void outcome();
    void askedAgainWhileLoading();
    void tabClosedWhileLoading();

private:
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    ErrorHandler previousHandler;
    int errors = 0;
};

void TestTabLoader::outcome_data()
{
    QTest::addColumn<int>("fetch"); // 0 fills, 1 reports failure, 2 throws
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("connectionMessages");
    QTest::addColumn<int>("errorReports");
    QTest::newRow("filled") << 0 << 3 << 0 << 0;
    QTest::newRow("could not connect") << 1 << 0 << 1 << 0;
    QTest::newRow("server error escapes") << 2 << 0 << 0 << 1;
}

void TestTabLoader::outcome()
{
    QFETCH(int, fetch);
    Sekme tab;
    bool doneRan = false;
    // What the user sees when the message comes: the grid usable again, the animation gone.
    presenter->onShow([&](const ScriptedPresenter::Shown &) {
        // These checks run inside the message callback, so the grid must already be re-enabled and
        // the animation hidden before the connection message appears.
        QVERIFY(tab.grid->isEnabled());
        QVERIFY(tab.animation->isHidden());
    });

    TabLoad load;
    load.grid = tab.grid;
    load.animation = tab.animation;
    const data::DataSet *tabData = &tab.dataSet;
    load.fetch = [fetch, tabData](data::DataSet &into) {
        // Fails the load if the worker is handed the tab's dataset directly.
        if (&into == tabData)
            throw std::logic_error("the worker was handed the tab's own dataset");
        if (fetch == 2)
            throw std::runtime_error("Sunucu hatası");
        // Returning true reports failure: no rows, one connection message, and done(true).
        if (fetch == 1)
            return true;
        into.SetData(paket(3));
        return false;
    };
    load.done = [&](bool failed) {
        doneRan = true;
        QCOMPARE(failed, fetch == 1);
        // The grid must be attached again before done runs.
        QVERIFY(tab.grid->isAttached());
    };
    loadTab(load, &tab.window);

    // These states must hold as soon as loadTab returns, before the fetch finishes.
    QVERIFY(!tab.grid->isEnabled());
    QVERIFY(!tab.grid->isAttached());
    QVERIFY(!tab.animation->isHidden());
    QTRY_VERIFY(!isTabLoading(tab.grid));

    QVERIFY(doneRan);
    QVERIFY(tab.grid->isEnabled());
    QVERIFY(tab.grid->isAttached());
    QVERIFY(tab.animation->isHidden());
    QTEST(tab.grid->visibleRowCount(), "rows");
    QTEST(int(presenter->texts().count(u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s)), "connectionMessages");
    QFETCH(int, errorReports);
    // QTRY is used because an escaping exception may reach the handler after the loading state has
    // cleared.
    QTRY_COMPARE(errors, errorReports);
}

void TestTabLoader::askedAgainWhileLoading()
{
    Sekme tab;
    QSemaphore firstMayEnd;
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    std::atomic<int> fetches{0};
    int dones = 0;

    TabLoad load;
    load.grid = tab.grid;
    load.animation = tab.animation;
    load.fetch = [&](data::DataSet &into) {
        const int now = ++inside;
        // mostInside records the highest number of fetches running at the same time.
        mostInside = std::max(mostInside.load(), now);
        const int n = ++fetches;
        if (n == 1)
            firstMayEnd.acquire();
        into.SetData(paket(n * 2));
        --inside;
        return false;
    };
    load.done = [&](bool) { ++dones; };

    loadTab(load, &tab.window);
    // Waits until the first fetch is inside, so the next two calls arrive mid-load.
    QTRY_COMPARE(fetches.load(), 1);
    loadTab(load, &tab.window);
    loadTab(load, &tab.window);
    QTest::qWait(50);
    // After 50 ms there is still one fetch, so the extra requests did not start a parallel one.
    QCOMPARE(fetches.load(), 1);

    firstMayEnd.release();
    QTRY_VERIFY(!isTabLoading(tab.grid));
    // The two requests made while loading collapse into one more load, after the first.
    QCOMPARE(fetches.load(), 2);
    QCOMPARE(dones, 2);
    QCOMPARE(mostInside.load(), 1);
    // The second fetch has n = 2, so paket(4) leaves four rows.
    QCOMPARE(tab.grid->visibleRowCount(), 4);
    QVERIFY(tab.grid->isEnabled());
}

// The tab and its dataset are gone before the worker writes its rows: the worker fills only its
// own dataset, and nothing of the closed tab is touched afterwards.
void TestTabLoader::tabClosedWhileLoading()
{
    auto tab = std::make_unique<Sekme>();
    QSemaphore fetchMayEnd;
    std::atomic<bool> fetched{false};
    bool handedOver = false;
    bool doneRan = false;
    TabLoad load;
    load.grid = tab->grid;
    load.animation = tab->animation;
    load.fetch = [&](data::DataSet &into) {
        fetchMayEnd.acquire();
        into.SetData(paket(5));
        fetched = true;
        return false;
    };
    load.handOver = [&](data::DataSet &) { handedOver = true; };
    load.done = [&](bool) { doneRan = true; };
    loadTab(load, &tab->window);
    QVERIFY(isTabLoading(tab->grid));

    const DataGrid *grid = tab->grid;
    tab.reset();
    // isTabLoading is asked with the destroyed grid's address and must already answer no, so the
    // loader has dropped the tab when it went away.
    QVERIFY(!isTabLoading(grid));
    fetchMayEnd.release();
    QTRY_VERIFY(fetched.load());
    // waitForDone lets the worker finish, and processEvents delivers anything it queued. The
    // checks below would therefore see a late hand-over or done.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(!handedOver);
    QVERIFY(!doneRan);
    QCOMPARE(errors, 0);
}

QTEST_MAIN(TestTabLoader)
#include "test_tabloader.moc"
