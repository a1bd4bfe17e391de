/*
 * Opens the request form on a page URL and clicks Button1 from a zero-delay timer, so the click
 * lands inside exec()'s modal loop and not before it. It then checks that the dialog has closed.
 * When Tformistekyeni::embedded() is false, it also checks what the RecordingShell recorded and
 * what the label in sitem shows.
 */
#include "messages/Tformistekyeni.h"
#include "tests/support/RecordingShell.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class FormistekyeniTest : public QObject
{
    Q_OBJECT

private slots:
    void showsThePageAndCloses();
};

void FormistekyeniTest::showsThePageAndCloses()
{
    platform::RecordingShell shell;
    const QUrl page(QStringLiteral("http://127.0.0.1:8080/formmailgonder.aspx?carino=0&kullanici= &id=AB-12"));
    Tformistekyeni form;
    form.setWindowTitle(QStringLiteral("Tolvar Otomotiv B2B İstek Formu"));
    form.Navigate(page);
    QTimer::singleShot(0, &form, [&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
    form.exec();
    QVERIFY(!form.isVisible());
    if (Tformistekyeni::embedded())
        return;
    // Without the embedded browser, the system's browser gets the page once and the form says so.
    QCOMPARE(shell.urls.size(), 1);
    QCOMPARE(shell.urls.first(), page);
    QVERIFY(static_cast<QLabel *>(form.sitem)->text().contains(QStringLiteral("tarayıcınızda")));
    // No exit code may be recorded, so opening the page elsewhere must not end the program.
    QVERIFY(!shell.exitCode.has_value());
}

QTEST_MAIN(FormistekyeniTest)
#include "test_formistekyeni.moc"
