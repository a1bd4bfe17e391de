#include "MetricsPage.h"

#include "appserver/rpc/CallMetrics.h"
#include "appserver/store/Store.h"

#include <QHttpServer>

namespace appserver {

void addMetricsPage(QHttpServer &server, std::shared_ptr<const CallMetrics> metrics, std::shared_ptr<Store> store)
{
    server.route(QStringLiteral("/metrics"), QHttpServerRequest::Method::Get, [metrics, store] {
        const QByteArray text = metrics ? metrics->exposition(store->openConnections()) : QByteArray();
        return QHttpServerResponse(QByteArrayLiteral("text/plain; version=0.0.4; charset=utf-8"), text);
    });
}

} // namespace appserver
