#pragma once

#include "Pricing.h"
#include "Stock.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace appserver {

// A customer's discount profile: rules by brand, by main group, by both, and a default.
class CustomerDiscounts
{
public:
    static CustomerDiscounts load(const QSqlDatabase &db, int carino);

    // The most specific rule wins: brand and group, then brand, then group, then the default.
    Rates ratesFor(const QString &marka, const QString &anagrup) const;
    ItemPrice priceOf(const StockItem &item) const;

private:
    struct Rule {
        QString marka, anagrup; // empty: any
        Rates rates{};
    };
    QList<Rule> m_rules;
};

} // namespace appserver
