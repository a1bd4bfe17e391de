#pragma once

#include <QString>
#include <QStringList>

// The lines as one comma-separated text, the way the server expects a mail body: a line holding a
// blank, a control character, a comma or a double quote is put in double quotes (its quotes
// doubled); other lines, empty ones too, stand as they are. A single empty line is "".
QString VirgulluMetin(const QStringList &satirlar);

// The lines of a memo's text; a final line break does not start another line.
QStringList MemoSatirlari(const QString &metin);
