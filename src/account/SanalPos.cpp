/*
 * Runs the "Sanal Pos" tab: it asks the server for the customer's balance, then opens the payment
 * page for it. With WebEngine, one QWebEngineView is created on the first page and reused for
 * every later one. Without it, a label stands in the tab and the page goes to the system browser.
 * A failed balance query shows an error and calls back to the stock list.
 */
#include "account/SanalPos.h"

#include "account/OdemeAdresi.h"
#include "messages/TarayiciMotoru.h"
#include "model/TSonucBilgisi.h"
#include "platform/Endpoints.h"
#include "platform/Shell.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

#include <QLabel>
#include <QVBoxLayout>

#ifdef TOLVAR_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

SanalPos::SanalPos(Connection &bagc, const TSonucBilgisi &sbilgi, std::function<void()> stokListesineDon,
                   QWidget *parent)
    : QWidget(parent)
    , m_bagc(bagc)
    , m_sbilgi(sbilgi)
    , m_stokListesineDon(std::move(stokListesineDon))
{
    // The object name gives the widget a fixed name for lookups.
    setObjectName(QStringLiteral("SanalPos"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
#ifndef TOLVAR_HAVE_WEBENGINE
    auto *note = new QLabel(this);
    note->setObjectName(QStringLiteral("sitem"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    sitem = note;
    layout->addWidget(sitem);
#endif
}

// Tells at run time which build this is: the page shown in the tab, or the page opened outside.
bool SanalPos::gomulu()
{
#ifdef TOLVAR_HAVE_WEBENGINE
    return true;
#else
    return false;
#endif
}

QString SanalPos::CariDurumAl()
{
    // Any failure, whether an unopened frame or an exception, yields an empty string, which ssShow
    // treats as a connection error.
    try {
        FrameA frame(m_bagc, 0);
        if (!frame.opened())
            return {};
        return frame.proxy().CariDurumVer(m_sbilgi.CARINO());
    } catch (const std::exception &) {
        return {};
    }
}

void SanalPos::ssShow()
{
    // The address is cleared first, so a failed showing leaves adres() empty rather than holding
    // the previous page.
    m_adres.clear();
    const QString bakiye = CariDurumAl();
    // A balance of only whitespace counts as missing too.
    if (bakiye.trimmed().isEmpty()) {
        MesajGoster(QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"), MessageKind::Error,
                    MessageButton::OK, MessageButton::OK);
        // The callback may be empty; the tab then stays where it is after the message.
        if (m_stokListesineDon)
            m_stokListesineDon();
        return;
    }
    sayfayiAc(OdemeSayfasiAdresi(platform::webRoot(), m_sbilgi.CARINO(), m_sbilgi.CariAdi(), bakiye));
}

void SanalPos::sayfayiAc(const QUrl &adres)
{
    // The address is recorded before opening; in the external branch it is cleared again if the
    // browser refuses.
    m_adres = adres;
#ifdef TOLVAR_HAVE_WEBENGINE
    // The browser engine starts with the first page, not with the program.
    if (!sitem) {
        // Engine setup runs once, just before the first view is created, because sitem stays set
        // afterwards.
        TarayiciMotorunuHazirla();
        auto *view = new QWebEngineView(this);
        view->setObjectName(QStringLiteral("sitem"));
        connect(view, &QWebEngineView::loadFinished, this, &SanalPos::sayfaYuklendi);
        layout()->addWidget(view);
        sitem = view;
    }
    // The cast holds because in this build sitem is only ever the QWebEngineView created above.
    static_cast<QWebEngineView *>(sitem)->load(adres);
#else
    // openUrl reports whether the system took the address; only then does the note tell the user
    // where the page went.
    if (platform::shell().openUrl(adres)) {
        static_cast<QLabel *>(sitem)->setText(QStringLiteral("Ödeme sayfası tarayıcınızda açıldı."));
        return;
    }
    // A refused address is not kept, so adres() stays empty as it does for a failed balance query.
    m_adres.clear();
    MesajGoster(QStringLiteral("Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\nLütfen Windows'u güncelleyiniz"),
                MessageKind::Warning, MessageButton::OK, MessageButton::OK);
#endif
}
