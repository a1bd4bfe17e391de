#pragma once

#include <QString>

// Documents folder and the helpers that open the payment page in a browser. None raises:
// "not found" is an empty text or 0.

// The user's documents folder without a trailing separator, or empty.
QString BelgelerKlasoruAl();
// The whole address percent-encoded where it must be, its scheme, host, path and query kept.
QString UrlKodla(const QString &text);
// Full path of a Chrome or Chromium program, or empty.
QString ChromeYoluAl();
// Major version of the embedded browser engine; 0 when the program is built without one.
int IEVersiyonAl();
