#pragma once

#include "data/DataSet.h"

#include <QWidget>

class DataGrid;
class SepetServisi;
class TForm1;

// "Yeni Stoklar" and "Kampanyalı Stoklar": a stock list the server fills whenever the tab is
// shown, its caption the row count; opening an item adds it to the cart through the stock detail,
// or opens its cart line when the cart has it already.
class IcerikStoklari final : public QWidget
{
    Q_OBJECT

public:
    enum class Tur { Yeniler, Kampanyali };

    IcerikStoklari(Tur tur, TForm1 &form, SepetServisi &sepet, QWidget *parent = nullptr);

    // Loads afresh (the tab's show handler).
    void Goster();
    // Double-click or Enter on a row.
    void SatirAc();
    void GridDuzenle();

    data::DataSet &veri() { return m_veri; }
    DataGrid *grid() const { return m_grid; }

signals:
    void yuklendi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString baslik() const;

    Tur m_tur;
    TForm1 &m_form;
    SepetServisi &m_sepet;
    data::DataSet m_veri; // YENILER or kampstok
    DataGrid *m_grid = nullptr;
};

// Put the two lists into their pages of the main window.
IcerikStoklari *YeniStoklarSekmesiKur(TForm1 &form, SepetServisi &sepet);
IcerikStoklari *KampanyaliStoklarSekmesiKur(TForm1 &form, SepetServisi &sepet);
