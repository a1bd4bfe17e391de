/*
 * Builds the cart tab: a grid bound directly to the data set SepetServisi holds, a selection bar,
 * a hidden totals box and the send and export buttons, with each user action passed on to the
 * service. Showing the tab clears the customer's overdue warning and refreshes it on a thread of
 * its own. It also loads the lines through loadTab on a cloned connection and hands them to the
 * service, after which the caption and totals are rewritten and yuklendi is emitted. Every degisti
 * from the service recomputes the footer, and grid resizes spread the column widths again.
 */
#include "cart/Sepet.h"

#include "cart/SepetSatiri.h"
#include "cart/SepetServisi.h"
#include "cart/SepetToplam.h"
#include "cart/TONAYSIP.h"
#include "data/KayitVarmi.h"
#include "data/Money.h"
#include "mainwindow/TabLoader.h"
#include "model/TSonucBilgisi.h"
#include "server/CallFrame.h"
#include "server/GuiThread.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"
#include "widgets/DurumKolonu.h"
#include "widgets/ExcelDosyasi.h"
#include "widgets/GridDuzeni.h"
#include "widgets/Kisayol.h"
#include "wire/columns/Sepet.h"
#include "widgets/NumberLabel.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace {

namespace k = wire::columns::sepet;

// Builds one column description from its field, caption, width weight and visibility; offered
// defaults to true when not given.
GridColumn kolon(QLatin1StringView field, const QString &caption, int weight, bool visible, bool offered = true)
{
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.weight = weight;
    c.visible = visible;
    c.offered = offered;
    return c;
}

// The list's order is the grid's column order. Hidden columns with empty captions still carry data
// the tab reads, such as SIRANO, which odakliSatir takes from the focused row.
QList<GridColumn> sepetKolonlari()
{
    // The selection checkbox is the first column and is passed with offered false.
    GridColumn sec = kolon(k::SEC, QStringLiteral("Seç"), 1, true, false);
    sec.kind = ColumnKind::CheckBox;
    sec.alignment = Qt::AlignCenter;
    GridColumn indirim = kolon(k::INDIRIMYAZI, QStringLiteral("İndirim Oran"), 2, true);
    indirim.alignment = Qt::AlignCenter;
    GridColumn durum = durumKolonu(k::DURUM, QStringLiteral("Durum"), false);
    QList<GridColumn> columns = {
        sec,
        kolon(k::VERILISTARIHI, QStringLiteral("Sipariş Tarihi"), 1, true),
        kolon(k::SIRANO, QString(), 0, false, false),
        kolon(k::SIPARISNO, QStringLiteral("Sipariş No"), 0, false),
        kolon(k::CARINO, QString(), 0, false, false),
        kolon(k::TARIH, QStringLiteral("Tarih"), 1, false),
        kolon(k::AKTAR, QString(), 0, false, false),
        kolon(k::STOKNO, QString(), 0, false, false),
        kolon(k::BARKOD, QStringLiteral("Barkod"), 2, true),
        kolon(k::FINISHKOD, QStringLiteral("FinishKod"), 2, true),
        kolon(k::OEMNO, QStringLiteral("OEMNo"), 2, true),
        kolon(k::STOKADI, QStringLiteral("Stok Açıklama"), 3, true),
        kolon(k::MIKTAR, QStringLiteral("Miktar"), 1, true),
        kolon(k::BIRIMFIYAT, QStringLiteral("Birim Fiyat"), 1, true),
        kolon(k::TUTAR, QStringLiteral("Tutar"), 1, true),
        indirim,
        kolon(k::INDIRIMORANI1, QStringLiteral("İndirim Oranı %"), 1, false, false),
        kolon(k::INDIRIMORANI2, QString(), 1, false, false),
        kolon(k::INDIRIMORANI3, QString(), 1, false, false),
        kolon(k::INDIRIMTUTAR, QStringLiteral("İndirim Tutar"), 1, false, false),
        kolon(k::NETBIRIMFIYAT, QStringLiteral("Net Fiyat"), 1, true),
        kolon(k::KDV, k::KDV, 1, true),
        kolon(k::VERGITUTARI, QStringLiteral("Vergi Tutarı"), 1, true),
        kolon(k::NETTUTAR, QStringLiteral("Net Tutar"), 1, true),
        kolon(k::KUR, QStringLiteral("Kur"), 1, false),
    };
    // Six more hidden, uncaptioned data fields, appended in this order after KUR.
    for (QLatin1StringView field : {k::KURTL, k::VERENIDNO, k::TESLIMID, k::KARGOID, k::IDNO, k::VERENSIRANO})
        columns.append(kolon(field, QString(), 1, false, false));
    columns += {kolon(k::SAAT, QStringLiteral("Saat"), 1, false), kolon(k::ACIKLAMA, QStringLiteral("Açıklama"), 1, false),
                kolon(k::VEREN, QStringLiteral("Veren"), 1, true), kolon(k::CARIKOD, QStringLiteral("Cari Kod"), 1, false, false),
                kolon(k::CARIADI, QStringLiteral("Cari Adı"), 1, false, false)};
    // These columns use their own field name as the caption.
    for (QLatin1StringView field : {k::OEM1, k::OEM2, k::OEM3, k::OEM4})
        columns.append(kolon(field, field, 1, false));
    columns += {kolon(k::STOK_STOKNO, QString(), 1, false, false), kolon(k::URETICIKODU, QString(), 1, false, false)};
    for (QLatin1StringView field : {k::DIGERADI, k::DPKOD, k::PKOD})
        columns.append(kolon(field, field, 1, false));
    columns += {kolon(k::MARKA, QStringLiteral("Marka"), 1, false), kolon(k::MODEL, QStringLiteral("Model"), 1, false),
                kolon(k::ANAGRUP, QStringLiteral("Ana Grup"), 1, false),
                kolon(k::OZELKOD, QStringLiteral("Özel Kod"), 1, false), durum,
                kolon(k::KALAN, QStringLiteral("Kalan"), 1, false, false),
                kolon(k::INDIRIMORANI4, QString(), 0, false)};
    return columns;
}

// Shows an information message with a single OK button.
void bilgi(const QString &text)
{
    MesajGoster(text, MessageKind::Information, MessageButton::OK, MessageButton::OK);
}

// True only when the user answers Yes; No is passed as the default button.
bool sor(const QString &text)
{
    return MesajGoster(text, MessageKind::Question, MessageButton::Yes | MessageButton::No, MessageButton::No)
        == mrYes;
}

// Shows the exception's text as an error message.
void hata(const std::exception &error)
{
    MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

} // namespace

// m_baglam is declared before servis, so it is already moved in when servis is bound to
// *m_baglam.servis. That pointer must not be null.
Sepet::Sepet(SepetBaglami baglam, QWidget *parent)
    : QWidget(parent)
    , m_baglam(std::move(baglam))
    , servis(*m_baglam.servis)
{
    // Missing callbacks are filled in before kur and the handlers can call them.
    if (!m_baglam.dosyaSor)
        m_baglam.dosyaSor = excelDosyasiSor;
    if (!m_baglam.ekranGenisligi)
        m_baglam.ekranGenisligi = [] { return QGuiApplication::primaryScreen()->geometry().width(); };
    // All widgets and connections are built at construction; no data is loaded until ssepetShow.
    kur();
}

Sepet::~Sepet() = default;

void Sepet::kur()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid2 = new DataGrid(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setColumns(sepetKolonlari());
    // A rule naming a field this grid lacks is skipped, so role rules written for other grids do
    // no harm here.
    for (const rol::KolonKurali &kural : m_baglam.kolonKurallari) {
        if (cxGrid2->columnOf(kural.field) >= 0) {
            cxGrid2->setColumnVisible(kural.field, kural.visible);
            cxGrid2->setColumnOffered(kural.field, kural.offered);
        }
    }
    GridStyles styles;
    std::swap(styles.evenRow, styles.oddRow); // the cart starts its rows white
    cxGrid2->setStyles(styles);
    cxGrid2->setRowHeight(60);
    cxGrid2->setHeaderHeight(40);
    // Footer summaries: the number of rows, counted on the order date column, and the sums of
    // quantity and net amount.
    cxGrid2->setSummaries({{k::VERILISTARIHI, SummaryKind::Count, {}},
                           {k::MIKTAR, SummaryKind::Sum, {}},
                           {k::NETTUTAR, SummaryKind::Sum, {}}});
    // The grid shows the service's own data set, so every reload or edit the service makes appears
    // without copying.
    cxGrid2->setDataSet(&servis.veri());
    // Lets eventFilter see the grid's resizes, so the column widths follow the grid.
    cxGrid2->installEventFilter(this);
    layout->addWidget(cxGrid2, 1);

    // The menu's keys work wherever the focus is in the tab, not only while the menu is open.
    auto *PopupMenu1 = new QMenu(this);
    kisayolVer(PopupMenu1->addAction(QStringLiteral("Satır Değiştir"), this, &Sepet::Deitir1Click),
               {QKeySequence(Qt::CTRL | Qt::Key_E)}, this);
    PopupMenu1->addSeparator();
    kisayolVer(PopupMenu1->addAction(QStringLiteral("Satır Sil"), this, &Sepet::SatrSil1Click),
               {QKeySequence(Qt::Key_Delete)}, this);
    PopupMenu1->addSeparator();
    kisayolVer(PopupMenu1->addAction(QStringLiteral("Hepsini Sil"), this, &Sepet::HepsiniSil1Click),
               {QKeySequence(Qt::CTRL | Qt::Key_Delete)}, this);
    cxGrid2->setRowMenu(PopupMenu1);
    // A double-click runs the same handler as "Satır Değiştir": on the selection column it toggles
    // the selection, and elsewhere it opens the line editor.
    connect(cxGrid2, &DataGrid::rowDoubleClicked, this, &Sepet::Deitir1Click);

    auto *secimBari = new QWidget(this);
    secimBari->setFixedHeight(41);
    auto *secimSatiri = new QHBoxLayout(secimBari);
    secimSatiri->setContentsMargins(0, 0, 0, 0);
    auto *Button4 = new QPushButton(QStringLiteral("Hepsini Seç"), secimBari);
    auto *Button5 = new QPushButton(QStringLiteral("Seçimleri Kaldır"), secimBari);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5->setObjectName(QStringLiteral("Button5"));
    Button4->setFixedWidth(150);
    Button5->setFixedWidth(150);
    lbluyarbakiye = new QLabel(secimBari);
    lbluyarbakiye->setObjectName(QStringLiteral("lbluyarbakiye"));
    lbluyarbakiye->setStyleSheet(QStringLiteral("color: red; font: bold 16px Tahoma;"));
    secimSatiri->addWidget(Button4);
    secimSatiri->addWidget(Button5);
    secimSatiri->addWidget(lbluyarbakiye, 1);
    // The quick order button exists only when the main window supplies the callback.
    if (m_baglam.hizliSiparis) {
        auto *hizli = new QPushButton(QStringLiteral("Hızlı Sipariş"), secimBari);
        hizli->setObjectName(QStringLiteral("HizliSiparisButonu"));
        hizli->setFixedWidth(150);
        secimSatiri->addWidget(hizli);
        connect(hizli, &QPushButton::clicked, this, [this] { m_baglam.hizliSiparis(); });
    }
    layout->addWidget(secimBari);

    auto *altPanel = new QWidget(this);
    altPanel->setFixedHeight(131);
    auto *altSatir = new QHBoxLayout(altPanel);
    auto *Mesaj = new QGroupBox(QStringLiteral("Mesaj"), altPanel);
    auto *toplamlar = new QGridLayout(Mesaj);
    // Each entry pairs a caption with the member to fill. The loop creates the number label in row
    // i, so adlar must keep the same order and length.
    const QList<std::pair<QString, QLabel **>> satirlar = {{QStringLiteral("Toplam:"), &aratoplaml},
                                                           {QStringLiteral("İndirim Toplam:"), &indiriml},
                                                           {QStringLiteral("Ara Toplam:"), &nettutarl},
                                                           {QStringLiteral("Vergi:"), &vergil},
                                                           {QStringLiteral("Genel Toplam:"), &geneltoplaml}};
    const QStringList adlar = {QStringLiteral("aratoplaml"), QStringLiteral("indiriml"), QStringLiteral("nettutarl"),
                               QStringLiteral("vergil"), QStringLiteral("geneltoplaml")};
    for (int i = 0; i < satirlar.size(); ++i) {
        *satirlar[i].second = new NumberLabel(Mesaj);
        (*satirlar[i].second)->setObjectName(adlar[i]);
        (*satirlar[i].second)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        toplamlar->addWidget(new QLabel(satirlar[i].first, Mesaj), i, 0);
        toplamlar->addWidget(*satirlar[i].second, i, 1);
    }
    // Only the grand total is drawn in bold.
    QFont kalin = geneltoplaml->font();
    kalin.setBold(true);
    geneltoplaml->setFont(kalin);
    // The labels are still updated while hidden: Button1Click passes the grand total text to the
    // confirmation dialog, and geneltoplam returns it.
    Mesaj->hide(); // the grand total reaches the user in the order confirmation
    altSatir->addWidget(Mesaj);
    altSatir->addStretch();
    auto *tuslar = new QVBoxLayout;
    auto *Button1 = new QPushButton(QStringLiteral("Gönder"), altPanel);
    auto *Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), altPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *b : {Button1, Button2}) {
        b->setFixedWidth(100);
        tuslar->addWidget(b);
    }
    altSatir->addLayout(tuslar);
    layout->addWidget(altPanel);

    kisayolVer(Button4, {QKeySequence(Qt::CTRL | Qt::Key_A)}, this);
    kisayolVer(Button5, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}, this);
    // Ctrl+Enter sends the order, Ctrl+S exports, and Ctrl+A / Ctrl+Shift+A select or clear all
    // lines.
    kisayolVer(Button1, ctrlEnter(), this);
    kisayolVer(Button2, {QKeySequence(Qt::CTRL | Qt::Key_S)}, this);
    auto *yenile = new QAction(QStringLiteral("Yenile"), this);
    // F5 reloads the tab the same way a show of the tab does.
    connect(yenile, &QAction::triggered, this, &Sepet::ssepetShow);
    kisayolVer(yenile, {QKeySequence(Qt::Key_F5)}, this);
    connect(Button4, &QPushButton::clicked, this, [this] { Secim(1); });
    connect(Button5, &QPushButton::clicked, this, [this] { Secim(0); });
    connect(Button1, &QPushButton::clicked, this, &Sepet::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Sepet::Button2Click);
    // Every change the service reports, whether a reload, a hand-over or a selection, rewrites the
    // footer totals.
    connect(&servis, &SepetServisi::degisti, this, &Sepet::SepetToplamHesapla);
    // Fills the labels once at build time from whatever the service holds.
    SepetToplamHesapla();
}

data::DataSet &Sepet::veri()
{
    return servis.veri();
}

QString Sepet::geneltoplam() const
{
    return geneltoplaml->text();
}

void Sepet::ssepetShow()
{
    // Cleared first, so an earlier customer's warning does not stay visible while the new check
    // runs.
    lbluyarbakiye->clear();
    CariBakiyeUyariBak();
    TabLoad load;
    load.grid = cxGrid2;
    load.animation = m_baglam.animasyon;
    // The worker gets its own connection copy, made here on the GUI thread.
    std::shared_ptr<Connection> kopya(servis.connection().CloneConnection());
    const int carino = servis.sessionRecord().CARINO();
    load.fetch = [kopya, carino](data::DataSet &into) {
        SepetServisi::SepetGetir(*kopya, carino, into);
        return false; // a failed load has told the user itself
    };
    // The service takes over the loaded rows and emits degisti, which already recomputes the
    // totals.
    load.handOver = [this](data::DataSet &loaded) { servis.teslimAl(loaded); };
    // The caption count is read from the service's data set after the hand-over; the bool argument
    // is not used.
    load.done = [this](bool) {
        basligiYaz();
        SepetToplamHesapla();
        emit yuklendi();
    };
    loadTab(load, this);
}

void Sepet::basligiYaz()
{
    // For example, 3 loaded lines give the caption "3=Sepet".
    m_baglam.baslikYaz(QString::number(servis.veri().recordCount()) + u"=Sepet");
}

void Sepet::CariBakiyeUyariBak()
{
    // Beside the load, on a plain thread of its own; the label is only touched on the GUI thread.
    std::shared_ptr<Connection> kopya(servis.connection().CloneConnection());
    const int carino = servis.sessionRecord().CARINO();
    // The tab may be destroyed before the thread ends. QPointer becomes null in that case, and it
    // is checked on the GUI thread before the text is set.
    QPointer<QLabel> etiket(lbluyarbakiye);
    QThread *thread = QThread::create([kopya, carino, etiket] {
        FrameA frame(*kopya, 0);
        // When no connection opens, the label keeps the empty text set by ssepetShow.
        if (!frame.opened())
            return;
        QString uyari;
        try {
            uyari = frame.proxy().CariVadeGunGecmismiBul(carino);
        } catch (const std::exception &) {
            uyari.clear();
        }
        runOnGuiThread([&] {
            if (etiket)
                etiket->setText(uyari);
        });
    });
    // The thread deletes itself once it finishes, so nothing here keeps or joins it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// All five labels come from servis.toplamlar() in one call, using the same pattern with thousands
// separators and two decimals.
void Sepet::SepetToplamHesapla()
{
    const SepetToplamlari t = servis.toplamlar();
    const QString bicim = QStringLiteral("#,###,##0.00");
    aratoplaml->setText(data::formatNumber(t.toplam, bicim));
    indiriml->setText(data::formatNumber(t.indirim, bicim));
    vergil->setText(data::formatNumber(t.vergi, bicim));
    nettutarl->setText(data::formatNumber(t.net, bicim));
    geneltoplaml->setText(data::formatNumber(t.genel, bicim));
}

void Sepet::Secim(int secim)
{
    servis.Secim(secim);
    // After a bulk select or clear, focus goes back to the search box with its text selected, but
    // only when the box exists and is enabled.
    if (m_baglam.araedit && m_baglam.araedit->isEnabled()) {
        m_baglam.araedit->selectAll();
        m_baglam.araedit->setFocus();
    }
}

// Reads SIRANO from the focused grid row and moves the data set's current record to that line. The
// result is false when no row has focus or that SIRANO is not in the data set, though sirano has
// already been set.
bool Sepet::odakliSatir(int &sirano)
{
    const int row = cxGrid2->focusedRow();
    if (row < 0)
        return false;
    sirano = cxGrid2->focusedValue(k::SIRANO).toInt();
    return servis.veri().locate(k::SIRANO, sirano);
}

void Sepet::Deitir1Click()
{
    int sirano = 0;
    if (!odakliSatir(sirano))
        return;
    // The field comparison ignores case. Only the selection column toggles; any other column opens
    // the editor.
    if (cxGrid2->focusedField().compare(k::SEC, Qt::CaseInsensitive) != 0) {
        SepetSatirDegistir(sirano);
        return;
    }
    servis.secimDegistir(sirano);
}

// Forwards to the shared free function, which reloads the cart after the dialog.
void Sepet::SepetSatirDegistir(int sirano)
{
    ::SepetSatirDegistir(window(), servis, sirano);
}

void Sepet::SatrSil1Click()
{
    int sirano = 0;
    if (!odakliSatir(sirano))
        return;
    // The reload and the message happen only after the user confirms and the server deletes the
    // line. A server error has already been shown by the service.
    if (!sor(QStringLiteral("Satırı silmek istiyor musunuz ")))
        return;
    if (!servis.SatirSil(sirano))
        return;
    servis.SepetGetir();
    bilgi(QStringLiteral("Satır silindi !"));
}

void Sepet::HepsiniSil1Click()
{
    // An empty cart gives no question and no call.
    if (!data::KayitVarmi(servis.veri()))
        return;
    if (!sor(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz ")))
        return;
    if (!servis.HepsiniSil())
        return;
    // Here the message comes before the reload; in SatrSil1Click it comes after.
    bilgi(QStringLiteral("Sepet Silindi !"));
    servis.SepetGetir();
}

void Sepet::Button1Click()
{
    // Nothing is sent when data::SeciliVarmi finds no line in the data set.
    if (!data::SeciliVarmi(servis.veri())) {
        MesajGoster(QStringLiteral("Gönderilecek Parça Yok "), MessageKind::Warning, MessageButton::OK,
                    MessageButton::OK);
        return;
    }
    // The dialog receives the displayed grand total and warning texts, so both labels must be
    // current; SepetToplamHesapla keeps the total up to date on every degisti.
    auto dialog = orders::TONAYSIP::Ac(window(), geneltoplaml->text(), servis.sessionRecord(), lbluyarbakiye->text(),
                                       servis.connection());
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The dialog's answers are passed straight to the service. The cart reloads only when the
    // order was stored.
    if (servis.SiparisGonder(dialog->KN(), dialog->kt(), dialog->td(), dialog->aciklama())) {
        bilgi(QStringLiteral("Siparişiniz Gönderildi !"));
        servis.SepetGetir();
    } else {
        MesajGoster(QStringLiteral("Sipariş Göndermede Hata"), MessageKind::Error, MessageButton::OK,
                    MessageButton::OK);
    }
}

void Sepet::Button2Click()
{
    // An empty file name means the user declined, and nothing is written.
    QString dosya = m_baglam.dosyaSor(this);
    if (dosya.isEmpty())
        return;
    try {
        // The export writes the grid as shown, and any std::exception from it is reported in a
        // message box.
        cxGrid2->exportToExcel(dosya);
    } catch (const std::exception &error) {
        hata(error);
    }
}

void Sepet::SepetGridDuzenle()
{
    // Widths follow the screen width from the context, not the grid's own width.
    orantiliDuzenle(*cxGrid2, m_baglam.ekranGenisligi());
}

bool Sepet::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the enabled grid rearrange the columns. The event is always passed on, never
    // consumed.
    if (watched == cxGrid2 && event->type() == QEvent::Resize && cxGrid2->isEnabled())
        SepetGridDuzenle();
    return QWidget::eventFilter(watched, event);
}
