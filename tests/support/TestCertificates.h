#pragma once

#include <QString>
#include <QTemporaryDir>

// A private certificate authority in a temporary folder, made with the openssl command, and the
// server certificates a TLS test needs: one for a host name, valid now or long expired.
class TestCertificates
{
public:
    struct Pair {
        QString certificate;
        QString key;
    };

    // Throws std::runtime_error when openssl fails or is missing.
    TestCertificates();

    QString authority() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    // A certificate naming `host`, signed by the authority; `expired`: valid through 2020 only.
    Pair issue(const QString &name, const QString &host, bool expired = false);

private:
    void openssl(const QStringList &arguments) const;

    QTemporaryDir m_dir;
};
