#include "signin/GirisAyarlari.h"

#include "platform/Identity.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("kullanici");
const QString kIsim = QStringLiteral("isim");
const QString kSifre = QStringLiteral("sifre");
const QString kHatirla = QStringLiteral("hatırla");

// The flag is stored as "1" or "0"; anything unreadable counts as missing.
bool readFlag(const QSettings &settings, const QString &key, bool fallback)
{
    bool ok = false;
    const int value = settings.value(key).toString().trimmed().toInt(&ok);
    return ok ? value != 0 : fallback;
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
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    isim = settings.value(kIsim).toString();
    sifre = settings.value(kSifre).toString();
    hatirla = readFlag(settings, kHatirla, true);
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
    createOwnerOnly(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    settings.setValue(kIsim, isim);
    settings.setValue(kSifre, sifre);
    settings.setValue(kHatirla, hatirla ? QStringLiteral("1") : QStringLiteral("0"));
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError || !QFile::setPermissions(path, kOwnerOnly)) {
        if (hata)
            *hata = path + QStringLiteral(": cannot be written");
        return false;
    }
    return true;
}
