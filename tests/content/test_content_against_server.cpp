// The main window's content against the in-process server on the fixture: the start-up loaders,
// the opening advertisements, the announcements and the new and campaign stock tabs.
#include "appserver/demo/FixtureContent.h"
#include "appserver/methods/MethodGroups.h"
#include "cart/SepetServisi.h"
#include "cart/Tstokayarinti.h"
#include "catalogue/IcerikStoklari.h"
#include "content/BaslangicYukleyicileri.h"
#include "content/Duyurular.h"
#include "content/Tacilisreklam.h"
#include "data/DataSet.h"
#include "mainwindow/TForm1.h"
#include "server/MessagePresenter.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/BadgeTabBar.h"
#include "widgets/DataGrid.h"
#include "widgets/GifResim.h"
#include "widgets/Marquee.h"
#include "wire/columns/StokListesi.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Workstation whose fixture session every test signs in as.
const QString workstation = u"TEST-BAYI0"_s;

int signedIn(QWidget *, Connection &, TSonucBilgisi &bilgi)
{
    bilgi.Kopyala(*fixtureSession(workstation));
    if (bilgi.Disip().trimmed().isEmpty())
        bilgi.setDisip(u"127.0.0.1"_s);
    return mrOk;
}

// The tab bar that holds the badge counts and titles of sPageControl1's tabs.
BadgeTabBar &sekmeler(TForm1 &form)
{
    return *form.findChild<BadgeTabWidget *>(u"sPageControl1"_s)->badgeTabBar();
}

// Caption of the tab that holds the named page, found through the page's index.
QString sekmeBasligi(TForm1 &form, const QString &sayfa)
{
    auto *tabs = form.findChild<BadgeTabWidget *>(u"sPageControl1"_s);
    return tabs->tabText(tabs->indexOf(form.sekmeSayfasi(sayfa)));
}

QString suankiSekme(TForm1 &form)
{
    return form.findChild<BadgeTabWidget *>(u"sPageControl1"_s)->currentWidget()->objectName();
}

// Handler that answers with an empty stream, so a picture method has nothing to show.
appserver::MethodResult resimYok(const QJsonArray &)
{
    return appserver::streamResult(QByteArray());
}

} // namespace

class TestContentAgainstServer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;

    // Starts a main window as the program does and waits for its start-up loaders; the opening
    // advertisements, if they show, are closed at once and counted.
    std::unique_ptr<TForm1> baslat(int &reklamGosterildi)
    {
        // Returns null if FormCreate fails or baslangicBitti does not arrive within 20 seconds.
        auto form = std::make_unique<TForm1>();
        form->setGirisDialogu(signedIn);
        IcerikBaslangicKur(*form);
        // The watcher is parented to the form and lives as long as it, rejecting every opening
        // advertisement at once. reklamGosterildi is captured by reference and must outlive the
        // form.
        auto *kapat = new WhenShown<Tacilisreklam>([&reklamGosterildi](Tacilisreklam *d) {
            ++reklamGosterildi;
            d->reject();
        });
        kapat->setParent(form.get());
        // The spy exists before FormCreate and show, so a start-up that finishes early is still
        // seen.
        QSignalSpy bitti(form.get(), &TForm1::baslangicBitti);
        if (!form->FormCreate())
            return nullptr;
        form->show();
        if (!bitti.wait(20000))
            return nullptr;
        return form;
    }

private slots:
    void init()
    {
        server = std::make_unique<TestServer>();
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
    }
    void cleanup()
    {
        scope.reset();
        server.reset();
    }

    void startUpFillsBannersLineAndBadges()
    {
        int reklam = 0;
        auto form = baslat(reklam);
        QVERIFY(form);
        QCOMPARE(reklam, 1);

        auto *header = form->findChild<TGifResim *>(u"GifResim1"_s);
        // The header and the top banner get animated GIFs, and the top banner is exactly as tall
        // as its current frame.
        QVERIFY(header->gifMi() && header->Animate() && header->isVisible());
        auto *top = form->findChild<TGifResim *>(u"RxGIFAnimator2"_s);
        QVERIFY(top->gifMi() && top->Animate());
        QCOMPARE(top->height(), top->hareket()->currentImage().height());
        QVERIFY(top->height() > 0);
        auto *bottom = form->findChild<Marquee *>(u"RealTimeMarquee1"_s);
        QVERIFY(bottom->isVisible() && bottom->active());
        // Panel5 is the bottom marquee's height plus a fixed 40.
        QCOMPARE(form->findChild<QWidget *>(u"Panel5"_s)->height(), bottom->height() + 40);
        auto *line = form->findChild<Marquee *>(u"kayanyazi"_s);
        QCOMPARE(line->itemCount(), 1);
        QCOMPARE(line->itemText(0), QString::fromUtf16(appserver::fixture::scrollingText));

        // The badges are what the server counts, the announcements' the balloon's, not the advertisements'.
        Connection c;
        c.open();
        TServerMethods1Client proxy(c);
        data::DataSet balon;
        balon.copyFromReader(proxy.BalonGetir(freshCopy(form->sessionRecord())));
        QCOMPARE(balon.recordCount(), 1);
        const QStringList sayfalar = {u"ssepet"_s, u"syeniler"_s, u"skampanyali"_s, u"sTabSheetduyuru"_s};
        const QStringList basliklar = {u"Sepet"_s, u"Yeni Stoklar"_s, u"Kampanyalı"_s, u"Duyurular"_s};
        for (int i = 0; i < sayfalar.size(); ++i) {
            const int index = form->findChild<BadgeTabWidget *>(u"sPageControl1"_s)->indexOf(form->sekmeSayfasi(sayfalar[i]));
            // Column i of the single balloon row holds the count for the i-th tab; the badge shows
            // that count and the title stays plain.
            QCOMPARE(sekmeler(*form).count(index), int(balon.number(0, i)));
            QCOMPARE(sekmeler(*form).title(index), basliklar[i]);
        }
        QVERIFY(presenter->shown().isEmpty());
    }

    void missingContentAndNoAdvertisements()
    {
        // Every content method is replaced here: no advertisements, empty banner streams and blank
        // scrolling text.
        server->replaceHandler(u"AcilisReklamAdet"_s, [](const QJsonArray &) { return appserver::MethodResult{0}; });
        server->replaceHandler(u"BannerResimVer2"_s, resimYok);
        server->replaceHandler(u"BannerResimVer3"_s, resimYok);
        // A picture shorter than announced is dropped.
        server->replaceHandler(u"BannerResimVer"_s, [](const QJsonArray &) {
            appserver::MethodResult r = appserver::streamResult(QByteArray("GIF89a...."));
            // out announces 100 bytes while the stream carries only 10, so the header picture is
            // dropped.
            r.out = {qint64(100)};
            return r;
        });
        server->replaceHandler(u"KayanYaziGetir"_s, [](const QJsonArray &) { return appserver::MethodResult{u"   "_s}; });
        int reklam = 0;
        auto form = baslat(reklam);
        QVERIFY(form);
        QCOMPARE(reklam, 0);
        QCOMPARE(form->acilisAdet(), 0);
        QVERIFY(!form->findChild<TGifResim *>(u"GifResim1"_s)->gifMi());
        QCOMPARE(form->findChild<TGifResim *>(u"RxGIFAnimator2"_s)->height(), 0);
        // With no bottom marquee, Panel5 keeps only its fixed 40, and blank text adds no item to
        // the line.
        QCOMPARE(form->findChild<QWidget *>(u"Panel5"_s)->height(), 40);
        QVERIFY(!form->findChild<Marquee *>(u"RealTimeMarquee1"_s)->isVisible());
        QCOMPARE(form->findChild<Marquee *>(u"kayanyazi"_s)->itemCount(), 0);
        QVERIFY(presenter->shown().isEmpty());
    }

    void advertisementPaging()
    {
        Connection bagc;
        const auto bilgi = fixtureSession(workstation);
        Tacilisreklam dialog;
        QSignalSpy yuklendi(&dialog, &Tacilisreklam::yuklendi);
        // Ac starts loading the first advertisement; yuklendi fires when each picture has arrived.
        dialog.Ac(*bilgi, bagc);
        QVERIFY(yuklendi.wait(10000));
        auto *Label2 = dialog.findChild<QLabel *>(u"Label2"_s);
        // The label shows position over total, and the first advertisement's search is #KAMPANYA#.
        QCOMPARE(Label2->text(), u"1 / 3"_s);
        QCOMPARE(dialog.findChild<QLabel *>(u"Label1"_s)->text(), u"Kampanya"_s);
        QVERIFY(!dialog.findChild<QLabel *>(u"cxImage1"_s)->pixmap().isNull());
        QCOMPARE(dialog.arama(), u"#KAMPANYA#"_s);

        QTest::keyClick(&dialog, Qt::Key_Left); // nothing before the first
        QVERIFY(!dialog.yukleniyor());
        QCOMPARE(dialog.sirasi(), 1);

        QTest::mouseClick(dialog.findChild<QToolButton *>(u"Button2"_s), Qt::LeftButton);
        QCOMPARE(Label2->text(), u"2 / 3"_s); // at once, before the picture arrives
        QVERIFY(dialog.yukleniyor());
        // A second Button2Click during the running load does not page again, so the position stays
        // 2.
        dialog.Button2Click(); // paging waits for the running load
        QCOMPARE(dialog.sirasi(), 2);
        QVERIFY(yuklendi.wait(10000));
        QCOMPARE(dialog.arama(), u"#YENİ#"_s);

        QTest::keyClick(&dialog, Qt::Key_Right);
        QVERIFY(yuklendi.wait(10000));
        QCOMPARE(Label2->text(), u"3 / 3"_s);
        QTest::keyClick(&dialog, Qt::Key_Right); // nothing after the last
        QVERIFY(!dialog.yukleniyor());
        QCOMPARE(Label2->text(), u"3 / 3"_s);

        // Clicking the picture accepts the dialog and leaves the third advertisement's search text
        // for the caller to follow.
        QTest::mouseClick(dialog.findChild<QLabel *>(u"cxImage1"_s), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.arama(), u"DVR-2002"_s);
    }

    void anyOtherKeyClosesTheAdvertisements_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("a letter") << int(Qt::Key_A);
    }
    void anyOtherKeyClosesTheAdvertisements()
    {
        QFETCH(int, key);
        Connection bagc;
        Tacilisreklam dialog;
        QSignalSpy yuklendi(&dialog, &Tacilisreklam::yuklendi);
        dialog.Ac(*fixtureSession(workstation), bagc);
        QVERIFY(yuklendi.wait(10000));
        dialog.show();
        // setResult(-1) makes sure that the Rejected result comes from the key press; only Left
        // and Right page.
        dialog.setResult(-1);
        QTest::keyClick(&dialog, Qt::Key(key));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void announcementsLeadToTheirTabOrASearch()
    {
        TForm1 form;
        form.sessionRecord().Kopyala(*fixtureSession(workstation));
        // Only the announcements tab is built, and opening it loads its grid.
        Duyurular *duyurular = DuyurularSekmesiKur(form);
        QSignalSpy yuklendi(duyurular, &Duyurular::yuklendi);
        QSignalSpy ara(&form, &TForm1::araIstendi);
        form.sekmeyiAc(form.sekmeSayfasi(u"sTabSheetduyuru"_s));
        QVERIFY(yuklendi.wait(10000));
        QTableWidget *grid = duyurular->grid();
        QCOMPARE(grid->rowCount(), appserver::fixture::announcementCount);
        // Each row shows a picture label in its first cell.
        QVERIFY(!qobject_cast<QLabel *>(grid->cellWidget(0, 0))->pixmap().isNull());

        // Row 1 leads to the new-stocks tab, while row 2 carries a search that goes into the box
        // and is requested once.
        grid->setCurrentCell(1, 0);
        duyurular->cxGridduyuruBandedDuyuruDblClick();
        QCOMPARE(suankiSekme(form), u"syeniler"_s);

        grid->setCurrentCell(2, 0);
        duyurular->cxGridduyuruBandedDuyuruDblClick();
        QCOMPARE(ara.count(), 1);
        QCOMPARE(form.aramaKutusu()->text(), duyurular->arama(2));
    }

    void newAndCampaignStocksListAndAddToTheCart_data()
    {
        QTest::addColumn<bool>("kampanyali");
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("new") << false << u"syeniler"_s << u"=Yeni Stoklar"_s;
        QTest::newRow("campaign") << true << u"skampanyali"_s << u"=Kampanyalı"_s;
    }
    void newAndCampaignStocksListAndAddToTheCart()
    {
        QFETCH(bool, kampanyali);
        QFETCH(QString, sayfa);
        QFETCH(QString, baslik);
        TForm1 form;
        form.sessionRecord().Kopyala(*fixtureSession(workstation));
        // As a representative of type 2 working for that dealer: the kind whose detail shows rate
        // editors, so the campaign list's hiding them shows.
        form.sessionRecord().setMusteriTipi(2);
        // The cart service shares the window's connection and session, so it reads what the list
        // adds.
        SepetServisi sepet(form.connection(), form.sessionRecord());
        IcerikStoklari *liste = kampanyali ? KampanyaliStoklarSekmesiKur(form, sepet) : YeniStoklarSekmesiKur(form, sepet);
        QSignalSpy yuklendi(liste, &IcerikStoklari::yuklendi);
        form.sekmeyiAc(form.sekmeSayfasi(sayfa));
        QVERIFY(yuklendi.wait(10000));
        const int satir = liste->veri().recordCount();
        QVERIFY(satir > 0);
        // The tab title is the row count before the kind's name; for example, 5 rows and =Yeni
        // Stoklar give 5=Yeni Stoklar.
        QCOMPARE(sekmeBasligi(form, sayfa), QString::number(satir) + baslik);

        QVERIFY(liste->grid()->setFocusedRow(0));
        const int stokno = liste->grid()->focusedValue(wire::columns::stokListesi::STOK_STOKNO).toInt();
        QVERIFY(sepet.SepetGetir());
        // The focused stock must not be in the cart yet, so that SatirAc opens the stock detail
        // and not the cart-line editor.
        QVERIFY(!sepet.veri().locate(u"STOKNO"_s, stokno));
        bool oranlarGizli = false;
        int detay = -1;
        {
            // The watcher is scoped to this block, so it answers only the first dialog. It records
            // the detail's stock number and whether GridPanel2 is hidden, then adds the stock with
            // ParcaliTus1.
            WhenShown<orders::Tstokayarinti> ekle([&](orders::Tstokayarinti *dialog) {
                detay = dialog->stokno();
                oranlarGizli = !dialog->findChild<QWidget *>(u"GridPanel2"_s)->isVisible();
                QTest::mouseClick(dialog->findChild<QPushButton *>(u"ParcaliTus1"_s), Qt::LeftButton);
            });
            liste->SatirAc();
        }
        QCOMPARE(detay, stokno);
        QVERIFY(sepet.veri().locate(u"STOKNO"_s, stokno));
        // Only the campaign list hides the rate editors.
        QCOMPARE(oranlarGizli, kampanyali);

        // Already in the cart: its line opens instead, through the cart service.
        int stoknoOfDialog = -1;
        WhenShown<orders::Tstokayarinti> kapat([&](orders::Tstokayarinti *dialog) {
            stoknoOfDialog = dialog->stokno();
            dialog->reject();
        });
        const int satirlar = sepet.veri().recordCount();
        liste->SatirAc();
        QCOMPARE(stoknoOfDialog, 0); // the cart-line editor is made without a stock number
        // Rejecting the cart-line editor leaves the number of cart lines unchanged.
        QCOMPARE(sepet.veri().recordCount(), satirlar);
    }
};

QTEST_MAIN(TestContentAgainstServer)
#include "test_content_against_server.moc"
