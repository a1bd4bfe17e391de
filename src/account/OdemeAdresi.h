#pragma once

#include <QString>
#include <QUrl>

// The card payment page of the web host at `webRoot` for one customer: its number, branch, name
// and the balance text the server gave. Each value is encoded as a query component, so a name
// holding "&", "#" or "=" stays one value; the page decodes them.
QUrl OdemeSayfasiAdresi(const QString &webRoot, int carino, const QString &cariAdi, const QString &bakiye);
