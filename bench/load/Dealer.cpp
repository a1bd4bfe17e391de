/*
 * Drives one simulated dealer. play first waits out a random share of the ramp-up, then retries
 * sign-in until it works or the run ends, then loops over think pauses and weighted random steps.
 * Every step goes through timed, which opens the connection, makes one proxy call, closes it and
 * records the outcome. State carries from step to step: m_session from signIn feeds every later
 * call, m_items from broad searches feeds narrow searches and add, and m_cartLines decides whether
 * order sends anything. Each dealer owns its connection, generator and stats.
 */
#include "Dealer.h"

#include "server/TServerMethods1Client.h"
#include "wire/columns/StokListesi.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

namespace {

namespace cols = wire::columns::stokListesi;

// Words of the demo catalogue's part names, as dealers type them.
const QStringList &searchTerms()
{
    static const QStringList terms{QStringLiteral("FREN"), QStringLiteral("Kampana"), QStringLiteral("Far"),
                                   QStringLiteral("Yay"), QStringLiteral("Filtre"), QStringLiteral("Buji"),
                                   QStringLiteral("Silecek"), QStringLiteral("Pompa"), QStringLiteral("Disk")};
    return terms;
}

// Returns the position of the column whose "name" matches, or -1 when no column has that name.
int columnIndex(const QJsonArray &columns, QLatin1StringView name)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).toObject().value(QLatin1String("name")).toString() == name)
            return int(i);
    }
    return -1;
}

} // namespace

// The same seed gives the same sequence of random choices.
Dealer::Dealer(const Target &target, QString machineId, quint32 seed)
    : m_machineId(std::move(machineId))
    , m_random(seed)
{
    m_connection.setParam(QStringLiteral("HostName"), target.host);
    m_connection.setParam(QStringLiteral("Port"), QString::number(target.port));
    m_connection.setParam(QStringLiteral("TLS"), target.tls ? QStringLiteral("1") : QStringLiteral("0"));
    m_connection.setParam(QStringLiteral("TLSCAFile"), target.authority);
    m_connection.setCallTimeout(30000);
    m_connection.setWorkstation(m_machineId);
}

// One step as a screen makes it: connect, call, close. The time covers all three.
template <typename Call>
bool Dealer::timed(const QString &method, Call call)
{
    // The stats are chosen when the call starts, so a call begun during the ramp-up is reported
    // with the ramp-up even if it ends after it.
    CallStats &stats = m_rampUpEnd.hasExpired() ? m_stats : m_rampUpStats;
    QElapsedTimer timer;
    timer.start();
    try {
        m_connection.open();
        TServerMethods1Client proxy(m_connection);
        call(proxy);
        m_connection.close();
        // The sample spans open, call and close, converted from nanoseconds to milliseconds.
        stats.record(method, double(timer.nsecsElapsed()) / 1e6);
        return true;
    } catch (const std::exception &error) {
        // Closing here too means the next step always starts from a closed connection. A failure
        // is counted but adds no time sample.
        m_connection.close();
        stats.fail(method, QString::fromUtf8(error.what()));
    }
    return false;
}

bool Dealer::signIn()
{
    return timed(QStringLiteral("BuyukGetir"), [this](TServerMethods1Client &proxy) {
        const TSonucBilgisi *session = proxy.BuyukGetir(m_machineId);
        // Throwing inside the lambda makes timed count a failure, so play keeps retrying sign-in.
        if (!session || session->CARINO() == 0)
            throw std::runtime_error("workstation " + m_machineId.toStdString() + " is not registered to a dealer");
        m_session = freshCopy(*session);
    });
}

void Dealer::search()
{
    // A search is broad when no items are known yet, and otherwise one time in five (bounded(5) ==
    // 0). A narrow search uses a known item's code.
    const bool broad = m_items.isEmpty() || m_random.bounded(5) == 0;
    const QString term = broad ? searchTerms().at(m_random.bounded(int(searchTerms().size())))
                               : m_items.at(m_random.bounded(int(m_items.size()))).kod;
    timed(QStringLiteral("StokAraGetirVendrik"), [&](TServerMethods1Client &proxy) {
        const QJsonObject packet = proxy.StokAraGetirVendrik(term, freshCopy(*m_session)).toObject();
        // Only broad results replace the item list, so a search by code never shrinks it to a
        // single item.
        if (broad)
            takeItems(packet);
    });
}

void Dealer::takeItems(const QJsonObject &packet)
{
    const QJsonArray columns = packet.value(QLatin1String("columns")).toArray();
    const int stokno = columnIndex(columns, cols::STOK_STOKNO);
    const int kod = columnIndex(columns, cols::STOKKODU);
    const int barkod = columnIndex(columns, cols::BARKOD);
    const int adi = columnIndex(columns, cols::ADI);
    const int kdv = columnIndex(columns, cols::KDV);
    const int fiyat = columnIndex(columns, cols::FIYAT);
    const QJsonArray rows = packet.value(QLatin1String("rows")).toArray();
    // An empty result keeps the previous items.
    if (rows.isEmpty())
        return;
    m_items.clear();
    // The step is rows/20, but at least 1, giving about twenty evenly spread items. For example,
    // 250 rows give a step of 12, so indices 0..240 and 21 items; 10 rows give a step of 1, so all
    // 10.
    for (qsizetype i = 0; i < rows.size(); i += qMax<qsizetype>(1, rows.size() / 20)) {
        const QJsonArray row = rows.at(i).toArray();
        m_items.append({row.at(stokno).toInt(), row.at(kod).toString(), row.at(barkod).toString(),
                        row.at(adi).toString(), row.at(kdv).toDouble(), row.at(fiyat).toDouble()});
    }
}

void Dealer::add()
{
    // Before the first successful broad search there is nothing to add, so the step becomes a
    // search.
    if (m_items.isEmpty())
        return search();
    const Item item = m_items.at(m_random.bounded(int(m_items.size())));
    // The quantity is 1, 2 or 3.
    const double miktar = 1 + m_random.bounded(3);
    const bool added = timed(QStringLiteral("SepetEkle2"), [&](TServerMethods1Client &proxy) {
        proxy.SepetEkle2(freshCopy(*m_session), m_session->CARINO(), item.stokno, item.barkod, item.adi, miktar,
                         item.kdv, item.fiyat, 0, m_session->Sirano(), 0, 0, 0, 0);
    });
    // Only a successful add counts as a cart line for order.
    if (added)
        ++m_cartLines;
}

void Dealer::readCart()
{
    timed(QStringLiteral("SepetVer2"), [&](TServerMethods1Client &proxy) { proxy.SepetVer2(m_session->CARINO()); });
}

void Dealer::order()
{
    // With no lines added, the step only reads the cart.
    if (m_cartLines == 0)
        return readCart();
    const bool sent = timed(QStringLiteral("SiparisKaydet"), [&](TServerMethods1Client &proxy) {
        // A false reply is turned into an exception so that timed counts it as an error.
        if (!proxy.SiparisKaydet(freshCopy(*m_session), m_session->CARINO(), 1, 1, QStringLiteral("yük testi"),
                                 m_session->Sirano(), 1))
            throw std::runtime_error("the order was not taken");
    });
    // The counter is reset only on success, so a failed order is tried again with the same lines.
    if (sent)
        m_cartLines = 0;
}

void Dealer::pause(const QDeadlineTimer &end, qint64 ms)
{
    // The sleep is clamped to the time left, so it never runs past the end.
    QThread::msleep(ulong(qBound(qint64(0), ms, end.remainingTime())));
}

void Dealer::think(const QDeadlineTimer &end, int thinkMs)
{
    // The pause is uniform from thinkMs/2 to thinkMs*3/2, averaging thinkMs. For example, 1000
    // gives 500 to 1500 ms.
    pause(end, thinkMs <= 0 ? 0 : thinkMs / 2 + int(m_random.bounded(thinkMs + 1)));
}

void Dealer::play(const QDeadlineTimer &rampUpEnd, const QDeadlineTimer &end, int thinkMs)
{
    // Stored for timed, which uses it to route each call to the right stats.
    m_rampUpEnd = rampUpEnd;
    // Dealers do not all arrive in the same millisecond.
    const qint64 ramp = rampUpEnd.remainingTime();
    // Each dealer arrives at a random point in the ramp-up. With no ramp-up left, it waits one
    // think pause instead.
    if (ramp > 0)
        pause(end, qint64(m_random.bounded(double(ramp))));
    else
        think(end, thinkMs);
    // Failed sign-ins are recorded as errors and retried after a pause.
    while (!end.hasExpired() && !signIn())
        think(end, thinkMs);
    while (!end.hasExpired()) {
        think(end, thinkMs);
        // Checked again because the pause may have ended at the deadline.
        if (end.hasExpired())
            break;
        // The weights are 35 % search, 25 % add, 30 % read the cart, 5 % order and 5 % sign in
        // again.
        const int roll = int(m_random.bounded(100));
        if (roll < 35)
            search();
        else if (roll < 60)
            add();
        else if (roll < 90)
            readCart();
        else if (roll < 95)
            order();
        else
            signIn();
    }
}
