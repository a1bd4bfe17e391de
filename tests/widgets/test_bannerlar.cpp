/*
 * Qt Test cases for the banner loaders altBannerYaz, ustBannerYaz, basBannerYaz and kayanYaziYaz.
 * Each loader is fed raw bytes or text, and the test then checks widget height, visibility,
 * pictures and marquee items. The resim helper encodes a solid image in a chosen format, so every
 * case controls exactly what the loader receives. The data-driven slots pair a _data function that
 * lists the rows with a test function that fetches them.
 */
#include "widgets/Bannerlar.h"
#include "widgets/GifResim.h"
#include "widgets/Marquee.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

namespace {

QByteArray resim(const char *format, QSize size)
{
    // A solid colour, so only the format and the size matter to the loader.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// The banner places of the main window as the start-up loaders leave them.
class TestBannerlar : public QObject
{
    Q_OBJECT

private slots:
    void bottomBanner_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<bool>("scrolls");
        // Each row gives the expected panel height and whether the marquee runs. A bitmap 30 high
        // gives 70; bytes that are too short, or that are not a bitmap, leave the fixed 55.
        QTest::newRow("missing: the message line only") << QByteArray() << 40 << false;
        QTest::newRow("a bitmap 30 high") << resim("BMP", {600, 30}) << 70 << true;
        QTest::newRow("fewer than 11 bytes: as it was") << QByteArray("BM12345") << 55 << false;
        QTest::newRow("no bitmap: as it was") << resim("PNG", {600, 30}) << 55 << false;
    }
    void bottomBanner()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, panelHeight);
        QFETCH(bool, scrolls);
        QWidget Panel5;
        Panel5.setFixedHeight(55); // neither of the heights the loader sets
        auto *layout = new QVBoxLayout(&Panel5);
        auto *marquee = new Marquee(QStringLiteral("RealTimeMarquee1"), &Panel5);
        // Starts hidden, so isVisible afterwards shows whether the loader turned it on.
        marquee->hide();
        layout->addWidget(marquee);
        // The panel is shown so that the marquee's isVisible depends only on the marquee itself.
        Panel5.show();

        altBannerYaz(Panel5, *marquee, bytes);
        QCOMPARE(Panel5.height(), panelHeight);
        QCOMPARE(marquee->isVisible(), scrolls);
        QCOMPARE(marquee->active(), scrolls);
        // A running banner holds exactly one item.
        QCOMPARE(marquee->itemCount(), scrolls ? 1 : 0);
        if (scrolls)
            QCOMPARE(marquee->height(), 30);
    }

    void topBanner()
    {
        TGifResim strip;
        strip.setFixedHeight(25);
        ustBannerYaz(strip, resim("PNG", {400, 48})); // Qt writes no GIF; the server test loads real ones
        // The strip takes the picture's height of 48, replacing its fixed 25.
        QCOMPARE(strip.height(), 48);
        QVERIFY(strip.Animate());

        ustBannerYaz(strip, QByteArray("not a picture"));
        // Unreadable bytes leave the previous picture and height in place.
        QCOMPARE(strip.height(), 48);

        ustBannerYaz(strip, QByteArray());
        // Empty bytes collapse the strip and drop both the movie and the pixmap.
        QCOMPARE(strip.height(), 0);
        QVERIFY(strip.movie() == nullptr && strip.pixmap().isNull());
    }

    void headerBannerMissingKeepsThePlace()
    {
        TGifResim GifResim1;
        basBannerYaz(GifResim1, resim("PNG", {409, 100}));
        QVERIFY(!GifResim1.pixmap().isNull() && GifResim1.Animate() && GifResim1.isEnabled());
        basBannerYaz(GifResim1, QByteArray());
        // Unlike the top strip, an empty header banner keeps the previous picture.
        QVERIFY(!GifResim1.pixmap().isNull());
    }

    void messageLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("items");
        QTest::newRow("text") << QStringLiteral(" <b>Duyuru</b> ") << 1;
        QTest::newRow("blanks only") << QStringLiteral("  \t ") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void messageLine()
    {
        QFETCH(QString, text);
        QFETCH(int, items);
        Marquee kayanyazi(QStringLiteral("kayanyazi"));
        // A stale item is added first, so each row shows whether the old text is replaced or
        // removed.
        kayanyazi.addItem(QStringLiteral("eski"));
        kayanYaziYaz(kayanyazi, text);
        QCOMPARE(kayanyazi.itemCount(), items);
        if (items)
            QCOMPARE(kayanyazi.itemText(0), text); // as received, untrimmed
        // The marquee stays active even when blank text leaves it with no items.
        QVERIFY(kayanyazi.active());
    }
};

QTEST_MAIN(TestBannerlar)
#include "test_bannerlar.moc"
