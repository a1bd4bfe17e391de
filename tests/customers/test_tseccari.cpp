/*
 * Tests the customer selection dialog against a fresh in-process server for each test, with the
 * fixture session of a type-2 representative unless a test picks type 1, and with a connection
 * that is not open. Report files go into a temporary directory set as the documents location, and
 * the recording shell captures the files opened and the exit code instead of acting on them.
 * Messages go to the scripted presenter, which each test checks for errors or silence. Several
 * tests also ask the server directly and compare its answer with what the dialog shows.
 */
#include "customers/CariDetayPaneli.h"
#include "customers/RaporAc.h"
#include "customers/Tseccari.h"
#include "messages/Ttarihsec.h"
#include "model/TTusSonuclari.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "tests/platform/FakeSources.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"
#include "tests/support/WhenShown.h"
#include "widgets/DataGrid.h"

#include "appserver/demo/Fixture.h"

#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <QToolButton>

using namespace Qt::StringLiterals;
using customers::Tseccari;

namespace {

// The CARINO of each row, in the dataset's row order.
QList<int> carinolar(data::DataSet &cariler)
{
    QList<int> result;
    const int column = cariler.fieldByName(u"CARINO"_s)->index();
    for (int row = 0; row < cariler.recordCount(); ++row)
        result.append(cariler.value(row, column).toInt());
    return result;
}

// A sorted copy, for comparing lists whose row order the server chooses.
QList<int> sirali(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Type 1 gives representative1; any other value gives representative2.
QString machineOf(int tip)
{
    using namespace appserver::fixture;
    return QString::fromUtf16(tip == 1 ? representative1.machineId : representative2.machineId);
}

} // namespace

// Customer selection against the in-process server on the fixture: counts, lists, the details of
// the focused customer, the choice, and the popup menu's PDF reports.
class TestTseccari : public QObject
{
    Q_OBJECT

    QTemporaryDir belgeler;
    FakeSources sources;
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<TSonucBilgisi> bilgim;
    std::unique_ptr<Connection> bagim; // made once the server has set where it listens

    void ara(Tseccari &seccari, const QString &text)
    {
        seccari.NEdit1->setText(text);
        QTest::keyClick(seccari.NEdit1, Qt::Key_Return);
    }
    void odakla(Tseccari &seccari, int carino)
    {
        // The row is found by the position of carino in the list; the test fails if setFocusedRow
        // returns false.
        QVERIFY(seccari.grid()->setFocusedRow(carinolar(seccari.CARILER()).indexOf(carino)));
    }

private slots:
    void initTestCase()
    {
        // Set once, before any test, so every report path lies inside the temporary directory and
        // can be compared with belgeler.filePath.
        sources.documents = belgeler.path();
        scope = std::make_unique<PresenterScope>(presenter);
    }
    void init()
    {
        server = std::make_unique<TestServer>();
        // Each test starts from a new copy of the type-2 session, so choices written into it in
        // one test do not carry over.
        bilgim = fixtureSession(machineOf(2));
        bagim = std::make_unique<Connection>();
        presenter->clear();
    }
    void cleanup()
    {
        // The connection is dropped before the server it points at.
        bagim.reset();
        server.reset();
    }

    void buttonsShowTheServersCounts_data()
    {
        QTest::addColumn<int>("tip");
        QTest::newRow("type 1") << 1;
        QTest::newRow("type 2") << 2;
    }
    void buttonsShowTheServersCounts()
    {
        QFETCH(int, tip);
        bilgim = fixtureSession(machineOf(tip));
        Tseccari seccari(*bagim, *bilgim);
        // The dialog asks for its counts first; the test then opens the connection itself and asks
        // the server the same questions with fresh copies of the session.
        seccari.SepetSayisiYaz();
        seccari.TusSonuclari();

        bagim->open();
        TServerMethods1Client proxy(*bagim);
        const int sepet = proxy.SepetSayisi(freshCopy(*bilgim));
        const TTusSonuclari tus = *proxy.TusSonuclariVer(freshCopy(*bilgim));
        bagim->close();
        // The cart button is blank below 1; a state with no orders still shows 0.
        QCOMPARE(seccari.sepettus->text(), sepet < 1 ? QString() : QString::number(sepet));
        // Status buttons show the number even when it is 0.
        QCOMPARE(seccari.alinditus->text(), QString::number(tus.Alindi()));
        QCOMPARE(seccari.onaylanditus->text(), QString::number(tus.Onaylandi()));
        QCOMPARE(seccari.goruldutus->text(), QString::number(tus.Goruldu()));
        QCOMPARE(seccari.parcalihazirlandi->text(), QString::number(tus.ParcaliHazirlandi()));
        QCOMPARE(seccari.hazirlanditus->text(), QString::number(tus.Hazirlandi()));
        QCOMPARE(seccari.sevktus->text(), QString::number(tus.SevkEdildi()));
        QVERIFY(!bagim->connected());
    }

    void aCartCountOfNoneLeavesTheButtonBlank()
    {
        // Nobody has a cart: the cart button says nothing, the status buttons still say 0.
        server->replaceHandler(u"SepetSayisi"_s, [](const QJsonArray &) { return appserver::MethodResult{0}; });
        Tseccari seccari(*bagim, *bilgim);
        seccari.SepetSayisiYaz();
        QCOMPARE(seccari.sepettus->text(), QString());
    }

    void searchFillsTheListAndTheDetails()
    {
        Tseccari seccari(*bagim, *bilgim);
        seccari.show();
        ara(seccari, u"KAYA OTO"_s);
        QCOMPARE(carinolar(seccari.CARILER()), QList<int>{1003});
        QVERIFY(seccari.detay()->isVisible());
        QCOMPARE(seccari.detay()->deger(u"carikod"_s), u"120.01.1003"_s);
        QCOMPARE(seccari.detay()->deger(u"ilce"_s), u"İkitelli/İSTANBUL"_s);
        // After a search the typed text is left selected.
        QCOMPARE(seccari.NEdit1->selectedText(), u"KAYA OTO"_s);
        // The CARIKOD footer holds the row count.
        QCOMPARE(seccari.grid()->footerText(u"CARIKOD"_s), u"1"_s);

        // The % and _ characters are sent along; nothing matches and the details panel hides.
        ara(seccari, u"YOK%_"_s);
        QCOMPARE(seccari.CARILER().recordCount(), 0);
        QVERIFY(!seccari.detay()->isVisible());

        // sBitBtn2 clears the search box and lists all five fixture customers.
        seccari.sBitBtn2->click();
        QVERIFY(seccari.NEdit1->text().isEmpty());
        QCOMPARE(sirali(carinolar(seccari.CARILER())), (QList<int>{1001, 1002, 1003, 1004, 1005}));
        // The first row is focused and fills the panel.
        QCOMPARE(seccari.grid()->focusedRow(), 0);
        QCOMPARE(seccari.detay()->deger(u"carikod"_s),
                 u"120.01."_s + QString::number(carinolar(seccari.CARILER()).first()));
    }

    void aTypeOneRepresentativeSeesOnlyItsCustomers()
    {
        bilgim = fixtureSession(machineOf(1));
        Tseccari seccari(*bagim, *bilgim);
        // An empty search lists every customer this representative may see.
        ara(seccari, QString());
        QCOMPARE(sirali(carinolar(seccari.CARILER())), (QList<int>{1001, 1002, 1005}));
        ara(seccari, u"KAYA"_s); // another representative's customer
        QCOMPARE(seccari.CARILER().recordCount(), 0);
        // None of the seven cart lists may show a customer of another representative.
        for (int n = 1; n <= 7; ++n) {
            seccari.CariSepetGetir(n);
            for (int carino : carinolar(seccari.CARILER()))
                QVERIFY2(QList<int>({1001, 1002, 1005}).contains(carino), qPrintable(QString::number(carino)));
        }
    }

    void choosingWritesTheSessionRecord()
    {
        Tseccari seccari(*bagim, *bilgim);
        seccari.show();
        ara(seccari, u"120.01.1004"_s);
        // Double-clicking a cell of row 0 chooses it, just as Button1 does.
        QTest::mouseDClick(seccari.grid()->view()->viewport(), Qt::LeftButton, {},
                           seccari.grid()->view()->visualRect(seccari.grid()->view()->model()->index(0, 1)).center());
        QCOMPARE(seccari.result(), int(QDialog::Accepted));
        QCOMPARE(bilgim->CARINO(), 1004);
        QCOMPARE(bilgim->carikod(), u"120.01.1004"_s);
        QCOMPARE(bilgim->CariAdi(), u"Çelik Yedek Parça"_s);
    }

    void aRowWithoutACustomerNumberIsNotChosen()
    {
        Tseccari seccari(*bagim, *bilgim);
        // A row with CARINO 0, such as a totals row, is loaded straight into the list; choosing it
        // rejects the dialog and leaves the session record untouched.
        seccari.CARILER().copyFromReaderJson(
            R"({"columns":[{"name":"CARINO","type":"integer"},{"name":"CARIKOD","type":"string","size":25},)"
            R"({"name":"CARIADI","type":"string","size":100}],"rows":[[0,"120.99","Toplam"]]})");
        QVERIFY(seccari.grid()->setFocusedRow(0));
        seccari.Button1->click();
        QCOMPARE(seccari.result(), int(QDialog::Rejected));
        QCOMPARE(bilgim->CARINO(), 0);
        QVERIFY(bilgim->CariAdi().isEmpty());
    }

    void aServerThatIsGoneIsReportedAndTheListStays()
    {
        Tseccari seccari(*bagim, *bilgim);
        ara(seccari, u"KAYA OTO"_s);
        // After the server stops, the next search fails with exactly one error message, and the
        // earlier list and details remain.
        server->stop();
        ara(seccari, QString());
        QCOMPARE(presenter->count(), 1);
        QCOMPARE(presenter->shown().first().message.kind, MessageKind::Error);
        QCOMPARE(carinolar(seccari.CARILER()), QList<int>{1003});
        QCOMPARE(seccari.detay()->deger(u"carikod"_s), u"120.01.1003"_s);
    }

    void vazgecEndsTheProgram()
    {
        platform::RecordingShell shell;
        Tseccari seccari(*bagim, *bilgim);
        // Vazgeç ends the program through the shell with exit code 0.
        seccari.Button2->click();
        QCOMPARE(shell.exitCode, std::optional<int>(0));
    }

    void menuReports_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("carino");
        QTest::addColumn<bool>("ikiTarih");
        QTest::addColumn<QString>("dosya");
        QTest::newRow("summary of one customer") << u"C1"_s << 1001 << false << u"rapor1007.pdf"_s;
        QTest::newRow("sales table of the focused customer") << u"CariAlSatTablosuSatcl1"_s << 1003 << true
                                                             << u"rapor1010.pdf"_s;
        QTest::newRow("receivables of all") << u"CariTopluAlacakVadeleri1"_s << 1001 << false << u"rapor6.pdf"_s;
    }
    void menuReports()
    {
        QFETCH(QString, item);
        QFETCH(int, carino);
        QFETCH(bool, ikiTarih);
        QFETCH(QString, dosya);
        platform::RecordingShell shell;
        Tseccari seccari(*bagim, *bilgim);
        ara(seccari, QString());
        odakla(seccari, carino);
        bool ikinciGorundu = false;
        // The date dialog is answered with a start date a year back; whether the second picker was
        // visible tells which reports ask for two dates.
        WhenShown<Ttarihsec> tarih([&](Ttarihsec *t) {
            ikinciGorundu = t->DateTimePicker2->isVisible();
            t->DateTimePicker1->setDate(QDate::currentDate().addYears(-1));
            t->Button1->click();
        });
        // The menu action is found by its object name.
        seccari.PopupMenu1->findChild<QAction *>(item)->trigger();

        QCOMPARE(ikinciGorundu, ikiTarih);
        const QString yol = belgeler.filePath(dosya);
        // Exactly one file is opened, named by raporDosyasi. Report 6 for 1001 gives 1007, report
        // 7 for 1003 gives 1010, and the receivables report for all gives 6.
        QCOMPARE(shell.files, QStringList{yol});
        QFile pdf(yol);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A complete report starts with the PDF signature.
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(presenter->count(), 0);
        // The report leaves the connection closed.
        QVERIFY(!bagim->connected());
    }

    void reportFileNames_data()
    {
        QTest::addColumn<int>("raporno");
        QTest::addColumn<int>("carino");
        QTest::addColumn<QString>("dosya");
        QTest::newRow("report 6 of customer 1234") << 6 << 1234 << u"rapor1240.pdf"_s;
        QTest::newRow("report 7 of customer 12") << 7 << 12 << u"rapor19.pdf"_s;
        QTest::newRow("report 6 for all") << 6 << 0 << u"rapor6.pdf"_s;
    }
    void reportFileNames()
    {
        QFETCH(int, raporno);
        QFETCH(int, carino);
        QFETCH(QString, dosya);
        // The name is rapor plus the sum of report and customer numbers: 6 and 1234 give
        // rapor1240.pdf, 7 and 12 give rapor19.pdf, and 6 with customer 0 gives rapor6.pdf.
        QCOMPARE(customers::raporDosyasi(raporno, carino), belgeler.filePath(dosya));
    }

    void anIncompleteReportLeavesNoFileAndSaysNothing_data()
    {
        QTest::addColumn<int>("gonderilen");
        QTest::addColumn<int>("bildirilen");
        QTest::newRow("shorter than announced") << 500 << 1000;
        QTest::newRow("nothing") << 0 << 0;
    }
    void anIncompleteReportLeavesNoFileAndSaysNothing()
    {
        QFETCH(int, gonderilen);
        QFETCH(int, bildirilen);
        const QByteArray bytes(gonderilen, 'x');
        // The handler sends gonderilen bytes as base64 and announces bildirilen bytes, so 500 of
        // 1000 is short and 0 of 0 is an empty report.
        server->replaceHandler(u"RaporGetir"_s, [bytes, bildirilen](const QJsonArray &) {
            return appserver::MethodResult{QString::fromLatin1(bytes.toBase64()), {qint64(bildirilen)}};
        });
        const QString dosya = customers::raporDosyasi(6, 1001);
        // An older file is written first, so the test shows that RaporAc removes it rather than
        // that it never existed.
        QFile eski(dosya);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("an earlier report");
        eski.close();
        platform::RecordingShell shell;

        customers::RaporAc(*bagim, bilgim->Sirano(), {6, 1001, u"."_s, QDate::currentDate(), QDate::currentDate()});

        // No file is left, nothing is opened and no message is shown.
        QVERIFY(!QFile::exists(dosya));
        QVERIFY(shell.files.isEmpty());
        QCOMPARE(presenter->count(), 0);
    }
};

QTEST_MAIN(TestTseccari)
#include "test_tseccari.moc"
