/*
 * Checks that qtCevirisiniYukle makes Qt's own dialog texts Turkish while the default locale is
 * English. It reads the button texts of a QMessageBox and the label and button texts of Qt's
 * non-native file dialog.
 */
#include "widgets/QtCevirisi.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Qt's standard dialogs speak Turkish even on a machine set up in English.
class TestQtCevirisi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // English is set as the default before loading, so a pass shows the Turkish texts under an
        // English setup.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(qtCevirisiniYukle(*qApp));
    }

    void messageBoxButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK") << int(QMessageBox::Ok) << QStringLiteral("Tamam");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("İptal");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("Evet");
        QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("Hayır");
    }

    void messageBoxButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::StandardButton(button));
        // Mnemonic ampersands are stripped before comparing, since a translation may mark a
        // different shortcut letter.
        QCOMPARE(box.button(QMessageBox::StandardButton(button))->text().remove(u'&'),
                 text);
    }

    void fileDialogTexts()
    {
        QFileDialog dialog(nullptr, QString(), QString());
        // Only Qt's own widget dialog has QLabel and QPushButton children to read; a native dialog
        // would leave the list empty.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList texts;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            texts << label->text().remove(u'&');
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            texts << button->text().remove(u'&');
        // No English text may remain, and the Turkish Cancel must appear, so a dialog with no
        // readable texts cannot pass.
        for (const QString &english : {u"File name:"_qs, u"Look in:"_qs, u"Cancel"_qs, u"Save"_qs})
            QVERIFY2(!texts.contains(english), qPrintable(english + u" in "_qs + texts.join(u'|')));
        QVERIFY2(texts.contains(u"İptal"_qs), qPrintable(texts.join(u'|')));
    }
};

QTEST_MAIN(TestQtCevirisi)
#include "test_qtcevirisi.moc"
