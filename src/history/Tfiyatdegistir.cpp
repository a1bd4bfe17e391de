/*
 * A tool dialog that edits a unit price and a discount rate and shows the net price and the price
 * with VAT, both computed by history::NetHesapla. The user's edits in either field recompute both
 * labels, and the two setters recompute as well. The caller reads fiyat() and iskonto() after
 * Accepted.
 */
#include "history/Tfiyatdegistir.h"

#include "history/NetHesapla.h"
#include "widgets/TutarEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace history {

Tfiyatdegistir::Tfiyatdegistir(double fiyat, double iskonto, QWidget *owner)
    : QDialog(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("Tfiyatdegistir"));
    setWindowTitle(QStringLiteral("Fiyat Değiştir"));
    resize(432, 246);
    QFont kalin = font();
    kalin.setFamily(QStringLiteral("Tahoma"));
    kalin.setPixelSize(20);
    kalin.setBold(true);
    auto *izgara = new QGridLayout(this);
    auto etiket = [&](const QString &metin, int satir) {
        auto *l = new QLabel(metin, this);
        l->setFont(kalin);
        izgara->addWidget(l, satir, 0);
        return l;
    };
    etiket(QStringLiteral("Fiyat:"), 0);
    etiket(QStringLiteral("İndirim Oranı %:"), 1);
    etiket(QStringLiteral("Net Fiyat:"), 2);
    etiket(QStringLiteral("KDV Dahil Fiyat:"), 3);
    _fiyat = new TutarEdit(this);
    _iskonto = new TutarEdit(this);
    LBLNET = new QLabel(QStringLiteral("Net Fiyat:"), this);
    // Both value labels keep this placeholder text until the first NetHesapla() call.
    LABELKDV = new QLabel(QStringLiteral("Net Fiyat:"), this);
    const std::pair<QWidget *, const char *> alanlar[] = {
        {_fiyat, "_fiyat"}, {_iskonto, "_iskonto"}, {LBLNET, "LBLNET"}, {LABELKDV, "LABELKDV"}};
    // The four widgets go in column 1, rows 0 to 3, beside their captions.
    for (int i = 0; i < 4; ++i) {
        alanlar[i].first->setObjectName(QLatin1String(alanlar[i].second));
        alanlar[i].first->setFont(kalin);
        izgara->addWidget(alanlar[i].first, i, 1);
    }
    _fiyat->setValue(fiyat);
    _iskonto->setValue(iskonto);
    // textEdited fires only on the user's typing, so the setValue calls above do not recompute;
    // that is why setFiyat and setIskonto call NetHesapla themselves.
    connect(_fiyat, &QLineEdit::textEdited, this, &Tfiyatdegistir::NetHesapla);
    connect(_iskonto, &QLineEdit::textEdited, this, &Tfiyatdegistir::NetHesapla);

    auto *degistir = new QPushButton(QStringLiteral("Değiştir"), this);
    auto *vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    degistir->setObjectName(QStringLiteral("Button1"));
    vazgec->setObjectName(QStringLiteral("Button2"));
    izgara->addWidget(degistir, 4, 0);
    izgara->addWidget(vazgec, 4, 1);
    connect(degistir, &QPushButton::clicked, this, &QDialog::accept);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

double Tfiyatdegistir::fiyat() const
{
    return _fiyat->value();
}

double Tfiyatdegistir::iskonto() const
{
    // Example: 150 is read as 100 and -5 as 0; the net price uses this clamped rate.
    return std::clamp(_iskonto->value(), 0.0, 100.0);
}

void Tfiyatdegistir::setFiyat(double value)
{
    _fiyat->setValue(value);
    NetHesapla();
}

void Tfiyatdegistir::setIskonto(double value)
{
    _iskonto->setValue(value);
    NetHesapla();
}

void Tfiyatdegistir::NetHesapla()
{
    // The history:: qualifier reaches the free function, because the member has the same name.
    const NetFiyat n = history::NetHesapla(fiyat(), iskonto());
    LBLNET->setText(netMetni(n.net));
    LABELKDV->setText(netMetni(n.kdvDahil));
}

} // namespace history
