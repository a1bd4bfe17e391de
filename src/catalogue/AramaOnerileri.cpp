/*
 * Drives the suggestion list under a search box. Each user edit of at least enAzHarf non-blank
 * characters restarts a single-shot timer. Its timeout runs iste, which numbers the request,
 * fetches up to oneriSayisi matches on a worker over a cloned connection, and lists them on the
 * GUI thread only if no newer request or kapat came in between. The owner forwards the box's keys
 * to tusBasildi, and a picked row is reported through secildi.
 */
#include "catalogue/AramaOnerileri.h"

#include "catalogue/StokOnerileri.h"
#include "data/SayiBicimle.h"
#include "model/TSonucBilgisi.h"
#include "server/ArkaPlanda.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "widgets/DurumKolonu.h"
#include "widgets/OneriListesi.h"
#include "wire/columns/StokListesi.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

namespace k = wire::columns::stokListesi;

// Short enough that the whole way from the key to the painted list stays under a tenth of a second.
constexpr int varsayilanGecikme = 40;
// A suggestion that has not come by then is not worth waiting for.
constexpr int cagriSuresi = 3000;

// Empty when the answer lacks the field, so a missing column is shown blank.
QString metin(const data::DataSet &veri, int satir, QLatin1StringView alan)
{
    const data::Field *field = veri.fieldByName(alan);
    return field ? veri.displayText(satir, field->index()) : QString();
}

} // namespace

AramaOnerileri::AramaOnerileri(QLineEdit *araedit, Connection &bagc, TSonucBilgisi &sbilgi, QObject *parent)
    : QObject(parent)
    , m_araedit(araedit)
    , m_bagc(bagc)
    , m_sbilgi(sbilgi)
    , m_liste(new OneriListesi(araedit, {QStringLiteral("Kod"), QStringLiteral("Açıklama"), QStringLiteral("Marka"),
                                         QStringLiteral("Net Fiyatı"), QStringLiteral("Durum")}))
{
    // Each edit restarts the timer, so only the pause after the last key sends a request.
    m_gecikme.setSingleShot(true);
    m_gecikme.setInterval(varsayilanGecikme);
    connect(&m_gecikme, &QTimer::timeout, this, &AramaOnerileri::iste);
    // textEdited comes only from the user's edits, so text set from code, such as a cleared box,
    // asks for nothing.
    connect(araedit, &QLineEdit::textEdited, this, &AramaOnerileri::metinDegisti);
    connect(m_liste, &OneriListesi::tiklandi, this, &AramaOnerileri::sec);
}

AramaOnerileri::~AramaOnerileri() = default;

bool AramaOnerileri::acik() const
{
    return m_liste->acik();
}

void AramaOnerileri::kapat()
{
    // Raising the number makes any reply still in flight stale, and stopping the timer drops a
    // request not yet sent.
    ++m_sira;
    m_gecikme.stop();
    m_liste->kapat();
}

bool AramaOnerileri::tusBasildi(QKeyEvent *event)
{
    if (!m_liste->acik())
        return false;
    switch (event->key()) {
    case Qt::Key_Down:
        m_liste->tasi(1);
        return true;
    case Qt::Key_Up:
        m_liste->tasi(-1);
        return true;
    case Qt::Key_PageDown:
        m_liste->tasi(m_liste->satirSayisi());
        return true;
    case Qt::Key_PageUp:
        m_liste->tasi(-m_liste->satirSayisi());
        return true;
    case Qt::Key_Escape:
        kapat();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int secili = m_liste->secili();
        // Returning false lets the owner handle Enter itself; StokListesi, for example, runs its
        // search.
        if (secili < 0) {
            kapat();
            return false;
        }
        sec(secili);
        return true;
    }
    default:
        return false;
    }
}

void AramaOnerileri::metinDegisti(const QString &metin)
{
    // Blanks do not count: "  ab " trims to two characters and closes the list.
    if (metin.trimmed().size() < enAzHarf) {
        kapat();
        return;
    }
    m_gecikme.start();
}

void AramaOnerileri::iste()
{
    const quint64 sira = ++m_sira;
    // The worker gets its own connection and session copies, made here on the GUI thread.
    std::shared_ptr<Connection> kopya(m_bagc.CloneConnection());
    kopya->setCallTimeout(cagriSuresi);
    std::shared_ptr<TSonucBilgisi> bilgi(freshCopy(m_sbilgi));
    const QString aranan = m_araedit->text();
    auto bulunan = std::make_shared<data::DataSet>();
    // The worker and the callback share these through the captured pointers. The flag stays false
    // unless every step in the worker succeeded.
    auto basarili = std::make_shared<bool>(false);
    ArkaPlanda([kopya, bilgi, aranan, bulunan, basarili] {
        // Suggestions are a convenience: a server that cannot be reached, or fails, shows none and
        // says nothing; the search itself still reports its own failures.
        try {
            kopya->open();
            StokOnerileriGetir(*kopya, *bilgi, aranan, oneriSayisi, *bulunan);
            data::SayiBicimle(*bulunan);
            *basarili = true;
        } catch (const std::exception &) {
        }
        // Closed whether the fetch succeeded or threw.
        kopya->close();
    })->Await([this, sira, bulunan, basarili] {
        if (sira != m_sira)
            return; // an older text's answer
        // A failure, or a box disabled while a search runs, closes the list but still emits
        // listelendi.
        if (!*basarili || !m_araedit->isEnabled()) {
            m_liste->kapat();
            emit listelendi();
            return;
        }
        m_oneriler.takeOver(*bulunan);
        listele();
    }, this);
}

void AramaOnerileri::listele()
{
    const GridColumn durum = durumKolonu(k::DURUM, QString(), false);
    const data::Field *durumAlani = m_oneriler.fieldByName(k::DURUM);
    QList<OneriSatiri> satirlar;
    for (int satir = 0; satir < m_oneriler.recordCount(); ++satir) {
        const int deger = durumAlani ? m_oneriler.value(satir, durumAlani->index()).toInt() : -1;
        const IconEntry ikon = durum.icons.value(deger);
        satirlar.append({{metin(m_oneriler, satir, k::STOKKODU), metin(m_oneriler, satir, k::ADI),
                          metin(m_oneriler, satir, k::MARKA), metin(m_oneriler, satir, k::NETFIYAT),
                          ikon.description},
                         ikon.icon});
    }
    m_liste->goster(satirlar);
    emit listelendi();
}

void AramaOnerileri::sec(int satir)
{
    if (satir < 0 || satir >= m_oneriler.recordCount())
        return;
    const data::Field *stokno = m_oneriler.fieldByName(k::STOK_STOKNO);
    if (!stokno)
        return;
    const int secilen = m_oneriler.value(satir, stokno->index()).toInt();
    // The cursor is set before closing and emitting, so a receiver that reads veri() finds the
    // picked row. StokListesi::oneriAc passes that dataset to StokAc.
    m_oneriler.setRecNo(satir);
    kapat();
    emit secildi(secilen);
}
