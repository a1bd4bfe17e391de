#pragma once

#include <QHostAddress>
#include <QSslConfiguration>
#include <QString>
#include <memory>
#include <optional>

class QHttpServer;

namespace appserver {

class CallMetrics;
class Store;

struct WebOptions {
    QString installerFile = {}; // served as /exe/TOLVARSetup.exe; empty: the demo installer script
    QString title = QStringLiteral("Tolvar Otomotiv");
    std::shared_ptr<const CallMetrics> metrics = {}; // served as /metrics
    std::optional<QSslConfiguration> tls = {}; // set: HTTPS with this certificate and key
};

// The wholesaler's web host: item pictures (/resimgoster.ashx?id=N), the installer
// (/exe/TOLVARSetup.exe), the server's metrics (/metrics) and a home page. Other pages add their routes through server()
// before listen(). Lives on the thread that created it, which must run an event loop.
class WebHost
{
public:
    WebHost(std::shared_ptr<Store> store, WebOptions options);
    ~WebHost();

    // Starts listening; port 0 takes a free one. Throws std::runtime_error when it cannot.
    void listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_port; }
    QHttpServer &server() { return *m_server; }

private:
    void addRoutes();

    std::shared_ptr<Store> m_store;
    WebOptions m_options;
    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
};

} // namespace appserver
