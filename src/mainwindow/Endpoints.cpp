/*
 * Returns the web site name from TOLVAR_WEB_SITE_NAME, or the built-in default when that variable
 * is unset or empty.
 */
#include "mainwindow/Endpoints.h"

#include <QtGlobal>

QString vendorWebSiteName()
{
    const QString name = qEnvironmentVariable("TOLVAR_WEB_SITE_NAME");
    return name.isEmpty() ? QStringLiteral("www.tolvarotomotiv.example") : name;
}
