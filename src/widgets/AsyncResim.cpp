/*
 * ResimKutusu paints one pixmap centred in the widget, scaled down to fit, or also up when
 * stretching is on, always keeping its aspect ratio. TAsyncResim adds a download: setUrl stores a
 * new address, and Indir issues a GET on the control's own network manager. When a reply finishes,
 * Geldi passes its body and Content-Type to ResimYukle, which decodes JPEG, BMP or PNG into the
 * shown pixmap and emits changed. indirmeBitti follows every finished reply. The iptal flag, set
 * only by the destructor, keeps replies still in flight from being shown.
 */
#include "widgets/AsyncResim.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>

ResimKutusu::ResimKutusu(QWidget *parent)
    : QWidget(parent)
{
}

void ResimKutusu::setResim(const QPixmap &resim)
{
    m_resim = resim;
    update();
}

void ResimKutusu::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void ResimKutusu::paintEvent(QPaintEvent *)
{
    if (m_resim.isNull())
        return;
    QSize size = m_resim.size();
    // Example: a 400×200 picture in a 200×200 box is scaled to 200×100. With stretching on, a
    // 100×50 picture also becomes 200×100.
    if (m_stretch || size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_resim);
}

TAsyncResim::TAsyncResim(QWidget *parent)
    : ResimKutusu(parent)
    , FHTTPClient(new QNetworkAccessManager(this))
{
    setStretch(true);
}

TAsyncResim::~TAsyncResim()
{
    // Set before aborting, so the downloadProgress handler and Geldi both see that the control is
    // going away.
    iptal = true;
    // Aborting makes a reply finish at once; cut it loose first so nothing reaches this control.
    const auto replies = FHTTPClient->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        delete reply;
    }
}

void TAsyncResim::setUrl(const QString &url)
{
    if (url == FUrl)
        return;
    FUrl = url;
    Indir();
}

void TAsyncResim::Indir()
{
    if (FUrl.isEmpty())
        return;
    QNetworkReply *reply = FHTTPClient->get(QNetworkRequest(QUrl(FUrl)));
    // Checked on every progress report, so a download is cut short as soon as iptal is set.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply] {
        if (iptal)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Geldi(reply); });
}

void TAsyncResim::Geldi(QNetworkReply *reply)
{
    // The reply is freed only once control returns to the event loop, so reading it below is still
    // valid.
    reply->deleteLater();
    // The reply is delivered on this control's own thread, so decoding here is on the GUI thread.
    const QByteArray body = reply->readAll();
    if (!iptal && !body.isEmpty())
        ResimYukle(QString::fromLatin1(reply->rawHeader("Content-Type")), body);
    emit indirmeBitti();
}

bool TAsyncResim::ResimYukle(const QString &contentType, const QByteArray &body)
{
    // Skips the first six characters, so "image/PNG" gives "png". Any parameter after the type
    // makes the match fail.
    const QString kind = contentType.mid(6).toLower();
    const char *format = nullptr;
    if (kind == u"jpeg" || kind == u"jpg")
        format = "JPEG";
    else if (kind == u"bmp")
        format = "BMP";
    else if (kind == u"png")
        format = "PNG";
    else
        return false;
    const QImage image = QImage::fromData(body, format);
    if (image.isNull())
        return false;
    setResim(QPixmap::fromImage(image));
    emit changed();
    return true;
}
