/*
 * A dialog that downloads the installer from an address under platform::downloadRoot, saves it in
 * the generic data folder and starts it. Showing or activating the window queues FormActivate,
 * which runs IndirmeyiBaslat; the basladi flag lets only the first run download. The download
 * blocks inside a local event loop, while progress updates the label and the bar. Any failure
 * shows a message and asks the shell to end the process. On success the file is written, marked
 * executable and run with /silent, and then the shell is asked to end the process.
 */
#include "signin/Tdosyaindir.h"

#include "platform/Endpoints.h"
#include "platform/Shell.h"
#include "signin/UnpackBody.h"
#include "server/MessagePresenter.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

// Shown after the passed version and a hyphen; for example, version 7 reads "Version: 7-3".
constexpr int kOwnVersion = 3;
// Used as the request's transfer timeout, in milliseconds, so a stalled transfer fails after 60
// seconds.
constexpr int kTimeoutMs = 60000;

QFont tahoma(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Cookies are neither loaded nor saved automatically, the cache is bypassed, and redirects are
// followed only when they do not move to a less safe scheme.
QNetworkRequest installerRequest(const QUrl &address)
{
    QNetworkRequest request(address);
    request.setRawHeader("Accept",
                         "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8");
    // Set by hand, Qt no longer unpacks the body itself: IndirmeyiBaslat does (unpackBody).
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    request.setRawHeader("Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4");
    request.setRawHeader("User-Agent",
                         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/60.0.3112.32 Safari/537.36");
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

// Gives two decimals in the default locale without group separators; for example, 1.4305 becomes
// "1.43" where the decimal mark is a dot.
QString twoDecimals(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

} // namespace

Tdosyaindir::Tdosyaindir(QWidget *owner, int version)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dosyaindir"));
    setWindowTitle(QStringLiteral("Dosya İndir"));
    setFixedSize(543, 309);

    sLabel1 = new QLabel(this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setAlignment(Qt::AlignCenter);
    sLabel1->setWordWrap(true);
    sLabel1->setFont(tahoma(27, false));
    sLabel1->setStyleSheet(QStringLiteral("color: rgb(67, 76, 88);"));

    bilgi = new QLabel(QStringLiteral("bilgi"), this);
    bilgi->setObjectName(QStringLiteral("bilgi"));
    bilgi->setFont(tahoma(13, true));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedHeight(30);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sLabel1, 1);
    layout->addWidget(bilgi);
    layout->addWidget(ProgressBar1);

    sLabel1->setText(QStringLiteral("Tolvar Otomotiv B2B Programının\r\nYeni versiyonu indirilecektir\r\n"
                                    "Lütfen Bekleyiniz...!\r\nVersion: ")
                     + QString::number(version) + u'-' + QString::number(kOwnVersion));
    // The address is fixed at construction. basladi starts false so that the first activation can
    // start the download.
    m_address = installerAddress();
    basladi = false;
}

Tdosyaindir::~Tdosyaindir() = default;

QUrl Tdosyaindir::installerAddress()
{
    return QUrl(platform::downloadRoot() + QStringLiteral("/exe/TOLVARSetup.exe"));
}

// The folder is created if missing. The file name is fixed, so each download replaces the previous
// installer.
QString Tdosyaindir::localPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("TOLVARSetup.exe"));
}

void Tdosyaindir::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Queued so that the window is on the screen before the download holds the thread.
    QTimer::singleShot(0, this, &Tdosyaindir::FormActivate);
}

void Tdosyaindir::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Activation can arrive many times; IndirmeyiBaslat's guard lets only the first one download.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &Tdosyaindir::FormActivate);
}

void Tdosyaindir::FormActivate()
{
    IndirmeyiBaslat();
}

void Tdosyaindir::IndirmeyiBaslat()
{
    // This guard holds even when both show and activation have queued FormActivate.
    if (basladi)
        return;
    basladi = true;

    const QString path = localPath();
    // Any older installer is removed first, so a failed download leaves no old file in its place.
    if (QFile::exists(path))
        QFile::remove(path);

    if (!NetHTTPClient1)
        NetHTTPClient1 = new QNetworkAccessManager(this);
    QNetworkReply *reply = NetHTTPClient1->get(installerRequest(m_address));
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // Without a Content-Length Qt still reports a total at the end; the length is unknown.
        const bool announced = reply->header(QNetworkRequest::ContentLengthHeader).isValid();
        // Without Content-Length, -1 is passed, and the label and bar stay unchanged.
        NetHTTPClient1ReceiveData(announced ? total : -1, received);
    });
    // The download is synchronous by design: the window stays alive only through this loop.
    QEventLoop wait;
    connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // exec is skipped when the reply has already finished, because finished would not be emitted
    // again.
    if (!reply->isFinished())
        wait.exec();

    // An error status counts as a failure too: its body is an error page, not an installer.
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        reply->deleteLater();
        NetHTTPClient1RequestError(error);
        return;
    }
    QString unpackError;
    // The body is read before deleteLater. unpackBody handles the encoding named in
    // Content-Encoding and reports failure through unpackError.
    const std::optional<QByteArray> body = unpackBody(reply->rawHeader("Content-Encoding"), reply->readAll(), &unpackError);
    reply->deleteLater();
    if (!body) {
        NetHTTPClient1RequestError(unpackError);
        return;
    }

    QFile file(path);
    // A short write or a failed flush counts as a failure. The partial file is removed so that a
    // broken installer is never run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(*body) != body->size() || !file.flush()) {
        const QString error = file.errorString();
        file.remove();
        NetHTTPClient1RequestError(path + QStringLiteral(": ") + error);
        return;
    }
    file.close();
    // Execute bits are added for every class of user on top of the current permissions.
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
    KurulumuCalistir(path);
}

void Tdosyaindir::KurulumuCalistir(const QString &path)
{
    // The installer gets /silent. Then the shell is asked to end this process with code 0.
    platform::shell().startProgram(path, {QStringLiteral("/silent")});
    platform::shell().endProcess(0);
    // Only a test's shell comes back here; the opener then goes on.
    close();
}

void Tdosyaindir::NetHTTPClient1ReceiveData(qint64 contentLength, qint64 readCount)
{
    // An unknown length (-1) or a zero length is skipped, which also avoids dividing by zero
    // below.
    if (contentLength <= 0)
        return;
    const double percent = double(readCount) / double(contentLength) * 100.0;
    constexpr double mb = 1048576.0;
    bilgi->setText(QStringLiteral("Bilgi: %") + twoDecimals(percent) + QStringLiteral("  İndirilen: ")
                   + twoDecimals(double(readCount) / mb) + u'/' + twoDecimals(double(contentLength) / mb)
                   + QStringLiteral(" Mb"));
    // The bar's range is an int: beyond 2 GiB it counts in larger steps.
    const qint64 step = contentLength / std::numeric_limits<int>::max() + 1;
    // With 5,368,709,120 bytes, step is 2 + 1 = 3 and the maximum is 1,789,569,706. Below 2 GiB
    // the step is 1 and the bar counts bytes.
    ProgressBar1->setMaximum(int(contentLength / step));
    ProgressBar1->setValue(int(readCount / step));
}

void Tdosyaindir::NetHTTPClient1RequestError(const QString &error)
{
    // The message is shown before the shell is asked to end the process with code 0; close covers
    // a shell that returns.
    ShowMessage(QStringLiteral("Hata Oluştu !\r\nHata: ") + error);
    platform::shell().endProcess(0);
    close();
}
