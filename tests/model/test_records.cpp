/*
 * Checks Kopyala: after target.Kopyala(source), the target must write the same JSON text as the
 * source. Refilling the source with another seed must leave the target unchanged, which shows that
 * no field shares storage with the source. The session test copies role, version, customer number
 * and code, then changes the source's customer number.
 */
#include "SampleRecord.h"

#include "model/RecordJson.h"
#include "model/TMobilCariBilgisi.h"
#include "model/TSiparisDipAyrinti.h"
#include "model/TSonucBilgisi.h"
#include "model/TTusSonuclari.h"

#include <QTest>

class TestRecords : public QObject
{
    Q_OBJECT

private:
    template <class T>
    void checkKopyala()
    {
        T source;
        fillSample(source);
        const QByteArray filled = model::toJsonText(source);

        T target;
        target.Kopyala(source);
        QCOMPARE(model::toJsonText(target), filled);

        // Seed 7 changes every string and number, so any storage the two records share would show
        // up in the compare.
        fillSample(source, 7);
        QCOMPARE(model::toJsonText(target), filled);
    }

private slots:
    void kopyalaCopiesEveryFieldAndStaysApart()
    {
        checkKopyala<TSonucBilgisi>();
        checkKopyala<TSiparisDipAyrinti>();
        checkKopyala<TTusSonuclari>();
        checkKopyala<TMobilCariBilgisi>();
    }

    void kopyalaOfSessionRecordKeepsRoleAndCustomer()
    {
        TSonucBilgisi server;
        server.setMusteriTipi(3);
        server.setVersion(3);
        server.setCARINO(1001);
        server.setcarikod(u"120.01.001"_s);
        server.setVarmi(true);

        TSonucBilgisi session;
        session.Kopyala(server);
        server.setCARINO(2002);
        QCOMPARE(session.MusteriTipi(), 3);
        QCOMPARE(session.Version(), 3);
        QCOMPARE(session.CARINO(), 1001);
        QCOMPARE(session.carikod(), u"120.01.001"_s);
        QVERIFY(session.Varmi());
    }
};

QTEST_APPLESS_MAIN(TestRecords)
#include "test_records.moc"
