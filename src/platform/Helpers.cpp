#include "platform/Helpers.h"

#include "platform/Identity.h"
#include "platform/Sources.h"

#include <QDir>
#include <QStringList>
#include <QUrl>

#ifdef TOLVAR_HAVE_WEBENGINE
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#endif

using namespace Qt::StringLiterals;

QString BelgelerKlasoruAl()
{
    const QString folder = platform::sources().documentsRoot();
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString UrlKodla(const QString &text)
{
    return QUrl(text, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

QString ChromeYoluAl()
{
    const platform::Sources &system = platform::sources();
#ifdef Q_OS_WIN
    const QStringList candidates = {
        u"C:\\Program Files (x86)\\Google\\Chrome\\Application\\chrome.exe"_s,
        u"C:\\Program Files (x86)\\Google\\Application\\chrome.exe"_s,
        u"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe"_s,
        u"C:\\Program Files\\Google\\Chrome\\chrome.exe"_s,
        u"C:\\Users\\"_s + KullaniciAdiAl() + u"\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe"_s,
    };
    for (const QString &path : candidates) {
        if (system.fileExists(path))
            return path;
    }
#else
    const QStringList programs = {u"google-chrome"_s, u"google-chrome-stable"_s, u"chromium"_s, u"chromium-browser"_s};
    for (const QString &program : programs) {
        const QString path = system.findExecutable(program);
        if (!path.isEmpty())
            return path;
    }
#endif
    return {};
}

int IEVersiyonAl()
{
#ifdef TOLVAR_HAVE_WEBENGINE
    return QString::fromLatin1(qWebEngineChromiumVersion()).section(u'.', 0, 0).toInt();
#else
    return 0;
#endif
}
