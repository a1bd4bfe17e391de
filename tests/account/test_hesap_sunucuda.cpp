/*
 * Follows a dealer through the account screens against the in-process TestServer. It loads the
 * fixture dealer's statement and checks that the last balance equals all debits less all credits.
 * It then opens an invoice line's window and compares its grand total with that row's debit.
 * Finally it finds a collection that the server knows as a card payment and clicks its receipt
 * button, and the fetched PDF is saved and opened through the recording shell. WhenShown handlers
 * read each window as it is shown, then close it before the test goes on. FakeSources reports the
 * dealer's machine id and a documents folder inside a temporary home.
 */
#include "account/CariEkstre.h"
#include "account/EvrakTuruBul.h"
#include "account/SanalposMakbuzu.h"
#include "account/Tayrinti_fatura.h"
#include "account/Tayrinti_tahsilat.h"
#include "appserver/AppServer.h"
#include "appserver/demo/Fixture.h"
#include "data/Money.h"
#include "model/TSonucBilgisi.h"
#include "tests/support/RecordingShell.h"
#include "server/CallFrame.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/platform/FakeSources.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/DataGrid.h"
#include "wire/columns/Statement.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace cols = wire::columns::statement;

namespace {

// The first statement row for which `wanted` holds, or -1.
int satirBul(data::DataSet &EKSTRE, const std::function<bool(int row)> &wanted)
{
    // Scans the rows in order and stops at the first match. An empty dataset gives -1.
    for (int row = 0; row < EKSTRE.recordCount(); ++row) {
        if (wanted(row))
            return row;
    }
    return -1;
}

} // namespace

// A dealer's way through the account screens against the real server, in-process.
class TestHesapSunucuda : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServer> server;
    // A temporary home, so the receipt lands in a folder removed when the test ends.
    QTemporaryDir home;
    FakeSources workstation; // the dealer's machine, with a documents folder not yet made
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        scope = std::make_unique<PresenterScope>(presenter);
        server = std::make_unique<TestServer>();
        // The workstation reports the fixture dealer's machine id as its disk.
        workstation.disks = {QString::fromUtf16(appserver::fixture::dealer0.machineId)};
        workstation.documents = home.filePath(u"Belgeler"_s);
    }

    void statementInvoiceAndReceipt()
    {
        Connection bagc;
        TSonucBilgisi sbilgi;
        sbilgi.setCARINO(appserver::fixture::dealer0.carino);
        CariEkstre tab({&bagc, &sbilgi});
        QSignalSpy yuklendi(&tab, &CariEkstre::yuklendi);
        tab.sccariekstreShow();
        // Waits up to 20 seconds for the statement to load. No message may be shown on the way.
        QVERIFY(yuklendi.wait(20000));
        QCOMPARE(presenter->count(), 0);

        // The last balance is what all debits less all credits come to.
        data::DataSet &EKSTRE = tab.veri();
        QVERIFY(EKSTRE.recordCount() > 0);
        const int borc = EKSTRE.fieldByName(cols::BORC)->index();
        const int alacak = EKSTRE.fieldByName(cols::ALACAK)->index();
        const int turadi = EKSTRE.fieldByName(cols::TURADI)->index();
        const int idno = EKSTRE.fieldByName(cols::IDNO)->index();
        // Sums debit less credit over every row. data::Yuvarla rounds the sum so it can be
        // compared with the last BAKIYE.
        double toplam = 0;
        for (int row = 0; row < EKSTRE.recordCount(); ++row)
            toplam += EKSTRE.number(row, borc) - EKSTRE.number(row, alacak);
        QCOMPARE(EKSTRE.value(EKSTRE.recordCount() - 1, EKSTRE.fieldByName(cols::BAKIYE)->index()).toDouble(),
                 data::Yuvarla(toplam));

        // An invoice line opens the invoice, whose grand total is the debit the statement shows.
        const int fatura = satirBul(EKSTRE, [&](int row) {
            // The row must be an invoice with a positive debit, so the window has a grand total to
            // compare.
            return EvrakTuruBul(EKSTRE.value(row, turadi).toString()) == FaturaEvraki && EKSTRE.number(row, borc) > 0;
        });
        QVERIFY(fatura >= 0);
        QString geneltoplam;
        int satirlar = -1;
        // When the invoice window appears, this keeps its grand-total text and visible line count,
        // then closes the window.
        WhenShown<Tayrinti_fatura> faturaAcilinca([&](Tayrinti_fatura *pencere) {
            geneltoplam = pencere->findChild<QLabel *>(u"geneltoplaml"_s)->text();
            satirlar = pencere->grid()->visibleRowCount();
            pencere->close();
        });
        // H1Click opens the focused row's document. The grand total must read exactly as the
        // statement shows the debit, since both use the same money format.
        QVERIFY(tab.grid()->setFocusedRow(fatura));
        tab.H1Click();
        QCOMPARE(geneltoplam, tab.grid()->displayText(fatura, cols::BORC));
        QVERIFY(satirlar > 0);

        // The card collection offers its receipt, which arrives as a PDF and is opened.
        int sirano = 0;
        // For each collection row, asks the server on the tab's connection for the card payment
        // number. A positive number marks a card payment and is kept for naming the receipt file.
        const int kart = satirBul(EKSTRE, [&](int row) {
            if (EvrakTuruBul(EKSTRE.value(row, turadi).toString()) != TahsilatEvraki)
                return false;
            FrameC frame(bagc);
            sirano = frame.proxy().SanalposSiranoVer(EKSTRE.value(row, idno).toInt());
            return sirano > 0;
        });
        QVERIFY(kart >= 0);
        platform::RecordingShell shell;
        bool pdfAlVar = false;
        // Records whether the belgeyaz button is offered, clicks it, then closes the window.
        WhenShown<Tayrinti_tahsilat> tahsilatAcilinca([&](Tayrinti_tahsilat *pencere) {
            auto *belgeyaz = pencere->findChild<QPushButton *>(u"belgeyaz"_s);
            pdfAlVar = !belgeyaz->isHidden();
            belgeyaz->click();
            pencere->close();
        });
        QVERIFY(tab.grid()->setFocusedRow(kart));
        tab.H1Click();
        QVERIFY(pdfAlVar);
        // The receipt is named after the payment number, and exactly that one file is opened.
        const QString dosya = makbuzDosyasi(sirano);
        QCOMPARE(shell.files, QStringList{dosya});
        QFile pdf(dosya);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The file starts with the PDF signature. The documents folder it sits in did not exist
        // before the click.
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(presenter->count(), 0);
    }
};

QTEST_MAIN(TestHesapSunucuda)
#include "test_hesap_sunucuda.moc"
