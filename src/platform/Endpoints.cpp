/*
 * Reads each server and web address from a trimmed environment variable. When the variable is
 * unset, empty or blank, a compiled-in default is used; the two web roots also lose any trailing
 * slashes.
 */
#include "platform/Endpoints.h"

#include <QtGlobal>

namespace platform {

namespace {

QString setting(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    return value.isEmpty() ? fallback : value;
}

QString withoutTrailingSlash(QString root)
{
    while (root.endsWith(u'/'))
        root.chop(1);
    return root;
}

const QString localWebHost = QStringLiteral("http://localhost:8080");

} // namespace

QString serverHost()
{
    return setting("TOLVAR_SERVER_HOST", QStringLiteral("localhost"));
}

QString serverPort()
{
    return setting("TOLVAR_SERVER_PORT", QStringLiteral("9090"));
}

QString webRoot()
{
    return withoutTrailingSlash(setting("TOLVAR_WEB_ROOT", localWebHost));
}

QString downloadRoot()
{
    return withoutTrailingSlash(setting("TOLVAR_DOWNLOAD_ROOT", localWebHost));
}

QString vendorWebSiteName()
{
    return setting("TOLVAR_WEB_SITE_NAME", QStringLiteral("www.tolvarotomotiv.example"));
}

} // namespace platform
