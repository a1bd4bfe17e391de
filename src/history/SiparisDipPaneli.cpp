/*
 * Builds the footer panel as one horizontal row: the "Sipariş Bilgileri" box, two note boxes, the
 * "Tutar" box and a column with the two buttons, stretched 2:2:2:1. The box builders create the
 * labels and editors and store them in the members through pointer references. So they must run in
 * the constructor before toplamGoster or dipGoster can write to them. Callers fill the panel
 * through those two methods and reach the buttons through kapatTusu and excelTusu.
 */
#include "history/SiparisDipPaneli.h"

#include "history/SiparisToplam.h"
#include "model/TSiparisDipAyrinti.h"
#include "widgets/NumberLabel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace history {

namespace {

// Value labels show an ampersand as it is, never as a shortcut mark.
QLabel *degerEtiketi(const char *ad, QWidget *parent, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Each value label is a NumberLabel, given its member's name as object name and the box's
    // alignment.
    auto *l = new NumberLabel(parent);
    l->setObjectName(QLatin1String(ad));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(hiza);
    return l;
}

} // namespace

SiparisDipPaneli::SiparisDipPaneli(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(180); // the lines above take the rest of the window
    auto *satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->addWidget(bilgiKutusu(), 2);
    satir->addWidget(notKutusu(QStringLiteral("Mesajınız:"), _sizin, "_sizin"), 2);
    satir->addWidget(notKutusu(QStringLiteral("Siparişi Alanın Notu:"), _bizim, "_bizim"), 2);
    satir->addWidget(tutarKutusu(), 1);
    auto *tuslar = new QVBoxLayout;
    m_kapat = new QPushButton(QStringLiteral("Kapat"), this);
    m_excel = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    m_kapat->setObjectName(QStringLiteral("Button1"));
    m_excel->setObjectName(QStringLiteral("Button2"));
    tuslar->addWidget(m_kapat);
    tuslar->addWidget(m_excel);
    // The stretch keeps both buttons at the top of their column.
    tuslar->addStretch(1);
    satir->addLayout(tuslar);
}

namespace {

// One row of a value box: its caption, the label's object name, and the member that receives the
// new label.
struct DegerSatiri {
    const char16_t *baslik;
    const char *ad;
    QLabel **etiket;
};

// A box of captions on the left and value labels beside them.
QGroupBox *degerKutusu(const QString &baslik, std::initializer_list<DegerSatiri> satirlar, Qt::Alignment hiza,
                       QWidget *parent)
{
    auto *kutu = new QGroupBox(baslik, parent);
    auto *form = new QFormLayout(kutu);
    for (const DegerSatiri &satir : satirlar) {
        *satir.etiket = degerEtiketi(satir.ad, kutu, hiza);
        form->addRow(QString::fromUtf16(satir.baslik), *satir.etiket);
    }
    return kutu;
}

} // namespace

QWidget *SiparisDipPaneli::bilgiKutusu()
{
    return degerKutusu(QStringLiteral("Sipariş Bilgileri"),
                       {{u"Sipariş Durumu:", "_sipdurun", &_sipdurun},
                        {u"Teslim Cinsi:", "_teslimcinsi", &_teslimcinsi},
                        {u"Kargo Cinsi:", "_kargocinsi", &_kargocinsi},
                        {u"Kargo:", "_kargo", &_kargo},
                        {u"Veren:", "_veren", &_veren}},
                       Qt::AlignLeft | Qt::AlignVCenter, this);
}

QWidget *SiparisDipPaneli::notKutusu(const QString &baslik, QPlainTextEdit *&not_, const char *ad)
{
    auto *kutu = new QGroupBox(baslik, this);
    auto *duzen = new QVBoxLayout(kutu);
    not_ = new QPlainTextEdit(kutu); // takes typing, which goes nowhere
    not_->setObjectName(QLatin1String(ad));
    duzen->addWidget(not_);
    return kutu;
}

QWidget *SiparisDipPaneli::tutarKutusu()
{
    QGroupBox *kutu = degerKutusu(QStringLiteral("Tutar"),
                                  {{u"Toplam:", "aratoplaml", &aratoplaml},
                                   {u"İndirim Toplam:", "indiriml", &indiriml},
                                   {u"Ara Toplam:", "nettutarl", &nettutarl},
                                   {u"Vergi:", "vergil", &vergil},
                                   {u"Genel Toplam:", "geneltoplaml", &geneltoplaml}},
                                  Qt::AlignRight | Qt::AlignVCenter, this);
    // The cast holds because degerKutusu installed a QFormLayout on this box.
    auto *form = static_cast<QFormLayout *>(kutu->layout());
    QFont kalin = geneltoplaml->font();
    kalin.setBold(true);
    geneltoplaml->setFont(kalin);
    // The caption beside the grand total is bolded as well, so both halves of that row match.
    form->labelForField(geneltoplaml)->setFont(kalin);
    // Shows zero totals as soon as the labels exist, so the box is filled before any order is
    // loaded.
    toplamGoster({});
    return kutu;
}

void SiparisDipPaneli::toplamGoster(const SiparisToplamlari &toplamlar)
{
    // The number format comes from toplamMetinleri; here the five texts only go into their labels.
    const ToplamMetinleri m = toplamMetinleri(toplamlar);
    aratoplaml->setText(m.toplam);
    indiriml->setText(m.indirim);
    nettutarl->setText(m.net);
    vergil->setText(m.vergi);
    geneltoplaml->setText(m.genel);
}

void SiparisDipPaneli::dipGoster(const TSiparisDipAyrinti &asagi, bool saticiNotuyla)
{
    _sipdurun->setText(asagi.Durumu());
    _teslimcinsi->setText(asagi.TeslimCinsi());
    _kargocinsi->setText(asagi.KargoCinsi());
    _kargo->setText(asagi.Kargo());
    _veren->setText(asagi.Veren());
    // setPlainText replaces what an earlier call left, so showing another record never stacks old
    // notes.
    _sizin->setPlainText(asagi.SizinMesaj());
    _bizim->setPlainText(asagi.BizimMesaj());
    // A seller's note of only spaces or line breaks counts as blank, so no empty separator block
    // is added.
    if (saticiNotuyla && !asagi.SaticiNotu().trimmed().isEmpty()) {
        _bizim->appendPlainText(QStringLiteral("----------------------"));
        _bizim->appendPlainText(QStringLiteral("Satıcı Notu:"));
        _bizim->appendPlainText(asagi.SaticiNotu());
    }
}

} // namespace history
