#pragma once

#include <QObject>
#include <functional>

class DataGrid;
class QWidget;

// How a tab that loads when shown fills its grid: the animation shows and the grid is disabled
// and let go of its dataset; `fetch` fills that dataset on a worker; then, on the GUI thread, the
// grid takes the dataset up again, is enabled, the animation hides, `done` runs, and when the
// fetch failed the user reads "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!".
struct TabLoad {
    DataGrid *grid = nullptr;
    QWidget *animation = nullptr;
    // Runs on a worker with the grid detached; fills grid->dataSet() and returns true on failure.
    // An exception it lets out reaches the general error display after the continuation.
    std::function<bool()> fetch;
    // Optional, on the GUI thread with the grid attached again (captions, totals).
    std::function<void(bool failed)> done;
};

// Starts `load`. One load runs per grid at a time: a grid asked again while it loads loads once
// more after the running load, so two workers never fill the same dataset. The continuation is
// dropped when `context` is destroyed first.
void loadTab(const TabLoad &load, QObject *context);

// True while a load of `grid` runs.
bool isTabLoading(const DataGrid *grid);
