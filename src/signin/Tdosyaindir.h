#pragma once

#include <QDialog>
#include <QUrl>

class Connection;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;

// Downloads the installer of the version the server announced, starts it with "/silent" and ends
// the program; an HTTP error ends it too, after a message. Runs once, when the dialog first shows.
class Tdosyaindir final : public QDialog
{
    Q_OBJECT

public:
    // The opening operation: `version` is the server's version.
    Tdosyaindir(QWidget *owner, int version);
    ~Tdosyaindir() override;

    // The installer's address: platform::downloadRoot() + "/exe/TOLVARSetup.exe".
    static QUrl installerAddress();
    // Where the installer is saved: "TOLVARSetup.exe" in the user's local (not roaming) data folder.
    static QString localPath();

    Connection *bag = nullptr; // handed over by the opener; the download needs no server call

    QLabel *sLabel1 = nullptr;
    QLabel *bilgi = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormActivate();
    void IndirmeyiBaslat();
    void KurulumuCalistir(const QString &path);
    void NetHTTPClient1ReceiveData(qint64 contentLength, qint64 readCount);
    void NetHTTPClient1RequestError(const QString &error);

    bool basladi = false;
    QUrl m_address;
    QNetworkAccessManager *NetHTTPClient1 = nullptr;
};
