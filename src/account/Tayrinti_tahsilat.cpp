/*
 * A dialog that lists the entries of one collection in a grid with a footer. For a card payment it
 * also offers the payment's PDF receipt, fetched on a connection the dialog borrows from the
 * caller. kur builds the grid from a fixed field list and wires three buttons. The dialog keeps
 * `con` only by reference, so the connection must outlive the dialog. EnIyile only money-formats
 * the entries: unlike the invoice dialog, it fits no columns and fills no labels.
 */
#include "account/Tayrinti_tahsilat.h"

#include "account/BelgeIzgarasi.h"
#include "account/Kolon.h"
#include "account/SanalposMakbuzu.h"
#include "data/SayiBicimle.h"
#include "server/ArkaPlanda.h"
#include "widgets/DataGrid.h"
#include "wire/columns/CollectionEntries.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each field is paired with its Gorunum value, and kolonlar keeps this list's order.
QList<GridColumn> tahsilatKolonlari()
{
    using namespace wire::columns::collection_entries;
    const QList<std::pair<QString, Gorunum>> alanlar = {
        {Tarih, Gorunum::Gorunur},     {Turu, Gorunum::Gorunur},      {Cins, Gorunum::Gorunur},
        {EvrakNo, Gorunum::Istenirse}, {Vade, Gorunum::Gorunur},      {Tutar, Gorunum::Gorunur},
        {Kur, Gorunum::Asla},          {KurTL, Gorunum::Asla},        {Aciklama, Gorunum::Gorunur},
        {DovizTutar, Gorunum::Asla},   {Ref, Gorunum::Istenirse},     {Saat, Gorunum::Istenirse},
    };
    QList<GridColumn> kolonlar;
    for (const auto &[alan, gorunum] : alanlar)
        kolonlar.append(kolon(alan, alan, gorunum)); // the captions are the field names
    return kolonlar;
}

} // namespace

// A null set is replaced by an empty one, so the grid and EnIyile always have a set to read.
Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget *owner, std::unique_ptr<data::DataSet> veri, Connection &baglanti,
                                     int sirano, DosyaSor dosyaSor)
    : QDialog(owner)
    , TAH(veri ? std::move(veri) : std::make_unique<data::DataSet>())
    , con(baglanti)
    , m_sirano(sirano)
    , m_dosyaSor(std::move(dosyaSor))
{
    setObjectName(QStringLiteral("Tayrinti_tahsilat"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntı"));
    // This is a fixed starting size, not one derived from the screen.
    resize(1064, 529);
    kur();
}

Tayrinti_tahsilat::~Tayrinti_tahsilat() = default;

void Tayrinti_tahsilat::kur()
{
    auto *layout = new QVBoxLayout(this);
    cxGrid1 = belgeIzgarasi(this, tahsilatKolonlari(), TAH.get());
    cxGrid1->setFooterVisible(true);
    layout->addWidget(cxGrid1, 1);

    auto *tuslar = new QHBoxLayout;
    belgeyaz = new QPushButton(QStringLiteral("PDF Al"), this);
    belgeyaz->setObjectName(QStringLiteral("belgeyaz"));
    // A sirano of 0 or below hides the button, so belgeyazClick can only be reached for a card
    // payment.
    belgeyaz->setVisible(m_sirano > 0);
    auto *Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    auto *Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2->setObjectName(QStringLiteral("Button2"));
    tuslar->addWidget(belgeyaz);
    tuslar->addStretch();
    tuslar->addWidget(Kapat);
    tuslar->addWidget(Button2);
    layout->addLayout(tuslar);

    connect(belgeyaz, &QPushButton::clicked, this, &Tayrinti_tahsilat::belgeyazClick);
    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_tahsilat::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_tahsilat::Button2Click);
}

void Tayrinti_tahsilat::EnIyile()
{
    // Formats the money fields of TAH in place, which the grid then shows.
    data::SayiBicimle(*TAH);
}

void Tayrinti_tahsilat::KapatClick()
{
    close();
}

void Tayrinti_tahsilat::Button2Click()
{
    excelKaydet(*cxGrid1, this, m_dosyaSor);
}

void Tayrinti_tahsilat::belgeyazClick()
{
    // Every exception stops here inside the click handler, so it never reaches Qt's event loop.
    try {
        SanalposMakbuzuAl(con, m_sirano);
    } catch (...) {
        // Only opening the connection throws here: the user reads its own text.
        reportApplicationError(std::current_exception());
    }
}
