#include "server/BaglantiKontrol.h"

#include "server/Connection.h"
#include "server/MessagePresenter.h"

#include <QThread>
#include <exception>

QString baglantiKurulamiyorMetni()
{
    return QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
}

bool BaglantiKontrol(Connection &c, int uyar)
{
    c.close();
    bool open = false;
    for (int attempt = 0; attempt < BaglantiDenemeSayisi && !open; ++attempt) {
        try {
            c.open();
            open = true;
        } catch (const std::exception &e) {
            ShowMessage(QString::fromStdString(e.what()));
            c.close();
            QThread::msleep(static_cast<unsigned long>(BaglantiDenemeAraligi.count()));
        }
    }
    if (!open && uyar == 1)
        MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
    return open;
}
