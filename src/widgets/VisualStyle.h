#pragma once

#include <QString>

class QApplication;

// Applies the named style sheet from the program's resources. When it cannot be read the user
// is told and the program goes on with the default look.
bool applyVisualStyle(QApplication &app, const QString &name = QStringLiteral("zorvane"));
