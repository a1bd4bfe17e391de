/*
 * Tests the statement tab (CariEkstre) over statements built by the ekstre helper. Loaded rows get
 * a running balance with its side letter and summed footers, clicks on the column headers leave
 * the server's row order alone, and a reload that cannot reach the server keeps the rows already
 * shown. Each test builds its own tab over the Connection and TSonucBilgisi members set up once in
 * initTestCase, while the presenter scope collects any message the tab shows.
 */
#include "HesapVerisi.h"

#include "account/CariEkstre.h"
#include "model/TSonucBilgisi.h"
#include "server/BaglantiKontrol.h"
#include "server/Connection.h"
#include "tests/support/ScriptedPresenter.h"
#include "widgets/DataGrid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;
namespace cols = wire::columns::statement;

// The statement tab over statements built here; the way through the real server is in
// test_hesap_sunucuda.
class TestCariEkstre : public QObject
{
    Q_OBJECT

    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    Connection bagc;
    TSonucBilgisi sbilgi;

    // Reads one field's display text in view order, mapping each visible row back to its source
    // row, so any reordering by the view would show in the result.
    QStringList sutun(const DataGrid *grid, const QString &field)
    {
        QStringList texts;
        for (int row = 0; row < grid->visibleRowCount(); ++row)
            texts.append(grid->displayText(grid->sourceRowAt(row), field));
        return texts;
    }

private slots:
    void initTestCase()
    {
        // The Turkish locale gives the comma decimals and dot thousands the expected texts use,
        // such as "150,00".
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // While the scope lives, messages go to the scripted presenter, where tests can read and
        // count them.
        scope = std::make_unique<PresenterScope>(presenter);
        sbilgi.setCARINO(1001);
    }

    void theBalanceShowsWithItsSideAndTheFooterSums()
    {
        CariEkstre tab({&bagc, &sbilgi});
        // Debits 100 and 50, then a credit of 150, give balances 100, 150 and 0. The two nonzero
        // balances show side "B", the zero one shows none, and each footer sums to 150.
        tab.EkstreAl(ekstre({{100, 0}, {50, 0}, {0, 150}}));
        const DataGrid *grid = tab.grid();
        QCOMPARE(sutun(grid, cols::BAKIYE), (QStringList{u"100,00"_s, u"150,00"_s, u"0,00"_s}));
        QCOMPARE(sutun(grid, cols::D), (QStringList{u"B"_s, u"B"_s, QString()}));
        QCOMPARE(grid->footerText(cols::BORC), u"150,00"_s);
        QCOMPARE(grid->footerText(cols::ALACAK), u"150,00"_s);
    }

    void clickingTheHeadersKeepsTheServersOrder()
    {
        CariEkstre tab({&bagc, &sbilgi});
        // The tab is sized and shown so the header has a real geometry that mouse clicks can hit.
        tab.resize(1200, 400);
        tab.show();
        tab.EkstreAl(ekstre({{500, 0}, {0, 20}, {75, 0}, {0, 900}}));
        const QStringList sirali = sutun(tab.grid(), cols::BAKIYE);
        QHeaderView *header = tab.grid()->view()->horizontalHeader();
        // Each visible column is clicked twice at its middle. After every pair of clicks, the
        // balance column must still read as the server sent it.
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
            QCOMPARE(sutun(tab.grid(), cols::BAKIYE), sirali);
        }
    }

    void aLoadThatCannotConnectKeepsTheShownStatement()
    {
        // Listening and then closing leaves a local port with nothing behind it, so a connection
        // there is refused.
        QTcpServer kapali;
        QVERIFY(kapali.listen(QHostAddress::LocalHost));
        const quint16 port = kapali.serverPort();
        kapali.close();
        // These variables are set before kapaliBaglanti is created and carry the closed port's
        // address.
        qputenv("TOLVAR_SERVER_HOST", "127.0.0.1");
        qputenv("TOLVAR_SERVER_PORT", QByteArray::number(port));
        Connection kapaliBaglanti;
        QWidget animasyon;
        CariEkstre tab({&kapaliBaglanti, &sbilgi, &animasyon});
        tab.EkstreAl(ekstre({{100, 0}, {0, 40}}));
        // Clears what the first load showed, so only messages from the failing reload are counted.
        presenter->clear();

        QSignalSpy yuklendi(&tab, &CariEkstre::yuklendi);
        tab.sccariekstreShow();
        // The grid is disabled while a load is under way.
        QVERIFY(!tab.grid()->isEnabled());
        // yuklendi is emitted even when the load fails. The 30-second wait leaves time for the
        // connection attempt to give up.
        QVERIFY(yuklendi.wait(30000));

        QVERIFY(tab.grid()->isEnabled());
        QVERIFY(animasyon.isHidden());
        // The earlier rows stay: a debit of 100 and a credit of 40 still read 100 and 60.
        QCOMPARE(sutun(tab.grid(), cols::BAKIYE), (QStringList{u"100,00"_s, u"60,00"_s}));
        // The failure is reported exactly once, in the program's connection-failure text.
        QCOMPARE(presenter->texts().count(baglantiKurulamiyorMetni()), 1);
    }
};

QTEST_MAIN(TestCariEkstre)
#include "test_cariekstre.moc"
