#include "signin/GirisAyarlari.h"

#include "platform/Identity.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("kullanici");
const QString kIsim = QStringLiteral("isim");
const QString kSifre = QStringLiteral("sifre");
const QString kHatirla = QStringLiteral("hatırla");
// How earlier builds wrote the key (escaped by Qt's own INI format).
const QString kEscapedHatirla = QStringLiteral("hat%U0131rla");

// The flag is stored as "1" or "0"; anything unreadable counts as missing.
bool readFlag(const QString &text, bool fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value != 0 : fallback;
}

QByteArray readBytes(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// The file holds the password: readable by its owner only. Created that way before the first
// write, so it is never briefly open to others; tightened again afterwards for older files.
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool createOwnerOnly(const QString &path)
{
    if (QFile::exists(path))
        return QFile::setPermissions(path, kOwnerOnly);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly);
}

} // namespace

QString GirisAyarlari::dosyaYolu()
{
    const QString folder = AyarKlasoruAl();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("ayar.ini"));
}

bool GirisAyarlari::oku()
{
    const QString path = dosyaYolu();
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    bool readable = false;
    const platform::IniFile file = platform::IniFile::decode(readBytes(path, &readable));
    bool found = false;
    QString flag = file.value(kGroup, kHatirla, &found);
    bool escaped = false;
    if (!found)
        file.value(kGroup, kEscapedHatirla, &escaped);
    if (escaped) {
        // Written by an earlier build through QSettings: its own reader undoes its own quoting.
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(kGroup);
        isim = settings.value(kIsim).toString();
        sifre = settings.value(kSifre).toString();
        hatirla = readFlag(settings.value(kHatirla).toString(), true);
        return true;
    }
    isim = file.value(kGroup, kIsim);
    sifre = file.value(kGroup, kSifre);
    hatirla = readFlag(flag, true);
    return true;
}

bool GirisAyarlari::kaydet(QString *hata) const
{
    const QString path = dosyaYolu();
    if (path.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("no settings folder");
        return false;
    }
    const bool existed = QFile::exists(path);
    bool readable = false;
    const QByteArray before = existed ? readBytes(path, &readable) : QByteArray();
    if (existed && !readable) {
        // Writing over a file we cannot read would lose the rest of it.
        if (hata)
            *hata = path + QStringLiteral(": cannot be read");
        return false;
    }
    platform::IniFile file = platform::IniFile::decode(before);
    file.setValue(kGroup, kIsim, isim);
    file.setValue(kGroup, kSifre, sifre);
    file.setValue(kGroup, kHatirla, hatirla ? QStringLiteral("1") : QStringLiteral("0"));
    file.remove(kGroup, kEscapedHatirla);

    createOwnerOnly(path);
    QSaveFile out(path);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(file.encode()) >= 0 && out.commit();
    if (!written || !QFile::setPermissions(path, kOwnerOnly)) {
        if (hata)
            *hata = path + QStringLiteral(": cannot be written");
        return false;
    }
    return true;
}
