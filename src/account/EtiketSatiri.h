#pragma once

#include <QString>
#include <Qt>

class QGridLayout;
class QLabel;

// A caption and its value label as the next row of `layout`; the value label is returned, named
// `objectName`, showing its text as plain text (an ampersand stays an ampersand).
QLabel *etiketSatiri(QGridLayout *layout, const QString &caption, const QString &objectName,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
