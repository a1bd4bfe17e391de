/*
 * Tests the JSON form of records, in which each record becomes {"type","id","fields"} with its
 * fields in declared order. Nested records get their own ids, and a later "ref" can point back to
 * an earlier id. Round trips read both the in-memory QJsonValue and the text parsed again,
 * comparing each field with the sample values from SampleRecord.h. The bad-input table expects
 * recordFromJson to throw std::runtime_error with a message naming the faulty part.
 */
#include "SampleRecord.h"

#include "model/RecordJson.h"
#include "model/TAcilisEkranlariki.h"
#include "model/TMobilCariBilgisi.h"
#include "model/TSonucBilgisi.h"
#include "model/TTusSonuclari.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>

namespace {

// Any JSON value, also a bare string or number, from its text.
QJsonValue parse(const QByteArray &text)
{
    QJsonParseError error;
    // QJsonDocument only takes an object or array at the top level, so wrapping in brackets lets a
    // bare string or number parse; element 0 is the value.
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
    // Broken test data ends the run at once instead of producing a misleading failure.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return document.array().at(0);
}

const model::RecordClass &recordClass(const QString &typeName)
{
    const model::RecordClass *found = model::findRecordClass(typeName);
    // findRecordClass returns null for an unknown name.
    if (!found)
        qFatal("no record class %s", qPrintable(typeName));
    return *found;
}

} // namespace

class TestRecordJson : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField_data()
    {
        QTest::addColumn<QString>("typeName");
        for (const char *name :
             {"baglantiu.TSonucBilgisi", "baglantiu.TSiparisDipAyrinti", "baglantiu.TTusSonuclari",
              "mobilstokunit.TMobilCariBilgisi", "mobilstokunit.TAcilisEkran",
              "mobilstokunit.TAcilisEkranlariki"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void roundTripKeepsEveryField()
    {
        QFETCH(QString, typeName);
        const model::RecordClass &cls = recordClass(typeName);
        const auto original = cls.create();
        fillSample(*original);
        const QByteArray text = model::toJsonText(*original);

        // The first value comes straight from toJson and the second from the written text, so both
        // what toJson builds and what toJsonText writes must be readable.
        for (const QJsonValue &sent : {QJsonValue(model::toJson(*original)), parse(text)}) {
            const auto back = model::recordFromJson(sent, cls);
            QVERIFY(back);
            QCOMPARE(back->typeName(), typeName);
            for (int i = 0; i < int(cls.fields.size()); ++i) {
                const model::Field &field = cls.fields[i];
                if (field.kind != model::FieldKind::RecordArray)
                    QCOMPARE(field.read(*back), sampleValue(field, i));
            }
            // Writing the copy must give the same bytes, so ids and field order survive as well.
            QCOMPARE(model::toJsonText(*back), text);
        }
    }

    void declaredFieldOrder_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("fields");
        // The exact member names, including their mixed case, in the order toJsonText writes them.
        QTest::newRow("TSonucBilgisi")
            << u"baglantiu.TSonucBilgisi"_s
            << u"FBILGISAYARID FSaticiMail FSirano FCariAdi FSIFRE FSaticiNo FCARINO FAKTIF "
               "FKullanicimail FADI FSaticiTelefon Fcarikod FVarmi FSaticiAdi FBilgiSayarAdi FDisip "
               "FIcip FBilgisayarKullanici FMusteriTipi FVersion"_s;
        QTest::newRow("TSiparisDipAyrinti")
            << u"baglantiu.TSiparisDipAyrinti"_s
            << u"FSizinMesaj FDurumu FVeren FKargo FBizimMesaj FTeslimCinsi FKargoCinsi FSaticiNotu"_s;
        QTest::newRow("TTusSonuclari")
            << u"baglantiu.TTusSonuclari"_s
            << u"FAlindi FOnaylandi FParcaliHazirlandi FSevkEdildi FHazirlandi FGoruldu"_s;
        QTest::newRow("TMobilCariBilgisi")
            << u"mobilstokunit.TMobilCariBilgisi"_s
            << u"FBILGISAYARID FSEHIR FFAX1 FSATICIMAIL FSATICIADI FCARIADI FEMAIL FVERGIDAIRESI "
               "FYETKILI FAltGrup FTEL2 FSIFRE FGSM FTEL1 FADRES2 FTLBORC FTLALACAK FADRES1 FULKE "
               "FAnaGrup FCARINO FTLBAKIYE FVERGINO FMAIL FOzelKod FKULLANICIADI FSATICITELEFON "
               "FCARIKOD FFAX2 FILCE"_s;
        QTest::newRow("TAcilisEkran")
            << u"mobilstokunit.TAcilisEkran"_s << u"FSiraNo FResim FBaslik FArama"_s;
        QTest::newRow("TAcilisEkranlariki") << u"mobilstokunit.TAcilisEkranlariki"_s << u"FEkranlar"_s;
    }

    void declaredFieldOrder()
    {
        QFETCH(QString, typeName);
        QFETCH(QString, fields);
        QStringList names;
        for (const model::Field &field : recordClass(typeName).fields)
            names.append(field.name);
        QCOMPARE(names, fields.split(u' '));
    }

    void textKeepsMemberOrder()
    {
        TTusSonuclari counts;
        counts.setAlindi(1);
        counts.setOnaylandi(2);
        counts.setParcaliHazirlandi(3);
        counts.setSevkEdildi(4);
        counts.setHazirlandi(5);
        counts.setGoruldu(6);
        // Ids are numbered from 1 in the order objects are written.
        QCOMPARE(model::toJsonText(counts),
                 R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{"FAlindi":1,"FOnaylandi":2,)"
                 R"("FParcaliHazirlandi":3,"FSevkEdildi":4,"FHazirlandi":5,"FGoruldu":6}})");

        TAcilisEkranlariki ekranlar;
        for (int sira : {1, 2}) {
            auto ekran = std::make_unique<TAcilisEkran>();
            ekran->setSiraNo(sira);
            ekran->setResim(u"FFD8"_s);
            ekran->setBaslik(u"Kış kampanyası %1"_s.arg(sira));
            ekranlar.append(std::move(ekran));
        }
        // The list is id 1 and its elements 2 and 3; FArama, never set, is written as an empty
        // string.
        QCOMPARE(model::toJsonText(ekranlar),
                 R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[)"
                 R"({"type":"mobilstokunit.TAcilisEkran","id":2,"fields":{"FSiraNo":1,"FResim":"FFD8",)"
                 R"("FBaslik":"Kış kampanyası 1","FArama":""}},)"
                 R"({"type":"mobilstokunit.TAcilisEkran","id":3,"fields":{"FSiraNo":2,"FResim":"FFD8",)"
                 R"("FBaslik":"Kış kampanyası 2","FArama":""}}]}})");
    }

    void missingFieldsKeepDefaults()
    {
        // Absent fields keep the class defaults, here MusteriTipi 1, Version 1 and Sirano 0, and
        // the unknown key Fbilinmeyen is ignored rather than refused.
        const auto bilgi = model::fromJson<TSonucBilgisi>(parse(
            R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":1001,"FADI":"bayi1",)"
            R"("FVarmi":true,"FAKTIF":1,"Fbilinmeyen":"x"}})"));
        QVERIFY(bilgi);
        QCOMPARE(bilgi->MusteriTipi(), 1);
        QCOMPARE(bilgi->Version(), 1);
        QCOMPARE(bilgi->CARINO(), 1001);
        QCOMPARE(bilgi->ADI(), u"bayi1"_s);
        QVERIFY(bilgi->Varmi());
        QCOMPARE(bilgi->Sirano(), 0);

        const auto bare = model::fromJson<TSonucBilgisi>(parse(R"({"type":"baglantiu.TSonucBilgisi","id":1})"));
        QVERIFY(bare);
        // An object with no fields member must equal a default-constructed record.
        QCOMPARE(model::toJsonText(*bare), model::toJsonText(TSonucBilgisi()));
    }

    void nullIsNoObject()
    {
        // JSON null yields no record rather than an exception.
        QVERIFY(!model::fromJson<TSonucBilgisi>(QJsonValue(QJsonValue::Null)));
    }

    void emptyEkranlarGiveEmptyList_data()
    {
        QTest::addColumn<QByteArray>("fields");
        // An empty array, null and a missing key all yield an empty list.
        QTest::newRow("empty array") << QByteArray(R"({"FEkranlar":[]})");
        QTest::newRow("null") << QByteArray(R"({"FEkranlar":null})");
        QTest::newRow("missing") << QByteArray("{}");
    }

    void emptyEkranlarGiveEmptyList()
    {
        QFETCH(QByteArray, fields);
        const auto ekranlar = model::fromJson<TAcilisEkranlariki>(
            parse(R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":)" + fields + '}'));
        QVERIFY(ekranlar);
        QVERIFY(ekranlar->Ekranlar().empty());
    }

    void amountsKeepFractions()
    {
        // Amounts are doubles and must keep their fractions exactly, including 0.1, both when read
        // and after being written and read again.
        const QByteArray sent =
            R"({"type":"mobilstokunit.TMobilCariBilgisi","id":1,"fields":{"FTLBORC":125430.75,)"
            R"("FTLALACAK":0.1,"FCARINO":1001,"FTLBAKIYE":-125430.65}})";
        const auto cari = model::fromJson<TMobilCariBilgisi>(parse(sent));
        QVERIFY(cari);
        QCOMPARE(cari->TLBORC(), 125430.75);
        QCOMPARE(cari->TLALACAK(), 0.1);
        QCOMPARE(cari->TLBAKIYE(), -125430.65);

        const auto again = model::fromJson<TMobilCariBilgisi>(model::toJson(*cari));
        QCOMPARE(again->TLALACAK(), 0.1);
        QCOMPARE(again->TLBAKIYE(), -125430.65);
    }

    void amountJsonCannotCarryIsRefused()
    {
        TMobilCariBilgisi cari;
        cari.setTLBAKIYE(std::nan(""));
        // NaN has no JSON form, so toJson throws instead of writing any value.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, model::toJson(cari));
    }

    void refResolvesToEarlierObject()
    {
        // Element 2 is a ref to id 2, the first element.
        const auto ekranlar = model::fromJson<TAcilisEkranlariki>(parse(
            R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":[)"
            R"({"type":"mobilstokunit.TAcilisEkran","id":2,"fields":{"FSiraNo":4,"FBaslik":"Duyuru"}},)"
            R"({"type":"mobilstokunit.TAcilisEkran","ref":2}]}})"));
        QVERIFY(ekranlar);
        QCOMPARE(ekranlar->Ekranlar().size(), 2u);
        const TAcilisEkran &first = *ekranlar->Ekranlar()[0];
        const TAcilisEkran &repeated = *ekranlar->Ekranlar()[1];
        // The ref yields a separate object holding the earlier one's values, not the same
        // instance.
        QVERIFY(&first != &repeated);
        QCOMPARE(repeated.SiraNo(), 4);
        QCOMPARE(repeated.Baslik(), u"Duyuru"_s);
    }

    void badInputIsReported_data()
    {
        // Each row gives the class to read as, the input, and a text the error message must
        // contain.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("mentions");

        const QString sonuc = u"baglantiu.TSonucBilgisi"_s;
        const QString liste = u"mobilstokunit.TAcilisEkranlariki"_s;
        const QByteArray listeHead = R"({"type":"mobilstokunit.TAcilisEkranlariki","id":1,"fields":{"FEkranlar":)";
        QTest::newRow("unknown type") << sonuc << QByteArray(R"({"type":"baglantiu.TBilinmeyen","id":1,"fields":{}})")
                                      << u"baglantiu.TBilinmeyen"_s;
        QTest::newRow("type of another class")
            << sonuc << QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{}})")
            << u"baglantiu.TTusSonuclari"_s;
        QTest::newRow("no type") << sonuc << QByteArray(R"({"id":1,"fields":{}})") << u"type"_s;
        QTest::newRow("array") << sonuc << QByteArray("[]") << u"array"_s;
        QTest::newRow("string") << sonuc << QByteArray(R"("baglantiu.TSonucBilgisi")") << u"string"_s;
        QTest::newRow("number") << sonuc << QByteArray("7") << u"number"_s;
        QTest::newRow("fields not an object")
            << sonuc << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":[]})") << u"fields"_s;
        QTest::newRow("string for an integer")
            << sonuc << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":"1001"}})")
            << u"FCARINO"_s;
        QTest::newRow("fraction for an integer")
            << sonuc << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":1001.5}})")
            << u"FCARINO"_s;
        // 4294967297 is 2^32 + 1, beyond any 32-bit integer.
        QTest::newRow("integer beyond 32 bits")
            << sonuc << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FCARINO":4294967297}})")
            << u"FCARINO"_s;
        QTest::newRow("number for a string")
            << sonuc << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FSIFRE":1234}})")
            << u"FSIFRE"_s;
        QTest::newRow("null for a boolean")
            << sonuc << QByteArray(R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FVarmi":null}})")
            << u"FVarmi"_s;
        QTest::newRow("object for an array") << liste << listeHead + "{}}}" << u"FEkranlar"_s;
        QTest::newRow("element of another class")
            << liste << listeHead + R"([{"type":"baglantiu.TSonucBilgisi","id":2,"fields":{}}]}})"
            << u"baglantiu.TSonucBilgisi"_s;
        QTest::newRow("null element") << liste << listeHead + "[null]}}" << u"null"_s;
        QTest::newRow("ref to no earlier object")
            << liste << listeHead + R"([{"type":"mobilstokunit.TAcilisEkran","ref":9}]}})" << u"ref 9"_s;
        // A ref to the list still being read is refused like a ref to an unknown id.
        QTest::newRow("ref to the enclosing object")
            << liste << listeHead + R"([{"type":"mobilstokunit.TAcilisEkran","ref":1}]}})" << u"ref 1"_s;
        QTest::newRow("id twice")
            << liste
            << listeHead + R"([{"type":"mobilstokunit.TAcilisEkran","id":2},{"type":"mobilstokunit.TAcilisEkran","id":2}]}})"
            << u"id 2"_s;
    }

    void badInputIsReported()
    {
        QFETCH(QString, expected);
        QFETCH(QByteArray, json);
        QFETCH(QString, mentions);
        try {
            model::recordFromJson(parse(json), recordClass(expected));
            // Reaching this line means nothing was thrown, which fails the row.
            QFAIL("accepted");
        } catch (const std::runtime_error &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(mentions), error.what());
        }
    }
};

// No widgets are used, so the test needs no application object.
QTEST_APPLESS_MAIN(TestRecordJson)
#include "test_recordjson.moc"
