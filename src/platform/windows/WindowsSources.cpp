/*
 * Adapts the plain Win32 routines to the Qt types of Sources. Each method calls one routine and
 * converts its wide text with QString::fromStdWString.
 */
#include "platform/windows/WindowsSources.h"

#include "platform/windows/WinRoutines.h"

namespace platform {

namespace {

QString text(const std::wstring &value)
{
    return QString::fromStdWString(value);
}

} // namespace

QString WindowsSources::hostName() const
{
    return text(win::computerName());
}

QString WindowsSources::userName() const
{
    return text(win::userName());
}

QString WindowsSources::localIpv4() const
{
    return text(win::firstIpv4());
}

QStringList WindowsSources::diskSerials() const
{
    // An empty serial becomes an empty list, not a list holding one empty entry; adapters does the
    // same with the NetBIOS address and names its single adapter NetBIOS.
    const QString serial = text(win::diskSerial());
    return serial.isEmpty() ? QStringList() : QStringList{serial};
}

QList<Adapter> WindowsSources::adapters() const
{
    const QString address = text(win::macAddress());
    return address.isEmpty() ? QList<Adapter>() : QList<Adapter>{{QStringLiteral("NetBIOS"), address}};
}

QString WindowsSources::appDataRoot() const
{
    return text(win::roamingAppData());
}

QString WindowsSources::documentsRoot() const
{
    return text(win::documentsFolder());
}

bool WindowsSources::fileExists(const QString &path) const
{
    return win::fileExists(path.toStdWString());
}

QString WindowsSources::chromeProgram() const
{
    // The Chrome search is given the current user's name, which is read again on each call.
    return text(win::chromePath(win::userName()));
}

int WindowsSources::browserVersion() const
{
    return win::ieMajorVersion();
}

} // namespace platform
