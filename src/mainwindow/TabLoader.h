#pragma once

#include <QObject>
#include <functional>

class DataGrid;
class QWidget;
namespace data { class DataSet; }

// How a tab that loads when shown fills its grid: the animation shows and the grid is disabled
// and let go of its dataset; `fetch` fills a dataset of the load's own on a worker; then, on the
// GUI thread, the tab's dataset takes over what was loaded, the grid takes it up again and is
// enabled, the animation hides, `done` runs, and when the fetch failed the user reads
// "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!".
//
// The worker never sees a widget or the tab's dataset: a tab closed while its load runs is
// simply not handed anything. Every tab that loads in the background follows this pattern.
struct TabLoad {
    DataGrid *grid = nullptr;
    QWidget *animation = nullptr;
    // Runs on a worker; fills `into` (never the grid's dataset) and returns true on failure.
    // Captures copies only (a connection clone, a session copy, numbers), never the tab.
    // An exception it lets out reaches the general error display after the continuation.
    std::function<bool(data::DataSet &into)> fetch;
    // Optional, on the GUI thread when the fetch loaded something: takes `loaded` over. By
    // default the grid's dataset takes it.
    std::function<void(data::DataSet &loaded)> handOver;
    // Optional, on the GUI thread with the grid attached again (captions, totals).
    std::function<void(bool failed)> done;
};

// Starts `load`. One load runs per grid at a time: a grid asked again while it loads loads once
// more after the running load, so two workers never fill the same dataset. The continuation is
// dropped when `context` is destroyed first.
void loadTab(const TabLoad &load, QObject *context);

// True while a load of `grid` runs.
bool isTabLoading(const DataGrid *grid);
