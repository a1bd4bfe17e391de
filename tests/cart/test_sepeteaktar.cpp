#include "cart/KodCozucu.h"
#include "cart/SepeteAktar.h"
#include "server/Connection.h"
#include "server/TServerMethods1Client.h"
#include "tests/support/FixtureSession.h"
#include "tests/support/ListeFixture.h"
#include "tests/support/TestServer.h"

#include <QMap>
#include <QTest>
#include <QThread>
#include <atomic>

using namespace Qt::StringLiterals;
using hizli::AktarimDurumu;


// Adding the found lines of a list to the server's cart when the connection drops half-way and
// the button is pressed again: every line ends up in the cart once, none is lost.
class TestSepeteAktar : public QObject
{
    Q_OBJECT

private slots:
    void droppedConnectionThenPressedTwice()
    {
        TestServer server;
        TSonucBilgisi sbilgi;
        sbilgi.Kopyala(*fixtureSession(u"TEST-BAYI0"_s));
        const QStringList kodlar{u"KRM-1001"_s, u"DVR-2002"_s, u"ANF-3003"_s,
                                 u"KRM-1004"_s, u"YLD-5005"_s, u"BRT-6006"_s};
        QList<hizli::Aktarilacak> satirlar;
        {
            Connection c;
            c.open();
            const QList<hizli::Adaylar> bulunan = hizli::kodlariCoz(c, sbilgi, kodlar);
            for (int i = 0; i < bulunan.size(); ++i)
                satirlar.append({bulunan[i].value(0), double(i + 1)});
        }
        satirlar[0].miktar = 200000; // beyond what a cart line may hold: the server refuses it

        // The third add is stored, but its answer comes too late: the client sees the connection fail.
        auto cagri = std::make_shared<std::atomic<int>>(0);
        const appserver::Handler asil = server.handler(u"SepetEkle2"_s);
        server.replaceHandler(u"SepetEkle2"_s, [asil, cagri](const QJsonArray &p) {
            const appserver::MethodResult sonuc = asil(p);
            if (++*cagri == 3)
                QThread::msleep(800);
            return sonuc;
        });

        Connection bagc;
        bagc.setCallTimeout(300);
        bagc.open();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, hizli::sepeteAktar(bagc, sbilgi, satirlar));
        QCOMPARE(durumlar(satirlar), (QList<AktarimDurumu>{AktarimDurumu::Reddedildi, AktarimDurumu::Eklendi,
                                                           AktarimDurumu::Bekliyor, AktarimDurumu::Bekliyor,
                                                           AktarimDurumu::Bekliyor, AktarimDurumu::Bekliyor}));
        QThread::msleep(600); // the late answer is gone

        bagc.setCallTimeout(10000);
        bagc.close();
        bagc.open();
        hizli::sepeteAktar(bagc, sbilgi, satirlar);
        const QList<AktarimDurumu> sonra{AktarimDurumu::Reddedildi, AktarimDurumu::Eklendi,
                                         AktarimDurumu::ZatenSepette, AktarimDurumu::Eklendi,
                                         AktarimDurumu::Eklendi, AktarimDurumu::Eklendi};
        QCOMPARE(durumlar(satirlar), sonra);
        const int cagrilar = *cagri;
        hizli::sepeteAktar(bagc, sbilgi, satirlar); // pressed once more: nothing is sent again
        QCOMPARE(durumlar(satirlar), sonra);
        QCOMPARE(int(*cagri), cagrilar);

        // A scan raised a line that was added: its cart line follows, still once.
        satirlar[3].miktar += 5;
        hizli::sepeteAktar(bagc, sbilgi, satirlar);
        QCOMPARE(durumlar(satirlar), sonra);
        QCOMPARE(int(*cagri), cagrilar);

        // The cart holds each found item once, with the quantity of its line.
        QMap<int, double> beklenen;
        for (int i = 1; i < satirlar.size(); ++i)
            beklenen.insert(satirlar[i].aday.stokno, satirlar[i].miktar);
        QCOMPARE(liste_fixture::sepettekiler(sbilgi.CARINO()), beklenen);
    }

private:
    static QList<AktarimDurumu> durumlar(const QList<hizli::Aktarilacak> &satirlar)
    {
        QList<AktarimDurumu> d;
        for (const auto &s : satirlar)
            d.append(s.durum);
        return d;
    }
};

QTEST_GUILESS_MAIN(TestSepeteAktar)
#include "test_sepeteaktar.moc"
