#include "widgets/VisualStyle.h"

#include "server/MessagePresenter.h"

#include <QApplication>
#include <QFile>
#include <QFont>

static void initStyleResources()
{
    // The style sheets live in this static library; make sure the linker keeps them.
    Q_INIT_RESOURCE(zorvane);
}

bool applyVisualStyle(QApplication &app, const QString &name)
{
    initStyleResources();
    QFile file(u":/styles/" + name + u".qss");
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(u"Görsel stil yüklenemedi: " + name + u" (" + file.errorString() + u")");
        return false;
    }
    // The look is drawn for Tahoma, Arial and MS Sans Serif; where they are missing, metric
    // look-alikes keep the captions inside their tabs and labels.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                              QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    for (const QString &family : {QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")})
        QFont::insertSubstitutions(family, sans);
    // Fonts given in the sheet reach the child widgets, as the window font does.
    QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles, true);
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
