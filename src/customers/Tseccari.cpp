/*
 * The customer choice dialog: a strip of buttons and a search box above a customer grid, with a
 * detail panel beside the grid and Seç/Vazgeç below it. Every server call goes through a FrameC on
 * the caller's connection. The list calls share listele, which refills m_cariler with the grid
 * detached and then focuses the first row. The focused row drives the detail panel through
 * odakDegisti. Choosing a customer writes it into the caller's TSonucBilgisi, held by reference,
 * and accepts; Vazgeç ends the process. Ac fills the button counts before running the dialog
 * modally.
 */
#include "customers/Tseccari.h"

#include "customers/CariDetayPaneli.h"
#include "customers/CariHucresi.h"
#include "customers/CariSutunlari.h"
#include "customers/HarfDuzelt.h"
#include "data/SayiBicimle.h"
#include "model/TSonucBilgisi.h"
#include "platform/Shell.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "widgets/Artwork.h"
#include "widgets/DataGrid.h"
#include "widgets/UpperCaseValidator.h"
#include "wire/columns/Customers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace customers {

namespace cols = wire::columns::customers;

namespace {

void hataGoster(const std::exception &error)
{
    MesajGoster(QString::fromUtf8(error.what()), MessageKind::Error, MessageButton::OK, MessageButton::OK);
}

} // namespace

// Holds bag and bilgim by reference, so both must outlive the dialog; in Ac they are Ac's own
// parameters.
Tseccari::Tseccari(Connection &bag, TSonucBilgisi &bilgim, QWidget *owner)
    : QDialog(owner)
    , m_bag(bag)
    , m_bilgim(bilgim)
{
    setObjectName(QStringLiteral("seccari"));
    setWindowTitle(QStringLiteral("Cari Seçimi"));
    auto *duzen = new QVBoxLayout(this);
    ustSeritKur(this);

    auto *bolucu = new QSplitter(this);
    cxGrid1 = new DataGrid(bolucu);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cariGridiKur(*cxGrid1);
    cxGrid1->setDataSet(&m_cariler);
    GroupBox1 = new CariDetayPaneli(bolucu);
    GroupBox1->setFixedWidth(380);
    // Stays hidden until a row within the list is focused.
    GroupBox1->hide();
    bolucu->addWidget(cxGrid1);
    bolucu->addWidget(GroupBox1);
    bolucu->setStretchFactor(0, 1);
    duzen->addWidget(bolucu, 1);
    menuKur();

    auto *alt = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Seç"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Without auto-default, Enter clicks neither button; in the search box Enter runs the search
    // instead.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    alt->addWidget(Button1);
    alt->addStretch(1);
    alt->addWidget(Button2);
    duzen->addLayout(alt);

    connect(Button1, &QPushButton::clicked, this, &Tseccari::CariSec);
    // A double-click and Seç both lead to CariSec, which ignores a row without a positive CARINO.
    connect(cxGrid1, &DataGrid::rowDoubleClicked, this, &Tseccari::CariSec);
    connect(cxGrid1, &DataGrid::focusedRowChanged, this, &Tseccari::odakDegisti);
    // Whoever opened it, giving up the choice ends the program.
    connect(Button2, &QPushButton::clicked, this, [] { platform::shell().endProcess(0); });
    NEdit1->setFocus();
}

Tseccari::~Tseccari() = default;

int Tseccari::Ac(QWidget *owner, Connection &bag, TSonucBilgisi &bilgim)
{
    Tseccari seccari(bag, bilgim, owner);
    // Both counts are fetched before exec, so the buttons show them from the start. A failure
    // shows an error, and the dialog still opens.
    seccari.SepetSayisiYaz();
    seccari.TusSonuclari();
    // Returns exec's result; the dialog is accepted only through CariSec.
    return seccari.exec();
}

QToolButton *Tseccari::tus(QWidget *parent, const QString &name, const QString &hint, int icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setFixedSize(155, 60);
    b->setIcon(artwork::tabIcon(icon));
    b->setIconSize(QSize(48, 48));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(27);
    font.setBold(true);
    b->setFont(font);
    b->setStyleSheet(QStringLiteral("QToolButton { color: red; }"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void Tseccari::ustSeritKur(QWidget *parent)
{
    auto *serit = new QWidget(parent);
    serit->setFixedHeight(105);
    auto *sutun = new QVBoxLayout(serit);
    sutun->setContentsMargins(0, 0, 0, 0);
    auto *tuslar = new QHBoxLayout;
    sBitBtn2 = tus(serit, QStringLiteral("sBitBtn2"), QStringLiteral("Tüm Carileri Listeler"), 1);
    sepettus = tus(serit, QStringLiteral("sepettus"), QStringLiteral("Sipariş sepetinde \r\nstok olan carileri listeler."), 8);
    alinditus = tus(serit, QStringLiteral("alinditus"), QStringLiteral("Yeni Alınan \r\nSiparişleri Listeler"), 3);
    onaylanditus = tus(serit, QStringLiteral("onaylanditus"), QStringLiteral("Onaylanan Siparişler"), 3);
    goruldutus = tus(serit, QStringLiteral("goruldutus"), QStringLiteral("Görülen Siparişler"), 3);
    parcalihazirlandi = tus(serit, QStringLiteral("parcalihazirlandi"), QStringLiteral("Eksik Hazırlanan siparişler"), 3);
    hazirlanditus = tus(serit, QStringLiteral("hazirlanditus"), QStringLiteral("Hazırlanan Siparişler"), 3);
    sevktus = tus(serit, QStringLiteral("sevktus"), QStringLiteral("Sevk Edilen Siparişler"), 3);
    // The list's order gives the status numbers: sepettus is 1, alinditus 2 and so on up to
    // sevktus at 7, each passed to CariSepetGetir.
    const QList<QToolButton *> durumlar{sepettus, alinditus, onaylanditus, goruldutus, parcalihazirlandi, hazirlanditus, sevktus};
    tuslar->addWidget(sBitBtn2);
    for (int n = 1; n <= durumlar.size(); ++n) {
        tuslar->addWidget(durumlar[n - 1]);
        connect(durumlar[n - 1], &QToolButton::clicked, this, [this, n] { CariSepetGetir(n); });
    }
    tuslar->addStretch(1);
    sutun->addLayout(tuslar);
    // Clears the box and searches with an empty text, which is the listing that the button's
    // tooltip describes as all customers.
    connect(sBitBtn2, &QToolButton::clicked, this, [this] {
        NEdit1->clear();
        CarileriAra();
    });

    auto *arama = new QHBoxLayout;
    auto *ikon = new QLabel(serit);
    ikon->setPixmap(artwork::araIkonu());
    NEdit1 = new QLineEdit(serit);
    NEdit1->setObjectName(QStringLiteral("NEdit1"));
    // The validator upper-cases what is typed; HarfDuzelt later turns any dotless ı into i.
    NEdit1->setValidator(new UpperCaseValidator(NEdit1));
    NEdit1->setFixedWidth(620);
    QFont font = NEdit1->font();
    font.setPixelSize(20);
    NEdit1->setFont(font);
    NEdit1->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(250, 252, 255); }"));
    // The filter makes Enter in the box run a search instead of reaching the dialog.
    NEdit1->installEventFilter(this);
    arama->addWidget(ikon);
    arama->addWidget(NEdit1);
    arama->addStretch(1);
    sutun->addLayout(arama);
    parent->layout()->addWidget(serit);
}

bool Tseccari::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CarileriAra();
            return true; // not the dialog's default button
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tseccari::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QRect alan = screen()->availableGeometry();
    // Fills the available screen minus 50 pixels on every side, and does so on each show. For an
    // area of 1920 by 1040 at the origin, the dialog is 1820 by 940 at (50, 50).
    setGeometry(alan.left() + 50, alan.top() + 50, alan.width() - 100, alan.height() - 100);
}

void Tseccari::SepetSayisiYaz()
{
    try {
        FrameC frame(m_bag);
        const int sayi = frame.proxy().SepetSayisi(freshCopy(m_bilgim));
        // A count below 1 leaves the button without a number.
        sepettus->setText(sayi < 1 ? QString() : QString::number(sayi));
    } catch (const std::exception &error) {
        hataGoster(error);
    }
}

void Tseccari::TusSonuclari()
{
    try {
        FrameC frame(m_bag);
        // When the server returns no result, m_tus keeps what it held, and those counts are still
        // written to the buttons.
        if (const TTusSonuclari *sonuc = frame.proxy().TusSonuclariVer(freshCopy(m_bilgim)))
            m_tus.Kopyala(*sonuc);
    } catch (const std::exception &error) {
        hataGoster(error);
        // On a failure the buttons keep their previous texts.
        return;
    }
    alinditus->setText(QString::number(m_tus.Alindi()));
    onaylanditus->setText(QString::number(m_tus.Onaylandi()));
    goruldutus->setText(QString::number(m_tus.Goruldu()));
    parcalihazirlandi->setText(QString::number(m_tus.ParcaliHazirlandi()));
    hazirlanditus->setText(QString::number(m_tus.Hazirlandi()));
    sevktus->setText(QString::number(m_tus.SevkEdildi()));
}

void Tseccari::CarileriAra()
{
    const QString aranan = HarfDuzelt(NEdit1->text());
    listele([this, aranan](TServerMethods1Client &proxy, data::DataSet &cariler) {
        cariler.copyFromReader(proxy.CariAra(freshCopy(m_bilgim), aranan));
    });
    // Selects the search text after every search, whether it succeeded or not, so typing replaces
    // it.
    aramaKutusunaDon();
}

void Tseccari::CariSepetGetir(int n)
{
    listele([this, n](TServerMethods1Client &proxy, data::DataSet &cariler) {
        cariler.copyFromReader(proxy.CariSepetVer(freshCopy(m_bilgim), n));
    });
    // Only the basket list (n 1) returns focus to the search box; the order status lists leave
    // focus where it was.
    if (n == 1)
        aramaKutusunaDon();
}

void Tseccari::aramaKutusunaDon()
{
    NEdit1->selectAll();
    NEdit1->setFocus();
}

void Tseccari::listele(const Liste &cagri)
{
    try {
        FrameC frame(m_bag);
        // Detached while m_cariler is being replaced; both the error path and the normal path
        // attach it again.
        cxGrid1->detach();
        cagri(frame.proxy(), m_cariler);
        data::SayiBicimle(m_cariler);
    } catch (const std::exception &error) {
        cxGrid1->attach();
        hataGoster(error);
        return;
    }
    cxGrid1->attach();
    // After a successful load, the columns fit their contents and the first row is focused when
    // there is one. The panel is then brought in line, even when the list is empty.
    cxGrid1->bestFit();
    if (m_cariler.recordCount() > 0)
        cxGrid1->setFocusedRow(0);
    odakDegisti(cxGrid1->focusedRow());
}

void Tseccari::odakDegisti(int row)
{
    // A row outside the list, such as -1 for no focus, hides the panel.
    if (row < 0 || row >= m_cariler.recordCount()) {
        GroupBox1->hide();
        return;
    }
    GroupBox1->doldur(m_cariler, row);
    GroupBox1->show();
}

int Tseccari::odakliCarino() const
{
    // No focused row, or no CARINO field, gives a null value and so 0.
    return cariHucresi(m_cariler, cxGrid1->focusedRow(), cols::CARINO).toInt();
}

QString Tseccari::odakliSatici() const
{
    return cariHucresi(m_cariler, cxGrid1->focusedRow(), cols::SATICISI).toString();
}

void Tseccari::CariSec()
{
    const int carino = odakliCarino();
    // A value of 0 or less means there is nothing to choose, and the dialog stays open.
    if (carino <= 0)
        return;
    const int row = cxGrid1->focusedRow();
    // The caller's record takes the chosen customer's number, code and name before the dialog
    // accepts.
    m_bilgim.setCARINO(carino);
    m_bilgim.setcarikod(cariHucresi(m_cariler, row, cols::CARIKOD).toString());
    m_bilgim.setCariAdi(cariHucresi(m_cariler, row, cols::CARIADI).toString());
    accept();
}

} // namespace customers
