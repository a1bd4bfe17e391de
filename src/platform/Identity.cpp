/*
 * Answers who this workstation is by asking platform::sources() on each call: host and user name,
 * IPv4 address, configuration folder, disk serial, hardware address and machine identifier.
 * machineId builds the identifier from the first disk serial or, without one, the first usable
 * adapter address, and strips every blank. It swaps in a configured replacement when the result is
 * one of the listed serials, and BilgisayarIdAl feeds it settings read from the environment.
 */
#include "platform/Identity.h"

#include "platform/Sources.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QString kFolderName = u"tolvarb2b"_s;

// Six bytes as upper-case hexadecimal pairs joined by "-"; empty for anything else.
QString formatHardwareAddress(const QString &reported)
{
    QString hex = reported;
    // Separators are dropped first, so "00:1a:2b:3c:4d:5e", "00-1A-2B-3C-4D-5E" and
    // "001a.2b3c.4d5e" all reduce to the same twelve digits.
    hex.remove(u':').remove(u'-').remove(u'.');
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    // Both checks are needed because fromHex skips characters that are not hex digits, so twelve
    // characters can still give fewer than six bytes.
    if (hex.size() != 12 || bytes.size() != 6)
        return {};
    QStringList pairs;
    for (const char byte : bytes)
        pairs.append(u"%1"_s.arg(int(static_cast<unsigned char>(byte)), 2, 16, QChar(u'0')).toUpper());
    return pairs.join(u'-');
}

QString withoutBlanks(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

} // namespace

QString BilgisayarAdiAl()
{
    return platform::sources().hostName();
}

QString KullaniciAdiAl()
{
    return platform::sources().userName();
}

QString IcipAl()
{
    return platform::sources().localIpv4();
}

QString AyarKlasoruAl()
{
    const QString root = platform::sources().appDataRoot();
    if (root.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(root + u'/' + kFolderName);
    QDir dir(folder);
    // A failed mkdir is not reported; the path is returned either way.
    if (!dir.exists())
        QDir(QDir::cleanPath(root)).mkdir(kFolderName);
    // With the system's own separators on Windows: "C:\Users\bayi\AppData\Roaming\tolvarb2b".
    return QDir::toNativeSeparators(folder);
}

QString DiskSeriNoAl()
{
    const QStringList serials = platform::sources().diskSerials();
    // Only the first serial counts, upper-cased so the identifier does not depend on how the
    // source cased it.
    return serials.isEmpty() ? QString() : serials.first().toUpper();
}

QString MacAdresiAl()
{
    static const QString allZero = u"00-00-00-00-00-00"_s;
    const QList<platform::Adapter> adapters = platform::sources().adapters();
    for (const platform::Adapter &adapter : adapters) {
        const QString address = formatHardwareAddress(adapter.hardwareAddress);
        if (!address.isEmpty() && address != allZero)
            return address;
    }
    // All zeros would be the same identifier on every such machine.
    return {};
}

QString BilgisayarIdAl()
{
    return platform::machineId(platform::MachineIdSettings::fromEnvironment());
}

namespace platform {

MachineIdSettings MachineIdSettings::fromEnvironment()
{
    MachineIdSettings settings;
    // SkipEmptyParts together with the trim check drops entries such as " " between commas, so a
    // blank never matches.
    const QStringList serials = qEnvironmentVariable("TOLVAR_REPLACED_SERIALS").split(u',', Qt::SkipEmptyParts);
    for (const QString &serial : serials) {
        if (!serial.trimmed().isEmpty())
            settings.replacedSerials.append(serial.trimmed());
    }
    settings.replacementId = qEnvironmentVariable("TOLVAR_REPLACEMENT_ID").trimmed();
    return settings;
}

QString machineId(const MachineIdSettings &settings)
{
    QString value = DiskSeriNoAl().trimmed();
    if (value.isEmpty())
        value = MacAdresiAl().trimmed();
    value = withoutBlanks(value);
    // Applies only when a replacement is set. The comparison is exact and case-sensitive on the
    // blank-free value.
    if (!settings.replacementId.isEmpty() && settings.replacedSerials.contains(value))
        return settings.replacementId;
    return value;
}

} // namespace platform
