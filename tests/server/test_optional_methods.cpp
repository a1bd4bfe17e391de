/*
 * Checks optional_methods::callOrFallBack. When the extended call throws MethodNotFound, the
 * fallback's value is returned and the method name is remembered, so later calls go straight to
 * the fallback until reset. Any other RpcError goes through to the caller and marks nothing
 * missing. init resets the remembered names so each test starts clean.
 */
#include "server/OptionalMethods.h"

#include <QTest>

class TestOptionalMethods : public QObject
{
    Q_OBJECT

private slots:
    void init() { optional_methods::reset(); }

    void unknownMethodFallsBackAndIsNotAskedAgain()
    {
        int asked = 0;
        const auto extended = [&] {
            ++asked;
            throw wire::RpcError(wire::MethodNotFound, QStringLiteral("Method not found"));
            return 1;
        };
        const auto fallback = [] { return 2; };
        QCOMPARE(optional_methods::callOrFallBack(QStringLiteral("X"), extended, fallback), 2);
        QCOMPARE(optional_methods::callOrFallBack(QStringLiteral("X"), extended, fallback), 2);
        // One ask across two calls proves the second call skipped the extended call entirely.
        QCOMPARE(asked, 1);
        // Only the name that failed is recorded.
        QVERIFY(!optional_methods::missing(QStringLiteral("Y")));

        optional_methods::reset();
        QCOMPARE(optional_methods::callOrFallBack(QStringLiteral("X"), extended, fallback), 2);
        QCOMPARE(asked, 2);
    }

    void otherErrorsPassThrough()
    {
        const auto extended = [] {
            throw wire::RpcError(wire::ServerError, QStringLiteral("disk full"));
            return 1;
        };
        QVERIFY_THROWS_EXCEPTION(wire::RpcError,
                                 optional_methods::callOrFallBack(QStringLiteral("X"), extended, [] { return 2; }));
        QVERIFY(!optional_methods::missing(QStringLiteral("X")));
    }
};

QTEST_APPLESS_MAIN(TestOptionalMethods)
#include "test_optional_methods.moc"
