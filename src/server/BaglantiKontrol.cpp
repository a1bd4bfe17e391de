/*
 * Reopens a server connection with a fixed number of attempts and a replaceable pause between
 * them. bekleme holds the current pause, standartBekleme by default. BeklemeScope swaps in its own
 * pause for its lifetime and then restores the previous one.
 */
#include "server/BaglantiKontrol.h"

#include "server/BaglantiHatasi.h"
#include "server/Connection.h"
#include "server/GuiThread.h"
#include "server/MessagePresenter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <exception>

namespace {

BaglantiBeklemesi &bekleme()
{
    static BaglantiBeklemesi current = standartBekleme;
    return current;
}

} // namespace

QString baglantiKurulamiyorMetni()
{
    return QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
}

void standartBekleme(std::chrono::milliseconds pause)
{
    // Without an application, or off the GUI thread, the pause is a plain sleep.
    if (!QCoreApplication::instance() || !onGuiThread()) {
        QThread::msleep(static_cast<unsigned long>(pause.count()));
        return;
    }
    // Clicks and keys wait until the pause is over: a second action must not start inside this one.
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Keeps the pause it replaces; nested scopes put theirs back in reverse order.
BeklemeScope::BeklemeScope(BaglantiBeklemesi bekle)
    : m_previous(std::exchange(bekleme(), std::move(bekle)))
{
}

BeklemeScope::~BeklemeScope()
{
    bekleme() = std::move(m_previous);
}

bool BaglantiKontrol(Connection &c, int uyar)
{
    // Closed first, so every attempt opens a fresh connection.
    c.close();
    bool open = false;
    for (int attempt = 0; attempt < BaglantiDenemeSayisi && !open; ++attempt) {
        try {
            c.open();
            open = true;
        } catch (const std::exception &e) {
            if (const auto *hata = dynamic_cast<const BaglantiHatasi *>(&e))
                baglantiHatasiGoster(*hata);
            else
                ShowMessage(QString::fromStdString(e.what()));
            c.close();
            // The pause follows every failure, the last one included, so 11 failures wait 11 × 500
            // ms = 5.5 s with the standard pause.
            bekleme()(BaglantiDenemeAraligi);
        }
    }
    // Only uyar = 1 adds the final message; any other value stays silent.
    if (!open && uyar == 1)
        MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    return open;
}
