/*
 * Tests the order confirmation dialog against a test server whose delivery, cargo-type and
 * cargo-company methods are replaced by canned answers. The answers are registered in init and can
 * be swapped per test through teslim before ac opens a dialog. Each test then drives the dialog's
 * radio groups, combo box and confirm button, and checks the labels, the selections, the accepted
 * values, and the warnings that the scripted presenter collected.
 */
#include "cart/RadioGrubu.h"
#include "cart/TONAYSIP.h"
#include "model/TSonucBilgisi.h"
#include "server/Connection.h"
#include "tests/support/ScriptedPresenter.h"
#include "tests/support/TestServer.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using orders::RadioGrubu;
using orders::TONAYSIP;

using IdAdRows = QList<QPair<int, QString>>;

namespace {

// A reader of (identifier, name) rows, as the delivery and cargo-type methods answer.
QJsonObject idAdReader(const QList<QPair<int, QString>> &rows)
{
    // Each row goes out as a two-element array in the same order as the declared columns,
    // identifier first.
    QJsonArray data;
    for (const auto &[id, ad] : rows)
        data.append(QJsonArray{id, ad});
    // The answer is an object of typed column descriptions plus positional rows. A column order
    // that differs from the row order would swap the fields.
    return {{u"columns"_qs, QJsonArray{QJsonObject{{u"name"_qs, u"SIRANO"_qs}, {u"type"_qs, u"integer"_qs}},
                                        QJsonObject{{u"name"_qs, u"ADI"_qs}, {u"type"_qs, u"string"_qs}}}},
            {u"rows"_qs, data}};
}

// One cargo company as the companies method answers it. An empty warning means the dialog has
// nothing to show under the combo.
struct Firma {
    int sirano;
    QString adi;
    QString uyari;
};

QJsonObject firmaReader(const QList<Firma> &firmalar)
{
    QJsonArray rows;
    // Rows follow the column order declared below (name, number, warning), not the order of the
    // struct's fields.
    for (const Firma &f : firmalar)
        rows.append(QJsonArray{f.adi, f.sirano, f.uyari});
    auto col = [](const QString &name, const QString &type) {
        return QJsonObject{{u"name"_qs, name}, {u"type"_qs, type}};
    };
    return {{u"columns"_qs, QJsonArray{col(u"ADI"_qs, u"string"_qs), col(u"SIRANO"_qs, u"integer"_qs),
                                        col(u"UYARI"_qs, u"string"_qs)}},
            {u"rows"_qs, rows}};
}

void tikla(RadioGrubu *grup, const QString &text)
{
    // Radio buttons are matched by their visible text, so two items with the same caption would
    // hit the first one found.
    for (QRadioButton *button : grup->findChildren<QRadioButton *>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // Reached only when no button carries the text; it fails the calling test at this point.
    QFAIL("no such item");
}

} // namespace

class TestOnaySip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStatusPreselected_data();
    void secondStatusPreselected();
    void summaryAndWarning();
    void validations();
    void oneCompanyPreselectedWithWarning();
    void answerTakesFirstOfSameName();

private:
    void teslim(const QList<QPair<int, QString>> &rows);
    std::unique_ptr<TONAYSIP> ac();

    std::unique_ptr<TestServer> server;
    std::shared_ptr<ScriptedPresenter> presenter;
    std::unique_ptr<PresenterScope> scope;
    std::unique_ptr<Connection> bagc;
    TSonucBilgisi sbilgi;
};

void TestOnaySip::init()
{
    server = std::make_unique<TestServer>();
    presenter = std::make_shared<ScriptedPresenter>();
    scope = std::make_unique<PresenterScope>(presenter);
    bagc = std::make_unique<Connection>();
    sbilgi.setADI(u"Ayşe Kaya"_qs);
    sbilgi.setCariAdi(u"Kaya Oto"_qs);
    // The default statuses are three, so a fresh dialog has the second one, id 2, preselected.
    teslim({{1, u"Hemen"_qs}, {2, u"Beklet"_qs}, {3, u"Parçalı"_qs}});
    server->replaceHandler(u"KargoVer"_qs, [](const QJsonArray &) {
        return appserver::MethodResult{idAdReader({{10, u"Anlaşmalı"_qs}, {20, u"Tek Firma"_qs}, {30, u"Boş"_qs}})};
    });
    // Companies depend on the cargo type sent as the first parameter. Type 10 gives three, two of
    // them both named "Aras". Type 20 gives one. Any other type, such as 30, gives none.
    server->replaceHandler(u"KargolarVer"_qs, [](const QJsonArray &params) {
        QList<Firma> firmalar;
        if (params.at(0).toInt() == 10)
            firmalar = {{5, u"Yurtiçi"_qs, u""_qs}, {6, u"Aras"_qs, u"Cumartesi yok"_qs}, {7, u"Aras"_qs, u"ikinci"_qs}};
        else if (params.at(0).toInt() == 20)
            firmalar = {{9, u"Ambar"_qs, u"Adrese teslim edilmez"_qs}};
        return appserver::MethodResult{firmaReader(firmalar)};
    });
}

void TestOnaySip::cleanup()
{
    // The connection and the presenter scope go before the server they depend on.
    bagc.reset();
    scope.reset();
    server.reset();
}

void TestOnaySip::teslim(const QList<QPair<int, QString>> &rows)
{
    // Rows are captured by value because the handler outlives this call.
    server->replaceHandler(u"TeslimVer"_qs, [rows](const QJsonArray &) {
        return appserver::MethodResult{idAdReader(rows)};
    });
}

std::unique_ptr<TONAYSIP> TestOnaySip::ac()
{
    auto dialog = TONAYSIP::Ac(nullptr, u"1.234,56"_qs, sbilgi, u"Vadesi geçmiş fatura var"_qs, *bagc);
    // Shown so that mouse clicks reach the buttons and isVisible can tell whether a failed confirm
    // kept the dialog open.
    dialog->show();
    return dialog;
}

void TestOnaySip::secondStatusPreselected_data()
{
    QTest::addColumn<IdAdRows>("rows");
    QTest::addColumn<int>("selected");
    // With three statuses the second (index 1) is preselected; with one, that one; with none,
    // nothing.
    QTest::newRow("A B C") << IdAdRows{{1, u"A"_qs}, {2, u"B"_qs}, {3, u"C"_qs}} << 1;
    QTest::newRow("one") << IdAdRows{{4, u"A"_qs}} << 0;
    QTest::newRow("none") << IdAdRows{} << -1;
}

void TestOnaySip::secondStatusPreselected()
{
    QFETCH(IdAdRows, rows);
    teslim(rows);
    auto dialog = ac();
    auto *teslimbox = dialog->findChild<RadioGrubu *>(u"teslimbox"_qs);
    QCOMPARE(teslimbox->count(), rows.size());
    QTEST(teslimbox->itemIndex(), "selected");
    QCOMPARE(dialog->findChild<RadioGrubu *>(u"boxkargo"_qs)->itemIndex(), -1);
}

void TestOnaySip::summaryAndWarning()
{
    auto dialog = ac();
    QCOMPARE(dialog->findChild<QLabel *>(u"Label2"_qs)->text(),
             u"Kullanıcı: Ayşe Kaya\nCari     : Kaya Oto\nTutar    : 1.234,56"_qs);
    QCOMPARE(dialog->findChild<QLabel *>(u"Label3"_qs)->text(), u"Vadesi geçmiş fatura var"_qs);
}

void TestOnaySip::validations()
{
    // The first dialog has no statuses, so its confirm must ask for a delivery status.
    teslim({});
    auto dialog = ac();
    auto *evet = dialog->findChild<QPushButton *>(u"Button1"_qs);
    QTest::mouseClick(evet, Qt::LeftButton);
    teslim({{1, u"A"_qs}, {2, u"B"_qs}});
    auto second = ac();
    QTest::mouseClick(second->findChild<QPushButton *>(u"Button1"_qs), Qt::LeftButton);
    // "Boş" (type 30) brings no companies, leaving the combo with a single entry, so the third
    // confirm must ask for a company.
    tikla(second->findChild<RadioGrubu *>(u"boxkargo"_qs), u"Boş"_qs);
    QCOMPARE(second->findChild<QComboBox *>(u"kargocombo"_qs)->count(), 1);
    QTest::mouseClick(second->findChild<QPushButton *>(u"Button1"_qs), Qt::LeftButton);

    QCOMPARE(presenter->texts(), (QStringList{u"Lütfen Teslim Durumu Seçiniz !"_qs,
                                              u"Lütfen Kargo Türünü Seçiniz !"_qs,
                                              u"Lütfen Kargo  Seçiniz !"_qs}));
    for (const auto &shown : presenter->shown())
        QCOMPARE(shown.message.kind, MessageKind::Warning);
    // No validation failure closes either dialog.
    QVERIFY(dialog->isVisible());
    QVERIFY(second->isVisible());
}

void TestOnaySip::oneCompanyPreselectedWithWarning()
{
    auto dialog = ac();
    tikla(dialog->findChild<RadioGrubu *>(u"boxkargo"_qs), u"Tek Firma"_qs);
    auto *combo = dialog->findChild<QComboBox *>(u"kargocombo"_qs);
    // A type with one company preselects it, after the combo's leading entry, and shows that
    // company's warning at once.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), u"Ambar"_qs);
    QCOMPARE(dialog->findChild<QLabel *>(u"uyarikargo"_qs)->text(), u"Adrese teslim edilmez"_qs);

    // Another type clears the warning and wants a company again.
    tikla(dialog->findChild<RadioGrubu *>(u"boxkargo"_qs), u"Anlaşmalı"_qs);
    QCOMPARE(dialog->findChild<QLabel *>(u"uyarikargo"_qs)->text(), QString());
    // Index 0 is the leading entry, meaning no company chosen.
    QCOMPARE(combo->currentIndex(), 0);
}

void TestOnaySip::answerTakesFirstOfSameName()
{
    auto dialog = ac();
    tikla(dialog->findChild<RadioGrubu *>(u"boxkargo"_qs), u"Anlaşmalı"_qs);
    auto *combo = dialog->findChild<QComboBox *>(u"kargocombo"_qs);
    // Index 2 is the first "Aras" (number 6) after the leading entry. setCurrentIndex does not
    // emit activated, so the signal is raised by hand to run the dialog's handler.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(dialog->findChild<QLabel *>(u"uyarikargo"_qs)->text(), u"Cumartesi yok"_qs);
    dialog->findChild<QPlainTextEdit *>(u"aciklamagir"_qs)->setPlainText(u"satır 1\nsatır 2"_qs);

    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Button1"_qs), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The answer is number 6 rather than 7, with delivery status 2 left as preselected and cargo
    // type 10.
    QCOMPARE(dialog->KN(), 6);
    QCOMPARE(dialog->td(), 2);
    QCOMPARE(dialog->kt(), 10);
    QCOMPARE(dialog->aciklama(), u"satır 1\nsatır 2"_qs);
    QVERIFY(presenter->texts().isEmpty());
}

QTEST_MAIN(TestOnaySip)
#include "test_onaysip.moc"
