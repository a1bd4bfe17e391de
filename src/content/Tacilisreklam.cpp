/*
 * Shows the opening advertisements one at a time in a frameless dialog of fixed size. Ac copies
 * the connection and the session record, then calls REsimGoster. REsimGoster fetches one record on
 * a worker through ReklamYukle into a shared Reklam, and a continuation on the dialog then writes
 * the title, picture, counter and search text. m_yukleniyor stays set for the whole load, and
 * while it is set the paging methods and the arrow keys do nothing. eventFilter catches a release
 * on the picture label and lets cxImage1Click accept or reject the dialog.
 */
#include "content/Tacilisreklam.h"

#include "content/HexCoz.h"
#include "model/TAcilisEkran.h"
#include "model/TSonucBilgisi.h"
#include "server/ArkaPlanda.h"
#include "server/CallFrame.h"
#include "widgets/LoadingAnimation.h"

#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// What one load brought back; filled on the worker, read in the continuation.
struct Reklam {
    // Set as soon as the count call returns, even when the record or its picture fails afterwards.
    std::optional<int> adet;
    bool geldi = false; // the record itself arrived
    QString baslik;
    QString arama;
    QImage resim;
};

// Any early return leaves the matching Reklam fields at their defaults, and the continuation then
// keeps the title, picture and search text already shown.
void ReklamYukle(Connection &con, int i, Reklam &sonuc)
{
    FrameB frame(con, 1);
    if (!frame.opened())
        return;
    try {
        sonuc.adet = frame.proxy().AcilisReklamAdet();
        // The dialog counts from 1 but asks the server with i - 1, so advertisement 1 is requested
        // as 0.
        const TAcilisEkran *kayit = frame.proxy().AcilisREklamVer(i - 1);
        if (!kayit)
            return;
        sonuc.geldi = true;
        sonuc.baslik = kayit->Baslik();
        sonuc.arama = kayit->Arama();
        // A picture that does not decode gives a null QImage, which the continuation skips. A text
        // that is not hexadecimal throws and is caught below.
        sonuc.resim = QImage::fromData(HexCoz(kayit->Resim()), "JPEG");
    } catch (const std::exception &) {
        // a failing call or a bad picture leaves that picture as it was
    }
}

QToolButton *dugme(QStyle::StandardPixmap ikon, const QString &metin, int genislik, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(ikon));
    b->setIconSize(QSize(16, 16));
    b->setText(metin);
    b->setToolButtonStyle(metin.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    b->setFixedSize(genislik, 30);
    // The buttons never take focus, so they cannot draw arrow keys away from the dialog's
    // keyPressEvent.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

Tacilisreklam::Tacilisreklam(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tacilisreklam"));
    setFixedSize(606, 480);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 10, 3, 3);
    column->setSpacing(10);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    column->addWidget(Label1);

    cxImage1 = new QLabel(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setFixedSize(600, 400);
    cxImage1->setAlignment(Qt::AlignCenter);
    cxImage1->setCursor(Qt::PointingHandCursor);
    cxImage1->installEventFilter(this);
    column->addWidget(cxImage1, 1);

    auto *alt = new QHBoxLayout;
    Button1 = dugme(QStyle::SP_ArrowLeft, QString(), 49, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = dugme(QStyle::SP_ArrowRight, QString(), 49, this);
    Button2->setObjectName(QStringLiteral("Button2"));
    gifstokara = new LoadingAnimation(QStringLiteral("gifstokara"), this);
    gifstokara->setFixedWidth(35);
    gifstokara->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Button1xxx = dugme(QStyle::SP_DialogCloseButton, QStringLiteral("Kapat"), 131, this);
    Button1xxx->setObjectName(QStringLiteral("Button1xxx"));
    alt->addWidget(Button1);
    alt->addWidget(Button2);
    alt->addWidget(gifstokara);
    alt->addWidget(Label2, 1);
    alt->addWidget(Button1xxx);
    column->addLayout(alt);

    connect(Button1, &QToolButton::clicked, this, &Tacilisreklam::Button1Click);
    connect(Button2, &QToolButton::clicked, this, &Tacilisreklam::Button2Click);
    connect(Button1xxx, &QToolButton::clicked, this, &QDialog::reject);
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::Ac(const TSonucBilgisi &bilgi, const Connection &bag)
{
    con = std::shared_ptr<Connection>(bag.CloneConnection());
    Bilgim = freshCopy(bilgi);
    m_sirasi = 1;
    REsimGoster(1);
}

QString Tacilisreklam::sayac() const
{
    return QString::number(m_sirasi) + u" / " + QString::number(m_adet);
}

void Tacilisreklam::REsimGoster(int i)
{
    // Set first, so that Button1Click, Button2Click and the arrow keys ignore paging until the
    // continuation clears it.
    m_yukleniyor = true;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    gifstokara->show();
    // The worker holds the connection and its result itself: a dialog closed meanwhile is not touched.
    auto sonuc = std::make_shared<Reklam>();
    ArkaPlanda([baglanti = con, i, sonuc] { ReklamYukle(*baglanti, i, *sonuc); })->Await([this, sonuc] {
        // Every load that got as far as the count updates m_adet, and m_adet is the upper bound
        // Button2Click checks.
        if (sonuc->adet)
            m_adet = *sonuc->adet;
        if (sonuc->geldi) {
            Label1->setText(sonuc->baslik);
            if (!sonuc->resim.isNull())
                cxImage1->setPixmap(QPixmap::fromImage(sonuc->resim).scaled(cxImage1->size(), Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation));
            Label2->setText(sayac());
            m_arama = sonuc->arama;
        }
        Button1->setEnabled(true);
        Button2->setEnabled(true);
        gifstokara->hide();
        m_yukleniyor = false;
        emit yuklendi();
    }, this);
}

void Tacilisreklam::sayfala(int yeniSira)
{
    m_sirasi = yeniSira;
    REsimGoster(m_sirasi);
    // The counter shows the new position at once, before the picture arrives. If the record never
    // arrives, the counter stays at the new position while the old picture remains.
    Label2->setText(sayac());
}

void Tacilisreklam::Button1Click()
{
    if (!m_yukleniyor && m_sirasi != 1)
        sayfala(m_sirasi - 1);
}

void Tacilisreklam::Button2Click()
{
    // With m_adet 5 and position 5, next does nothing. The bound comes from the latest load.
    if (!m_yukleniyor && m_sirasi != m_adet)
        sayfala(m_sirasi + 1);
}

void Tacilisreklam::cxImage1Click()
{
    // A blank or whitespace-only search text rejects, so accept is reached only with a search text
    // that is not blank.
    if (m_arama.trimmed().isEmpty())
        reject();
    else
        accept();
}

void Tacilisreklam::keyPressEvent(QKeyEvent *event)
{
    // Every key is accepted here, so none passes on to the parent. Any key other than the two
    // arrows closes the dialog.
    event->accept();
    if (event->key() == Qt::Key_Left)
        Button1Click();
    else if (event->key() == Qt::Key_Right)
        Button2Click();
    else
        reject();
}

bool Tacilisreklam::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cxImage1 && event->type() == QEvent::MouseButtonRelease) {
        cxImage1Click();
        // Returning true keeps the release from reaching the label itself.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
