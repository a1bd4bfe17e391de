#pragma once

#include <QString>

// A tab caption "N=Title": the tab shows the title and, for N > 0, a red "(N)" badge.
struct TSonuc {
    int sayi = 0;
    QString baslik;
};

// A caption without "=" is its own title with no count. Text before the first "=" that is not a
// whole number is not a count caption either: the caption is then shown as it stands.
TSonuc BaslikCoz(const QString &caption);

// "N=Title" for a tab; the inverse of BaslikCoz.
QString SayiliBaslik(int sayi, const QString &baslik);
