#pragma once

#include <QDialog>
#include <memory>

class Connection;
class LoadingAnimation;
class QLabel;
class QToolButton;
class TSonucBilgisi;

// The opening advertisements: one picture at a time with its title and an "i / n" counter, paged
// with two buttons or the arrow keys. A click on a picture with a search text accepts the dialog
// with that text (arama()); any other key, "Kapat" or a picture without one closes it.
class Tacilisreklam final : public QDialog
{
    Q_OBJECT

public:
    explicit Tacilisreklam(QWidget *owner = nullptr);
    ~Tacilisreklam() override;

    // Takes its own copies of the connection and the session record and loads advertisement 1.
    void Ac(const TSonucBilgisi &bilgi, const Connection &bag);

    QString arama() const { return m_arama; }
    int sirasi() const { return m_sirasi; }
    int adet() const { return m_adet; }
    QString sayac() const;
    bool yukleniyor() const { return m_yukleniyor; }

    void Button1Click(); // previous
    void Button2Click(); // next
    void cxImage1Click();

signals:
    // A picture load has ended and its continuation has run.
    void yuklendi();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void REsimGoster(int i);
    void sayfala(int yeniSira);

    std::shared_ptr<Connection> con;
    std::unique_ptr<TSonucBilgisi> Bilgim;
    int m_sirasi = 1;
    int m_adet = 0;
    QString m_arama;
    bool m_yukleniyor = false;

    QLabel *Label1 = nullptr;
    QLabel *cxImage1 = nullptr;
    QToolButton *Button1 = nullptr;
    QToolButton *Button2 = nullptr;
    LoadingAnimation *gifstokara = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *Button1xxx = nullptr;
};
