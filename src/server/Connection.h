#pragma once

#include "server/Answer.h"
#include "wire/Frame.h"
#include "wire/Rpc.h"

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class BaglantiHatasi;
class QDeadlineTimer;
class QTcpSocket;
struct ServerTls;

// The connection to the application server: its parameters by name, and while open one TCP
// connection that carries calls one after another. A connection is used by one thread at a time;
// its socket belongs to the thread that opened it, so hand it to another thread only while closed.
class Connection
{
public:
    using Params = QList<QPair<QString, QString>>;

    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString ConnectionName() const { return m_connectionName; }
    QString DriverName() const { return m_driverName; }
    bool LoginPrompt() const { return m_loginPrompt; }

    const Params &params() const { return m_params; }
    QString param(const QString &name) const;
    // Replaces the value of `name`, or appends the parameter when it is not there yet.
    void setParam(const QString &name, const QString &value);

    int connectTimeout() const { return m_connectTimeoutMs; }
    int callTimeout() const { return m_callTimeoutMs; }
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    void setCallTimeout(int ms) { m_callTimeoutMs = ms; }
    // The workstation every call says it comes from: this machine's identifier unless set here
    // (a load generator plays many machines).
    void setWorkstation(const QString &identifier) { m_workstation = identifier.toUtf8(); }

    // Connects to HostName:Port, with TLS when asked (see ServerTls). Throws BaglantiHatasi (a
    // std::runtime_error) with the socket's own error text.
    void open();
    void close();
    bool connected() const;

    // A new, closed connection with the same driver, parameters and timeouts.
    std::unique_ptr<Connection> CloneConnection() const;

    // Sends one request and waits for its answer. `method` is the full wire name; each parameter's
    // text goes out as it stands. An error answer is thrown as wire::RpcError; a lost connection, a
    // bad frame or no answer in time throw std::runtime_error and leave the connection closed.
    Answer call(const QString &method, const wire::JsonTexts &params);

private:
    std::unique_ptr<QTcpSocket> openPlain(const QString &host, quint16 port) const;
    std::unique_ptr<QTcpSocket> openEncrypted(const QString &host, quint16 port, const ServerTls &tls) const;
    [[noreturn]] static void failOpen(QTcpSocket &socket);
    QByteArray readFrame(const QDeadlineTimer &deadline);
    [[noreturn]] void failCall(const BaglantiHatasi &why);
    BaglantiHatasi socketHatasi() const;

    QString m_connectionName;
    QString m_driverName;
    bool m_loginPrompt = false;
    Params m_params;
    int m_connectTimeoutMs = 5000;
    int m_callTimeoutMs = 60000;

    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<wire::FrameReader> m_reader;
    qint64 m_nextId = 1;
    QByteArray m_workstation; // sent as the Workstation header of every request
};
