#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;

// An image control: shows its picture centred, shrunk to fit keeping its proportions, and
// with stretching on also enlarged. Without a picture it draws nothing, so what lies beneath
// shows through.
class ResimKutusu : public QWidget
{
    Q_OBJECT

public:
    explicit ResimKutusu(QWidget *parent = nullptr);

    const QPixmap &resim() const { return m_resim; }
    void setResim(const QPixmap &resim);
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_resim;
    bool m_stretch = false;
};

// A picture that loads itself from a web address in the background. Failures of every kind are
// silent: the control keeps the picture it had.
class TAsyncResim : public ResimKutusu
{
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE setUrl)

public:
    explicit TAsyncResim(QWidget *parent = nullptr);
    ~TAsyncResim() override;

    QString Url() const { return FUrl; }
    // A new address starts its download; assigning the same one again starts nothing.
    void setUrl(const QString &url);

    // Shows `body` when the content type, after its first six characters and lower-cased, is
    // exactly jpeg, jpg, bmp or png and the body decodes as that kind.
    bool ResimYukle(const QString &contentType, const QByteArray &body);

signals:
    void changed();
    // A download has ended, whatever became of it.
    void indirmeBitti();

private:
    void Indir();
    void Geldi(QNetworkReply *reply);

    QString FUrl;
    bool iptal = false;
    QNetworkAccessManager *FHTTPClient = nullptr;
};
