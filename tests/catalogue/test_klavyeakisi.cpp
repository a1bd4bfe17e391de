/*
 * Drives the combined stock list and cart window, StokSepetPenceresi, by keyboard against a live
 * TestServer. init builds the server, presenter, connection and session, and wires the window with
 * fixed screen widths, no-op title writers and a file prompt that only counts its calls. It then
 * shows the window, waits until it is active and focuses the search box. Typing goes through yaz,
 * and listed waits for the suggestion list's listelendi signal. WhenShown answers the stock detail
 * dialog when it opens, while ScriptedPresenter records messages and supplies answers. cleanup
 * waits for pooled work before tearing down in reverse order.
 */
#include "cart/Sepet.h"
#include "cart/SepetServisi.h"
#include "cart/Tstokayarinti.h"
#include "catalogue/AramaOnerileri.h"
#include "catalogue/StokListesi.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "server/OptionalMethods.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/StokSepetPenceresi.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/DataGrid.h"
#include "widgets/OneriListesi.h"
#include "wire/Rpc.h"
#include "wire/columns/StokListesi.h"

#include <QAbstractButton>
#include <QAction>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// The codes the suggestion list shows, top to bottom.
QStringList listedCodes(const AramaOnerileri &oneriler)
{
    QStringList codes;
    // Reads column 0 of each top-level row, in the view's current order.
    const QTreeWidget *view = oneriler.liste()->gorunum();
    for (int row = 0; row < view->topLevelItemCount(); ++row)
        codes.append(view->topLevelItem(row)->text(0));
    return codes;
}

} // namespace

// The search box and the lists without the mouse: suggestions while typing, and the keys of the
// stock list, the stock detail and the cart, against the real server.
class TestKlavyeAkisi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void staleAnswerIsDropped();
    void enterInTheBox_data();
    void enterInTheBox();
    void escapeAndShortTextsAskNothing();
    void olderServerFallsBackToTheSearch();
    void shortcuts_data();
    void shortcuts();
    void keysShownToTheUser_data();
    void keysShownToTheUser();

private:
    void yaz(const QString &text);
    bool listed();

    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<Connection> bagc;
    TSonucBilgisi sbilgi;
    std::unique_ptr<StokSepetPenceresi> w;
    QLineEdit *araedit = nullptr;
    StokListesi *stokListesi = nullptr;
    AramaOnerileri *oneriler = nullptr;
    int dosyaSoruldu = 0;
};

void TestKlavyeAkisi::init()
{
    // Forgets which optional server methods were found missing, so each case asks the server
    // afresh. olderServerFallsBackToTheSearch relies on this for its single call.
    optional_methods::reset();
    server = std::make_unique<TestServer>();
    presenter = std::make_shared<ScriptedPresenter>();
    scope = std::make_unique<PresenterScope>(presenter);
    bagc = std::make_unique<Connection>();
    sbilgi.Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
    SepetBaglami sb;
    sb.baslikYaz = [](const QString &) {};
    sb.ekranGenisligi = [] { return 1600; };
    dosyaSoruldu = 0;
    // Returns an empty path and counts the calls, so the Ctrl+S case can see that it was asked.
    sb.dosyaSor = [this](QWidget *) {
        ++dosyaSoruldu;
        return QString();
    };
    StokListesiBaglami lb;
    lb.baslikYaz = [](const QString &) {};
    lb.pencereGenisligi = [] { return 1400; };
    w = std::make_unique<StokSepetPenceresi>(*bagc, sbilgi, sb, lb);
    araedit = w->araedit;
    stokListesi = w->stokListesi;
    oneriler = stokListesi->aramaOnerileri();
    w->pencere->show();
    w->pencere->activateWindow();
    // Key clicks only reach the search box once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(w->pencere.get()));
    araedit->setFocus();
}

void TestKlavyeAkisi::cleanup()
{
    // Waits for any work still running on the global thread pool before the window, connection and
    // server are destroyed.
    QThreadPool::globalInstance()->waitForDone();
    w.reset();
    bagc.reset();
    scope.reset();
    server.reset();
}

void TestKlavyeAkisi::yaz(const QString &text)
{
    QTest::keyClicks(araedit, text);
}

bool TestKlavyeAkisi::listed()
{
    // The spy is created at the call, so only a listing after it counts; it gives up after 5 s.
    QSignalSpy listelendi(oneriler, &AramaOnerileri::listelendi);
    return listelendi.wait(5000);
}

void TestKlavyeAkisi::staleAnswerIsDropped()
{
    // The answer for "KRM" is held back until the one for "KRM-1004" has been listed.
    const appserver::Handler real = server->handler(u"StokOneriVer"_s);
    QSemaphore release;
    std::atomic<bool> slowAsked{false};
    std::atomic<bool> slowAnswered{false};
    // The handler captures the test's locals by reference. They outlive it because the test waits
    // for the pool before returning.
    server->replaceHandler(u"StokOneriVer"_s, [&](const QJsonArray &p) {
        // p.at(1) holds the typed text, and only the shorter first query is held back.
        if (p.at(1).toString() == u"KRM") {
            slowAsked = true;
            release.acquire();
            auto result = real(p);
            slowAnswered = true;
            return result;
        }
        return real(p);
    });
    yaz(u"KRM"_s);
    // Waits until the slow request has reached the server before typing more, so the two requests
    // really overlap.
    QTRY_VERIFY(slowAsked.load());
    yaz(u"-1004"_s);
    QVERIFY(listed());
    QCOMPARE(listedCodes(*oneriler), QStringList{u"KRM-1004"_s});

    // Lets the stale answer through; it must neither replace the newer list nor close it.
    release.release();
    QTRY_VERIFY(slowAnswered.load());
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50); // the late continuation has run by now
    QCOMPARE(listedCodes(*oneriler), QStringList{u"KRM-1004"_s});
    QVERIFY(oneriler->acik());
}

void TestKlavyeAkisi::enterInTheBox_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("opened"); // the description in the detail dialog; empty: the search ran
    using L = QList<int>;
    // Return with no suggestion highlighted, or after moving down and back up to the box, runs the
    // search. With a suggestion highlighted, it opens that item's detail.
    QTest::newRow("no suggestion chosen") << L{} << QString();
    QTest::newRow("first suggestion") << L{Qt::Key_Down} << u"Fren Balatası Ön"_s;
    QTest::newRow("second suggestion") << L{Qt::Key_Down, Qt::Key_Down} << u"Şanzıman Yağı 75W90 1 Lt"_s;
    QTest::newRow("down and back up to the box") << L{Qt::Key_Down, Qt::Key_Up} << QString();
}

void TestKlavyeAkisi::enterInTheBox()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, opened);
    yaz(u"KRM"_s);
    QVERIFY(listed());
    QVERIFY(oneriler->acik());
    for (int key : keys)
        QTest::keyClick(araedit, Qt::Key(key));

    QString shown;
    // Records the item name shown in the detail dialog, then closes the dialog with reject.
    WhenShown<orders::Tstokayarinti> answer([&shown](orders::Tstokayarinti *dialog) {
        shown = dialog->findChild<QLabel *>(u"adi"_s)->text();
        dialog->reject();
    });
    QSignalSpy searched(stokListesi, &StokListesi::aramaBitti);
    QTest::keyClick(araedit, Qt::Key_Return);
    if (opened.isEmpty()) {
        QVERIFY(searched.wait(10000));
        QVERIFY(shown.isEmpty());
        // The search for KRM is expected to find three items.
        QCOMPARE(stokListesi->veri().recordCount(), 3);
    } else {
        QTRY_COMPARE(shown, opened);
        QCOMPARE(searched.count(), 0);
        // Opening a suggestion runs no search, so the stock list's data set stays inactive.
        QVERIFY(!stokListesi->veri().isActive());
    }
    QVERIFY(!oneriler->acik());
}

void TestKlavyeAkisi::escapeAndShortTextsAskNothing()
{
    const appserver::Handler real = server->handler(u"StokOneriVer"_s);
    std::atomic<int> asked{0};
    server->replaceHandler(u"StokOneriVer"_s, [&](const QJsonArray &p) {
        ++asked;
        return real(p);
    });
    // Two characters are too few: no request is made within 200 ms and no list opens.
    yaz(u"KR"_s);
    QTest::qWait(200);
    QCOMPARE(asked.load(), 0);
    QVERIFY(!oneriler->acik());

    yaz(u"M"_s);
    QVERIFY(listed());
    QVERIFY(oneriler->acik());
    // Escape closes only the list, leaving the text and the focus in the box.
    QTest::keyClick(araedit, Qt::Key_Escape);
    QVERIFY(!oneriler->acik());
    QCOMPARE(araedit->text(), u"KRM"_s);
    QVERIFY(araedit->hasFocus());
}

void TestKlavyeAkisi::olderServerFallsBackToTheSearch()
{
    std::atomic<int> asked{0};
    // Every suggestion call fails as an unknown method.
    server->replaceHandler(u"StokOneriVer"_s, [&](const QJsonArray &) -> appserver::MethodResult {
        ++asked;
        throw wire::RpcError(wire::MethodNotFound, u"Method not found"_s);
    });
    yaz(u"GEN"_s);
    QVERIFY(listed());
    // The search finds every generated item; only the first ones are suggestions.
    QCOMPARE(listedCodes(*oneriler).size(), AramaOnerileri::oneriSayisi);
    yaz(u"-0012"_s);
    QVERIFY(listed());
    // The longer text is answered by the search as well, narrowing the list to the one matching
    // code.
    QCOMPARE(listedCodes(*oneriler), QStringList{u"GEN-0012"_s});
    QCOMPARE(asked.load(), 1); // asked once per session, then straight to the search
    // The fallback is silent: no error message reaches the user.
    QVERIFY(presenter->texts().isEmpty());
}

void TestKlavyeAkisi::shortcuts_data()
{
    QTest::addColumn<QString>("where"); // the widget with the focus: "liste" or "sepet"
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("effect"); // a message shown, "detay" for the stock detail, "dosya", "arama"
    QTest::newRow("Ins adds from the list") << "liste" << QKeySequence(Qt::Key_Insert) << "detay";
    QTest::newRow("F5 searches again") << "liste" << QKeySequence(Qt::Key_F5) << "arama";
    QTest::newRow("Ctrl+E changes a cart line") << "sepet" << QKeySequence(Qt::CTRL | Qt::Key_E) << "detay";
    QTest::newRow("Ctrl+E on the Seç column marks the line")
        << "sepet-sec" << QKeySequence(Qt::CTRL | Qt::Key_E) << "secim";
    QTest::newRow("Del deletes a cart line") << "sepet" << QKeySequence(Qt::Key_Delete)
                                            << "Satırı silmek istiyor musunuz ";
    QTest::newRow("Ctrl+Del empties the cart") << "sepet" << QKeySequence(Qt::CTRL | Qt::Key_Delete)
                                              << "Tüm Sepeti Silmek İstiyor musunuz ";
    QTest::newRow("Ctrl+Enter sends") << "sepet" << QKeySequence(Qt::CTRL | Qt::Key_Return)
                                      << "Gönderilecek Parça Yok ";
    QTest::newRow("Ctrl+S saves to Excel") << "sepet" << QKeySequence(Qt::CTRL | Qt::Key_S) << "dosya";
}

void TestKlavyeAkisi::shortcuts()
{
    QFETCH(QString, where);
    QFETCH(QKeySequence, key);
    QFETCH(QString, effect);
    // One line in the grid and the same one in the cart, not selected for sending.
    araedit->setText(u"KRM-1001"_s);
    QSignalSpy searched(stokListesi, &StokListesi::aramaBitti);
    QTest::keyClick(araedit, Qt::Key_Return);
    QVERIFY(searched.wait(10000));
    // Adds the found item to the cart, then Secim(0) clears its selection. The presenter and the
    // spy are cleared so only the key's own effects are counted.
    QVERIFY(w->servis->SepetEkle(stokListesi->veri(), {}, 100, 1));
    QVERIFY(w->servis->SepetGetir());
    w->sepet->Secim(0);
    presenter->clear();
    searched.clear();

    // "liste" picks the stock grid; both cart cases use the cart grid, cxGrid2.
    DataGrid *grid = where == u"liste" ? stokListesi->grid() : w->pencere->findChild<DataGrid *>(u"cxGrid2"_s);
    QVERIFY(grid);
    QVERIFY(grid->setFocusedRow(0));
    grid->setFocus();
    QTRY_VERIFY(grid->view()->hasFocus());
    // A cart line opens in the editor from any column but "Seç", where the same action marks it.
    if (where.startsWith(u"sepet")) {
        const bool onSec = where == u"sepet-sec";
        // Steps right at most 40 times, until the focus is on SEC or off it, as the case needs.
        for (int i = 0; i < 40 && (grid->focusedField() == u"SEC") != onSec; ++i)
            QTest::keyClick(grid->view(), Qt::Key_Right);
        QCOMPARE(grid->focusedField() == u"SEC", onSec);
    }

    bool detay = false;
    WhenShown<orders::Tstokayarinti> answer([&detay](orders::Tstokayarinti *dialog) {
        detay = true;
        dialog->reject();
    });
    presenter->answerNext(7); // "Hayır" to a question
    QTest::keySequence(grid->view(), key);
    // Each effect is checked its own way. Any other string is the one message the presenter must
    // show, such as the nothing-to-send notice when no line is selected.
    if (effect == u"detay")
        QTRY_VERIFY(detay);
    else if (effect == u"arama")
        QVERIFY(searched.wait(10000));
    else if (effect == u"secim")
        QCOMPARE(w->servis->veri().value(u"SEC"_s).toInt(), 1);
    else if (effect == u"dosya")
        QCOMPARE(dosyaSoruldu, 1);
    else
        QTRY_COMPARE(presenter->texts(), QStringList{effect});
}

void TestKlavyeAkisi::keysShownToTheUser_data()
{
    QTest::addColumn<QString>("caption"); // a button's text or a menu item's
    QTest::addColumn<QString>("shown");   // its tooltip
    // Each tooltip is expected to be the caption followed by its shortcut in brackets.
    QTest::newRow("stock list menu") << "Sepete Ekle" << "Sepete Ekle (Ins)";
    QTest::newRow("cart menu") << "Satır Sil" << "Satır Sil (Del)";
    QTest::newRow("send button") << "Gönder" << "Gönder (Ctrl+Enter)";
    QTest::newRow("Excel button") << "Excel Kaydet" << "Excel Kaydet (Ctrl+S)";
}

void TestKlavyeAkisi::keysShownToTheUser()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QString tooltip;
    // Buttons are searched first. A matching action whose shortcut is visible in context menus
    // then overrides them, so the last match wins.
    for (QAbstractButton *button : w->pencere->findChildren<QAbstractButton *>()) {
        if (button->text() == caption)
            tooltip = button->toolTip();
    }
    for (QAction *action : w->pencere->findChildren<QAction *>()) {
        if (action->text() == caption && action->isShortcutVisibleInContextMenu())
            tooltip = action->toolTip();
    }
    QCOMPARE(tooltip, shown);
}

QTEST_MAIN(TestKlavyeAkisi)
#include "test_klavyeakisi.moc"
