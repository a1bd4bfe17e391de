#pragma once

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QStyleOptionViewItem>
#include <functional>

class QPainter;

// How a grid column shows its value.
enum class ColumnKind {
    Text,        // one line, elided
    WrappedText, // wrapped on word boundaries
    Memo,        // several lines, line breaks kept
    StatusIcon,  // value → icon (and a description used by filters, search and export)
    YesNoIcon,   // 0/1 → icon
    PictureIcon, // 1 → an icon that says a picture exists, 0 → nothing
    CheckBox,    // 1 checked, anything else unchecked
    Picture,     // the value is a picture file's bytes, drawn fitted into the cell
    Drawn,       // painted by a callback
};

struct IconEntry {
    QIcon icon;
    QString description;
};

// Paints one cell of a drawn column. `sourceRow` is the dataset row (or the unbound row).
using CellPainter = std::function<void(QPainter *painter, const QStyleOptionViewItem &option, int sourceRow)>;

struct GridColumn {
    QString field{};  // empty for a drawn column without a value
    QString caption{};
    int weight = 1;   // share in the proportional widths
    bool visible = true;
    bool offered = true; // listed in the column customisation
    bool focusable = true;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    ColumnKind kind = ColumnKind::Text;
    QHash<int, IconEntry> icons{}; // icon kinds: value → icon
    CellPainter painter{};       // Drawn
    int width = 0;               // initial width; 0 leaves the view's default

    GridColumn &withIcon(int value, const QIcon &icon, const QString &description = {})
    {
        icons.insert(value, {icon, description});
        return *this;
    }
};

// Data roles the grid's models answer beside Qt's own.
namespace GridRole {
enum : int {
    Raw = Qt::UserRole,       // the cell's value
    SourceRow = Qt::UserRole + 1,
    RowKind = Qt::UserRole + 2, // RowKind below
    GroupIndex = Qt::UserRole + 3,
};
}

enum class RowKind { Data, GroupHeader, GroupFooter };
