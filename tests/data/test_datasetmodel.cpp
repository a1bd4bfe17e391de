/*
 * Tests DataSetModel, which presents a DataSet's fields as columns and its rows as model rows.
 * init sets the default locale to Turkish, loads three rows and attaches both a model and a
 * QAbstractItemModelTester, so every test also runs Qt's consistency checks on the model. cleanup
 * destroys the tester, then the model, then the DataSet, and restores the system locale. The cases
 * cover display and raw roles, following reloads and closes, waiting while controls are disabled,
 * one change signal per posted row, and detaching or losing the DataSet.
 */
#include "PacketText.h"

#include "data/DataSet.h"
#include "data/DataSetModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using data::DataSet;
using data::DataSetModel;

namespace {

const QByteArray Columns = R"([{"name":"STOKNO","type":"integer"},{"name":"ADI","type":"string"},{"name":"FIYAT","type":"float"}])";
// Row 1 has a null FIYAT, which the display tests expect to show as empty text.
const QByteArray Rows = R"([[1,"Buji",1234.5],[2,"Silecek",null],[3,"Far",7]])";

} // namespace

class TestDataSetModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsFieldsAndRows();
    void followsReloads();
    void staysEmptyWhileControlsAreDisabled();
    void postedRowsAreOneChangeEach();
    void detachAndReattach();

private:
    std::unique_ptr<DataSet> m_dataSet;
    std::unique_ptr<DataSetModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestDataSetModel::init()
{
    // The model formats display text with the default locale, which is why "1.234,50" is expected
    // below.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    m_dataSet = std::make_unique<DataSet>();
    m_dataSet->SetDataFromJson(packetText(Columns, Rows));
    m_model = std::make_unique<DataSetModel>(m_dataSet.get());
    // In QtTest reporting mode, any inconsistency the tester finds fails the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestDataSetModel::cleanup()
{
    // Each object is destroyed before the one it watches, so none of them refers to something
    // already gone.
    m_tester.reset();
    m_model.reset();
    m_dataSet.reset();
    QLocale::setDefault(QLocale::system());
}

void TestDataSetModel::showsFieldsAndRows()
{
    m_dataSet->fieldByName(QStringLiteral("FIYAT"))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(m_model->columnCount(), 3);
    QCOMPARE(m_model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ADI"));
    const QModelIndex price = m_model->index(0, 2);
    // DisplayRole gives the formatted text, while Qt::UserRole gives the raw cell value.
    QCOMPARE(price.data().toString(), QStringLiteral("1.234,50"));
    QCOMPARE(price.data(Qt::UserRole), QVariant(1234.5));
    // A null cell shows as empty text and has an invalid UserRole value.
    QCOMPARE(m_model->index(1, 2).data().toString(), QString());
    QVERIFY(!m_model->index(1, 2).data(Qt::UserRole).isValid());
    QCOMPARE(m_model->index(1, 1).data().toString(), QStringLiteral("Silecek"));
    // The numeric column is right-aligned, while the text column sets no alignment at all.
    QVERIFY(price.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    QVERIFY(!m_model->index(0, 1).data(Qt::TextAlignmentRole).isValid());
}

void TestDataSetModel::followsReloads()
{
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    m_dataSet->SetDataFromJson(packetText(Columns, R"([[9,"Kayış",1]])"));
    // The test asks only for at least one reset, since a reload may reset the model more than
    // once.
    QVERIFY(resets.count() >= 1);
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->index(0, 1).data().toString(), QStringLiteral("Kayış"));

    m_dataSet->close();
    // After close the model shows no columns at all, even though the DataSet keeps its fields.
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 0);
}

void TestDataSetModel::staysEmptyWhileControlsAreDisabled()
{
    m_dataSet->disableControls();
    // While controls are disabled the model reports no rows, even after a new load.
    QCOMPARE(m_model->rowCount(), 0);
    m_dataSet->SetDataFromJson(packetText(Columns, R"([[9,"Kayış",1],[10,"Conta",2]])"));
    QCOMPARE(m_model->rowCount(), 0);

    // A model attached while the dataset is being filled waits as well.
    DataSetModel late(m_dataSet.get());
    QCOMPARE(late.rowCount(), 0);

    m_dataSet->enableControls();
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(late.rowCount(), 2);
}

void TestDataSetModel::postedRowsAreOneChangeEach()
{
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    for (m_dataSet->first(); !m_dataSet->eof(); m_dataSet->next()) {
        m_dataSet->edit();
        m_dataSet->setValue(QStringLiteral("FIYAT"), 0.5);
        m_dataSet->post();
    }
    // Each post gives exactly one dataChanged signal, spanning columns 0 to 2 of that row.
    QCOMPARE(changes.count(), 3);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(changes[row].at(0).toModelIndex(), m_model->index(row, 0));
        QCOMPARE(changes[row].at(1).toModelIndex(), m_model->index(row, 2));
    }
    QCOMPARE(m_model->index(2, 2).data(Qt::UserRole), QVariant(0.5));
}

void TestDataSetModel::detachAndReattach()
{
    // After detach the model is empty and ignores reloads until setDataSet attaches it again.
    m_model->detach();
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 0);
    m_dataSet->SetDataFromJson(packetText(Columns, R"([[9,"Kayış",1]])"));
    QCOMPARE(m_model->rowCount(), 0);
    m_model->setDataSet(m_dataSet.get());
    QCOMPARE(m_model->rowCount(), 1);

    // Destroying the DataSet leaves the model with a null dataSet() and no rows.
    m_dataSet.reset();
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->dataSet(), nullptr);
}

QTEST_GUILESS_MAIN(TestDataSetModel)
#include "test_datasetmodel.moc"
