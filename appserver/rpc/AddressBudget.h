#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

namespace appserver {

// A token bucket per remote address: each charge takes a token, tokens come back at a steady
// rate up to the burst size. Whoever runs out is refused until a token has come back, so machine
// identifiers cannot be tried at speed.
class AddressBudget
{
public:
    struct Settings {
        double burst = 20;        // charges allowed at once from a fresh address
        double perSecond = 2;     // tokens that come back each second
        // Beyond this many addresses those with a full bucket are forgotten; when none is, a new
        // address is refused until some are.
        qsizetype maxAddresses = 10000;
    };

    explicit AddressBudget(Settings settings);
    AddressBudget() : AddressBudget(Settings{}) {}

    // Takes a token from `address`; false when it has none left.
    bool charge(const QString &address);

private:
    struct Bucket {
        double tokens = 0;
        qint64 updatedMs = 0;
    };
    double refilled(const Bucket &bucket, qint64 nowMs) const;
    void forgetFullBuckets(qint64 nowMs);

    Settings m_settings;
    QElapsedTimer m_clock;
    QMutex m_mutex;
    QHash<QString, Bucket> m_buckets;
};

} // namespace appserver
