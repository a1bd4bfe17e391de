#pragma once

#include <QDialog>

class QSpinBox;

namespace history {

struct BakiyeSatiri;

// "Bakiye Değiştir": the line as it stands and the new balance, a whole number from 1 to 1000.
// Enter in the new balance accepts.
class Tbakiyedegistir final : public QDialog
{
    Q_OBJECT

public:
    // A dealer (customer type 0) does not see what the wholesaler has on hand.
    Tbakiyedegistir(const BakiyeSatiri &satir, int musteriTipi, QWidget *owner);

    int yeniBakiye() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSpinBox *adet = nullptr;
};

} // namespace history
