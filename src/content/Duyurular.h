#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>

class Connection;
class QTableWidget;
class TForm1;
class TSonucBilgisi;

// One announcement as the grid shows it: its picture's bytes (empty when it has none), its title
// and where it leads.
struct Duyuru {
    QByteArray resim;
    QString baslik;
    QString arama;
};

// The "Duyurular" tab: the announcements with their pictures, loaded afresh each time the tab is
// shown; a double-click follows one (AramayiIzle).
class Duyurular final : public QWidget
{
    Q_OBJECT

public:
    Duyurular(TForm1 &form, QWidget *parent = nullptr);

    void sTabSheetduyuruShow();
    void cxGridduyuruBandedDuyuruDblClick();
    QTableWidget *grid() const { return cxGridduyuru; }
    QString arama(int row) const;

signals:
    void yuklendi();

private:
    void satirlariYaz(const QList<Duyuru> &duyurular);

    TForm1 &m_form;
    QTableWidget *cxGridduyuru = nullptr;
};

// Fetches the announcements over a copy of `bagc`; false when the connection could not be
// opened. A picture text that is not hexadecimal throws.
bool DuyurularGetir(const Connection &bagc, QList<Duyuru> &into);

// Puts the announcements into their page of the main window.
Duyurular *DuyurularSekmesiKur(TForm1 &form);
