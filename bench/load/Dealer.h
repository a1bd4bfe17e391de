#pragma once

#include "CallStats.h"
#include "server/Connection.h"

#include "model/TSonucBilgisi.h"

#include <QDeadlineTimer>
#include <QList>
#include <QRandomGenerator>
#include <memory>

class QJsonObject;
class TServerMethods1Client;

// Where the simulated dealers call.
struct Target {
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 0;
    bool tls = false;
    QString authority = {}; // pinned CA or certificate file for TLS; empty: the system's store
};

// One dealer at a workstation, as the client program drives the server: signs in, then searches,
// adds to the cart, looks at the cart and now and then sends the order, thinking in between. Most
// searches are for a part's code, as dealers order by part number; one in five is a word that
// fills a whole result page.
// Each step opens a connection, makes its call and closes, as the program's screens do.
// A dealer arrives at a random moment of the ramp-up; its calls until the ramp-up ends are kept apart.
class Dealer
{
public:
    Dealer(const Target &target, QString machineId, quint32 seed);
    void play(const QDeadlineTimer &rampUpEnd, const QDeadlineTimer &end, int thinkMs);
    const CallStats &stats() const { return m_stats; }
    const CallStats &rampUpStats() const { return m_rampUpStats; }

private:
    struct Item {
        int stokno = 0;
        QString kod, barkod, adi;
        double kdv = 0, fiyat = 0;
    };

    template <typename Call>
    bool timed(const QString &method, Call call);
    bool signIn();
    void search();
    void takeItems(const QJsonObject &packet);
    void add();
    void readCart();
    void order();
    void think(const QDeadlineTimer &end, int thinkMs);
    void pause(const QDeadlineTimer &end, qint64 ms);

    Connection m_connection;
    QString m_machineId;
    QRandomGenerator m_random;
    std::unique_ptr<TSonucBilgisi> m_session;
    QList<Item> m_items; // from the last broad search: codes to look up and lines to add
    int m_cartLines = 0;
    QDeadlineTimer m_rampUpEnd;
    CallStats m_stats;
    CallStats m_rampUpStats;
};
