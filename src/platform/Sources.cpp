#include "platform/Sources.h"

#include "platform/DiskSerials.h"

#include <QFileInfo>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QSysInfo>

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
    return qEnvironmentVariable("USER");
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

QList<QHostAddress> Sources::resolve(const QString &name) const
{
    if (name.isEmpty())
        return {};
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.error() != QHostInfo::NoError)
        return {};
    return info.addresses();
}

QStringList Sources::diskSerials() const
{
    return readDiskSerials();
}

QList<Adapter> Sources::adapters() const
{
    QList<Adapter> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

QString Sources::documentsRoot() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool Sources::fileExists(const QString &path) const
{
    return QFileInfo(path).isFile();
}

QString Sources::findExecutable(const QString &name) const
{
    return QStandardPaths::findExecutable(name);
}

namespace {
Sources *g_replacement = nullptr;
}

Sources &sources()
{
    static Sources system;
    return g_replacement ? *g_replacement : system;
}

void setSources(Sources *replacement)
{
    g_replacement = replacement;
}

} // namespace platform
