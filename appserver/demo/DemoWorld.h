#pragma once

#include "appserver/store/Store.h"

#include <QDate>

namespace appserver {

struct DemoOptions {
    quint32 seed = 20260101;
    int stockCount = 100000;
    int pictureCount = 3000; // items with a drawn JPEG picture
    int customerCount = 400;
    QDate today = QDate::currentDate(); // invoice and due dates are placed around it
};

// Seeds the demo world into an empty database, the same world for the same options:
// the catalogue, ten representatives, customers with discount profiles, the demo users
// (see DemoUsers.h), delivery and cargo kinds with firms, and eighteen months of orders,
// invoices and collections (DemoHistory.h).
// Answers false and changes nothing when the database already holds items.
bool seedDemo(Store &store, const DemoOptions &options = {});

} // namespace appserver
