/*
 * Builds the order-confirmation dialog and fills its choice lists from the server. Ac builds the
 * dialog, writes the user, account and total summary and the caller's warning, then loads the
 * delivery statuses and cargo types. Picking a cargo type reloads that type's cargo companies into
 * the dataset `kargo` and the combo box. Choosing a company shows its warning from the same
 * dataset. The yes button checks the three choices in screen order, then stores the
 * delivery-status id, the cargo-type id and the company's SIRANO before accepting; the caller
 * reads them afterwards.
 */
#include "cart/TONAYSIP.h"

#include "cart/RadioGrubu.h"
#include "model/TSonucBilgisi.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "wire/columns/Kargolar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders {

namespace {

namespace k = wire::columns::kargolar;

// The size is in pixels rather than points, and the font is bold unless told otherwise.
QFont yazi(const QString &family, int pixels, bool bold = true)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A reader whose rows carry an identifier in column 0 and a name in column 1.
void doldur(RadioGrubu &grup, const QJsonObject &reader)
{
    // Each reader row becomes one radio button, in reader order, labelled with column 1 and
    // carrying column 0 as its id.
    data::DataSet rows;
    rows.copyFromReader(reader);
    for (int row = 0; row < rows.recordCount(); ++row)
        grup.ekle(rows.value(row, 1).toString(), rows.value(row, 0).toInt());
}

// The exception text is shown as an error box with only an OK button.
void hataGoster(const std::exception &error)
{
    MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

} // namespace

// The constructor is private, so Ac is the only way in; until Ac calls TeslimKargoDoldur, both
// radio groups stay empty.
TONAYSIP::TONAYSIP(QWidget *owner, TSonucBilgisi &sbilgi, Connection &bagc)
    : QDialog(owner)
    , bagc(bagc)
    , sbilgi(sbilgi)
{
    setObjectName(QStringLiteral("ONAYSIP"));
    setWindowTitle(QStringLiteral("Sipariş Onay"));
    setWindowFlag(Qt::Tool);
    resize(894, 526);
    kur();
}

TONAYSIP::~TONAYSIP() = default;

std::unique_ptr<TONAYSIP> TONAYSIP::Ac(QWidget *owner, const QString &toplam, TSonucBilgisi &sbilgi,
                                       const QString &mesaj, Connection &bagc)
{
    std::unique_ptr<TONAYSIP> dialog(new TONAYSIP(owner, sbilgi, bagc));
    dialog->toplam = toplam;
    dialog->Label3->setText(mesaj);
    // The captions are padded with spaces so the values line up in the fixed-width Courier font
    // that kur gives Label2.
    dialog->Label2->setText(u"Kullanıcı: " + sbilgi.ADI() + u"\nCari     : " + sbilgi.CariAdi()
                            + u"\nTutar    : " + toplam);
    // The lists are loaded only here, once per dialog, after the labels are set.
    dialog->TeslimKargoDoldur();
    return dialog;
}

// A top strip of fixed height 171 holds the two radio groups, the cargo box and the message box,
// which takes the spare width. Below it come the summary, the warning (which takes the spare
// height), the question and the buttons.
void TONAYSIP::kur()
{
    auto *layout = new QVBoxLayout(this);
    auto *ust = new QWidget(this);
    ust->setFixedHeight(171);
    auto *ustSatir = new QHBoxLayout(ust);
    ustSatir->setContentsMargins(0, 0, 0, 0);
    teslimbox = new RadioGrubu(QStringLiteral("Teslim Durumu"), ust);
    teslimbox->setObjectName(QStringLiteral("teslimbox"));
    boxkargo = new RadioGrubu(QStringLiteral("Kargo Türleri"), ust);
    boxkargo->setObjectName(QStringLiteral("boxkargo"));
    auto *GroupBox1 = new QGroupBox(QStringLiteral("Kargo"), ust);
    auto *kargoKutusu = new QVBoxLayout(GroupBox1);
    kargocombo = new QComboBox(GroupBox1);
    kargocombo->setObjectName(QStringLiteral("kargocombo"));
    uyarikargo = new QLabel(GroupBox1);
    uyarikargo->setObjectName(QStringLiteral("uyarikargo"));
    uyarikargo->setWordWrap(true);
    kargoKutusu->addWidget(kargocombo);
    kargoKutusu->addWidget(uyarikargo, 1);
    auto *GroupBox2 = new QGroupBox(QStringLiteral("Mesaj"), ust);
    auto *mesajKutusu = new QVBoxLayout(GroupBox2);
    aciklamagir = new QPlainTextEdit(GroupBox2);
    aciklamagir->setObjectName(QStringLiteral("aciklamagir"));
    aciklamagir->setFont(yazi(QStringLiteral("Tahoma"), 13));
    aciklamagir->setStyleSheet(QStringLiteral("background: #FFFFE1;"));
    mesajKutusu->addWidget(aciklamagir);
    ustSatir->addWidget(teslimbox);
    ustSatir->addWidget(boxkargo);
    ustSatir->addWidget(GroupBox1);
    ustSatir->addWidget(GroupBox2, 1);
    layout->addWidget(ust);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont sabit = yazi(QStringLiteral("Courier New"), 16);
    sabit.setStyleHint(QFont::TypeWriter);
    Label2->setFont(sabit);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(sabit);
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    Label1 = new QLabel(QStringLiteral("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"), this);
    Label1->setFont(yazi(QStringLiteral("Tahoma"), 20));
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label2);
    layout->addWidget(Label3, 1);
    layout->addWidget(Label1);

    auto *tuslar = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Evet"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(yazi(QStringLiteral("Tahoma"), 16));
    Button2 = new QPushButton(QStringLiteral("Hayır"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    tuslar->addWidget(Button1);
    tuslar->addStretch();
    tuslar->addWidget(Button2);
    layout->addLayout(tuslar);

    // Only the cargo-type group is wired; the delivery status needs no reaction until Button1Click
    // reads it.
    connect(boxkargo, &RadioGrubu::tiklandi, this, &TONAYSIP::boxkargoClick);
    // activated fires only on a user's choice, not on setCurrentIndex, so KargolarDoldur calls
    // kargocomboChange itself.
    connect(kargocombo, &QComboBox::activated, this, &TONAYSIP::kargocomboChange);
    connect(Button1, &QPushButton::clicked, this, &TONAYSIP::Button1Click);
    // Hayır rejects without storing anything, so td, kt and KN keep 0.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TONAYSIP::TeslimKargoDoldur()
{
    FrameA frame(bagc, 1);
    // When the frame does not open, both groups stay empty and Button1Click then refuses to
    // accept.
    if (!frame.opened())
        return;
    try {
        doldur(*teslimbox, frame.proxy().TeslimVer());
        // The second entry is preselected when there are at least two; statuses [A, B, C] select
        // B, and a single status selects A.
        teslimbox->setItemIndex(teslimbox->count() > 1 ? 1 : 0);
        // Cargo types come through the same frame; an exception while loading statuses skips them
        // too.
        doldur(*boxkargo, frame.nextProxy().KargoVer());
    } catch (const std::exception &error) {
        hataGoster(error);
    }
}

void TONAYSIP::boxkargoClick()
{
    // The old company's warning is cleared because the company list is about to be rebuilt.
    uyarikargo->clear();
    if (boxkargo->itemIndex() >= 0)
        KargolarDoldur(boxkargo->secilenId());
}

void TONAYSIP::KargolarDoldur(int kargoTuru)
{
    {
        // The frame lives in an inner block, so it is released before the combo box is rebuilt.
        FrameB frame(bagc, 1);
        if (!frame.opened())
            return;
        try {
            // The dataset is cleared first so an earlier type's companies cannot stay; on failure
            // it is cleared again, leaving only the blank combo entry.
            kargo.clearFields();
            kargo.copyFromReader(frame.proxy().KargolarVer(kargoTuru));
        } catch (const std::exception &error) {
            kargo.clearFields();
            hataGoster(error);
        }
    }
    kargocombo->clear();
    // The blank entry at index 0 means "no company" and Button1Click rejects it, so combo index =
    // dataset row + 1.
    kargocombo->addItem(QStringLiteral(" "));
    for (int row = 0; row < kargo.recordCount(); ++row)
        kargocombo->addItem(kargo.value(row, kargo.fieldByName(k::ADI)->index()).toString());
    // A count of 2 means exactly one company; it is selected automatically and its warning is
    // shown.
    if (kargocombo->count() == 2) {
        kargocombo->setCurrentIndex(1);
        kargocomboChange();
    }
}

void TONAYSIP::kargocomboChange()
{
    QString uyari;
    // The warning stays empty when the list is empty or has no UYARI column. locate moves the
    // current row, which value(k::UYARI) then reads.
    if (kargo.recordCount() > 0 && kargo.fieldByName(k::UYARI)
        && kargo.locate(k::ADI, kargocombo->currentText()))
        uyari = kargo.value(k::UYARI).toString();
    uyarikargo->setText(uyari);
}

void TONAYSIP::Button1Click()
{
    // The checks stop at the first missing choice; only the company check moves focus.
    if (teslimbox->itemIndex() < 0) {
        uyar(QStringLiteral("Lütfen Teslim Durumu Seçiniz !"));
        return;
    }
    if (boxkargo->itemIndex() < 0) {
        uyar(QStringLiteral("Lütfen Kargo Türünü Seçiniz !"));
        return;
    }
    if (kargocombo->currentIndex() <= 0) {
        uyar(QStringLiteral("Lütfen Kargo  Seçiniz !"));
        kargocombo->setFocus();
        return;
    }
    // SIRANO is read from the row located by the chosen name, or 0 if no row matches. All three
    // ids are written only on this path.
    m_KN = kargo.locate(k::ADI, kargocombo->currentText())
        ? kargo.value(k::SIRANO).toInt()
        : 0;
    m_td = teslimbox->secilenId();
    m_kt = boxkargo->secilenId();
    accept();
}

QString TONAYSIP::aciklama() const
{
    // The message is read live from the editor, not copied at accept.
    return aciklamagir->toPlainText();
}

void TONAYSIP::uyar(const QString &text)
{
    // The warning box has only OK, and there is no parent dialog to pass.
    MesajGoster(text, MessageKind::Warning, MessageButton::OK, MessageButton::OK);
}

} // namespace orders
