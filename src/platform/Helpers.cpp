/*
 * Passes the documents folder, Chrome path and browser version through from the installed platform
 * sources, and percent-encodes an address with Qt's URL parser.
 */
#include "platform/Helpers.h"

#include "platform/Sources.h"

#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;

QString BelgelerKlasoruAl()
{
    const QString folder = platform::sources().documentsRoot();
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir::cleanPath(folder));
}

QString UrlKodla(const QString &text)
{
    // Tolerant mode accepts raw spaces and similar characters, which FullyEncoded then writes as
    // percent escapes.
    return QUrl(text, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

QString ChromeYoluAl()
{
    return platform::sources().chromeProgram();
}

int IEVersiyonAl()
{
    return platform::sources().browserVersion();
}
