/*
 * Wraps a page in a dialog with a close strip underneath. With the web engine built in, Navigate
 * loads the address into the view. Without it, the view slot holds a label with a link, and
 * showAddress opens the address in the external browser once. Navigate stores the address and
 * clears the opened flag. The open then happens either from showEvent or, if the form is already
 * visible, from Navigate itself.
 */
#include "messages/Tformistekyeni.h"

#include "messages/TarayiciMotoru.h"
#include "server/DisariAc.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#ifdef TOLVAR_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

Tformistekyeni::Tformistekyeni(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("formistekyeni"));
    resize(780, 555);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

#ifdef TOLVAR_HAVE_WEBENGINE
    TarayiciMotorunuHazirla();
    sitem = new QWebEngineView(this);
#else
    auto *note = new QLabel(this);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The label does not open links by itself; linkActivated routes them through adresiAc, as the
    // automatic open does.
    note->setOpenExternalLinks(false);
    connect(note, &QLabel::linkActivated, this, [](const QString &link) {
        adresiAc(QUrl(link));
    });
    sitem = note;
#endif
    sitem->setObjectName(QStringLiteral("sitem"));
    layout->addWidget(sitem, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    auto *strip = new QHBoxLayout(Panel1);
    strip->setContentsMargins(4, 4, 4, 4);
    Button1 = new QPushButton(QStringLiteral("Kapat"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(131);
    Button1->setAutoDefault(false);
    strip->addWidget(Button1);
    strip->addStretch(1);
    layout->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, &Tformistekyeni::Button1Click);
}

bool Tformistekyeni::embedded()
{
#ifdef TOLVAR_HAVE_WEBENGINE
    return true;
#else
    return false;
#endif
}

void Tformistekyeni::Navigate(const QUrl &address)
{
    m_address = address;
    m_opened = false;
#ifdef TOLVAR_HAVE_WEBENGINE
    // The cast relies on the same build switch that chose the widget type in the constructor.
    static_cast<QWebEngineView *>(sitem)->load(address);
#else
    const QString shown = address.toString().toHtmlEscaped();
    // The href gets the encoded address and the visible text the readable one. Both are
    // HTML-escaped, so characters such as & or quotes cannot break the markup.
    static_cast<QLabel *>(sitem)->setText(
        QStringLiteral("Sayfa tarayıcınızda açıldı.<br><br><a href=\"%1\">%2</a>")
            .arg(QString::fromUtf8(address.toEncoded()).toHtmlEscaped(), shown));
    if (isVisible())
        showAddress();
#endif
}

void Tformistekyeni::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window; only
    // shows the program asks for trigger the open.
    if (!event->spontaneous())
        showAddress();
}

void Tformistekyeni::showAddress()
{
#ifndef TOLVAR_HAVE_WEBENGINE
    // Once per address: showing the form again must not open a second browser window.
    if (m_opened || m_address.isEmpty())
        return;
    m_opened = true;
    adresiAc(m_address);
#endif
}

void Tformistekyeni::Button1Click()
{
    close();
}
