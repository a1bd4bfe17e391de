// The general menu's dialogs and the vendor's web site.
#include "mainwindow/TForm1.h"

#include "messages/Tkullanicikayit.h"
#include "messages/Tmailform.h"
#include "platform/Endpoints.h"
#include "server/DisariAc.h"

#include <QLineEdit>
#include <QUrl>

// The dialog is modal: exec blocks until it closes. It gets the session record and the main
// connection by reference.
void TForm1::M1Click()
{
    Tmailform mailform(this, *sbilgi, bagc);
    mailform.exec();
}

void TForm1::N4Click()
{
    Tkullanicikayit kullanicikayit(this, *sbilgi, bagc);
    kullanicikayit.exec();
}

// Builds a plain-http address from the platform's site name, then puts focus back in the search
// box with its text selected.
void TForm1::WebSite1Click()
{
    adresiAc(QUrl(u"http://" + platform::vendorWebSiteName()));
    araedit->selectAll();
    araedit->setFocus();
}
