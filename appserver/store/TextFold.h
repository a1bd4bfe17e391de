#pragma once

#include <QString>
#include <QStringList>

namespace appserver {

// Search text is compared folded: Turkish letters become plain capitals (ç→C, ğ→G, ı/i/İ→I,
// ö→O, ş→S, ü→U) and everything is upper case, so "şanzıman" and "SANZIMAN" meet.
QString foldText(QStringView text);

// A code without its separators ("04465-42160" → "0446542160"), so codes typed either way match.
QString compactCode(QStringView folded);

// The form in which codes are compared: folded and without separators, so "krm 1001" and
// "KRM-1001" are the same code.
QString codeKey(QStringView code);

// Folded search words of a query, split at white space.
QStringList searchWords(QStringView text);

// `text` with LIKE's wildcards and its escape character '\' escaped, for "LIKE ? ESCAPE '\'".
QString likeEscaped(QString text);

} // namespace appserver
