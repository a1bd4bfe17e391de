#pragma once

#include <QDateTime>
#include <QString>

namespace appserver {

// Stamps are stored as the local wall-clock time they were taken at, and they go out the same
// way. Read as local time, every row would cost a time-zone lookup (a stat of the zone file and a
// process-wide lock) on the way in and again on the way out; a fixed-offset QDateTime carries
// the same fields without either.
QDateTime wallClock(const QString &stamp);

} // namespace appserver
