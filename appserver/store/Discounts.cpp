/*
 * Loads a customer's discount rules through its profile. For an item's brand and main group it
 * picks the rates of the most specific matching rule, and priceOf passes those rates to priceItem
 * with the item's prices and VAT.
 */
#include "Discounts.h"

#include "Sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace appserver {

CustomerDiscounts CustomerDiscounts::load(const QSqlDatabase &db, int carino)
{
    CustomerDiscounts discounts;
    QSqlQuery q = runSql(db, QStringLiteral(
        "SELECT COALESCE(r.marka, ''), COALESCE(r.anagrup, ''), r.ind1, r.ind2, r.ind3, r.ind4"
        " FROM cari c JOIN iskonto_kurali r ON r.profilno = c.profilno WHERE c.carino = ?"), {carino});
    while (q.next()) {
        Rule rule{q.value(0).toString(), q.value(1).toString(), {}};
        for (int i = 0; i < 4; ++i)
            rule.rates[i] = q.value(2 + i).toDouble();
        discounts.m_rules.append(rule);
    }
    return discounts;
}

Rates CustomerDiscounts::ratesFor(const QString &marka, const QString &anagrup) const
{
    const Rule *best = nullptr;
    int bestRank = -1;
    for (const Rule &rule : m_rules) {
        // In load, COALESCE turns a NULL brand or group into an empty string, which matches
        // anything here.
        if ((!rule.marka.isEmpty() && rule.marka != marka) || (!rule.anagrup.isEmpty() && rule.anagrup != anagrup))
            continue;
        // Brand weighs 2 and group 1, so both give 3, brand 2, group 1 and the default 0; on a tie
        // the earlier rule stays.
        const int rank = (rule.marka.isEmpty() ? 0 : 2) + (rule.anagrup.isEmpty() ? 0 : 1);
        if (rank > bestRank) {
            best = &rule;
            bestRank = rank;
        }
    }
    return best ? best->rates : Rates{};
}

ItemPrice CustomerDiscounts::priceOf(const StockItem &item) const
{
    return priceItem(item.listefiyat, item.kampfiyat, item.kampanya, ratesFor(item.marka, item.anagrup), item.kdv);
}

} // namespace appserver
