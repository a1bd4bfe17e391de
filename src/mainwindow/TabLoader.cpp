/*
 * Keeps at most one background load per grid. loadTab either starts a load or, while one runs,
 * stores only the latest request, and the finished load's continuation then starts that stored
 * request. A file-level hash keyed by grid address holds the running loads: start inserts the
 * entry, the continuation takes it out before running `done`, and a connection to the grid's
 * destroyed signal drops it if the grid goes away. The worker fills a shared dataset and a shared
 * failure flag, which the GUI-thread continuation reads afterwards.
 */
#include "mainwindow/TabLoader.h"

#include "server/ArkaPlanda.h"
#include "server/BaglantiKontrol.h"
#include "server/MessagePresenter.h"
#include "data/DataSet.h"
#include "widgets/DataGrid.h"

#include <QHash>
#include <QPointer>
#include <memory>
#include <optional>

namespace {

struct Running {
    std::optional<TabLoad> again; // the latest request that came while the load ran
    // Checked before restarting: a queued request whose context has been destroyed is dropped.
    QPointer<QObject> againContext;
};

// Only touched on the GUI thread.
QHash<const DataGrid *, Running> &running()
{
    static QHash<const DataGrid *, Running> loads;
    return loads;
}

void start(const TabLoad &load, QObject *context)
{
    DataGrid *grid = load.grid;
    // Registered before any work, so isTabLoading and loadTab see the grid as busy straight away.
    running().insert(grid, {});
    if (load.animation)
        load.animation->show();
    grid->setEnabled(false);
    grid->detach();

    // Shared with the worker, so the continuation can read what the fetch produced after this
    // function has returned.
    auto failed = std::make_shared<bool>(false);
    auto loaded = std::make_shared<data::DataSet>();
    // A grid or animation destroyed during the fetch turns these guards null; the continuation
    // then returns early or skips the hide.
    QPointer<DataGrid> guard(grid);
    QPointer<QWidget> animation(load.animation);
    ArkaPlanda([failed, loaded, fetch = load.fetch] { *failed = fetch(*loaded); })
        ->Await([failed, loaded, guard, animation, handOver = load.handOver, done = load.done] {
            if (!guard)
                return;
            // Only an active dataset is handed over; otherwise the grid's dataset keeps what it
            // had.
            if (loaded->isActive()) {
                if (handOver)
                    handOver(*loaded);
                else if (guard->dataSet())
                    guard->dataSet()->takeOver(*loaded);
            }
            guard->attach();
            guard->setEnabled(true);
            if (animation)
                animation->hide();
            // Taken out before `done` and the error message run, so a loadTab call from either
            // starts at once instead of queueing. The stored request is restarted last.
            const Running state = running().take(guard.data());
            if (done)
                done(*failed);
            if (*failed)
                MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
            if (state.again && state.againContext)
                start(*state.again, state.againContext);
        }, context);
}

} // namespace

void loadTab(const TabLoad &load, QObject *context)
{
    Q_ASSERT(load.grid && load.fetch);
    auto it = running().find(load.grid);
    if (it != running().end()) {
        // Overwrites any earlier queued request, so of several calls made during one load only the
        // last one runs.
        it->again = load;
        it->againContext = context;
        return;
    }
    // A dynamic property marks the grid, so the destroyed connection is made only once per grid.
    static const char *const watched = "tolvarTabLoaderWatched";
    if (!load.grid->property(watched).toBool()) {
        load.grid->setProperty(watched, true);
        QObject::connect(load.grid, &QObject::destroyed, [grid = load.grid] { running().remove(grid); });
    }
    start(load, context);
}

bool isTabLoading(const DataGrid *grid)
{
    return running().contains(grid);
}
