/*
 * A quick-order dialog: codes that are typed, scanned, pasted or loaded from a file go into one
 * Liste, are looked up in the catalogue on a worker, are shown with their candidates in a grid,
 * and the resolved lines are sent to the cart through SepetServisi. m_liste holds the typed lines,
 * m_cozumler holds the lookup result at the same index, and m_aktarimlar holds the last send state
 * per stock number; yenile rebuilds the grid data from all three. Only one lookup runs at a time:
 * m_aranan counts the codes in flight, and m_yeniden asks for another pass when lines arrive
 * meanwhile. While a send runs, the dialog refuses to close.
 */
#include "cart/THizliSiparis.h"

#include "cart/ListeDosyasi.h"
#include "cart/SepetServisi.h"
#include "model/TSonucBilgisi.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "widgets/DataGrid.h"
#include "widgets/DurumKolonu.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace hizli;

namespace {

GridColumn kolon(const QString &field, const QString &caption, int weight, Qt::Alignment hiza = Qt::AlignLeft)
{
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.weight = weight;
    // Vertical centring is always added to the requested horizontal alignment.
    c.alignment = hiza | Qt::AlignVCenter;
    return c;
}

void hata(const std::exception &error)
{
    MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

QPushButton *tus(const QString &metin, const char *ad, QWidget *parent)
{
    auto *t = new QPushButton(metin, parent);
    t->setObjectName(QLatin1String(ad));
    // With autoDefault off, Enter in the code and correction boxes reaches their returnPressed
    // handlers and does not also press a dialog button.
    t->setAutoDefault(false);
    return t;
}

QString adayMetni(const Aday &a)
{
    // One combo entry per candidate; the net price is shown with two decimals, so 12.5 appears as
    // 12.50.
    return QStringLiteral("%1  %2  %3  %4").arg(a.stokkodu, a.adi, a.marka, QString::number(a.net, 'f', 2));
}

} // namespace

THizliSiparis::THizliSiparis(SepetServisi &servis, QWidget *parent)
    : QDialog(parent)
    , m_servis(servis)
{
    setObjectName(QStringLiteral("THizliSiparis"));
    setWindowTitle(QStringLiteral("Hızlı Sipariş"));
    // kur must create m_grid and the other widgets before yenile reads them.
    kur();
    yenile();
}

THizliSiparis::~THizliSiparis() = default;

void THizliSiparis::kur()
{
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    m_kod = new QLineEdit(this);
    m_kod->setObjectName(QStringLiteral("kodKutusu"));
    m_kod->setPlaceholderText(QStringLiteral("Kod veya barkod okutun ya da yazın (miktarı ; ile), Enter"));
    ust->addWidget(new QLabel(QStringLiteral("Kod:"), this));
    ust->addWidget(m_kod, 1);
    QPushButton *yukle = tus(QStringLiteral("Dosyadan Yükle"), "dosyadanYukle", this);
    ust->addWidget(yukle);
    duzen->addLayout(ust);

    auto *yapistir = new QHBoxLayout;
    m_metin = new QPlainTextEdit(this);
    m_metin->setObjectName(QStringLiteral("listeKutusu"));
    m_metin->setPlaceholderText(QStringLiteral("Listeyi buraya yapıştırın: her satırda bir kod ve miktar"));
    m_metin->setMaximumHeight(90);
    yapistir->addWidget(m_metin, 1);
    QPushButton *aktar = tus(QStringLiteral("Listeye Ekle"), "listeyeEkle", this);
    yapistir->addWidget(aktar, 0, Qt::AlignTop);
    duzen->addLayout(yapistir);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    // A line that names nothing (or could not be read) shows red; one waiting for a pick, amber.
    auto renkli = [this](const QString &field) {
        GridColumn c = kolon(field, {}, 3);
        c.kind = ColumnKind::Drawn;
        c.painter = [this, field](QPainter *p, const QStyleOptionViewItem &option, int row) {
            // Rows beyond the list count as not asked, so the painter never indexes past m_liste
            // when the grid holds more rows than the list.
            const SatirHali hal = row < m_liste.size() ? satirHali(m_liste.at(row), m_cozumler.value(row)) : SatirHali::Sorulmadi;
            if (hal == SatirHali::Bulunamadi || hal == SatirHali::Okunamadi)
                p->fillRect(option.rect, QColor(255, 205, 205));
            else if (hal == SatirHali::Secilecek)
                p->fillRect(option.rect, QColor(255, 230, 170));
            p->setPen(hal == SatirHali::Bulunamadi || hal == SatirHali::Okunamadi ? QColor(180, 0, 0) : QColor(Qt::black));
            // The cell text is read by field name from m_veri; before the dataset is active the
            // cell stays blank.
            const QString metin = m_veri.isActive() ? m_veri.value(row, m_veri.fieldByName(field)->index()).toString() : QString();
            p->drawText(option.rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, metin);
        };
        return c;
    };
    GridColumn yazilan = renkli(alan::Yazilan);
    yazilan.caption = QStringLiteral("Yazılan");
    GridColumn durum = renkli(alan::Durum);
    durum.caption = QStringLiteral("Durum");
    m_grid->setColumns({kolon(alan::No, QStringLiteral("Sıra"), 1, Qt::AlignRight), yazilan,
                        kolon(alan::Miktar, QStringLiteral("Miktar"), 1, Qt::AlignRight),
                        kolon(alan::StokKodu, QStringLiteral("Stok Kodu"), 2), kolon(alan::Adi, QStringLiteral("Stok Adı"), 4),
                        kolon(alan::Marka, QStringLiteral("Marka"), 2),
                        kolon(alan::Net, QStringLiteral("Net Fiyat"), 2, Qt::AlignRight),
                        kolon(alan::KdvDahil, QStringLiteral("KDV Dahil"), 2, Qt::AlignRight),
                        durumKolonu(alan::Depo1, QStringLiteral("Depo1"), false),
                        durumKolonu(alan::Depo2, QStringLiteral("Depo2"), true),
                        kolon(alan::Tutar, QStringLiteral("Tutar"), 2, Qt::AlignRight),
                        kolon(alan::KdvDahilTutar, QStringLiteral("KDV Dahil Tutar"), 2, Qt::AlignRight), durum});
    // The footer counts the typed lines and sums both amount columns.
    m_grid->setSummaries({{alan::Yazilan, SummaryKind::Count, {}}, {alan::Tutar, SummaryKind::Sum, {}},
                          {alan::KdvDahilTutar, SummaryKind::Sum, {}}});
    m_grid->setFooterVisible(true);
    m_grid->setDataSet(&m_veri);
    duzen->addWidget(m_grid, 1);

    auto *secim = new QHBoxLayout;
    m_adaylar = new QComboBox(this);
    m_adaylar->setObjectName(QStringLiteral("adaylar"));
    m_adaylar->setEnabled(false);
    m_duzelt = new QLineEdit(this);
    m_duzelt->setObjectName(QStringLiteral("duzeltKutusu"));
    m_duzelt->setPlaceholderText(QStringLiteral("Seçili satırın kodunu düzeltin, Enter"));
    secim->addWidget(new QLabel(QStringLiteral("Stok seçimi:"), this));
    secim->addWidget(m_adaylar, 2);
    secim->addWidget(new QLabel(QStringLiteral("Kod düzelt:"), this));
    secim->addWidget(m_duzelt, 1);
    duzen->addLayout(secim);

    auto *alt = new QHBoxLayout;
    m_rapor = new QLabel(this);
    m_rapor->setObjectName(QStringLiteral("rapor"));
    m_rapor->setWordWrap(true);
    alt->addWidget(m_rapor, 1);
    QPushButton *kaydet = tus(QStringLiteral("Bulunamayanları Kaydet"), "bulunamayanlariKaydet", this);
    m_ekle = tus(QStringLiteral("Sepete Ekle"), "sepeteEkle", this);
    QPushButton *kapat = tus(QStringLiteral("Kapat"), "kapat", this);
    for (QPushButton *t : {kaydet, m_ekle, kapat})
        alt->addWidget(t);
    duzen->addLayout(alt);

    connect(m_kod, &QLineEdit::returnPressed, this, &THizliSiparis::okut);
    connect(yukle, &QPushButton::clicked, this, &THizliSiparis::dosyadanYukle);
    connect(aktar, &QPushButton::clicked, this, [this] {
        metniEkle(m_metin->toPlainText());
        // The box is cleared after reading because Liste::ekle adds a repeated code's quantity, so
        // a second press would double every amount.
        m_metin->clear();
    });
    connect(m_grid, &DataGrid::focusedRowChanged, this, &THizliSiparis::odakDegisti);
    // Both handlers act on the row focused when the signal arrives.
    connect(m_adaylar, &QComboBox::activated, this, [this](int i) { adaySec(m_grid->focusedRow(), i); });
    connect(m_duzelt, &QLineEdit::returnPressed, this, [this] { duzelt(m_grid->focusedRow(), m_duzelt->text()); });
    connect(kaydet, &QPushButton::clicked, this, &THizliSiparis::bulunamayanlariKaydet);
    connect(m_ekle, &QPushButton::clicked, this, &THizliSiparis::sepeteEkle);
    // Kapat goes through accept and so through done, which holds the dialog open during a send.
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    resize(1200, 700);
}

void THizliSiparis::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_grid->applyProportionalWidths();
}

void THizliSiparis::satirlariEkle(const QList<QPair<QString, double>> &satirlar)
{
    for (const auto &[kod, miktar] : satirlar)
        m_liste.ekle(kod, miktar);
    coz();
}

void THizliSiparis::metniEkle(const QString &metin)
{
    listeOku(metin, m_liste);
    coz();
}

void THizliSiparis::okut()
{
    const QString metin = m_kod->text().trimmed();
    m_kod->clear();
    if (metin.isEmpty())
        return;
    // A scanner sends a bare code, which may hold blanks: only a tab, semicolon or comma sets
    // a quantity apart here.
    Liste okunan;
    // Without these separators the whole text is one code with quantity 1, so "04465 42160" stays
    // a single code and is not split into code and count.
    if (metin.contains(u'\t') || metin.contains(u';') || metin.contains(u','))
        listeOku(metin, okunan);
    else
        okunan.ekle(metin, 1);
    qsizetype son = -1;
    for (const ListeSatiri &satir : okunan.satirlar()) {
        if (satir.okunamadi) {
            // An unreadable entry is kept whole with no source line number, since it came from the
            // code box.
            m_liste.okunamayanEkle(satir.kod, 0);
            son = m_liste.size() - 1;
        } else {
            // For a repeated code ekle returns the existing line's index, so focus moves to the
            // line whose quantity was raised.
            son = m_liste.ekle(satir.kod, satir.miktar);
        }
    }
    coz();
    if (son >= 0)
        m_grid->setFocusedRow(int(son));
}

void THizliSiparis::dosyadanYukle()
{
    // When m_dosyaSec is set, it replaces the file dialog.
    const QString yol = m_dosyaSec ? m_dosyaSec(this)
                                   : QFileDialog::getOpenFileName(this, QStringLiteral("Dosyadan Yükle"), {},
                                                                  QStringLiteral("Sipariş listesi (*.xlsx *.csv *.txt)"));
    if (yol.isEmpty())
        return;
    try {
        // A file that fails to read adds nothing, and its error is shown.
        metniEkle(listeDosyasiOku(yol));
    } catch (const std::exception &error) {
        hata(error);
    }
}

// The codes of one lookup and where they stand in the list; a line corrected meanwhile no longer
// holds its code and keeps waiting for the next lookup.
struct THizliSiparis::Arama {
    QStringList kodlar;
    QList<qsizetype> yerler;
    QList<Adaylar> bulunan;
};

void THizliSiparis::coz()
{
    // The results grow to match the list; lines added since the last pass get default entries.
    m_cozumler.resize(m_liste.size());
    // While a lookup is in flight this only flags another pass and redraws; cozuldu starts that
    // pass when the current one ends.
    if (m_aranan > 0) {
        m_yeniden = true;
        yenile();
        return;
    }
    auto arama = std::make_shared<Arama>();
    for (qsizetype i = 0; i < m_liste.size(); ++i) {
        // Lines already answered or unreadable are skipped, so a pass sends only new or corrected
        // codes.
        if (!m_cozumler[i].soruldu && !m_liste.at(i).okunamadi) {
            arama->kodlar.append(m_liste.at(i).kod);
            arama->yerler.append(i);
        }
    }
    // m_aranan is set before yenile so the report shows how many codes are being looked up; with
    // nothing to send it is zero and the dialog stays idle.
    m_aranan = arama->kodlar.size();
    yenile();
    if (arama->kodlar.isEmpty())
        return;
    // The worker gets a clone of the connection and a copy of the session record, held by shared
    // pointers so they stay alive until the worker and its continuation finish.
    std::shared_ptr<Connection> kopya(m_servis.connection().CloneConnection());
    auto sbilgi = std::make_shared<TSonucBilgisi>();
    sbilgi->Kopyala(m_servis.sessionRecord());
    // A failed lookup leaves its lines unasked; the error reaches the user after the continuation.
    ArkaPlanda([arama, kopya, sbilgi] {
        FrameA frame(*kopya, 1);
        // When the frame does not open, bulunan stays empty and no line is marked as asked.
        if (frame.opened())
            arama->bulunan = kodlariCoz(frame.connection(), *sbilgi, arama->kodlar);
    })->Await([this, arama] { cozuldu(*arama); }, this);
}

void THizliSiparis::cozuldu(const Arama &arama)
{
    // Both bounds are checked, so a shorter result list leaves the remaining lines unasked.
    for (qsizetype k = 0; k < arama.bulunan.size() && k < arama.yerler.size(); ++k) {
        const qsizetype yer = arama.yerler[k];
        Cozum &c = m_cozumler[yer];
        // A line answered by an earlier pass keeps its result.
        if (c.soruldu || m_liste.at(yer).kod != arama.kodlar[k])
            continue;
        c.soruldu = true;
        c.adaylar = arama.bulunan[k];
        // A single candidate is chosen at once; none or several leave -1, and the line then waits
        // for a pick or shows as not found.
        c.secilen = c.adaylar.size() == 1 ? 0 : -1;
    }
    m_aranan = 0;
    // std::exchange clears the flag before coz runs, so lines added during the new pass can set it
    // again.
    if (std::exchange(m_yeniden, false))
        coz();
    else
        yenile();
}

void THizliSiparis::yenile()
{
    // Focus is restored after gridVerisi rebuilds m_veri, as long as that row still exists.
    const int odak = m_grid->focusedRow();
    gridVerisi(m_liste, m_cozumler, m_aktarimlar, m_veri);
    if (odak >= 0 && odak < m_veri.recordCount())
        m_grid->setFocusedRow(odak);
    // Called directly because the combo and correction box mirror the focused row even when its
    // index did not change.
    odakDegisti(m_grid->focusedRow());
    durumYaz();
}

void THizliSiparis::odakDegisti(int satir)
{
    m_adaylar->clear();
    const bool var = satir >= 0 && satir < m_cozumler.size();
    // For an unreadable line, kod holds the whole typed text, and that text is what the box offers
    // for correction.
    m_duzelt->setText(var ? m_liste.at(satir).kod : QString());
    if (!var)
        return;
    for (const Aday &a : m_cozumler[satir].adaylar)
        m_adaylar->addItem(adayMetni(a));
    // A secilen of -1 leaves the combo with no current entry.
    m_adaylar->setCurrentIndex(m_cozumler[satir].secilen);
    // Only a choice between several candidates is offered; with one it is already chosen, and with
    // none there is nothing to pick.
    m_adaylar->setEnabled(m_cozumler[satir].adaylar.size() > 1);
}

void THizliSiparis::adaySec(int satir, int aday)
{
    // An out-of-range row or candidate, such as -1 when no row is focused, is ignored.
    if (satir < 0 || satir >= m_cozumler.size() || aday < 0 || aday >= m_cozumler[satir].adaylar.size())
        return;
    m_cozumler[satir].secilen = aday;
    yenile();
}

void THizliSiparis::duzelt(int satir, const QString &kod)
{
    if (satir < 0 || satir >= m_cozumler.size() || kod.trimmed().isEmpty())
        return;
    m_liste.duzelt(satir, kod);
    // The old result is dropped so that coz asks the catalogue again for the new code.
    m_cozumler[satir] = {};
    coz();
}

QList<Aktarilacak> THizliSiparis::aktarilacaklar() const
{
    // Two codes of one item (its barcode and its stock code) make one cart line.
    QList<Aktarilacak> satirlar;
    QHash<int, qsizetype> yerler;
    for (qsizetype i = 0; i < m_liste.size(); ++i) {
        const Aday *a = m_cozumler.value(i).aday();
        // Lines without a chosen candidate are not sent.
        if (!a)
            continue;
        // The earlier state is kept per stock number: Eklendi lines let sepeteAktar correct their
        // quantity, and ZatenSepette lines are not sent again.
        const AktarimDurumu once = m_aktarimlar.value(a->stokno, AktarimDurumu::Bekliyor);
        const auto yer = yerler.constFind(a->stokno);
        if (yer != yerler.cend()) {
            // Example: a barcode line of 2 and a stock-code line of 3 for the same item make one
            // line of 5.
            satirlar[*yer].miktar += m_liste.at(i).miktar;
            continue;
        }
        yerler.insert(a->stokno, satirlar.size());
        // A refused line is tried again; one already in the cart is not.
        satirlar.append({*a, m_liste.at(i).miktar,
                         once == AktarimDurumu::Reddedildi ? AktarimDurumu::Bekliyor : once});
    }
    return satirlar;
}

void THizliSiparis::sepeteEkle()
{
    if (mesgul())
        return;
    QList<Aktarilacak> satirlar = aktarilacaklar();
    if (satirlar.isEmpty())
        return;
    // The flag is set before the call so that durumYaz disables the button and done refuses to
    // close until eklendi clears it.
    m_ekleniyor = true;
    durumYaz();
    // The dialog is passed as the context, so the callback is skipped if the dialog is gone by the
    // time the send finishes.
    m_servis.ListeEkle(std::move(satirlar), [this](const QList<Aktarilacak> &sonuc) { eklendi(sonuc); }, this);
}

void THizliSiparis::eklendi(const QList<Aktarilacak> &satirlar)
{
    for (const Aktarilacak &s : satirlar)
        m_aktarimlar.insert(s.aday.stokno, s.durum);
    m_ekleniyor = false;
    yenile();
}

bool THizliSiparis::sepeteEklendi() const
{
    // True once any item has reached Eklendi in this dialog.
    return std::any_of(m_aktarimlar.cbegin(), m_aktarimlar.cend(),
                       [](AktarimDurumu d) { return d == AktarimDurumu::Eklendi; });
}

void THizliSiparis::done(int sonuc)
{
    // A close request during a send is ignored; a later one succeeds once eklendi has cleared the
    // flag.
    if (!m_ekleniyor)
        QDialog::done(sonuc);
}

void THizliSiparis::durumYaz()
{
    m_ekle->setEnabled(!mesgul());
    if (m_ekleniyor)
        m_rapor->setText(QStringLiteral("Satırlar sepete ekleniyor…"));
    else if (m_aranan > 0)
        m_rapor->setText(QStringLiteral("%1 kod aranıyor…").arg(m_aranan));
    else
        m_rapor->setText(m_aktarimlar.isEmpty() ? QString() : rapor());
}

QString THizliSiparis::rapor() const
{
    // Counts are per typed line, not per cart line: two lines resolved to one item both count.
    int eklendi = 0, vardi = 0, eklenemedi = 0, gonderilemedi = 0, kalan = 0;
    for (qsizetype i = 0; i < m_liste.size(); ++i) {
        const Aday *a = m_cozumler.value(i).aday();
        if (!a) {
            ++kalan;
            continue;
        }
        switch (m_aktarimlar.value(a->stokno, AktarimDurumu::Bekliyor)) {
        case AktarimDurumu::Eklendi: ++eklendi; break;
        case AktarimDurumu::ZatenSepette: ++vardi; break;
        case AktarimDurumu::Reddedildi: ++eklenemedi; break;
        // Bekliyor here means the send was cut off or the line was never sent.
        case AktarimDurumu::Bekliyor: ++gonderilemedi; break;
        }
    }
    QString metin = QStringLiteral("%1 satır sepete eklendi, %2 satır sepette zaten vardı, %3 satır eklenemedi")
                        .arg(eklendi).arg(vardi).arg(eklenemedi);
    if (gonderilemedi > 0)
        metin += QStringLiteral(", %1 satır gönderilemedi (tekrar Sepete Ekle'ye basın)").arg(gonderilemedi);
    if (kalan > 0)
        metin += QStringLiteral(", %1 satır bulunamadı veya seçilmedi").arg(kalan);
    return metin + u'.';
}

void THizliSiparis::bulunamayanlariKaydet()
{
    // The grid is filtered to the not-found, unreadable and awaiting-pick rows for the export, and
    // the filter is cleared afterwards so that every row shows again.
    m_grid->setValueFilter(alan::Durum, {durumMetni(SatirHali::Bulunamadi, {}), durumMetni(SatirHali::Okunamadi, {}),
                                         durumMetni(SatirHali::Secilecek, {})});
    excelKaydet(*m_grid, this, m_dosyaSor);
    m_grid->setValueFilter(alan::Durum, {});
}
