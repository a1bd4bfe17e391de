#pragma once

#include <QGroupBox>
#include <QHash>

class QLabel;

namespace data {
class DataSet;
}

namespace customers {

// "Cari Bilgileri": the contact and account details of one customer of the list.
class CariDetayPaneli final : public QGroupBox
{
    Q_OBJECT

public:
    explicit CariDetayPaneli(QWidget *parent = nullptr);

    // Fills the values from `row` of `cariler`; a field the list does not have shows empty.
    void doldur(const data::DataSet &cariler, int row);
    // The value label by its name ("carikod", "bakiye", ...).
    QString deger(const QString &name) const;

private:
    QHash<QString, QLabel *> m_degerler;
};

} // namespace customers
