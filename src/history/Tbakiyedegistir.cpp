/*
 * Builds a tool dialog that shows one balance line as read-only labels above a spin box for the
 * new balance. The caller runs exec() and reads yeniBakiye() only after Accepted. The event filter
 * on the spin box turns Return or Enter into accept(), and the two buttons accept or reject.
 */
#include "history/Tbakiyedegistir.h"

#include "history/BakiyeSatiri.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace history {

Tbakiyedegistir::Tbakiyedegistir(const BakiyeSatiri &satir, int musteriTipi, QWidget *owner)
    : QDialog(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("Tbakiyedegistir"));
    setWindowTitle(QStringLiteral("Bakiye Değiştir"));
    resize(545, 320);
    auto *form = new QFormLayout(this);
    // Each value label gets an object name so it can be found by name, and plain-text format so a
    // field holding markup is shown literally.
    auto satirEkle = [&](const QString &baslik, const char *ad, const QString &deger) {
        auto *l = new QLabel(deger, this);
        l->setObjectName(QLatin1String(ad));
        l->setTextFormat(Qt::PlainText);
        form->addRow(baslik, l);
    };
    satirEkle(QStringLiteral("Barkod:"), "barkod", satir.barkod);
    satirEkle(QStringLiteral("Açıklama:"), "adi", satir.aciklama);
    satirEkle(QStringLiteral("Finish Kod:"), "finishkod", satir.finishKod);
    satirEkle(QStringLiteral("Marka:"), "marka", satir.marka);
    satirEkle(QStringLiteral("Model:"), "model", satir.model);
    satirEkle(QStringLiteral("Alınan sipariş:"), "alinansiparis", QString::number(satir.miktar));
    satirEkle(QStringLiteral("Teslim Edilen:"), "teslimedilen", QString::number(satir.teslimEdilen));
    // For customer type 0 the label is an empty string instead of a number.
    satirEkle(QStringLiteral("Elimizde:"), "elimizde", musteriTipi == 0 ? QString() : QString::number(satir.eldeki));
    satirEkle(QStringLiteral("Eski bakiye:"), "eskibakiye", QString::number(satir.kalan));
    adet = new QSpinBox(this);
    adet->setObjectName(QStringLiteral("adet"));
    // The range keeps the value at 1 or more, so the spin box can never offer a zero or negative
    // balance.
    adet->setRange(1, 1000);
    adet->setValue(1);
    adet->installEventFilter(this);
    form->addRow(QStringLiteral("Yeni bakiye:"), adet);
    auto *degistir = new QPushButton(QStringLiteral("Değiştir"), this);
    auto *vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    degistir->setObjectName(QStringLiteral("Button1"));
    vazgec->setObjectName(QStringLiteral("Button2"));
    // With neither button auto-default, no button takes Enter; Enter in the spin box reaches only
    // the event filter below.
    degistir->setAutoDefault(false);
    vazgec->setAutoDefault(false);
    auto *tuslar = new QHBoxLayout;
    tuslar->addStretch(1);
    tuslar->addWidget(degistir);
    tuslar->addWidget(vazgec);
    form->addRow(tuslar);
    connect(degistir, &QPushButton::clicked, this, &QDialog::accept);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts in the spin box, so the user can type the new balance and press Enter to
    // finish.
    adet->setFocus();
}

int Tbakiyedegistir::yeniBakiye() const
{
    return adet->value();
}

bool Tbakiyedegistir::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == adet && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (adet->value() > 0)
                accept();
            // Returning true consumes the key, so the spin box never sees it.
            return true;
        }
    }
    // Other events and other watched objects go to the base handler unchanged.
    return QDialog::eventFilter(watched, event);
}

} // namespace history
