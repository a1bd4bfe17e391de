#pragma once

#include <QColor>
#include <QFont>

// The look every data grid of the program shares, with the colours of its five styles.
struct GridStyles {
    QColor evenRow{239, 239, 239};
    QColor oddRow{255, 255, 255};
    QColor headerBackground{61, 65, 74};
    QColor headerText{255, 255, 255};
    QFont headerFont{QStringLiteral("Arial")};
    QColor selection{210, 240, 249};
    QColor selectionText{0, 0, 0};
    QColor indicator{66, 66, 66};
    QColor text{0, 0, 0};
    QColor gridLine{255, 255, 255};
    QColor groupBackground{214, 219, 227};
    QColor footerBackground{225, 229, 235};

    GridStyles()
    {
        headerFont.setPixelSize(13);
        headerFont.setBold(true);
    }
};
