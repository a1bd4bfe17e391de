/*
 * Builds a throwaway certificate authority in a temporary folder with the openssl command-line
 * tool, then issues server certificates from it. The constructor writes a minimal CA
 * configuration, an empty index and a serial file, then makes a self-signed CA certificate. issue
 * then creates a key and signing request for a host and has the CA sign it. Every step runs
 * openssl with the folder as working directory, so relative names such as ca.cnf resolve there.
 * Any failure throws std::runtime_error.
 */
#include "tests/support/TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace {

// Just enough of a CA's configuration for `openssl ca` to sign with chosen dates.
constexpr char CaConfig[] = "[ca]\ndefault_ca = d\n[d]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
                            "default_md = sha256\npolicy = p\ncopy_extensions = copy\nunique_subject = no\n"
                            "[p]\ncommonName = supplied\n";

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Throws when the file cannot be opened, or when fewer bytes were written than were given.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

QStringList newKey(const QString &keyFile)
{
    // Makes a fresh EC key on the P-256 curve and writes it unencrypted to keyFile (-nodes), so
    // signing and serving need no passphrase.
    return {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyFile};
}

} // namespace

TestCertificates::TestCertificates()
{
    if (!m_dir.isValid())
        throw std::runtime_error("Cannot create a temporary folder for certificates");
    write(m_dir.filePath(QStringLiteral("ca.cnf")), CaConfig);
    // openssl ca expects the database and serial files to exist already; the index starts empty
    // and serial numbers begin at 01.
    write(m_dir.filePath(QStringLiteral("index.txt")), {});
    write(m_dir.filePath(QStringLiteral("serial")), "01\n");
    // The CA certificate is self-signed and valid for 30 days, and its key stays in the folder for
    // the signing done in issue.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey(QStringLiteral("ca.key"))
            + QStringList{QStringLiteral("-out"), QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("30"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=Tolvar Test CA")});
}

TestCertificates::Pair TestCertificates::issue(const QString &name, const QString &host, bool expired)
{
    // These paths are absolute, while the signing request below is named relative to the working
    // directory.
    const Pair pair{m_dir.filePath(name + QStringLiteral(".pem")), m_dir.filePath(name + QStringLiteral(".key"))};
    openssl(QStringList{QStringLiteral("req")} + newKey(pair.key)
            + QStringList{QStringLiteral("-out"), name + QStringLiteral(".csr"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=") + host, QStringLiteral("-addext"),
                          QStringLiteral("subjectAltName=DNS:") + host});
    // Because the configuration sets copy_extensions = copy, the subjectAltName in the request is
    // carried into the signed certificate, and unique_subject = no lets the same host be issued
    // more than once.
    QStringList sign{QStringLiteral("ca"), QStringLiteral("-batch"), QStringLiteral("-notext"), QStringLiteral("-config"),
                     QStringLiteral("ca.cnf"), QStringLiteral("-cert"), QStringLiteral("ca.pem"), QStringLiteral("-keyfile"),
                     QStringLiteral("ca.key"), QStringLiteral("-in"), name + QStringLiteral(".csr"), QStringLiteral("-out"),
                     pair.certificate};
    // An expired certificate gets a fixed start and end date; a valid one gets a span counted from
    // now.
    if (expired)
        sign << QStringLiteral("-startdate") << QStringLiteral("20200101000000Z") << QStringLiteral("-enddate")
             << QStringLiteral("20210101000000Z");
    else
        sign << QStringLiteral("-days") << QStringLiteral("30");
    openssl(sign);
    return pair;
}

void TestCertificates::openssl(const QStringList &arguments) const
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral("openssl"), arguments);
    // A process that never starts also fails waitForFinished, so a missing openssl ends up here
    // with its errorString. Standard error is appended so openssl's own complaints show up as
    // well. Each call may run for at most 20 seconds.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error("openssl " + arguments.join(u' ').toStdString() + " failed: "
                                 + process.errorString().toStdString() + ' '
                                 + process.readAllStandardError().toStdString());
    }
}
