/*
 * Each helper opens its own connection through onProxy. sessionOf fetches a workstation's record
 * with BuyukGetir and copies it, and receipt fetches a virtual-POS PDF stream and copies exactly
 * its announced size. pdfText writes PDF bytes to a temporary file and returns pdftotext's output,
 * and pointClientAt sets the environment the client reads.
 */
#include "history_test_support.h"

#include "server/StreamCopy.h"

#include <QProcess>
#include <QTemporaryFile>
#include <stdexcept>

namespace historytest {

TSonucBilgisi sessionOf(const char16_t *machineId, int carino)
{
    TSonucBilgisi session;
    onProxy([&](TServerMethods1Client &p) {
        const TSonucBilgisi *fetched = p.BuyukGetir(QString::fromUtf16(machineId));
        // A null record and one with Varmi false both count as unknown; throwing stops the test
        // instead of returning an empty session.
        if (!fetched || !fetched->Varmi())
            throw std::runtime_error("the fixture's workstation is unknown to the server");
        session.Kopyala(*fetched);
        return 0;
    });
    if (carino != 0)
        session.setCARINO(carino);
    return session;
}

QString pdfText(const QByteArray &pdf)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    file.write(pdf);
    // Flushed so that pdftotext, a separate process, reads every byte written.
    file.flush();
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
    if (!tool.waitForFinished(30000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QByteArray receipt(int sirano)
{
    return onProxy([&](TServerMethods1Client &p) {
        qint64 boy = 0;
        QIODevice *stream = p.SAnalPosPdfVer(sirano, boy);
        return copyStream(stream, boy).value_or(QByteArray());
    });
}

void pointClientAt(quint16 port)
{
    qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
    qputenv("TOLVAR_SERVER_PORT", QByteArray::number(port));
}

} // namespace historytest
