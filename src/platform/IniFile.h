#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// A Windows initialisation file ("[section]", "key=value" lines), read in whatever encoding it was
// written in and written back line by line, so sections, keys and comments it does not touch stay
// exactly as they were. Keys and sections compare without regard to case, as Windows compares them.
class IniFile
{
public:
    // UTF-16 with a byte-order mark, UTF-8 (with or without one), or else the legacy code page
    // (the system's on Windows, the Turkish Windows code page elsewhere).
    static IniFile decode(const QByteArray &bytes);
    // The text in the encoding it was read in when that was UTF-16, else in the platform's own
    // settings encoding: the system code page on Windows when it holds every character, UTF-8.
    QByteArray encode() const;

    // The value, surrounding blanks and one pair of enclosing quotes removed; `found` says whether
    // the key is there at all.
    QString value(const QString &section, const QString &key, bool *found = nullptr) const;
    // Replaces the key's line in place, or adds it at the end of its section (the section at the
    // end of the file when missing).
    void setValue(const QString &section, const QString &key, const QString &value);
    void remove(const QString &section, const QString &key);

private:
    // Index of the key's line in the section, or -1; `end` is where a new key would go.
    qsizetype find(const QString &section, const QString &key, qsizetype *end = nullptr) const;

    QStringList m_lines;
    QString m_lineEnd = QStringLiteral("\n");
    bool m_utf16 = false;
};

} // namespace platform
