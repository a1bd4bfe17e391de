/*
 * Tests the main window's start-up, role-based layout, header, quit question, change of customer
 * and function keys without a real login. pencere builds a TForm1 whose login step is a lambda
 * that fills the session record from an Oturum. FormCreate therefore runs the start-up as if the
 * user had signed in with that customer type and external address. Each test installs a fresh
 * ScriptedPresenter through a PresenterScope to capture or answer messages. A
 * platform::RecordingShell records exit requests and opened URLs instead of acting on them.
 */
#include "mainwindow/RolGorunumu.h"
#include "mainwindow/TForm1.h"
#include "platform/Endpoints.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"
#include "widgets/BadgeTabBar.h"
#include "widgets/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Defaults to customer type 3, an accepted login and a non-blank external address. Callers
// override only the leading fields, as in pencere({tip}) or pencere({1, sonuc, disip}).
struct Oturum {
    int musteriTipi = 3;
    int sonuc = mrOk;
    QString disip = QStringLiteral("127.0.0.1");
};

// A main window whose login signs in at once with the given session.
std::unique_ptr<TForm1> pencere(const Oturum &oturum)
{
    auto w = std::make_unique<TForm1>();
    // The session is captured by value because callers pass a temporary Oturum that is gone by the
    // time FormCreate calls the login. The returned result is what FormCreate sees as the dialog's
    // answer.
    w->setGirisDialogu([oturum](QWidget *, Connection &, TSonucBilgisi &b) {
        b.setMusteriTipi(oturum.musteriTipi);
        b.setADI(QStringLiteral("AHMET"));
        b.setCariAdi(QStringLiteral("Kaya Oto Ltd."));
        b.setSaticiAdi(QStringLiteral("Zeynep Demir"));
        b.setSaticiTelefon(QStringLiteral("0532 000 00 00"));
        b.setSaticiMail(QStringLiteral("zeynep@ornek.example"));
        b.setDisip(oturum.disip);
        return oturum.sonuc;
    });
    return w;
}

template <class T>
T *parca(QWidget &w, const char *name)
{
    // qFatal ends the process, so callers never receive null and can use the result directly.
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

BadgeTabWidget *sekmeler(QWidget &w)
{
    return parca<BadgeTabWidget>(w, "sPageControl1");
}

int sekme(QWidget &w, const char *name)
{
    // indexOf gives -1 when the named widget is not a page of the tab widget, which makes the
    // tab-index comparisons below fail.
    return sekmeler(w)->indexOf(parca<QWidget>(w, name));
}

// A grid carrying every column the role rules name, shown and offered as a tab would build it.
DataGrid *rolGridi(QWidget &owner)
{
    auto *grid = new DataGrid(&owner);
    QList<GridColumn> columns;
    // These three columns start hidden and left out of the customisation, and the role rules
    // decide whether they appear.
    for (const char *field : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"}) {
        GridColumn c;
        c.field = QLatin1String(field);
        c.visible = false;
        c.offered = false;
        columns << c;
    }
    // These three keep GridColumn's default visible and offered flags.
    for (const char *field : {"K", "KAMPFIYAT", "DURUM"}) {
        GridColumn c;
        c.field = QLatin1String(field);
        columns << c;
    }
    grid->setColumns(columns);
    return grid;
}

// "FIELD" for a shown and offered column, "-FIELD" for a hidden one left out of the customisation.
QStringList kolonDurumu(const DataGrid &grid)
{
    QStringList result;
    for (int i = 0; i < grid.columnCount(); ++i) {
        const GridColumn &c = grid.column(i);
        // A column whose visible and offered flags disagree is marked "FIELD?". No expected list
        // contains such an entry, so each role rule must change both flags together.
        if (c.visible != c.offered)
            result << c.field + u"?";
        else
            result << (c.visible ? c.field : u'-' + c.field);
    }
    return result;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        presenter = std::make_shared<ScriptedPresenter>();
        scope = std::make_unique<PresenterScope>(presenter);
    }
    void cleanup()
    {
        scope.reset();
        presenter.reset();
    }

    void rolDuzeni_data();
    void rolDuzeni();
    void girisOlmazsaProgramBiter_data();
    void girisOlmazsaProgramBiter();
    void cikisSorusu_data();
    void cikisSorusu();
    void baslikBilgileri();
    void cariDegistir();
    void fTuslari();

private:
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
};

void TestMainWindow::rolDuzeni_data()
{
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("baskaCari");
    QTest::addColumn<bool>("raporlar");
    QTest::addColumn<bool>("kampanya");
    QTest::addColumn<QStringList>("stok");
    QTest::addColumn<QStringList>("yeniler");
    QTest::addColumn<QStringList>("sepet");

    // tasarim is exactly what rolGridi builds. Types 1 and 2 show all six columns in the stock and
    // new-stock grids but keep the two order columns hidden in the cart. Type 3 hides DURUM in the
    // cart only. Type 4 hides K and KAMPFIYAT in the stock grids and also hides the campaign tab.
    // Types 0 and 5 leave everything as built.
    const QStringList tasarim = {u"-KALAN"_s, u"-ALINANSIPARIS"_s, u"-VERILENSIPARIS"_s, u"K"_s, u"KAMPFIYAT"_s, u"DURUM"_s};
    const QStringList temsilci = {u"KALAN"_s, u"ALINANSIPARIS"_s, u"VERILENSIPARIS"_s, u"K"_s, u"KAMPFIYAT"_s, u"DURUM"_s};
    const QStringList temsilciSepet = {u"KALAN"_s, u"-ALINANSIPARIS"_s, u"-VERILENSIPARIS"_s, u"K"_s, u"KAMPFIYAT"_s, u"DURUM"_s};
    const QStringList kampanyasiz = {u"-KALAN"_s, u"-ALINANSIPARIS"_s, u"-VERILENSIPARIS"_s, u"-K"_s, u"-KAMPFIYAT"_s, u"DURUM"_s};
    const QStringList durumsuz = {u"-KALAN"_s, u"-ALINANSIPARIS"_s, u"-VERILENSIPARIS"_s, u"K"_s, u"KAMPFIYAT"_s, u"-DURUM"_s};

    QTest::newRow("0: as designed") << 0 << false << false << true << tasarim << tasarim << tasarim;
    QTest::newRow("1: representative") << 1 << true << true << true << temsilci << temsilci << temsilciSepet;
    QTest::newRow("2: representative") << 2 << true << true << true << temsilci << temsilci << temsilciSepet;
    QTest::newRow("3: no status in cart") << 3 << false << false << true << tasarim << tasarim << durumsuz;
    QTest::newRow("4: no campaigns") << 4 << false << false << false << kampanyasiz << kampanyasiz << tasarim;
    QTest::newRow("5: as designed") << 5 << false << false << true << tasarim << tasarim << tasarim;
}

void TestMainWindow::rolDuzeni()
{
    QFETCH(int, tip);
    platform::RecordingShell shell;
    auto w = pencere({tip});
    // The stock grid exists before the login, the new stocks grid comes after it: both get the rules.
    DataGrid *stokGrid = rolGridi(*w);
    DataGrid *sepetGrid = rolGridi(*w);
    w->setRolGridi(rol::Stok, stokGrid);
    w->setRolGridi(rol::Sepet, sepetGrid);
    // FormCreate runs the stubbed login and applies the role to the grids registered so far. It
    // returns false when start-up ends the program, as girisOlmazsaProgramBiter shows.
    QVERIFY(w->FormCreate());
    DataGrid *yenilerGrid = rolGridi(*w);
    w->setRolGridi(rol::Yeniler, yenilerGrid);

    QFETCH(bool, baskaCari);
    // The button counts as shown when it is not explicitly hidden. isVisible would be false here
    // because the window itself is never shown.
    QCOMPARE(!parca<QToolButton>(*w, "musteritus")->isHidden(), baskaCari);
    QFETCH(bool, raporlar);
    // A QAction's isVisible reflects its own visible flag, not whether a widget showing it is on
    // screen.
    QCOMPARE(parca<QAction>(*w, "R1")->isVisible(), raporlar);
    QFETCH(bool, kampanya);
    QCOMPARE(sekmeler(*w)->isTabVisible(sekme(*w, "skampanyali")), kampanya);
    QFETCH(QStringList, stok);
    QCOMPARE(kolonDurumu(*stokGrid), stok);
    QFETCH(QStringList, yeniler);
    QCOMPARE(kolonDurumu(*yenilerGrid), yeniler);
    QFETCH(QStringList, sepet);
    QCOMPARE(kolonDurumu(*sepetGrid), sepet);
    QVERIFY(!shell.exitCode);
    // The spy is attached only after FormCreate returns, so this passes only if baslangicBitti is
    // emitted later from the event loop. wait fails after QSignalSpy's default five seconds.
    QSignalSpy bitti(w.get(), &TForm1::baslangicBitti);
    QVERIFY(bitti.wait());
}

void TestMainWindow::girisOlmazsaProgramBiter_data()
{
    QTest::addColumn<int>("sonuc");
    QTest::addColumn<QString>("disip");
    QTest::newRow("login cancelled") << int(mrCancel) << QStringLiteral("127.0.0.1");
    // An accepted login with an empty or all-space external address is treated like a cancel:
    // FormCreate fails and the program ends with code 0.
    QTest::newRow("no external address") << int(mrOk) << QString();
    QTest::newRow("blank external address") << int(mrOk) << QStringLiteral("   ");
}

void TestMainWindow::girisOlmazsaProgramBiter()
{
    QFETCH(int, sonuc);
    QFETCH(QString, disip);
    platform::RecordingShell shell;
    auto w = pencere({1, sonuc, disip});
    QVERIFY(!w->FormCreate());
    QCOMPARE(shell.exitCode, std::optional<int>(0));
    // No message is shown on this path, and the other-customer button stays hidden even for
    // customer type 1.
    QVERIFY(presenter->shown().isEmpty());
    QVERIFY(parca<QToolButton>(*w, "musteritus")->isHidden());
}

void TestMainWindow::cikisSorusu_data()
{
    QTest::addColumn<bool>("menudenMi");
    QTest::addColumn<int>("cevap");
    QTest::addColumn<bool>("biter");
    QTest::newRow("close, Hayır") << false << int(mrNo) << false;
    QTest::newRow("close, Evet") << false << int(mrYes) << true;
    QTest::newRow("Çıkış, Hayır") << true << int(mrNo) << false;
    QTest::newRow("Çıkış, Evet") << true << int(mrYes) << true;
}

void TestMainWindow::cikisSorusu()
{
    QFETCH(bool, menudenMi);
    QFETCH(int, cevap);
    QFETCH(bool, biter);
    platform::RecordingShell shell;
    auto w = pencere({3});
    QVERIFY(w->FormCreate());
    w->show();
    QSignalSpy bitti(w.get(), &TForm1::baslangicBitti);
    QVERIFY(bitti.wait());

    // The reply is queued before the question is asked, because the count is checked right after
    // close() or trigger() returns.
    presenter->answerNext(cevap);
    if (menudenMi)
        parca<QAction>(*w, "G1")->trigger();
    else
        w->close();

    // Exactly one question is asked, whichever route starts the quit.
    QCOMPARE(presenter->count(), 1);
    const Message soru = presenter->shown().first().message;
    QCOMPARE(soru.text, QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"));
    QCOMPARE(soru.kind, MessageKind::Question);
    QCOMPARE(soru.buttons, MessageButton::Yes | MessageButton::No);
    QCOMPARE(soru.focus, MessageButton::Yes);
    // "Evet" requests exit code 0 from the shell, while "Hayır" requests nothing.
    QCOMPARE(shell.exitCode, biter ? std::optional<int>(0) : std::nullopt);
    // The window never closes by itself; "Evet" leaves it to the process end.
    QVERIFY(w->isVisible());
}

void TestMainWindow::baslikBilgileri()
{
    platform::RecordingShell shell;
    auto w = pencere({3});
    QSignalSpy bitti(w.get(), &TForm1::baslangicBitti);
    QVERIFY(w->FormCreate());
    QVERIFY(bitti.wait());
    QCOMPARE(parca<QLabel>(*w, "kullanicilbl")->text(), QStringLiteral("AHMET"));
    QCOMPARE(parca<QLabel>(*w, "cariadilbl")->text(), QStringLiteral("Kaya Oto Ltd."));
    // The seller label joins the session's seller name, " Telefonu: " with the phone, and " email:
    // " with the mail.
    QCOMPARE(parca<QLabel>(*w, "saticilbl")->text(),
             QStringLiteral("Zeynep Demir Telefonu: 0532 000 00 00 email: zeynep@ornek.example"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tolvar Otomotiv B2B Programı"));
    QCOMPARE(w->windowIconText(), QStringLiteral("Tolvar Otomotiv B2B"));
    QCOMPARE(parca<QAction>(*w, "WebSite1")->text().isEmpty(), false);
    // The workstation fields come from this machine, the session's from the login.
    QVERIFY(!w->sessionRecord().BILGISAYARID().isEmpty());
    // The connection's "Port" parameter must equal platform::serverPort().
    QCOMPARE(w->connection().param(QStringLiteral("Port")), platform::serverPort());

    // The user can type a search at once, on the stock list.
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // After the first activation, the search field holds focus and the stock list tab is current.
    QCOMPARE(QApplication::focusWidget(), parca<QLineEdit>(*w, "araedit"));
    QCOMPARE(sekmeler(*w)->currentIndex(), sekme(*w, "sstoklistesi"));

    // The whole general menu button opens the menu, its big icon as well as its arrow.
    auto *menuButonu = parca<QToolButton>(*w, "GenelMenuButonu");
    QWidget *acilan = nullptr;
    // The click on the menu button may stay inside the popup's own event loop. This timer fires
    // 200 ms later, records which popup is open, and closes it so the click can return.
    QTimer::singleShot(200, [&acilan] {
        acilan = QApplication::activePopupWidget();
        if (acilan)
            acilan->close();
    });
    // Clicking at x = 20 and half height lands on the icon part of the button rather than on its
    // arrow.
    QTest::mouseClick(menuButonu, Qt::LeftButton, {}, QPoint(20, menuButonu->height() / 2));
    QTRY_VERIFY(acilan != nullptr);
    QCOMPARE(acilan, static_cast<QWidget *>(menuButonu->menu()));

    // "Web sitesi" on a system with no browser says so and gives the address.
    shell.opens = false;
    presenter->clear();
    parca<QAction>(*w, "WebSite1")->trigger();
    QCOMPARE(shell.urls.size(), 1);
    QCOMPARE(presenter->count(), 1);
    QVERIFY(presenter->texts().first().endsWith(shell.urls.first().toString()));
}

void TestMainWindow::cariDegistir()
{
    platform::RecordingShell shell;
    // Customer type 1 is used so the other-customer button is available.
    auto w = pencere({1});
    QSignalSpy bitti(w.get(), &TForm1::baslangicBitti);
    QVERIFY(w->FormCreate());
    QVERIFY(bitti.wait());
    // The customer-selection step is stubbed: it sets customer number 2002 and a new customer name
    // in the session record.
    w->setCariSecimDialogu([](QWidget *, Connection &, TSonucBilgisi &bilgim) {
        bilgim.setCARINO(2002);
        bilgim.setCariAdi(QStringLiteral("Yıldız Otomotiv"));
    });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    BadgeTabWidget *tabs = sekmeler(*w);
    // A fake count of 25, the "sonceki" tab made current and an unselected search text set up the
    // state that changing customer must reset. The expected result is a count of 0 in both the tab
    // text and the badge, the stock list current again, and the search text selected with focus.
    tabs->setTabText(sekme(*w, "sstoklistesi"), QStringLiteral("25=Stok Listesi"));
    tabs->setCurrentIndex(sekme(*w, "sonceki"));
    auto *araedit = parca<QLineEdit>(*w, "araedit");
    araedit->setText(QStringLiteral("FREN BALATASI"));
    araedit->deselect();

    QTest::mouseClick(parca<QToolButton>(*w, "musteritus"), Qt::LeftButton);

    QCOMPARE(parca<QLabel>(*w, "cariadilbl")->text(), QStringLiteral("Yıldız Otomotiv"));
    QCOMPARE(tabs->tabText(sekme(*w, "sstoklistesi")), QStringLiteral("0=Stok Listesi"));
    QCOMPARE(tabs->badgeTabBar()->count(sekme(*w, "sstoklistesi")), 0);
    QCOMPARE(tabs->currentIndex(), sekme(*w, "sstoklistesi"));
    QCOMPARE(araedit->selectedText(), QStringLiteral("FREN BALATASI"));
    // QTRY is used because focus may arrive after the click returns.
    QTRY_COMPARE(QApplication::focusWidget(), araedit);
}

void TestMainWindow::fTuslari()
{
    platform::RecordingShell shell;
    auto w = pencere({3});
    QSignalSpy bitti(w.get(), &TForm1::baslangicBitti);
    QVERIFY(w->FormCreate());
    QVERIFY(bitti.wait());
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto *araedit = parca<QLineEdit>(*w, "araedit");
    araedit->setText(QStringLiteral("FREN"));

    // F9 from the search box: the cart tab; F2 from there: back into the box, its text selected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(sekmeler(*w)->currentIndex(), sekme(*w, "ssepet"));
    // F2 is sent to whichever widget holds focus after F9, so the key must work from inside the
    // cart tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTRY_COMPARE(QApplication::focusWidget(), araedit);
    QCOMPARE(araedit->selectedText(), QStringLiteral("FREN"));
    QVERIFY(sekmeler(*w)->tabToolTip(sekme(*w, "ssepet")).endsWith(QStringLiteral("(F9)")));
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
