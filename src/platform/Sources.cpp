/*
 * Gives the default answers of platform::Sources from Qt and the system: names, name resolution,
 * adapters, standard folders, program lookup and the embedded engine's version. sources() hands
 * out the replacement installed with setSources when there is one. Otherwise it returns one system
 * instance built on first use, a Windows subclass on Windows. localIpv4 and chromeProgram go
 * through the virtual resolve, hostName and findExecutable, so a replacement that overrides only
 * those changes both.
 */
#include "platform/Sources.h"

#include "platform/DiskSerials.h"
#ifdef Q_OS_WIN
#include "platform/windows/WindowsSources.h"
#endif

#include <QFileInfo>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef TOLVAR_HAVE_WEBENGINE
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#endif

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {

QString Sources::hostName() const
{
    return QSysInfo::machineHostName();
}

QString Sources::userName() const
{
#ifdef Q_OS_UNIX
    // The owner of the process, not whatever $USER claims after su or sudo.
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    // Without a password entry for the effective user, the environment is the fallback, which is
    // empty when unset.
    return qEnvironmentVariable("USER");
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

QList<QHostAddress> Sources::resolve(const QString &name) const
{
    // An empty name gives an empty list without asking the resolver.
    if (name.isEmpty())
        return {};
    // A blocking lookup: the call waits for the resolver's answer.
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.error() != QHostInfo::NoError)
        return {};
    return info.addresses();
}

QString Sources::localIpv4() const
{
    const QList<QHostAddress> addresses = resolve(hostName());
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    // No IPv4 answer, a failed lookup included, gives the loopback address.
    return QStringLiteral("127.0.0.1");
}

QStringList Sources::diskSerials() const
{
#ifdef Q_OS_LINUX
    // Reads the standard Linux roots; other Unix systems get no serials.
    return readDiskSerials();
#else
    return {};
#endif
}

QList<Adapter> Sources::adapters() const
{
    QList<Adapter> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        // Only loopback is skipped here. Adapters with an empty or all-zero address are filtered
        // later by MacAdresiAl.
        if (interface.type() == QNetworkInterface::Loopback)
            continue;
        result.append({interface.name(), interface.hardwareAddress()});
    }
    return result;
}

QString Sources::appDataRoot() const
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("APPDATA");
#else
    // Off Windows this is the generic configuration location, such as ~/.config on Linux.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

QString Sources::documentsRoot() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool Sources::fileExists(const QString &path) const
{
    // False for directories; only a file counts.
    return QFileInfo(path).isFile();
}

QString Sources::findExecutable(const QString &name) const
{
    return QStandardPaths::findExecutable(name);
}

QString Sources::chromeProgram() const
{
    // Tried in this order; the first one found on the search path wins.
    static const QStringList programs = {QStringLiteral("google-chrome"), QStringLiteral("google-chrome-stable"),
                                         QStringLiteral("chromium"), QStringLiteral("chromium-browser")};
    for (const QString &program : programs) {
        const QString path = findExecutable(program);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

int Sources::browserVersion() const
{
#ifdef TOLVAR_HAVE_WEBENGINE
    // The digits before the first dot become the major number; text that does not parse gives 0.
    return QString::fromLatin1(qWebEngineChromiumVersion()).section(u'.', 0, 0).toInt();
#else
    return 0;
#endif
}

namespace {
Sources *g_replacement = nullptr;
}

Sources &sources()
{
#ifdef Q_OS_WIN
    static WindowsSources system;
#else
    static Sources system;
#endif
    return g_replacement ? *g_replacement : system;
}

void setSources(Sources *replacement)
{
    g_replacement = replacement;
}

} // namespace platform
