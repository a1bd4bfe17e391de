#include "widgets/QtCevirisi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool qtCevirisiniYukle(QCoreApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_tr" gathers the module catalogues; a system that ships only the base one still has it.
    for (const QString &name : {QStringLiteral("qt_tr"), QStringLiteral("qtbase_tr")}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}
