/*
 * A dialog that shows one invoice: its lines in a grid, the document's header in labels, and the
 * server's totals beside them. kur builds every widget and shows zero totals, so the dialog can be
 * shown before any data is read. The opener then calls EnIyile. EnIyile fills the labels, sizes
 * the dialog to the screen and money-formats the lines, and only then fits the columns, so the
 * widths match the formatted text. The data sets belong to the dialog; the grid reads the lines
 * set through a plain pointer.
 */
#include "account/Tayrinti_fatura.h"

#include "account/BelgeIzgarasi.h"
#include "account/EtiketSatiri.h"
#include "account/FaturaKolonlari.h"
#include "account/FaturaToplam.h"
#include "data/Money.h"
#include "data/SayiBicimle.h"
#include "widgets/DataGrid.h"
#include "wire/columns/InvoiceLines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace cols = wire::columns::invoice_lines;

// A null set is replaced by an empty one, so kur and AltBilgiDoldur can dereference `fatura` and
// `alt` without a check.
Tayrinti_fatura::Tayrinti_fatura(QWidget *owner, std::unique_ptr<data::DataSet> faturaVerisi,
                                 std::unique_ptr<data::DataSet> altVerisi, DosyaSor dosyaSor)
    : QDialog(owner)
    , fatura(faturaVerisi ? std::move(faturaVerisi) : std::make_unique<data::DataSet>())
    , alt(altVerisi ? std::move(altVerisi) : std::make_unique<data::DataSet>())
    , m_dosyaSor(std::move(dosyaSor))
{
    setObjectName(QStringLiteral("Tayrinti_fatura"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntısı"));
    kur();
}

Tayrinti_fatura::~Tayrinti_fatura() = default;

void Tayrinti_fatura::kur()
{
    auto *layout = new QVBoxLayout(this);
    // The grid shows `fatura` through a raw pointer; the dialog keeps ownership through its
    // unique_ptr.
    cxGrid1 = belgeIzgarasi(this, faturaKolonlari(), fatura.get());
    // The footer counts the lines on the OEMNO column and sums the quantity column.
    cxGrid1->setSummaries({{QString(cols::OEMNO), SummaryKind::Count, {}},
                           {QString(cols::STOKHAR_MIKTAR), SummaryKind::Sum, {}}});
    layout->addWidget(cxGrid1, 1);

    auto *alttaki = new QHBoxLayout;
    auto *bilgiler = new QGroupBox(QStringLiteral("Evrak Bilgileri"), this);
    auto *bilgiSatirlari = new QGridLayout(bilgiler);
    _tarih = etiketSatiri(bilgiSatirlari, QStringLiteral("Tarih:"), QStringLiteral("_tarih"));
    _evrakcinsi = etiketSatiri(bilgiSatirlari, QStringLiteral("Evrak Cinsi:"), QStringLiteral("_evrakcinsi"));
    _saticiadi = etiketSatiri(bilgiSatirlari, QStringLiteral("Temsilci:"), QStringLiteral("_saticiadi"));
    _evrakno = etiketSatiri(bilgiSatirlari, QStringLiteral("Evrak No:"), QStringLiteral("_evrakno"));
    _vadegun = etiketSatiri(bilgiSatirlari, QStringLiteral("Vade (Gün):"), QStringLiteral("_vadegun"));
    alttaki->addWidget(bilgiler);
    alttaki->addStretch();

    auto *toplamlar = new QWidget(this);
    auto *toplamSatirlari = new QGridLayout(toplamlar);
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    aratoplaml = etiketSatiri(toplamSatirlari, QStringLiteral("Toplam:"), QStringLiteral("aratoplaml"), sag);
    indiriml = etiketSatiri(toplamSatirlari, QStringLiteral("İndirim Toplam:"), QStringLiteral("indiriml"), sag);
    nettutarl = etiketSatiri(toplamSatirlari, QStringLiteral("Ara Toplam:"), QStringLiteral("nettutarl"), sag);
    vergil = etiketSatiri(toplamSatirlari, QStringLiteral("Vergi:"), QStringLiteral("vergil"), sag);
    geneltoplaml = etiketSatiri(toplamSatirlari, QStringLiteral("Genel Toplam:"), QStringLiteral("geneltoplaml"), sag);
    // The bold font is copied from the label's own font, so only the weight changes.
    QFont kalin = geneltoplaml->font();
    kalin.setBold(true);
    geneltoplaml->setFont(kalin);
    // Column 0 of the last grid row, filled by the last etiketSatiri call, gets the same bold font
    // as geneltoplaml.
    toplamSatirlari->itemAtPosition(toplamSatirlari->rowCount() - 1, 0)->widget()->setFont(kalin);
    alttaki->addWidget(toplamlar);

    auto *tuslar = new QVBoxLayout;
    auto *Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    auto *Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2->setObjectName(QStringLiteral("Button2"));
    tuslar->addWidget(Kapat);
    tuslar->addWidget(Button2);
    tuslar->addStretch();
    alttaki->addLayout(tuslar);
    layout->addLayout(alttaki);

    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_fatura::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_fatura::Button2Click);
    toplamlariYaz({}); // zeros until the opener has called EnIyile
}

void Tayrinti_fatura::EnIyile()
{
    // The widths are taken from the amounts as they are shown, after the money format.
    AltBilgiDoldur();
    cxGrid1->bestFit();
}

void Tayrinti_fatura::AltBilgiDoldur()
{
    // The totals come from the current row of `alt`, not from adding up the lines in `fatura`.
    toplamlariYaz(faturaToplamlari(*alt));

    // Read before the money format below, so the term in days keeps its plain form.
    _tarih->setText(ilkSatirYazisi(*fatura, cols::STOKHAR_HAREKETTARIHI));
    _evrakcinsi->setText(ilkSatirYazisi(*fatura, cols::STOKHAR_HAREKETTIPI2));
    _saticiadi->setText(ilkSatirYazisi(*fatura, cols::SATICIADI));
    _evrakno->setText(ilkSatirYazisi(*fatura, cols::EVRAKNO));
    _vadegun->setText(ilkSatirYazisi(*fatura, cols::STOKHAR_VADE));

    // screen() can be null, for example with no screen attached; the size set before is then kept.
    // On a 1920x1080 screen the dialog becomes 1840x930.
    if (const QScreen *ekran = screen()) {
        const QRect alan = ekran->geometry();
        resize(alan.width() - 80, alan.height() - 150);
    }
    // This changes the set the grid shows, so EnIyile must fit the columns after this call.
    data::SayiBicimle(*fatura);
}

// All five totals use the same pattern, with grouped thousands and two decimals. kur calls this
// with a default FaturaToplamlari, so the labels show zeros until AltBilgiDoldur runs.
void Tayrinti_fatura::toplamlariYaz(const FaturaToplamlari &t)
{
    const QString bicim = QStringLiteral("#,###,##0.00");
    aratoplaml->setText(data::formatNumber(t.toplam, bicim));
    indiriml->setText(data::formatNumber(t.indirim, bicim));
    nettutarl->setText(data::formatNumber(t.matrah, bicim));
    vergil->setText(data::formatNumber(t.vergi, bicim));
    geneltoplaml->setText(data::formatNumber(t.genel, bicim));
}

void Tayrinti_fatura::KapatClick()
{
    close();
}

void Tayrinti_fatura::Button2Click()
{
    // Exports what the grid shows; the dialog passes on m_dosyaSor, which is empty when the caller
    // gave none.
    excelKaydet(*cxGrid1, this, m_dosyaSor);
}
