/*
 * Drives the stock list and the cart through a fixture window against an in-process test server,
 * and swaps single server methods for scripted handlers where a case needs a particular answer.
 * Each test gets a fresh server, message presenter, connection and window from init, and cleanup
 * takes them down again. Searches go through the edit box and the Return key, and ara waits for
 * the list's aramaBitti signal. Modal dialogs opened by a call are answered by modalda, which has
 * to be armed before the call that shows them. Messages are read back from the scripted presenter,
 * and placed orders from the server's SQLite file.
 */
#include "cart/RadioGrubu.h"
#include "cart/Sepet.h"
#include "cart/SepetServisi.h"
#include "cart/SepetToplam.h"
#include "cart/TONAYSIP.h"
#include "cart/Tstokayarinti.h"
#include "catalogue/StokListesi.h"
#include "catalogue/StokListesiKolonlar.h"
#include "data/Money.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/StokSepetPenceresi.h"
#include "tests/support/TestServer.h"
#include "widgets/DataGrid.h"
#include "wire/columns/Sepet.h"
#include "wire/columns/StokListesi.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSemaphore>
#include <QSpinBox>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Runs `work` on the next modal dialog once it is up.
void modalda(std::function<void(QWidget *)> work)
{
    // The dialog only appears inside the blocking call that follows, so a heap timer polls every
    // 20 ms until activeModalWidget returns something; the lambda keeps its own copy of work,
    // because modalda has returned by then.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, work] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The timer stops before work runs, so that after work closes the dialog, a later tick
            // cannot hand some other modal widget to the same work.
            timer->stop();
            timer->deleteLater();
            work(modal);
        }
    });
    timer->start();
}

// Builds a one-row packet in the columns and rows shape that handlers return. Only ADI and BARKOD
// are typed string and every other name float, so paket({IND1, ADI}, {10, X}) gives a float IND1
// column holding 10 and a string ADI column holding X.
QJsonObject paket(const QStringList &names, const QJsonArray &row)
{
    QJsonArray columns;
    for (const QString &name : names) {
        const bool text = name == u"ADI" || name == u"BARKOD";
        columns.append(QJsonObject{{u"name"_qs, name}, {u"type"_qs, text ? u"string"_qs : u"float"_qs}});
    }
    QJsonArray rows;
    rows.append(row);
    return {{u"columns"_qs, columns}, {u"rows"_qs, rows}};
}

} // namespace

class TestStokListesi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void letterFolding();
    void emptySearchSendsEmptyText();
    void nothingFoundSaidInTheGrid();
    void resultWithoutInd1IsAConnectionFailure();
    void windowClosedDuringSearch();
    void priceInformationLines_data();
    void priceInformationLines();
    void layoutByWindowWidth_data();
    void layoutByWindowWidth();
    void cartTotalsRoundedPerLine();
    void nothingToSend_data();
    void nothingToSend();
    void gridColumnsAreThePacketsColumns();
    void itemInCartOpensLineEditor();
    void wholeOrderPath();

private:
    // Types text into the search box, presses Return and waits up to ten seconds for aramaBitti,
    // returning false on a timeout. The spy is made before the key press so that it also catches a
    // search that finishes at once.
    bool ara(const QString &text);
    // Counts the orders stored for the session's CARINO, or returns -1 if the database cannot be
    // opened or the query fails.
    int siparisSayisi();

    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<Connection> bagc;
    // Session record filled from the fixture session in init; its CARINO scopes the order count.
    TSonucBilgisi sbilgi;
    std::unique_ptr<SepetServisi> servis;
    std::unique_ptr<QWidget> pencere;
    QLineEdit *araedit = nullptr;
    StokListesi *stokListesi = nullptr;
    Sepet *sepet = nullptr;
    QString stokBasligi;
    QString sepetBasligi;
    // Width that the stock list reads through its context callback; a test changes it before
    // StokGridDuzenle to choose between the narrow and the wide layout.
    int pencereGenisligi = 1400;
    // Copy of the stock list's context, kept so that layoutByWindowWidth can rebuild the list with
    // other column rules.
    StokListesiBaglami baglam;
};

void TestStokListesi::initTestCase()
{
    // The Turkish locale makes numbers use dot grouping and comma decimals, which the expected
    // texts such as 1.250,00 and 0,00 depend on.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void TestStokListesi::init()
{
    server = std::make_unique<TestServer>();
    presenter = std::make_shared<ScriptedPresenter>();
    scope = std::make_unique<PresenterScope>(presenter);
    bagc = std::make_unique<Connection>();
    sbilgi.Kopyala(*fixtureSession(u"TEST-BAYI0"_qs));
    SepetBaglami sb;
    // The callbacks capture this, so the window writes its titles into sepetBasligi and
    // stokBasligi. The stock list reads the current pencereGenisligi each time it asks, while the
    // cart always gets 1600.
    sb.baslikYaz = [this](const QString &t) { sepetBasligi = t; };
    sb.ekranGenisligi = [] { return 1600; };
    StokListesiBaglami lb;
    lb.baslikYaz = [this](const QString &t) { stokBasligi = t; };
    lb.pencereGenisligi = [this] { return pencereGenisligi; };
    // The fixture builds the window, the cart service and the widgets; the test moves or copies
    // out what it needs before w goes out of scope at the end of init.
    StokSepetPenceresi w(*bagc, sbilgi, sb, lb);
    pencere = std::move(w.pencere);
    servis = std::move(w.servis);
    araedit = w.araedit;
    sepet = w.sepet;
    stokListesi = w.stokListesi;
    baglam = w.stokBaglami;
    pencere->show();
}

void TestStokListesi::cleanup()
{
    // The window goes first, then the service, then the connection they were built on; the
    // presenter scope and the server go last.
    pencere.reset();
    servis.reset();
    bagc.reset();
    scope.reset();
    server.reset();
}

bool TestStokListesi::ara(const QString &text)
{
    QSignalSpy bitti(stokListesi, &StokListesi::aramaBitti);
    araedit->setText(text);
    QTest::keyClick(araedit, Qt::Key_Return);
    return bitti.wait(10000);
}

int TestStokListesi::siparisSayisi()
{
    // Read straight from the server's database: what the server stored, not what it reports.
    int count = -1;
    {
        // A named connection keeps this query apart from the default connection. The inner block
        // ends db and the query before removeDatabase, which expects the connection to be out of
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"siparisler"_qs);
        db.setDatabaseName(server->databasePath());
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(u"SELECT COUNT(*) FROM siparis WHERE carino = ?"_qs);
            query.addBindValue(sbilgi.CARINO());
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(u"siparisler"_qs);
    return count;
}

void TestStokListesi::letterFolding()
{
    // Typed as a keyboard would, one key event per letter.
    for (QChar c : u"ığüşöçİĞÜŞÖÇa1"_qs) {
        // Each key event carries its text with key code 0, so the box folds on the text alone.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(araedit, &press);
    }
    // Each Turkish letter becomes its plain upper-case Latin letter, both ı and İ come out as I,
    // the a becomes A and the digit is kept.
    QCOMPARE(araedit->text(), u"IGUSOCIGUSOCA1"_qs);
}

void TestStokListesi::emptySearchSendsEmptyText()
{
    QStringList sent;
    // The handler records the first parameter of every call, so a single recorded empty text shows
    // that an empty search is still sent.
    server->replaceHandler(u"StokAraGetirVendrik"_qs, [&sent](const QJsonArray &p) {
        sent.append(p.at(0).toString());
        return appserver::MethodResult{paket({u"IND1"_qs, u"ADI"_qs}, QJsonArray{10, u"X"_qs})};
    });
    QVERIFY(ara(QString()));
    QCOMPARE(sent, QStringList{QString()});
    // One returned row gives the title the count prefix 1, and no message is shown.
    QCOMPARE(stokBasligi, u"1=Stok Listesi"_qs);
    QVERIFY(presenter->texts().isEmpty());
    QVERIFY(araedit->isEnabled());
}

void TestStokListesi::resultWithoutInd1IsAConnectionFailure()
{
    // A packet with no IND1 column is treated as a failed connection: the connection message is
    // shown, the list stays empty and the title loses its count prefix.
    server->replaceHandler(u"StokAraGetirVendrik"_qs, [](const QJsonArray &) {
        return appserver::MethodResult{paket({u"ADI"_qs}, QJsonArray{u"X"_qs})};
    });
    QVERIFY(ara(u"FREN"_qs));
    QCOMPARE(presenter->texts(), QStringList{u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_qs});
    QCOMPARE(stokListesi->veri().recordCount(), 0);
    QCOMPARE(stokBasligi, u"Stok Listesi"_qs);
    QVERIFY(araedit->isEnabled());
}

void TestStokListesi::windowClosedDuringSearch()
{
    QVERIFY(ara(u"FREN"_qs));
    QSemaphore answer;
    std::atomic<bool> asked{false};
    // The handler blocks its server thread on the semaphore and so holds the search open; asked
    // tells the test that the request has reached the server.
    server->replaceHandler(u"StokAraGetirVendrik"_qs, [&](const QJsonArray &) {
        asked = true;
        answer.acquire();
        return appserver::MethodResult{paket({u"IND1"_qs, u"ADI"_qs}, QJsonArray{10, u"X"_qs})};
    });
    araedit->setText(u"FREN"_qs);
    QTest::keyClick(araedit, Qt::Key_Return);
    QTRY_VERIFY(asked.load());
    pencere.reset(); // the tab, its grid and its rows go while the search waits for its answer
    // Releasing only after the window is gone makes the answer arrive with no list to fill.
    // Waiting for the thread pool and then processing events delivers that answer, and no message
    // may follow.
    answer.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(presenter->texts().isEmpty());
}

void TestStokListesi::priceInformationLines_data()
{
    QTest::addColumn<double>("kampanya");
    QTest::addColumn<QString>("metin");
    QTest::newRow("no campaign") << 0.0 << u"Liste Fiyatı: 1.250,00\nNetFiyat: 1.000,00\nKDV li Fiyat: 1.200,00\n"_qs;
    QTest::newRow("campaign") << 999.9
                              << u"Liste Fiyatı: 1.250,00\nKampanyalı Fiyat: 999,90\nNetFiyat: 1.000,00\n"
                                 u"KDV li Fiyat: 1.200,00\n"_qs;
}

void TestStokListesi::priceInformationLines()
{
    QFETCH(double, kampanya);
    // QTEST compares the result with the metin column of the current data row.
    QTEST(fiyatBilgisiMetni(1250, kampanya, 1000, 1200), "metin");
}

void TestStokListesi::nothingFoundSaidInTheGrid()
{
    auto *bos = stokListesi->findChild<QLabel *>(u"bosSonuc"_qs);
    QVERIFY(bos);
    // bosSonuc is a label inside the list; an empty result shows it and raises no message.
    QVERIFY(ara(u"YOKBOYLESTOK"_qs));
    QCOMPARE(stokListesi->veri().recordCount(), 0);
    QVERIFY(bos->isVisible());
    QCOMPARE(bos->text(), u"Aramanıza uyan stok bulunamadı"_qs);
    QCOMPARE(presenter->count(), 0);
    // The next search that finds stock, and "Temizle", leave the grid to its rows.
    QVERIFY(ara(u"FREN"_qs));
    QVERIFY(stokListesi->veri().recordCount() > 0);
    QVERIFY(!bos->isVisible());
    QVERIFY(ara(u"YOKBOYLESTOK"_qs));
    stokListesi->SpeedButton1Click();
    QVERIFY(!bos->isVisible());
}

void TestStokListesi::layoutByWindowWidth_data()
{
    QTest::addColumn<int>("tip");
    QTest::addColumn<int>("genislik");
    QTest::addColumn<bool>("genis");
    // 1152 and 1153 are the two sides of the switch between layouts; type 4 is checked on each
    // side as well.
    QTest::newRow("1152 is narrow") << 3 << 1152 << false;
    QTest::newRow("1153 is wide") << 3 << 1153 << true;
    QTest::newRow("type 4 narrow") << 4 << 1152 << false;
    QTest::newRow("type 4 wide") << 4 << 1600 << true;
}

void TestStokListesi::layoutByWindowWidth()
{
    QFETCH(int, tip);
    QFETCH(int, genislik);
    QFETCH(bool, genis);
    // The list as the main window builds it for this kind of customer.
    baglam.kolonKurallari = rol::kolonKurallari(rol::rolGorunumu(tip), rol::Stok);
    delete stokListesi;
    stokListesi = new StokListesi(baglam, pencere.get());
    pencere->layout()->addWidget(stokListesi);
    QVERIFY(ara(u"FREN"_qs));
    // The width is set after the search and only takes effect through StokGridDuzenle, which reads
    // it through the context callback.
    pencereGenisligi = genislik;
    stokListesi->StokGridDuzenle();
    DataGrid *grid = stokListesi->grid();
    for (const char *field : {"KDVDAHIL", "NETFIYAT", "LISTEFIYAT1"})
        QCOMPARE(grid->isColumnVisible(QLatin1String(field)), genis);
    // Type 4 is never shown the campaign price, whatever the width.
    QCOMPARE(grid->isColumnVisible(u"KAMPFIYAT"_qs), genis && tip != 4);
    // Narrow layouts hide the three price columns and show the single FiyatBilgisiAlani column at
    // width 150, in rows 100 high instead of 60.
    QCOMPARE(grid->isColumnVisible(FiyatBilgisiAlani), !genis);
    QCOMPARE(grid->rowHeight(), genis ? 60 : 100);
    if (!genis)
        QCOMPARE(grid->columnWidth(FiyatBilgisiAlani), 150);
}

void TestStokListesi::cartTotalsRoundedPerLine()
{
    data::DataSet lines;
    auto col = [](const QString &name, const QString &type) {
        return QJsonObject{{u"name"_qs, name}, {u"type"_qs, type}};
    };
    const QJsonArray columns = {col(u"SEC"_qs, u"integer"_qs), col(u"TUTAR"_qs, u"float"_qs),
                                col(u"INDIRIMTUTAR"_qs, u"float"_qs), col(u"VERGITUTARI"_qs, u"float"_qs)};
    QJsonArray rows;
    // SEC 0 leaves the second line unselected, so its 1000, 100 and 180 stay out of every total.
    for (const QJsonArray &row : {QJsonArray{1, 0.005, 0, 0.005}, QJsonArray{0, 1000, 100, 180},
                                  QJsonArray{1, 0.005, 0.001, 0.005}, QJsonArray{1, 0.005, 0, 0.005}})
        rows.append(row);
    lines.SetData({{u"columns"_qs, columns}, {u"rows"_qs, rows}});
    const SepetToplamlari t = sepetToplamlari(lines);
    // Rounded after each line: 0.01, 0.02, 0.03 — the exact sum 0.015 would round to 0.02.
    QCOMPARE(t.toplam, 0.03);
    // The third line's 0.001 discount rounds to 0.00, so indirim is 0 and net equals toplam; genel
    // is 0.03 + 0.03 = 0.06.
    QCOMPARE(t.indirim, 0.0);
    QCOMPARE(t.vergi, 0.03);
    QCOMPARE(t.net, 0.03);
    QCOMPARE(t.genel, 0.06);
}

void TestStokListesi::nothingToSend_data()
{
    // Both rows end with no line selected: an empty cart, or a cart with one line that Secim(0)
    // has deselected.
    QTest::addColumn<bool>("satirEkle");
    QTest::newRow("empty cart") << false;
    QTest::newRow("nothing selected") << true;
}

void TestStokListesi::nothingToSend()
{
    QFETCH(bool, satirEkle);
    QVERIFY(ara(u"FREN"_qs));
    if (satirEkle) {
        stokListesi->SepeteEkle(stokListesi->veri(), {0, 0, 0, 0}, 10, 1);
        QVERIFY(sepet->veri().recordCount() > 0);
        sepet->Secim(0);
    }
    presenter->clear();
    QSignalSpy yuklendi(sepet, &Sepet::yuklendi);
    // ssepetShow reloads the cart; the spy made beforehand catches yuklendi, after which the title
    // carries the cart's line count.
    sepet->ssepetShow();
    QVERIFY(yuklendi.wait(10000));
    QCOMPARE(sepetBasligi, QString::number(sepet->veri().recordCount()) + u"=Sepet");
    // With nothing selected, Button1 stops at a message and places no order.
    QTest::mouseClick(sepet->findChild<QPushButton *>(u"Button1"_qs), Qt::LeftButton);
    QCOMPARE(presenter->texts(), QStringList{u"Gönderilecek Parça Yok "_qs});
}

// A grid column the packet does not carry would stay empty without a word: every column of the
// two grids is one the server sends, apart from the price column the stock grid draws itself.
void TestStokListesi::gridColumnsAreThePacketsColumns()
{
    auto names = [](const QList<wire::Column> &columns) {
        QStringList result;
        for (const wire::Column &c : columns)
            result << c.name;
        return result;
    };
    const QStringList stokAlanlari = names(wire::columns::stokListesi::list()) << FiyatBilgisiAlani;
    for (int i = 0; i < stokListesi->grid()->columnCount(); ++i)
        QVERIFY2(stokAlanlari.contains(stokListesi->grid()->column(i).field), qPrintable(stokListesi->grid()->column(i).field));
    const QStringList sepetAlanlari = names(wire::columns::sepet::list());
    for (int i = 0; i < sepet->grid()->columnCount(); ++i)
        QVERIFY2(sepetAlanlari.contains(sepet->grid()->column(i).field), qPrintable(sepet->grid()->column(i).field));
}

void TestStokListesi::itemInCartOpensLineEditor()
{
    QVERIFY(ara(u"FREN"_qs));
    QVERIFY(stokListesi->veri().recordCount() > 0);
    // first() makes the first record current; SepeteEkle copies it into the cart, and its last
    // argument 3 is what the editor later reports as miktar.
    stokListesi->veri().first();
    stokListesi->SepeteEkle(stokListesi->veri(), {0, 0, 0, 0}, 10, 3);
    QCOMPARE(sepet->veri().recordCount(), 1);
    QVERIFY(stokListesi->grid()->setFocusedRow(0));

    int stoknoOfDialog = -1;
    double adet = 0;
    // This must be armed before the double click, because the editor is shown modally from inside
    // that call.
    modalda([&](QWidget *modal) {
        auto *dialog = qobject_cast<orders::Tstokayarinti *>(modal);
        QVERIFY(dialog);
        stoknoOfDialog = dialog->stokno();
        adet = dialog->miktar();
        dialog->reject();
    });
    // The focused stock is already in the cart, so the double click opens the cart-line editor
    // rather than the stock detail.
    stokListesi->cxGrid1DBTableView1DblClick();
    QCOMPARE(stoknoOfDialog, 0); // the cart-line editor is made without a stock number
    QCOMPARE(adet, 3.0);
}

void TestStokListesi::wholeOrderPath()
{
    // Counting before and after makes orders already in the database irrelevant.
    const int once = siparisSayisi();
    QVERIFY(ara(u"FREN"_qs));
    QVERIFY(stokListesi->grid()->setFocusedRow(0));
    // The detail dialog's quantity is replaced with 2, and ParcaliTus1 adds the stock to the cart.
    modalda([](QWidget *modal) {
        auto *adet = modal->findChild<QSpinBox *>(u"adet"_qs);
        adet->selectAll();
        QTest::keyClicks(adet, u"2"_qs);
        QTest::mouseClick(modal->findChild<QPushButton *>(u"ParcaliTus1"_qs), Qt::LeftButton);
    });
    stokListesi->cxGrid1DBTableView1DblClick();
    QCOMPARE(sepet->veri().recordCount(), 1);
    sepet->veri().first();
    QCOMPARE(sepet->veri().value(u"MIKTAR"_qs).toDouble(), 2.0);

    // Selecting the line brings it into the totals, so the grand total is no longer zero.
    sepet->Secim(1);
    QVERIFY(sepet->geneltoplam() != u"0,00");

    // Changing the line from the cart: the totals and the footer follow the reloaded lines, so the
    // confirmation is asked for the amount that will be ordered.
    modalda([](QWidget *modal) {
        auto *adet = modal->findChild<QSpinBox *>(u"adet"_qs);
        adet->selectAll();
        QTest::keyClicks(adet, u"5"_qs);
        QTest::mouseClick(modal->findChild<QPushButton *>(u"ParcaliTus1"_qs), Qt::LeftButton);
    });
    // SIRANO names the cart line to change; the same editor is answered, this time with 5.
    sepet->SepetSatirDegistir(sepet->veri().value(u"SIRANO"_qs).toInt());
    sepet->veri().first();
    QCOMPARE(sepet->veri().value(u"MIKTAR"_qs).toDouble(), 5.0);
    const QString bicim = u"#,###,##0.00"_qs;
    QCOMPARE(sepet->geneltoplam(), data::formatNumber(sepetToplamlari(sepet->veri()).genel, bicim));
    // The MIKTAR footer sums the reloaded lines, here a single line of 5.
    QCOMPARE(sepet->grid()->footerText(u"MIKTAR"_qs), data::formatNumber(5, bicim));
    const QString siparisTutari = sepet->geneltoplam();
    QString onaylanan;
    // The confirmation shows its amount in Label2; the second cargo choice is picked and Button1
    // confirms.
    modalda([&](QWidget *modal) {
        auto *boxkargo = modal->findChild<orders::RadioGrubu *>(u"boxkargo"_qs);
        onaylanan = modal->findChild<QLabel *>(u"Label2"_qs)->text();
        boxkargo->findChildren<QRadioButton *>().at(1)->click(); // the type with one firm
        QTest::mouseClick(modal->findChild<QPushButton *>(u"Button1"_qs), Qt::LeftButton);
    });
    QTest::mouseClick(sepet->findChild<QPushButton *>(u"Button1"_qs), Qt::LeftButton);

    // The confirmed amount has to be the total after the change, and one order row is added for
    // this customer.
    QVERIFY2(onaylanan.endsWith(u"Tutar    : "_qs + siparisTutari), qPrintable(onaylanan));
    QCOMPARE(presenter->texts(), QStringList{u"Siparişiniz Gönderildi !"_qs});
    QCOMPARE(siparisSayisi(), once + 1);
    QCOMPARE(sepet->veri().recordCount(), 0); // sent lines leave the cart
}

QTEST_MAIN(TestStokListesi)
#include "test_stoklistesi.moc"
