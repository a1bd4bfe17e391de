/*
 * Password change request dialog. The constructor builds the form and fills the computer id, user
 * name and company name from its copy of the session record. It then asks the server synchronously
 * for this workstation's customer card to fill the address, phone and tax fields. "Gönder" checks
 * the required fields in a fixed order, then sends every field with the computer id; "Kapat"
 * rejects the dialog. Both server calls go through the dialog's own cloned connection.
 */
#include "messages/Tkullanicikayit.h"

#include "messages/GonderKapat.h"
#include "model/TMobilCariBilgisi.h"
#include "platform/Identity.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used both as the window title and as the subject sent to the server with the request.
const QString baslikMetni = QStringLiteral("Şifre Değiştirme İsteği");

QLabel *baslikEtiketi(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

Tkullanicikayit::Tkullanicikayit(QWidget *owner, const TSonucBilgisi &bilgi, const Connection &bagc)
    : QDialog(owner)
    , con(bagc.CloneConnection())
{
    Bilgim.Kopyala(bilgi);
    setObjectName(QStringLiteral("kullanicikayit"));
    // Must run first: every line below uses the field pointers that kur sets.
    kur();
    // Read once here for the label and the customer card lookup; IstekGonder reads the id again
    // when sending.
    _idsi = BilgisayarIdAl();
    lblid->setText(u"Bilgisayar ID: " + _idsi);
    kullaniciadi->setText(Bilgim.ADI());
    firmaadi->setText(Bilgim.CariAdi());
    BilgileriDoldur();
    setWindowTitle(baslikMetni);
}

Tkullanicikayit::~Tkullanicikayit() = default;

QLineEdit *Tkullanicikayit::kutu(const QString &name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    return edit;
}

void Tkullanicikayit::kur()
{
    resize(705, 514);
    // Through the sheet: the program's style sheet would win over a plain font.
    setStyleSheet(QStringLiteral("font: bold 13px \"Tahoma\";"));

    auto *column = new QVBoxLayout(this);
    lblid = new QLabel(this);
    lblid->setObjectName(QStringLiteral("lblid"));
    column->addWidget(lblid);
    auto *grid = new QGridLayout;
    int row = 0;
    // Adds a caption and one or two edits in the current row, then advances the row. A single edit
    // spans columns 1 and 2, so "Adres:" takes the full width while "İlçe/Şehir:" splits it.
    const auto satir = [&](const QString &caption, QLineEdit *sol, QLineEdit *sag = nullptr) {
        grid->addWidget(new QLabel(caption, this), row, 0, Qt::AlignRight);
        grid->addWidget(sol, row, 1, 1, sag ? 1 : 2);
        if (sag)
            grid->addWidget(sag, row, 2);
        ++row;
    };
    // Section titles span all three columns and advance the row counter themselves.
    grid->addWidget(baslikEtiketi(QStringLiteral("Firma Bilgileri"), this), row++, 0, 1, 3);
    satir(QStringLiteral("Firma Adı:"), firmaadi = kutu(QStringLiteral("firmaadi")));
    satir(QStringLiteral("Adres:"), adres1 = kutu(QStringLiteral("adres1")));
    satir(QStringLiteral("Adres2:"), adres2 = kutu(QStringLiteral("adres2")));
    satir(QStringLiteral("İlçe/Şehir:"), ilce = kutu(QStringLiteral("ilce")), sehir = kutu(QStringLiteral("sehir")));
    satir(QStringLiteral("Telefon/Fax:"), telefon = kutu(QStringLiteral("telefon")), fax = kutu(QStringLiteral("fax")));
    satir(QStringLiteral("Vergi Dairesi / No:"), vd = kutu(QStringLiteral("vd")), vn = kutu(QStringLiteral("vn")));
    satir(QStringLiteral("Yetkili:"), yetkili = kutu(QStringLiteral("yetkili")));
    grid->addWidget(baslikEtiketi(QStringLiteral("Kullanıcı Bilgileri"), this), row++, 0, 1, 3);
    satir(QStringLiteral("Kullanıcı Adı:"), kullaniciadi = kutu(QStringLiteral("kullaniciadi")));
    satir(QStringLiteral("Şifre:"), sifre = kutu(QStringLiteral("sifre")));
    satir(QStringLiteral("Mail:"), mail = kutu(QStringLiteral("mail")));
    satir(QStringLiteral("Kargo Ambar:"), kargoambar = kutu(QStringLiteral("kargoambar")));
    column->addLayout(grid);
    column->addStretch(1);

    const GonderKapat alt = gonderKapatSeridi(this);
    Button2 = alt.gonder;
    Button1 = alt.kapat;
    column->addLayout(alt.serit);
    connect(Button2, &QPushButton::clicked, this, &Tkullanicikayit::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tkullanicikayit::Button1Click);
}

void Tkullanicikayit::BilgileriDoldur()
{
    try {
        FrameB frame(*con, 1);
        // A frame that fails to open leaves these fields empty, with no message.
        if (!frame.opened())
            return;
        const TMobilCariBilgisi *info = frame.proxy().MobilCariBilgisiGetir(0, _idsi);
        // A missing card likewise leaves only the session values; nothing already set is cleared.
        if (!info)
            return;
        adres1->setText(info->ADRES1());
        adres2->setText(info->ADRES2());
        ilce->setText(info->ILCE());
        sehir->setText(info->SEHIR());
        telefon->setText(info->TEL1());
        fax->setText(info->FAX1());
        vd->setText(info->VERGIDAIRESI());
        vn->setText(info->VERGINO());
    } catch (const std::exception &) {
        // The form still opens, with the session's values; the error is reported as any other.
        reportApplicationError(std::current_exception());
    }
}

bool Tkullanicikayit::AlanKontrol()
{
    // Checked in this order: only the first empty field gets focus and a warning. Address 2, fax,
    // the tax fields and cargo are not checked.
    const QList<std::pair<QLineEdit *, QString>> zorunlu = {
        {firmaadi, QStringLiteral("Firma Adı boş olamaz !")},
        {adres1, QStringLiteral("Adres boş olamaz !")},
        {ilce, QStringLiteral("İlçe Adı boş olamaz !")},
        {sehir, QStringLiteral("Şehir Adı boş olamaz !")},
        {telefon, QStringLiteral("Telefon  boş olamaz !")},
        {yetkili, QStringLiteral("Yetkili  boş olamaz !")},
        {kullaniciadi, QStringLiteral("Kullanıcı  boş olamaz !")},
        {sifre, QStringLiteral("Şifre  boş olamaz !")},
        {mail, QStringLiteral("Mail  boş olamaz !")},
    };
    for (const auto &[edit, mesaj] : zorunlu) {
        // Trimmed, so a field holding only spaces counts as empty.
        if (edit->text().trimmed().isEmpty()) {
            edit->selectAll();
            edit->setFocus();
            MesajGoster(mesaj, MessageKind::Warning, MessageButton::OK, MessageButton::OK);
            return false;
        }
    }
    return true;
}

void Tkullanicikayit::IstekGonder()
{
    try {
        FrameB frame(*con, 1);
        if (!frame.opened())
            return;
        // Sends the current text of every field, including any edits the user made to the
        // pre-filled values.
        frame.proxy().MailGonserCari(BilgisayarIdAl(), baslikMetni, firmaadi->text(), adres1->text(), adres2->text(),
                                     ilce->text(), sehir->text(), telefon->text(), fax->text(), vd->text(), vn->text(),
                                     yetkili->text(), kullaniciadi->text(), sifre->text(), mail->text(),
                                     kargoambar->text());
    } catch (const std::exception &) {
        // No confirmation: the error goes to the program's error report.
        reportApplicationError(std::current_exception());
        // Returning here keeps the success message from showing after an exception. A frame that
        // does not open also returns above, without any message.
        return;
    }
    MesajGoster(QStringLiteral("İsteğiniz Gönderildi!"), MessageKind::Information, MessageButton::OK,
                MessageButton::OK);
}

void Tkullanicikayit::Button2Click()
{
    // Nothing is sent while any required field is empty.
    if (AlanKontrol())
        IstekGonder();
}

void Tkullanicikayit::Button1Click()
{
    reject();
}
