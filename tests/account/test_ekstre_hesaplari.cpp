/*
 * Data-driven tests for BakiyeHesapla and EvrakTuruBul. BakiyeHesapla fills a statement dataset's
 * BAKIYE and D columns in place, and EvrakTuruBul maps a document-type name to a document kind.
 * The balance cases trace debit less credit row by row, and the kind cases show that names match
 * only in their exact case and full text.
 */
#include "HesapVerisi.h"

#include "account/BakiyeHesapla.h"
#include "account/EvrakTuruBul.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
namespace cols = wire::columns::statement;

// Lets QTest carry a list of statement rows as one data column.
Q_DECLARE_METATYPE(QList<EkstreSatiri>)

// The statement's running balance and the kind of document behind a line.
class TestEkstreHesaplari : public QObject
{
    Q_OBJECT

private slots:
    void runningBalance_data()
    {
        QTest::addColumn<QList<EkstreSatiri>>("satirlar");
        QTest::addColumn<QList<double>>("bakiye");
        QTest::addColumn<QStringList>("taraf");
        const QVariant bos;
        QTest::newRow("debits settled by a credit")
            << QList<EkstreSatiri>{{100, 0}, {50, 0}, {0, 150}} << QList<double>{100, 150, 0}
            << QStringList{u"B"_s, u"B"_s, QString()};
        // A credit first gives a negative balance with side "A": -80, then -80 + 30 = -50.
        QTest::newRow("a first credit") << QList<EkstreSatiri>{{0, 80}, {30, 0}} << QList<double>{-80, -50}
                                        << QStringList{u"A"_s, u"A"_s};
        // Invalid cells count as 0: 100, then 100 - 30 = 70, then 70 for a row with both cells
        // empty, then 70 + 20 = 90.
        QTest::newRow("empty amounts count as 0")
            << QList<EkstreSatiri>{{100, bos}, {bos, 30}, {bos, bos}, {20, 0}} << QList<double>{100, 70, 70, 90}
            << QStringList{u"B"_s, u"B"_s, u"B"_s, u"B"_s};
        // In doubles, 0.1 + 0.2 - 0.3 leaves a residue near 5.6e-17. The empty side on the last
        // row requires the pass to treat that total as exactly zero.
        QTest::newRow("cents that settle end at exactly 0")
            << QList<EkstreSatiri>{{0.1, 0}, {0.2, 0}, {0, 0.3}} << QList<double>{0.1, 0.3, 0}
            << QStringList{u"B"_s, u"B"_s, QString()};
    }

    void runningBalance()
    {
        QFETCH(QList<EkstreSatiri>, satirlar);
        QFETCH(QList<double>, bakiye);
        QFETCH(QStringList, taraf);
        auto EKSTRE = ekstre(satirlar);
        // Spies on both signals, to show the pass announces one reset rather than one change per
        // row.
        QSignalSpy satir(EKSTRE.get(), &data::DataSet::rowChanged);
        QSignalSpy yenilendi(EKSTRE.get(), &data::DataSet::reset);

        BakiyeHesapla(*EKSTRE);

        const int b = EKSTRE->fieldByName(cols::BAKIYE)->index();
        const int d = EKSTRE->fieldByName(cols::D)->index();
        for (int row = 0; row < bakiye.size(); ++row) {
            QCOMPARE(EKSTRE->value(row, b).toDouble(), bakiye[row]);
            QCOMPARE(EKSTRE->value(row, d).toString(), taraf[row]);
        }
        // After the pass, the current record is back on the first row.
        QCOMPARE(EKSTRE->recNo(), 0);
        // the views hear of the pass once, not once per row
        QCOMPARE(satir.count(), 0);
        QCOMPARE(yenilendi.count(), 1);
    }

    void aDataSetWithoutTheStatementIsLeftAlone()
    {
        // A dataset that was never loaded stays inactive after the pass.
        data::DataSet hicYuklenmedi;
        BakiyeHesapla(hicYuklenmedi);
        QVERIFY(!hicYuklenmedi.isActive());

        // A dataset without the statement's columns keeps its one BORC value of 100 unchanged.
        auto baska = tekSatir({{u"BORC"_s, wire::ColumnType::Float}}, {100.0});
        BakiyeHesapla(*baska);
        QCOMPARE(baska->value(0, 0).toDouble(), 100.0);
    }

    void documentKind_data()
    {
        QTest::addColumn<QString>("turadi");
        QTest::addColumn<int>("tur");
        QTest::newRow("payment") << u"Tediye"_s << int(TahsilatEvraki);
        QTest::newRow("collection") << u"Tahsilat"_s << int(TahsilatEvraki);
        // Lower case or any extra word gives BilinmeyenEvrak, so only the exact name counts.
        QTest::newRow("collection in lower case") << u"tahsilat"_s << int(BilinmeyenEvrak);
        QTest::newRow("collection with more words") << u"Tahsilat Makbuzu"_s << int(BilinmeyenEvrak);
        QTest::newRow("sales invoice") << u"Satış Faturası"_s << int(FaturaEvraki);
        // A second invoice name also maps to FaturaEvraki, while the lower-case form of an invoice
        // name does not.
        QTest::newRow("return invoice") << u"Satış İade Faturası"_s << int(FaturaEvraki);
        QTest::newRow("invoice in lower case") << u"satış faturası"_s << int(BilinmeyenEvrak);
        QTest::newRow("transfer") << u"Virman"_s << int(BilinmeyenEvrak);
        // A null name falls to BilinmeyenEvrak.
        QTest::newRow("empty") << QString() << int(BilinmeyenEvrak);
    }

    void documentKind()
    {
        QFETCH(QString, turadi);
        QFETCH(int, tur);
        QCOMPARE(int(EvrakTuruBul(turadi)), tur);
    }
};

QTEST_GUILESS_MAIN(TestEkstreHesaplari)
#include "test_ekstre_hesaplari.moc"
