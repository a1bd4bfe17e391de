/*
 * Applies the open-balances screen's three changes to one order line: withdrawing what is left to
 * deliver, setting a new open balance, or setting a new price and discount. Each public function
 * checks its own arguments, then hands `change` a lambda that decides the line's new state.
 * `change` opens a durable write transaction, locks and checks the line through `lockedLine`, and
 * asks the lambda for the new state. It passes that state to `writeChange`, which rewrites the
 * line, adjusts the item's open sales-order total and appends a history row. A refused change
 * returns false before the commit is reached.
 */
#include "BalanceChanges.h"

#include "OrderHistory.h"
#include "Sql.h"

#include <QDateTime>
#include <cmath>

namespace appserver {

namespace {

// The line as the request names it, locked for the change; nothing when the request does not
// name a line the user may change for that customer.
std::optional<OrderLineView> lockedLine(Store &store, const UserAccount &user, const BalanceRequest &r)
{
    // On PostgreSQL the row lock taken here lasts until the transaction ends, so two changes to
    // one line run one after the other; the line is read only once the lock is held.
    const QSqlDatabase db = store.database();
    if (store.backend() == DatabaseKind::PostgreSQL)
        runSql(db, QStringLiteral("SELECT sirano FROM siparis_satir WHERE sirano = ? FOR UPDATE"), {r.siparissirano});
    std::optional<OrderLineView> line = orderLine(db, r.siparissirano);
    // Refused when the line does not exist, belongs to another customer than the request names, or
    // the user may not act for that customer.
    if (!line || line->carino != r.carino || !mayActFor(db, user, r.carino))
        return std::nullopt;
    // The cart line number must match as well; the item number is checked only when the request
    // sends one (non-zero).
    if (line->sepetsirano != r.sepetsirano || (r.stokno != 0 && line->stokno != r.stokno))
        return std::nullopt;
    return line;
}

// The state the line is to take: quantity, cancelled quantity, unit price and the four discount
// rates.
struct NewLine {
    double miktar, iptal, birimfiyat;
    Rates rates;
};

// Writes the line's new state, its amounts, the item's open orders and the change record.
void writeChange(const QSqlDatabase &db, const UserAccount &user, const OrderLineView &old, const NewLine &now,
                 const QString &islem)
{
    const LineAmounts a = computeLine(now.miktar, now.birimfiyat, now.rates, old.kdv);
    // The previous price is passed only when the price changes, and COALESCE keeps an ilkfiyat
    // already stored, so the first price the line had survives several price changes.
    const QVariant ilkfiyat = now.birimfiyat != old.birimfiyat ? QVariant(old.ilkfiyat) : QVariant();
    runSql(db, QStringLiteral(
        "UPDATE siparis_satir SET miktar = ?, iptal = ?, birimfiyat = ?, ind1 = ?, ind2 = ?, ind3 = ?, ind4 = ?,"
        " tutar = ?, indirimtutar = ?, netbirimfiyat = ?, vergitutari = ?, nettutar = ?,"
        " ilkfiyat = COALESCE(ilkfiyat, ?) WHERE sirano = ?"),
        {now.miktar, now.iptal, now.birimfiyat, now.rates[0], now.rates[1], now.rates[2], now.rates[3], a.tutar,
         a.indirimTutar, a.netBirimFiyat, a.vergiTutari, a.netTutar, ilkfiyat, old.sirano});
    // Open quantity is quantity minus delivered minus cancelled, floored at 0. Example: miktar 10,
    // teslimedilen 4, iptal 6 gives 0; if 6 was open before, the item's alinansiparis drops by 6,
    // and the CASE keeps it from going below 0.
    const double openBefore = old.kalan();
    const double openAfter = std::max(0.0, roundMoney(now.miktar - old.teslimedilen - now.iptal));
    // Only a change in the open quantity touches the item's open sales orders, so a price change
    // alone leaves stok as it is.
    if (openAfter != openBefore)
        runSql(db, QStringLiteral("UPDATE stok SET alinansiparis = CASE WHEN alinansiparis + ? > 0"
                                  " THEN alinansiparis + ? ELSE 0 END WHERE stokno = ?"),
               {openAfter - openBefore, openAfter - openBefore, old.stokno});
    // History row with the old and new quantity, cancellation, price and first discount rate, plus
    // who made the change and when.
    runSql(db, QStringLiteral(
        "INSERT INTO siparis_degisiklik (satirsirano, islem, eskimiktar, yenimiktar, eskiiptal, yeniiptal,"
        " eskifiyat, yenifiyat, eskiind, yeniind, degistiren, tarih) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {old.sirano, islem, old.miktar, now.miktar, old.iptal, now.iptal, old.birimfiyat, now.birimfiyat,
         old.rates[0], now.rates[0], user.sirano, QDateTime::currentDateTime().toString(Qt::ISODateWithMs)});
}

template <class Decide>
bool change(Store &store, const UserAccount &user, const BalanceRequest &request, const QString &islem, Decide decide)
{
    const QSqlDatabase db = store.database();
    WriteTransaction transaction(db, WriteTransaction::Durability::Full);
    const std::optional<OrderLineView> line = lockedLine(store, user, request);
    if (!line)
        return false;
    // A lambda that answers nothing refuses the change with nothing written, as deleteBalance does
    // for a line with nothing left open.
    const std::optional<NewLine> now = decide(*line);
    if (!now)
        return false;
    writeChange(db, user, *line, *now, islem);
    transaction.commit();
    return true;
}

} // namespace

bool deleteBalance(Store &store, const UserAccount &user, const BalanceRequest &request)
{
    return change(store, user, request, QStringLiteral("Bakiye Silme"), [](const OrderLineView &l) -> std::optional<NewLine> {
        if (l.kalan() <= 0)
            return std::nullopt;
        // Cancels exactly what is undelivered: miktar 10 and teslimedilen 4 give iptal 6, which
        // leaves an open balance of 0.
        return NewLine{l.miktar, roundMoney(l.miktar - l.teslimedilen), l.birimfiyat, l.rates};
    });
}

bool changeBalance(Store &store, const UserAccount &user, const BalanceRequest &request)
{
    const double bakiye = request.bakiye;
    // The balance must be finite, above 0 and at most maxBalanceQuantity; NaN fails the isfinite
    // check.
    if (!std::isfinite(bakiye) || bakiye <= 0 || bakiye > maxBalanceQuantity)
        return false;
    return change(store, user, request, QStringLiteral("Bakiye Değişikliği"), [bakiye](const OrderLineView &l) {
        // The new quantity is delivered plus balance, and any cancellation is cleared: delivered 4
        // with bakiye 3 gives miktar 7 and iptal 0, so 3 stays open.
        return std::optional<NewLine>(NewLine{roundMoney(l.teslimedilen + bakiye), 0, l.birimfiyat, l.rates});
    });
}

bool changeBalancePrice(Store &store, const UserAccount &user, const BalanceRequest &request, double fiyat, double ind)
{
    // Only active users whose customer type is 2 may change a price.
    if (!user.aktif || user.musteriTipi != 2)
        return false;
    if (!std::isfinite(fiyat) || fiyat <= 0 || fiyat > 1e9 || !std::isfinite(ind) || ind < 0 || ind > 100)
        return false;
    return change(store, user, request, QStringLiteral("Fiyat Değişikliği"), [fiyat, ind](const OrderLineView &l) {
        // Quantity and cancellation stay as they are; the price is rounded, and the single rate
        // replaces all four, which sets rates 2 to 4 to zero.
        return std::optional<NewLine>(NewLine{l.miktar, l.iptal, roundMoney(fiyat), Rates{ind, 0, 0, 0}});
    });
}

} // namespace appserver
