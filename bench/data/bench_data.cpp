// Decoding a data packet into a DataSet beside parsing the same JSON alone, and the memory a
// large DataSet takes per cell.
#include "SamplePacket.h"

#include "data/DataSet.h"
#include "server/Answer.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

// Columns must equal the column count that sampleColumns builds; it is used only for printing and
// for the per-cell division.
constexpr int DecodeRows = 10000;
constexpr int MemoryRows = 100000;
constexpr int Columns = 40;
constexpr int Runs = 9;

// Runs the work Runs times, sorts the times and takes the middle one. With 9 runs that is index 4,
// the fifth fastest.
double medianMs(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

size_t heapInUse()
{
    // Counts bytes in chunks handed out by malloc (uordblks) plus bytes in mmapped blocks
    // (hblkhd), so large single allocations are counted too.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

bool decodeBenchmark()
{
    const QByteArray json = samplePacket(DecodeRows);
    std::printf("decode: %d rows x %d columns, %.1f MiB of JSON, median of %d runs\n", DecodeRows, Columns,
                json.size() / 1048576.0, Runs);

    const double parse = medianMs([&] {
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // Aborts on a failed parse, so a broken packet cannot pass as a fast baseline.
        if (!document.isObject())
            std::abort();
    });
    const double direct = medianMs([&] {
        data::DataSet dataSet;
        dataSet.SetDataFromJson(json);
    });
    // What the proxy does with an answer: read the envelope, hand the packet's text to the DataSet.
    const QByteArray answer = R"({"jsonrpc":"2.0","id":1,"result":{"value":)" + json + "}}";
    const double proxyPath = medianMs([&] {
        data::DataSet dataSet;
        // The id 1 passed to Answer::read matches the id written into the envelope above.
        dataSet.SetData(Answer::read(answer, 1).packet());
    });
    const double viaDocument = medianMs([&] {
        data::DataSet dataSet;
        dataSet.SetData(QJsonDocument::fromJson(json).object());
    });

    const double ratio = direct / parse;
    std::printf("  QJsonDocument::fromJson alone          %8.2f ms  (baseline)\n", parse);
    std::printf("  DataSet::SetDataFromJson (bytes)       %8.2f ms  ratio %.2fx  (target <= 1.50x)\n", direct, ratio);
    std::printf("  answer envelope + SetData (the proxy)  %8.2f ms  ratio %.2fx\n", proxyPath, proxyPath / parse);
    std::printf("  fromJson + DataSet::SetData (object)   %8.2f ms  ratio %.2fx  (for comparison)\n", viaDocument,
                viaDocument / parse);
    // The decode target is met when the DataSet decode takes at most 1.5 times as long as the bare
    // parse.
    return ratio <= 1.5;
}

bool memoryBenchmark()
{
    // Taken before the DataSet exists, so the difference counts everything the DataSet holds.
    const size_t before = heapInUse();
    data::DataSet dataSet;
    {
        const QByteArray json = samplePacket(MemoryRows);
        dataSet.SetDataFromJson(json);
    }
    const size_t after = heapInUse();
    const double cells = double(MemoryRows) * Columns;
    // For example, 256 MiB of growth over 100,000 × 40 = 4,000,000 cells gives about 67 bytes per
    // cell, which misses the 64-byte target.
    const double perCell = (double(after) - double(before)) / cells;
    std::printf("memory: %d rows x %d columns, %.1f MiB in use after the JSON is freed (mallinfo2)\n",
                dataSet.recordCount(), dataSet.fieldCount(), (double(after) - double(before)) / 1048576.0);
    std::printf("  %.1f bytes per cell  (target <= 64)\n", perCell);
    return perCell <= 64;
}

} // namespace

int main()
{
    const bool decodeOk = decodeBenchmark();
    const bool memoryOk = memoryBenchmark();
    std::printf("decode target %s, memory target %s\n", decodeOk ? "met" : "MISSED", memoryOk ? "met" : "MISSED");
    // Exits with 1 if either target is missed.
    return decodeOk && memoryOk ? 0 : 1;
}
