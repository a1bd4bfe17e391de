#pragma once

#include <QString>

// Documents folder and the helpers that open the payment page in a browser. None raises:
// "not found" is an empty text or 0.

// The user's documents folder without a trailing separator, or empty.
QString BelgelerKlasoruAl();
// The whole address percent-encoded where it must be, its scheme, host, path and query kept.
QString UrlKodla(const QString &text);
// Full path of the Chrome program (on Windows, in its usual install places), or empty.
QString ChromeYoluAl();
// Major version of the browser that may show pages inside the program: Internet Explorer's on
// Windows, the embedded engine's elsewhere; 0 when there is none.
int IEVersiyonAl();
