/*
 * Mail dialog that sends on a worker. Button2Click checks the subject and body and disables the
 * send button. It then hands the subject and the comma-joined body lines to MailGonder in the
 * background; the continuation reports the result and enables the button again. The disabled send
 * button is itself the "sending" state, and reject, closeEvent and Button1Click all check it, so
 * the dialog cannot close mid-send. MailGonder fetches this workstation's customer card and sends
 * its fields along with the mail.
 */
#include "messages/Tmailform.h"

#include "messages/VirgulluMetin.h"
#include "messages/GonderKapat.h"
#include "model/TMobilCariBilgisi.h"
#include "platform/Identity.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Selects the offending text whichever of the two edit types it is, then focuses it and shows the
// warning.
void uyar(QWidget *kutu, const QString &metin)
{
    if (auto *edit = qobject_cast<QLineEdit *>(kutu))
        edit->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(kutu))
        memo->selectAll();
    kutu->setFocus();
    MesajGoster(metin, MessageKind::Warning, MessageButton::OK, MessageButton::OK);
}

} // namespace

Tmailform::Tmailform(QWidget *owner, const TSonucBilgisi &bilgi, const Connection &bagc)
    : QDialog(owner)
    , con(bagc.CloneConnection())
{
    Bilgim.Kopyala(bilgi);
    setObjectName(QStringLiteral("mailform"));
    setWindowTitle(QStringLiteral("Mail Gönder"));
    resize(671, 451);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Konu:"), this), 0, 0, Qt::AlignRight);
    baslik = new QLineEdit(this);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setFixedWidth(560);
    grid->addWidget(baslik, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Mail:"), this), 1, 0, Qt::AlignRight | Qt::AlignTop);
    konu = new QPlainTextEdit(this);
    konu->setObjectName(QStringLiteral("konu"));
    konu->setFixedSize(560, 324);
    konu->setLineWrapMode(QPlainTextEdit::NoWrap);
    konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(konu, 1, 1, Qt::AlignLeft);

    const GonderKapat alt = gonderKapatSeridi(this);
    Button2 = alt.gonder;
    Button1 = alt.kapat;
    grid->addLayout(alt.serit, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);

    connect(Button2, &QPushButton::clicked, this, &Tmailform::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tmailform::Button1Click);
    baslik->setFocus();
}

Tmailform::~Tmailform() = default;

bool Tmailform::gonderiliyor() const
{
    // There is no separate flag: the send button is disabled from the start of a send until its
    // continuation runs.
    return !Button2->isEnabled();
}

bool Tmailform::MailKontrol()
{
    if (baslik->text().trimmed().isEmpty()) {
        uyar(baslik, QStringLiteral("Lütfen Başlık Giriniz !"));
        return false;
    }
    if (konu->toPlainText().trimmed().isEmpty()) {
        uyar(konu, QStringLiteral("Lütfen Konu Giriniz !"));
        return false;
    }
    return true;
}

void Tmailform::Button2Click()
{
    if (gonderiliyor() || !MailKontrol())
        return;
    // Disabled before the worker starts, so a second click or a close already sees the send as
    // running.
    Button2->setEnabled(false);
    // Both texts are copied here on the GUI thread; the worker does not read the widgets.
    const QString konuBasligi = baslik->text();
    // Example: the body "a b\nc\n" becomes the lines "a b" and "c", and then "\"a b\",c", because
    // the first line holds a blank.
    const QString govde = VirgulluMetin(MemoSatirlari(konu->toPlainText()));
    // Failure flag written by the worker and read by the continuation.
    auto h = std::make_shared<bool>(false);
    ArkaPlanda([this, h, konuBasligi, govde] { *h = MailGonder(konuBasligi, govde); })->Await([this, h] {
        if (*h)
            MesajGoster(QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"), MessageKind::Error,
                        MessageButton::OK, MessageButton::OK);
        else
            MesajGoster(QStringLiteral("Mail Gönderildi !"), MessageKind::Information, MessageButton::OK,
                        MessageButton::OK);
        // Enabled again last, which ends the sending state and lets the dialog close.
        Button2->setEnabled(true);
    }, this);
}

bool Tmailform::MailGonder(const QString &konuBasligi, const QString &govde)
{
    try {
        FrameB frame(*con, 1);
        // Every failure path returns true: a frame that does not open, a missing customer card, or
        // an exception.
        if (!frame.opened())
            return true;
        const TMobilCariBilgisi *info = frame.proxy().MobilCariBilgisiGetir(0, BilgisayarIdAl());
        if (!info)
            return true;
        // The card's fields travel with the mail; an empty QString fills the argument just before
        // the body.
        frame.proxy().MailGonserCariNormal(BilgisayarIdAl(), konuBasligi, info->CARIADI(), info->ADRES1(),
                                           info->ADRES2(), info->ILCE(), info->SEHIR(), info->TEL1(), info->FAX1(),
                                           info->VERGIDAIRESI(), info->VERGINO(), info->YETKILI(),
                                           info->KULLANICIADI(), info->SIFRE(), info->MAIL(), QString(), govde);
        return false;
    } catch (const std::exception &) {
        return true;
    }
}

void Tmailform::Button1Click()
{
    if (!gonderiliyor())
        close();
}

void Tmailform::reject()
{
    // Escape and any other reject are ignored while a send runs.
    if (!gonderiliyor())
        QDialog::reject();
}

void Tmailform::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open, so the title bar close button is blocked too.
    if (gonderiliyor())
        event->ignore();
    else
        QDialog::closeEvent(event);
}
