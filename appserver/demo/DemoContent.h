#pragma once

#include <QRandomGenerator>
#include <QSqlDatabase>

namespace appserver {

// The demo world's content: announcements and opening advertisements that lead to the campaign
// and new stocks or to catalogue searches, the banners, the scrolling line, customers' further
// codes and payment terms, and carts for some customers. Called by seedDemo after the catalogue
// and the customers.
void seedDemoContent(const QSqlDatabase &db, QRandomGenerator &random, int customerCount, int stockCount);

} // namespace appserver
