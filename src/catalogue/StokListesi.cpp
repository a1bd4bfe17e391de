/*
 * The stock search tab: a grid over `stok`, a search box, its optional suggestions and an
 * empty-result label, all set up from the StokListesiBaglami given. Ara disables the box and runs
 * the search on a worker over a cloned connection, into a dataset of its own. Back on the GUI
 * thread, it hands the rows to `stok`, updates the caption and the label, and enables the box
 * again, so a disabled box marks a search in progress. Keys typed in the box pass through
 * eventFilter, where the suggestions come first. The grid switches between a wide and a narrow
 * layout by window width.
 */
#include "catalogue/StokListesi.h"

#include "cart/SepetSatiri.h"
#include "cart/SepetServisi.h"
#include "cart/StokResmi.h"
#include "cart/Tstokayarinti.h"
#include "catalogue/AramaOnerileri.h"
#include "catalogue/StokAc.h"
#include "catalogue/StokListesiKolonlar.h"
#include "data/SayiBicimle.h"
#include "model/TSonucBilgisi.h"
#include "server/ArkaPlanda.h"
#include "server/BaglantiKontrol.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"
#include "widgets/Artwork.h"
#include "widgets/DataGrid.h"
#include "widgets/GridDuzeni.h"
#include "widgets/Kisayol.h"
#include "wire/columns/StokListesi.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace {

namespace k = wire::columns::stokListesi;

// Shown only in the wide layout, where FiyatBilgisiAlani is hidden.
const QLatin1StringView fiyatKolonlari[] = {k::KDVDAHIL, k::NETFIYAT, k::KAMPFIYAT, k::LISTEFIYAT1};

} // namespace

// Turkish letters map to their plain Latin forms, with both İ and ı going to I; any other
// character comes back unchanged. araeditKeyPress uppercases the result, so "ç" becomes "C".
QChar harfCevir(QChar c)
{
    switch (c.unicode()) {
    case u'ğ': return u'g';
    case u'Ğ': return u'G';
    case u'ü': return u'u';
    case u'Ü': return u'U';
    case u'ş': return u's';
    case u'Ş': return u'S';
    case u'ö': return u'o';
    case u'Ö': return u'O';
    case u'ç': return u'c';
    case u'Ç': return u'C';
    case u'İ':
    case u'ı': return u'I';
    default: return c;
    }
}

StokListesi::StokListesi(StokListesiBaglami baglam, QWidget *parent)
    : QWidget(parent)
    , m_baglam(std::move(baglam))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid1 = new DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    GridStyles styles;
    cxGrid1->setStyles(styles);
    cxGrid1->setColumns(stokKolonlari(stok, styles));
    // Rules for fields the grid does not have are skipped.
    for (const rol::KolonKurali &kural : m_baglam.kolonKurallari) {
        if (cxGrid1->columnOf(kural.field) >= 0) {
            cxGrid1->setColumnVisible(kural.field, kural.visible);
            cxGrid1->setColumnOffered(kural.field, kural.offered);
        }
    }
    cxGrid1->setHeaderHeight(40);
    cxGrid1->setRowHeight(40);
    cxGrid1->setIndicatorWidth(5);
    cxGrid1->setSummaries({{k::OEM1, SummaryKind::Count, {}}});
    cxGrid1->setDataSet(&stok);
    cxGrid1->installEventFilter(this);
    layout->addWidget(cxGrid1);
    // A search that finds nothing says so quietly inside the empty grid, not in a message box.
    bosSonuc = new QLabel(QStringLiteral("Aramanıza uyan stok bulunamadı"), cxGrid1);
    bosSonuc->setObjectName(QStringLiteral("bosSonuc"));
    bosSonuc->setAlignment(Qt::AlignCenter);
    // Clicks pass through to the grid beneath the label, and eventFilter keeps the label the
    // grid's size.
    bosSonuc->setAttribute(Qt::WA_TransparentForMouseEvents);
    bosSonuc->hide();

    // The menu's keys work wherever the focus is in the list, not only while the menu is open.
    auto *popstok = new QMenu(this);
    kisayolVer(popstok->addAction(QStringLiteral("Sepete Ekle"), this, &StokListesi::cxGrid1DBTableView1DblClick),
               {QKeySequence(Qt::Key_Insert)}, this);
    popstok->addSeparator();
    kisayolVer(popstok->addAction(QStringLiteral("Sipariş Bakiyeleriniz"), this, &StokListesi::B1Click),
               {QKeySequence(Qt::CTRL | Qt::Key_B)}, this);
    popstok->addSeparator();
    kisayolVer(popstok->addAction(QStringLiteral("Siparişleri Göster"), this, &StokListesi::S3Click),
               {QKeySequence(Qt::CTRL | Qt::Key_O)}, this);
    popstok->addSeparator();
    kisayolVer(popstok->addAction(QStringLiteral("Stok Hareketleri"), this, &StokListesi::StokHareketleri1Click),
               {QKeySequence(Qt::CTRL | Qt::Key_H)}, this);
    cxGrid1->setRowMenu(popstok);
    // A double-click does the same as "Sepete Ekle".
    connect(cxGrid1, &DataGrid::rowDoubleClicked, this, &StokListesi::cxGrid1DBTableView1DblClick);

    if (m_baglam.araedit) {
        m_baglam.araedit->installEventFilter(this);
        // F5 searches again for the text in the box, from the box as well as from the list.
        auto *yenile = new QAction(QStringLiteral("Yenile"), this);
        connect(yenile, &QAction::triggered, this, &StokListesi::Ara);
        kisayolVer(yenile, {QKeySequence(Qt::Key_F5)}, this);
        m_baglam.araedit->addAction(yenile);
        // Suggestions need both the connection and the session; without them the box only
        // searches.
        if (m_baglam.bagc && m_baglam.sbilgi) {
            oneriler = new AramaOnerileri(m_baglam.araedit, *m_baglam.bagc, *m_baglam.sbilgi, this);
            connect(oneriler, &AramaOnerileri::secildi, this, &StokListesi::oneriAc);
        }
    }
}

StokListesi::~StokListesi() = default;

bool StokListesi::eventFilter(QObject *watched, QEvent *event)
{
    // The return value decides whether the box itself sees the key.
    if (watched == m_baglam.araedit && event->type() == QEvent::KeyPress)
        return araeditKeyPress(static_cast<QKeyEvent *>(event));
    // Leaving the box closes the suggestions; the event still reaches the box.
    if (watched == m_baglam.araedit && event->type() == QEvent::FocusOut && oneriler)
        oneriler->kapat();
    if (watched == cxGrid1 && event->type() == QEvent::Resize) {
        bosSonuc->setGeometry(cxGrid1->rect());
        if (m_baglam.araedit->isEnabled())
            StokGridDuzenle();
    }
    return QWidget::eventFilter(watched, event);
}

bool StokListesi::araeditKeyPress(QKeyEvent *event)
{
    // Open suggestions get the key first, so the arrows and Enter act on that list before any
    // search.
    if (oneriler && oneriler->tusBasildi(event))
        return true;
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && stok.recordCount() > 0) {
        // Down from the box goes on into the list it has filled.
        cxGrid1->setFocus();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Ara();
        return true;
    }
    const QString text = event->text();
    // Keys with no text, or with several characters, go to the box unchanged.
    if (text.size() != 1)
        return false;
    const QChar folded = harfCevir(text.at(0)).toUpper();
    // A character that folds to itself, such as "A" or "5", passes through; this is also what ends
    // the resend below.
    if (folded == text.at(0))
        return false;
    // The edit gets the plain capital letter instead of the one typed.
    QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(folded));
    // sendEvent passes through this filter again, but the folded capital maps to itself, so it
    // reaches the edit on the second pass. For example, "ş" arrives as "S" and "a" as "A".
    QCoreApplication::sendEvent(m_baglam.araedit, &replaced);
    return true;
}

void StokListesi::Ara()
{
    QLineEdit *araedit = m_baglam.araedit;
    // A disabled box means a search is running, so another Enter or F5 is ignored.
    if (!araedit->isEnabled())
        return;
    // Closing the suggestions also makes any suggestion reply still in flight stale.
    if (oneriler)
        oneriler->kapat();
    if (m_baglam.sekmeyiAc)
        m_baglam.sekmeyiAc();
    araedit->setEnabled(false);
    if (m_baglam.animasyon)
        m_baglam.animasyon->show();
    bosSonuc->hide();
    // The grid stays detached until the callback attaches it again, after the rows have been taken
    // over.
    cxGrid1->detach();
    cxGrid1->clearFilters();

    // The worker gets its own connection and session copies, made here on the GUI thread.
    std::shared_ptr<Connection> kopya(m_baglam.bagc->CloneConnection());
    std::shared_ptr<TSonucBilgisi> bilgi(freshCopy(*m_baglam.sbilgi));
    const QString kod = araedit->text();
    // Starts as failed and is cleared only after the rows arrive with an IND1 field, so an
    // unopened frame or any exception counts as a failure.
    auto basarisiz = std::make_shared<bool>(true);
    // The rows arrive in a dataset of the search's own; `stok` takes them over on the GUI thread,
    // so a window closed during the search leaves the worker nothing of its to write into.
    auto bulunan = std::make_shared<data::DataSet>();
    ArkaPlanda([kopya, bilgi, kod, basarisiz, bulunan] {
        // StokAraYap
        FrameA frame(*kopya, 0);
        if (!frame.opened())
            return;
        try {
            bulunan->SetData(frame.proxy().StokAraGetirVendrik(kod, freshCopy(*bilgi)));
            if (!bulunan->fieldByName(k::IND1))
                throw std::runtime_error("The search result has no IND1 field");
            data::SayiBicimle(*bulunan);
            *basarisiz = false;
        } catch (const std::exception &) {
            // reported to the user as a connection failure, as any search failure is
        }
    })->Await([this, basarisiz, bulunan] {
        QLineEdit *araedit = m_baglam.araedit;
        // On failure the previous rows are not replaced; they are closed further down.
        if (!*basarisiz) {
            stok.takeOver(*bulunan);
            // For example, 120 rows give the caption "120=Stok Listesi".
            m_baglam.baslikYaz(QString::number(stok.recordCount()) + u"=Stok Listesi");
            bosSonuc->setVisible(stok.recordCount() == 0);
        }
        // Runs on success and failure alike, so the box is re-enabled in both cases.
        araedit->setEnabled(true);
        cxGrid1->attach();
        StokGridDuzenle();
        araedit->selectAll();
        araedit->setFocus();
        if (m_baglam.animasyon)
            m_baglam.animasyon->hide();
        if (*basarisiz) {
            if (stok.isActive())
                stok.close();
            MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
            m_baglam.baslikYaz(QStringLiteral("Stok Listesi"));
        }
        // Emitted after failures as well.
        emit aramaBitti();
    }, this);
}

void StokListesi::SpeedButton1Click()
{
    QLineEdit *araedit = m_baglam.araedit;
    if (!araedit->isEnabled())
        return;
    // The caption loses its count only when there were rows to close.
    if (stok.isActive()) {
        stok.close();
        m_baglam.baslikYaz(QStringLiteral("Stok Listesi"));
    }
    bosSonuc->hide();
    if (m_baglam.sekmeyiAc)
        m_baglam.sekmeyiAc();
    cxGrid1->clearFilters();
    // clear() is not a user edit, so it asks for no suggestions.
    araedit->clear();
    araedit->selectAll();
    araedit->setFocus();
}

bool StokListesi::roleGizli(QLatin1StringView field) const
{
    // Only a rule that hides the field counts; a field with no rule is not hidden.
    for (const rol::KolonKurali &kural : m_baglam.kolonKurallari) {
        if (kural.field == field && !kural.visible)
            return true;
    }
    return false;
}

void StokListesi::StokGridDuzenle()
{
    // Both layouts share the width by the weights; the narrow one then gives the codes and the
    // drawn price column their fixed widths.
    const bool genis = m_baglam.pencereGenisligi() > GenisEkranEsigi;
    // The layout is wide only above GenisEkranEsigi, so a window exactly at it gets the narrow
    // one. Updates are off so the grid is not repainted between the steps below.
    cxGrid1->setUpdatesEnabled(false);
    // Price columns a role hides stay hidden even in the wide layout.
    for (QLatin1StringView field : fiyatKolonlari)
        cxGrid1->setColumnVisible(field, genis && !roleGizli(field));
    cxGrid1->setColumnVisible(FiyatBilgisiAlani, !genis);
    cxGrid1->setRowHeight(genis ? 60 : 100);
    cxGrid1->applyProportionalWidths();
    // The fixed widths come after the proportional pass so that it does not overwrite them.
    if (!genis) {
        for (QLatin1StringView oem : {k::OEM1, k::OEM2, k::OEM3})
            cxGrid1->setColumnWidth(oem, 80);
        cxGrid1->setColumnWidth(FiyatBilgisiAlani, 150);
    }
    cxGrid1->setUpdatesEnabled(true);
}

void StokListesi::cxGrid1DBTableView1DblClick()
{
    if (cxGrid1->focusedRow() < 0)
        return;
    const int stokno = cxGrid1->focusedValue(k::STOK_STOKNO).toInt();
    // Moving the cursor of `stok` onto the row matters, since StokAc takes the list's current row.
    if (!stok.locate(k::STOK_STOKNO, stokno))
        return;
    StokAc(window(), *m_baglam.sepet, stok, orders::Tstokayarinti::Kip::StokListesi, stokno,
           m_baglam.sbilgi->MusteriTipi());
}

void StokListesi::oneriAc(int stokno)
{
    // The suggestions' own dataset is passed instead of `stok`; sec left its cursor on the picked
    // row.
    StokAc(window(), *m_baglam.sepet, oneriler->veri(), orders::Tstokayarinti::Kip::StokListesi, stokno,
           m_baglam.sbilgi->MusteriTipi());
}

void StokListesi::B1Click()
{
    // Each window opener is optional and does nothing when it is not set.
    if (m_baglam.pencereler && m_baglam.pencereler->bakiyeSiparisleri)
        m_baglam.pencereler->bakiyeSiparisleri();
}

void StokListesi::S3Click()
{
    // Needs a focused row to read the stock number from.
    if (m_baglam.pencereler && cxGrid1->focusedRow() >= 0 && m_baglam.pencereler->tumSiparisler)
        m_baglam.pencereler->tumSiparisler(cxGrid1->focusedValue(k::STOK_STOKNO).toInt());
}

void StokListesi::StokHareketleri1Click()
{
    if (m_baglam.pencereler && cxGrid1->focusedRow() >= 0 && m_baglam.pencereler->stokHareketleri)
        m_baglam.pencereler->stokHareketleri(cxGrid1->focusedValue(k::STOK_STOKNO).toInt());
}

void StokListesi::SepeteEkle(const data::DataSet &kaynak, const orders::Oranlar &oranlar, double fiyat,
                             double miktar)
{
    m_baglam.sepet->SepetEkle(kaynak, oranlar, fiyat, miktar);
}
