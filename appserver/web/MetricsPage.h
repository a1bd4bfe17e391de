#pragma once

#include <memory>

class QHttpServer;

namespace appserver {

class CallMetrics;
class Store;

// GET /metrics: the RPC call counters and the store's open connections in the Prometheus text
// exposition format, for a scraper to collect.
void addMetricsPage(QHttpServer &server, std::shared_ptr<const CallMetrics> metrics, std::shared_ptr<Store> store);

} // namespace appserver
