#include "server/OptionalMethods.h"

#include <QMutex>
#include <QSet>

namespace optional_methods {

namespace {

struct Missing {
    QMutex mutex;
    QSet<QString> methods;
};

// Background calls ask from worker threads, so the set is shared under a lock.
Missing &state()
{
    static Missing missing;
    return missing;
}

} // namespace

bool missing(const QString &method)
{
    QMutexLocker lock(&state().mutex);
    return state().methods.contains(method);
}

void markMissing(const QString &method)
{
    QMutexLocker lock(&state().mutex);
    state().methods.insert(method);
}

void reset()
{
    QMutexLocker lock(&state().mutex);
    state().methods.clear();
}

} // namespace optional_methods
