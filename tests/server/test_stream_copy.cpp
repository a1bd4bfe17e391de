/*
 * Checks copyStream against a QBuffer. A copy must come back, equal to the whole buffer, only when
 * the announced size is nonzero and matches the stream's length exactly. Every other row, and a
 * null stream, must yield no value.
 */
#include "server/StreamCopy.h"

#include <QBuffer>
#include <QTest>

class TestStreamCopy : public QObject
{
    Q_OBJECT

private slots:
    void copy_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("used");
        QTest::newRow("announced size 0") << 10 << qint64(0) << false;
        QTest::newRow("empty stream, size 0") << 0 << qint64(0) << false;
        QTest::newRow("exact") << 1500 << qint64(1500) << true;
        QTest::newRow("smaller than one piece") << 10 << qint64(10) << true;
        QTest::newRow("multiple of 1024") << 3072 << qint64(3072) << true;
        QTest::newRow("stream shorter than announced") << 2000 << qint64(2048) << false;
        QTest::newRow("stream longer than announced") << 4096 << qint64(4000) << false;
        QTest::newRow("empty stream, size announced") << 0 << qint64(5) << false;
    }

    void copy()
    {
        QFETCH(int, bytes);
        QFETCH(qint64, announced);
        QFETCH(bool, used);
        QByteArray data(bytes, Qt::Uninitialized);
        // A byte pattern with period 251, so a piece copied twice or out of order at a 1024-byte
        // step would not compare equal.
        for (int i = 0; i < bytes; ++i)
            data[i] = char(i % 251);
        QBuffer stream(&data);
        stream.open(QIODevice::ReadOnly);
        stream.seek(bytes / 2); // the copy starts from the beginning wherever the stream stands

        const std::optional<QByteArray> copy = copyStream(&stream, announced);
        QCOMPARE(copy.has_value(), used);
        if (used)
            QCOMPARE(*copy, data);
    }

    void noStream()
    {
        // A null stream yields no value even when a nonzero size is announced.
        QVERIFY(!copyStream(nullptr, 10));
    }
};

QTEST_GUILESS_MAIN(TestStreamCopy)
#include "test_stream_copy.moc"
