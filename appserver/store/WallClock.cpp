#include "WallClock.h"

namespace appserver {

QDateTime wallClock(const QString &stamp)
{
    const QDate date = QDate::fromString(QStringView(stamp).left(10), Qt::ISODate);
    const QTime time = QTime::fromString(QStringView(stamp).mid(11), Qt::ISODateWithMs);
    return QDateTime(date, time, Qt::UTC);
}

} // namespace appserver
