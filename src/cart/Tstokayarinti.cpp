/*
 * Builds the "Sepete Ekle" dialog and keeps its totals in step with the user's typing.
 * Construction lays out the header labels, two stacked pictures, a hidden rates panel, the
 * quantity, price and total fields, and the buttons, then locks the price and rates. doldur fills
 * everything from a dataset's current row according to Kip, and unlocks fields for customer types
 * 1 and 2. On first show, FormShow decides whether the discount row shows, computes the totals and
 * starts the web picture; every show focuses the quantity. Keys from the quantity, price, rate and
 * total editors pass through eventFilter, which recomputes on key release and lets F4 take VAT off
 * the price.
 */
#include "cart/Tstokayarinti.h"

#include "cart/WebAdresi.h"
#include "data/DataSet.h"
#include "widgets/AsyncResim.h"
#include "widgets/Kisayol.h"
#include "widgets/TutarEdit.h"
#include "wire/columns/Sepet.h"
#include "wire/columns/StokListesi.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <array>

namespace orders {

namespace {

namespace stok = wire::columns::stokListesi;
namespace sepet = wire::columns::sepet;

// The entry fields and their captions share a 20-pixel Tahoma font.
QFont girisFontu()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    return font;
}

// The object name defaults to empty when none is given.
QLabel *etiket(const QString &text, QWidget *parent, const QString &name = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

Tstokayarinti::Tstokayarinti(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("stokayarinti"));
    setWindowTitle(QStringLiteral("Sepete Ekle"));
    resize(662, 631);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(baslikKur());

    auto *orta = new QWidget(this);
    auto *resimler = new QStackedLayout(orta);
    // StackAll shows both pictures at once, with the current one on top.
    resimler->setStackingMode(QStackedLayout::StackAll);
    Image1 = new ResimKutusu(orta);
    Image1->setObjectName(QStringLiteral("Image1"));
    AsyncResim1 = new TAsyncResim(orta);
    AsyncResim1->setObjectName(QStringLiteral("AsyncResim1"));
    resimler->addWidget(Image1);
    resimler->addWidget(AsyncResim1);
    resimler->setCurrentWidget(AsyncResim1); // the web picture lies over the item's own
    layout->addWidget(orta, 1);
    layout->addWidget(altKur());
    // The price and rates start read-only; only doldur opens them, for customer types 1 and 2.
    alanlariAc(false);
}

Tstokayarinti::~Tstokayarinti() = default;

std::unique_ptr<Tstokayarinti> Tstokayarinti::Ac(QWidget *owner, int stokno)
{
    // Ac only sets the stock number, which FormShow uses for the web picture address; dialogs
    // built directly keep stock number 0.
    auto dialog = std::make_unique<Tstokayarinti>(owner);
    dialog->m_stokno = stokno;
    return dialog;
}

QWidget *Tstokayarinti::baslikKur()
{
    auto *baslik = new QWidget(this);
    baslik->setFixedHeight(97);
    auto *grid = new QGridLayout(baslik);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    const QStringList captions = {QStringLiteral("Barkod:"), QStringLiteral("Açıklama:"),
                                  QStringLiteral("Finish Kod:"), QStringLiteral("Marka:"),
                                  QStringLiteral("Model:")};
    // These are pointers to the member pointers, so the loop can assign each value label. Their
    // order matches `captions` and `names`.
    QLabel **values[] = {&barkod, &adi, &finishkod, &marka, &model};
    const QStringList names = {QStringLiteral("barkod"), QStringLiteral("adi"), QStringLiteral("finishkod"),
                               QStringLiteral("marka"), QStringLiteral("model")};
    for (int row = 0; row < 5; ++row) {
        // The caption labels are named sLabel1 to sLabel5 by row.
        grid->addWidget(etiket(captions[row], baslik, u"sLabel" + QString::number(row + 1)), row, 0,
                        Qt::AlignRight);
        *values[row] = etiket(QString(), baslik, names[row]);
        grid->addWidget(*values[row], row, 1);
    }
    grid->setColumnStretch(1, 1);
    return baslik;
}

QWidget *Tstokayarinti::altKur()
{
    auto *alt = new QWidget(this);
    auto *satir = new QHBoxLayout(alt);
    satir->addWidget(oranPaneliKur());

    auto *girisler = new QGridLayout;
    adet = new QSpinBox(alt);
    adet->setObjectName(QStringLiteral("adet"));
    // The quantity ranges from 1 to 10000 and starts at 1.
    adet->setRange(1, 10000);
    adet->setValue(1);
    adet->setStyleSheet(QStringLiteral("background: #FFFFE1;"));
    adet->setFont(girisFontu());
    auto tutar = [&](const QString &name) {
        auto *edit = new TutarEdit(alt);
        edit->setObjectName(name);
        edit->setFont(girisFontu());
        // Each amount editor is filtered, so eventFilter sees its keys; the three read-only totals
        // are filtered too, and their key releases also recompute.
        edit->installEventFilter(this);
        return edit;
    };
    birimfiyat = tutar(QStringLiteral("birimfiyat"));
    indtutar = tutar(QStringLiteral("indtutar"));
    kdvdahiltutar = tutar(QStringLiteral("kdvdahiltutar"));
    geneltutar = tutar(QStringLiteral("geneltutar"));
    indtutar->setReadOnly(true);
    kdvdahiltutar->setReadOnly(true);
    geneltutar->setReadOnly(true);
    Label2 = etiket(QStringLiteral("Fiyat:"), alt, QStringLiteral("Label2"));
    indirimoran = etiket(QStringLiteral("İndirim:"), alt, QStringLiteral("indirimoran"));
    // The rows are quantity, price, discount amount, VAT-included unit price and total, placed on
    // the grid in this order.
    const QList<QPair<QLabel *, QWidget *>> rows = {
        {etiket(QStringLiteral("Adet:"), alt, QStringLiteral("Label1")), adet},
        {Label2, birimfiyat},
        {indirimoran, indtutar},
        {etiket(QStringLiteral("KDV Dahil:"), alt, QStringLiteral("Label3")), kdvdahiltutar},
        {etiket(QStringLiteral("Tutar:"), alt, QStringLiteral("sLabel6")), geneltutar},
    };
    for (int row = 0; row < rows.size(); ++row) {
        rows[row].first->setFont(girisFontu());
        girisler->addWidget(rows[row].first, row, 0, Qt::AlignRight);
        girisler->addWidget(rows[row].second, row, 1);
    }
    satir->addLayout(girisler, 1);

    auto *tuslar = new QVBoxLayout;
    ParcaliTus1 = new QPushButton(QStringLiteral("Sipariş ekle"), alt);
    ParcaliTus2 = new QPushButton(QStringLiteral("Vazgeç"), alt);
    for (QPushButton *tus : {ParcaliTus1, ParcaliTus2}) {
        QFont font = tus->font();
        font.setBold(true);
        tus->setFont(font);
        tus->setAutoDefault(false); // Enter closes only from the quantity
        tus->setMinimumHeight(48);
        tuslar->addWidget(tus);
    }
    ParcaliTus1->setObjectName(QStringLiteral("ParcaliTus1"));
    ParcaliTus2->setObjectName(QStringLiteral("ParcaliTus2"));
    tuslar->addStretch();
    satir->addLayout(tuslar);

    // Ctrl+Enter presses "Sipariş ekle" from anywhere in the dialog.
    kisayolVer(ParcaliTus1, ctrlEnter(), this);
    connect(ParcaliTus1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ParcaliTus2, &QPushButton::clicked, this, &QDialog::reject);
    // The spin box reports only acceptable values; the quantity follows every keystroke.
    connect(adet->findChild<QLineEdit *>(), &QLineEdit::textChanged, this, &Tstokayarinti::Hesapla);
    // Enter in the quantity is turned into accept by eventFilter.
    adet->installEventFilter(this);
    return alt;
}

QWidget *Tstokayarinti::oranPaneliKur()
{
    GridPanel2 = new QWidget(this);
    GridPanel2->setObjectName(QStringLiteral("GridPanel2"));
    auto *grid = new QGridLayout(GridPanel2);
    const QStringList captions = {QStringLiteral("İsk"), QStringLiteral("İsk2"), QStringLiteral("İsk3"),
                                  QStringLiteral("İsk4")};
    // The four rate editors are named edindirim1 to edindirim4, with captions Label4 to Label7.
    // The panel stays hidden until doldur shows it.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(etiket(captions[i], GridPanel2, u"Label" + QString::number(i + 4)), i, 0);
        edindirim[i] = new TutarEdit(GridPanel2);
        edindirim[i]->setObjectName(u"edindirim" + QString::number(i + 1));
        edindirim[i]->installEventFilter(this);
        grid->addWidget(edindirim[i], i, 1);
    }
    GridPanel2->hide();
    return GridPanel2;
}

void Tstokayarinti::alanlariAc(bool acik)
{
    // With `acik` false, the price and all four rates are locked; the three totals stay read-only
    // either way.
    birimfiyat->setReadOnly(!acik);
    for (TutarEdit *oran : edindirim)
        oran->setReadOnly(!acik);
}

void Tstokayarinti::doldur(Kip kip, const data::DataSet &kaynak, int musteriTipi, const QPixmap &resim)
{
    // Image1 always takes the given picture, even the empty default.
    Image1->setResim(resim);
    auto metin = [&](QLatin1StringView field) { return kaynak.value(field).toString(); };
    auto sayi = [&](QLatin1StringView field) { return kaynak.value(field).toDouble(); };

    // The new and campaign stock lists carry the stock list's columns.
    const bool sepetSatiri = kip == Kip::SepetSatiri;
    // Only the name column differs by mode; the other header fields use the stock-list column
    // names even for cart rows.
    adi->setText(metin(sepetSatiri ? sepet::STOKADI : stok::ADI));
    barkod->setText(metin(stok::BARKOD));
    marka->setText(metin(stok::MARKA));
    finishkod->setText(metin(stok::FINISHKOD));
    model->setText(metin(stok::MODEL));
    // Hesapla uses this VAT rate for every later total.
    m_kdvoran = sayi(stok::KDV);
    // Types 1 and 2 unlock the price and rates, and the rates panel shows in every mode except
    // campaign stocks. Other types keep them locked and the panel hidden.
    if (musteriTipi == 1 || musteriTipi == 2) {
        alanlariAc(true);
        GridPanel2->setVisible(kip != Kip::KampanyaliStoklar);
    }

    using Oranlar = std::array<QLatin1StringView, 4>;
    const Oranlar stokOranlari{stok::IND1, stok::IND2, stok::IND3, stok::IND4};
    const Oranlar satirOranlari{sepet::INDIRIMORANI1, sepet::INDIRIMORANI2, sepet::INDIRIMORANI3,
                                sepet::INDIRIMORANI4};
    // Writes the price and the four rates from the given price column and rate columns.
    auto fiyatVeOranlar = [&](QLatin1StringView fiyat, const Oranlar &oranlar) {
        birimfiyat->setValue(sayi(fiyat));
        for (int i = 0; i < 4; ++i)
            edindirim[i]->setValue(sayi(oranlar[size_t(i)]));
    };
    auto kampanyaBasliklari = [&] {
        Label2->setText(QStringLiteral("Kampanyalı Fiyat:"));
        indirimoran->setText(u"Kampanyalı " + metin(stok::INDIRIMYAZI));
    };

    switch (kip) {
    case Kip::StokListesi: {
        // A negative K leaves the price, rates and captions as they were. K = 0 gives "İndirim: %"
        // plus INDIRIMYAZI. Any positive K, for example 2, gives the campaign captions.
        const int k = kaynak.value(stok::K).toInt();
        if (k < 0)
            break;
        fiyatVeOranlar(stok::FIYAT, stokOranlari);
        if (k == 0)
            indirimoran->setText(u"İndirim: %" + metin(stok::INDIRIMYAZI));
        else
            kampanyaBasliklari();
        break;
    }
    // Here the price is always filled. Only a positive K gives the campaign captions; zero or
    // negative gives the discount caption.
    case Kip::YeniStoklar:
        fiyatVeOranlar(stok::FIYAT, stokOranlari);
        if (kaynak.value(stok::K).toInt() > 0)
            kampanyaBasliklari();
        else
            indirimoran->setText(u"İndirim:  % " + metin(stok::INDIRIMYAZI));
        break;
    case Kip::KampanyaliStoklar:
        fiyatVeOranlar(stok::FIYAT, stokOranlari);
        kampanyaBasliklari();
        break;
    // A cart row uses its own price and rate columns, and the captions stay "Fiyat:" and
    // "İndirim:". The quantity is truncated and then clamped by the spin box: MIKTAR 2.7 shows 2.
    case Kip::SepetSatiri:
        fiyatVeOranlar(sepet::BIRIMFIYAT, satirOranlari);
        adet->setValue(int(sayi(sepet::MIKTAR)));
        break;
    }
}

double Tstokayarinti::miktar() const
{
    bool ok = false;
    // The spin box text is read rather than value(), so a half-typed number counts: "12" gives 12,
    // while empty or non-numeric text gives 1.
    const int value = adet->cleanText().trimmed().toInt(&ok);
    return ok ? value : 1;
}

double Tstokayarinti::birimFiyat() const
{
    return birimfiyat->value();
}

Oranlar Tstokayarinti::oranlar() const
{
    // The rates come back in editor order, edindirim1 to edindirim4.
    return {edindirim[0]->value(), edindirim[1]->value(), edindirim[2]->value(), edindirim[3]->value()};
}

void Tstokayarinti::Hesapla()
{
    // orders::Hesapla does the computing; only three of its results are shown.
    const SatirTutarlari t = orders::Hesapla(birimFiyat(), miktar(), oranlar(), m_kdvoran);
    indtutar->setValue(t.satir.IndirimTutari);
    kdvdahiltutar->setValue(t.kdvDahilBirimFiyat);
    geneltutar->setValue(t.genelTutar);
}

bool Tstokayarinti::IndirimVarmi() const
{
    return orders::IndirimVarmi(oranlar());
}

void Tstokayarinti::KdvDus()
{
    // Each F4 applies orders::KdvDus to the current price again.
    birimfiyat->setValue(orders::KdvDus(birimFiyat()));
}

void Tstokayarinti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_gosterildi makes FormShow run once per dialog, while FormActivate runs on every show.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
    FormActivate();
}

void Tstokayarinti::FormShow()
{
    // Whether the discount row shows is settled here once; later rate changes leave it.
    const bool indirim = IndirimVarmi();
    indirimoran->setVisible(indirim);
    indtutar->setVisible(indirim);
    // doldur does not recompute, so the first totals appear here; for that reason doldur has to
    // run before the dialog is shown.
    Hesapla();
    // The web picture is requested only once, from m_stokno.
    AsyncResim1->setUrl(resimAdresi(m_stokno));
}

void Tstokayarinti::FormActivate()
{
    adet->setFocus();
    // Selecting all lets typing replace the quantity at once.
    adet->selectAll();
}

void Tstokayarinti::keyPressEvent(QKeyEvent *event)
{
    // No cancel button: Escape leaves the dialog open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // All keys other than Escape get the dialog's usual handling.
    QDialog::keyPressEvent(event);
}

bool Tstokayarinti::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses and releases are handled here; every other event goes to the base class.
    const bool press = event->type() == QEvent::KeyPress;
    const bool release = event->type() == QEvent::KeyRelease;
    if (!press && !release)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;

    // In the quantity, an Enter press accepts the dialog. All other keys reach the spin box, whose
    // changes recompute through the textChanged connection.
    if (watched == adet) {
        if (press && enter) {
            accept();
            return true;
        }
        return false;
    }
    // An Enter press on the price is swallowed; on the rate and total editors it passes on.
    if (press && enter && watched == birimfiyat)
        return true;
    // The F4 press is swallowed, so F4 acts once, on its release.
    if (press && key == Qt::Key_F4)
        return true;
    // A release comes after the editor has taken the press, so the recompute sees the new value.
    // After F4, VAT is removed before recomputing; the F4 release is consumed, and other releases
    // go on to the editor.
    if (release) {
        if (key == Qt::Key_F4)
            KdvDus();
        Hesapla();
        return key == Qt::Key_F4;
    }
    return false;
}

} // namespace orders
