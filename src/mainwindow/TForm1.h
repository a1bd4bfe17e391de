#pragma once

#include "mainwindow/RolGorunumu.h"
#include "mainwindow/StokPencereleri.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

class BadgeTabWidget;
class DataGrid;
class TGifResim;
class LoadingAnimation;
class Marquee;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// The main window: header, search bar, banner places, the tabs, the status legend and the
// bottom strip. Everything else the program shows is a dialog opened from here.
class TForm1 final : public QMainWindow
{
    Q_OBJECT
public:
    // The login dialog: fills `Bilgim` and answers mrOk only after a successful sign-in.
    using GirisDialogu = std::function<int(QWidget *owner, Connection &bagim, TSonucBilgisi &Bilgim)>;
    // Customer selection for representatives: writes the chosen customer into `bilgim`.
    using CariSecimDialogu = std::function<void(QWidget *owner, Connection &bag, TSonucBilgisi &bilgim)>;
    // One start-up loader; it runs on the start-up worker. An empty body is a loader not built yet.
    struct BaslangicAdimi {
        QString ad;
        std::function<void()> calistir;
    };

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The login the window uses unless told otherwise: the login dialog on the main connection
    // and session record.
    static int girisFormu(QWidget *owner, Connection &bagim, TSonucBilgisi &Bilgim);
    void setGirisDialogu(GirisDialogu dialog) { m_girisDialogu = std::move(dialog); }
    void setCariSecimDialogu(CariSecimDialogu dialog) { m_cariSecimDialogu = std::move(dialog); }

    // The start sequence, login included. Returns false when the process was told to end.
    bool FormCreate();
    bool GirisYap();
    // A representative's customer, chosen right after the login; false when none was chosen.
    bool CariSecimiYap();
    void RolUygula(int musteriTipi);
    void AnaBilgiAl();
    void CariDegistir();

    // The session record and the main connection; dialogs get these by reference.
    TSonucBilgisi &sessionRecord() { return *sbilgi; }
    Connection &connection() { return bagc; }
    int acilisAdet() const { return _acilisadet; }

    // A start-up loader by its name ("KayanYaziYukle", "BalonYaz", ...): `yapici` runs on the GUI
    // thread when the start-up begins and gives the body the start-up worker runs.
    using BaslangicYukleyici = std::function<std::function<void()>()>;
    void setBaslangicYukleyici(const QString &ad, BaslangicYukleyici yapici);
    // The advertisement count; the count loader sets it from the worker.
    void setAcilisAdet(int adet) { _acilisadet = adet; }
    // Shows the opening advertisements; runs after the loaders when the count is above 0.
    void setAcilisReklamGosterici(std::function<void()> goster) { m_acilisReklamGosterici = std::move(goster); }

    // The role that the login applied, and the column rules of one grid under it.
    const rol::RolGorunumu &rolGorunumu() const { return m_rol; }
    QList<rol::KolonKurali> kolonKurallari(const QString &grid) const;
    // A tab's grid that the role's column rules address by `grid` (rol::Stok, rol::Sepet, ...).
    // The rules reach it when the role is applied, or at once when that has already happened.
    void setRolGridi(const QString &grid, DataGrid *view);

    // Runs `shown` each time `tab` becomes the current tab and `hidden` when it stops being it.
    void setSekmeIsleyicileri(QWidget *tab, std::function<void()> shown, std::function<void()> hidden = {});

    // What a tab finds in the frame when it registers itself: its page by name ("sstoklistesi",
    // "ssepet", ...), its loading animation in the search bar ("gifstokara", ...), the search edit.
    // An unknown name throws std::logic_error.
    QWidget *sekmeSayfasi(const QString &name) const;
    QWidget *yuklemeAnimasyonu(const QString &name) const;
    QLineEdit *aramaKutusu() const { return araedit; }
    // An item of the general menu by name ("M1", "N4", "R1", ...); an unknown name throws.
    QAction *menuOgesi(const QString &name) const;
    void sekmeBasligiYaz(QWidget *sayfa, const QString &text);
    void sekmeyiAc(QWidget *sayfa);
    // "Hızlı Sipariş" of the general menu, the cart tab and the history windows' reorder: the cart
    // library sets the opener; a reorder passes the earlier order's lines (code, quantity).
    using HizliSiparisAcici = std::function<void(const QList<QPair<QString, double>> &satirlar)>;
    void setHizliSiparisAcici(HizliSiparisAcici acici) { m_hizliSiparisAcici = std::move(acici); }
    void hizliSiparisAc(const QList<QPair<QString, double>> &satirlar = {})
    {
        if (m_hizliSiparisAcici)
            m_hizliSiparisAcici(satirlar);
    }
    // The stock list's openers of the history windows (see StokPencereleri).
    StokPencereleri &stokPencereleri() { return m_stokPencereleri; }

signals:
    // "Ara" and "Temizle" of the search bar.
    void araIstendi();
    void temizleIstendi();
    // A representative has chosen another customer; the session record holds it.
    void cariDegisti();
    // The start-up loaders have all ended and their continuation has run.
    void baslangicBitti();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct SekmeIsleyicileri {
        std::function<void()> shown;
        std::function<void()> hidden;
    };

    // Frame
    void ustPanelKur(QWidget *parent);
    void aramaCubuguKur(QWidget *parent);
    void sekmeleriKur(QWidget *parent);
    void durumAciklamasiKur(QWidget *parent);
    void altPanelKur(QWidget *parent);
    QWidget *sekmeEkle(const QString &name, const QString &caption, int icon);
    void sekmeDegisti(int index);

    // Start-up
    void kimlikDoldur();
    QList<BaslangicAdimi> baslangicAdimlari();
    void baslangicYukle();
    void AcilisReklamGoster();

    void FormCloseQuery();

    // General menu
    void M1Click();       // "Mail Gönder"
    void N4Click();       // "Şifre Değiştirme İsteği"
    void WebSite1Click(); // the vendor's web site

    // Non-visual parts
    std::unique_ptr<TSonucBilgisi> sbilgi;
    Connection bagc;
    std::atomic<int> _acilisadet{0};
    rol::RolGorunumu m_rol;
    bool m_rolUygulandi = false;
    QHash<QString, QPointer<DataGrid>> m_rolGridleri;
    GirisDialogu m_girisDialogu;
    CariSecimDialogu m_cariSecimDialogu;
    QHash<QWidget *, SekmeIsleyicileri> m_sekmeIsleyicileri;
    QWidget *m_oncekiSekme = nullptr;
    StokPencereleri m_stokPencereleri;
    HizliSiparisAcici m_hizliSiparisAcici;
    QHash<QString, BaslangicYukleyici> m_baslangicYukleyicileri;
    std::function<void()> m_acilisReklamGosterici;

    // Header
    QLabel *Image1 = nullptr;
    QLabel *kullanicilbl = nullptr;
    QLabel *cariadilbl = nullptr;
    QLabel *saticilbl = nullptr;
    TGifResim *GifResim1 = nullptr;
    QToolButton *GenelMenuButonu = nullptr;
    QMenu *Genelmenu = nullptr;
    QAction *M1 = nullptr;
    QAction *N4 = nullptr;
    QAction *WebSite1 = nullptr;
    QAction *G1 = nullptr;
    QAction *R1 = nullptr;

    // Search bar
    QLineEdit *araedit = nullptr;
    QToolButton *SpeedButton2 = nullptr; // "Ara"
    QToolButton *SpeedButton1 = nullptr; // "Temizle"
    QToolButton *musteritus = nullptr;   // "Başka Cari Seç"
    LoadingAnimation *gifstokara = nullptr;
    LoadingAnimation *gifyeniler = nullptr;
    LoadingAnimation *gifkampanyali = nullptr;
    LoadingAnimation *gifduyuru = nullptr;
    LoadingAnimation *gifoncekiler = nullptr;
    LoadingAnimation *gifsepet = nullptr;
    LoadingAnimation *gifekstre = nullptr;

    // Banners, tabs and bottom strip
    TGifResim *RxGIFAnimator2 = nullptr;
    BadgeTabWidget *sPageControl1 = nullptr;
    QWidget *sstoklistesi = nullptr;
    QWidget *ssepet = nullptr;
    QWidget *sonceki = nullptr;
    QWidget *sccariekstre = nullptr;
    QWidget *syeniler = nullptr;
    QWidget *skampanyali = nullptr;
    QWidget *sTabSheetduyuru = nullptr;
    QWidget *sTabbakiyeler = nullptr;
    QWidget *ss = nullptr;
    QWidget *Panel5 = nullptr;
    Marquee *kayanyazi = nullptr;
    Marquee *RealTimeMarquee1 = nullptr;
};
