/*
 * Shows one customer row as captioned labels. The constructor and doldur both walk the degerler
 * table. The constructor builds a label for each entry and files it in m_degerler under the
 * entry's name, and doldur writes each entry's text for the given row, so adding an entry adds
 * both the row and its filling. Every cell goes through cariHucresi, so a missing field or a row
 * out of range shows as empty text.
 */
#include "customers/CariDetayPaneli.h"

#include "customers/CariHucresi.h"
#include "data/Money.h"
#include "wire/columns/Customers.h"

#include <QFormLayout>
#include <QLabel>

namespace customers {

namespace cols = wire::columns::customers;

namespace {

QString metin(const data::DataSet &d, int row, QLatin1StringView field)
{
    return cariHucresi(d, row, field).toString();
}

QString bakiye(const data::DataSet &d, int row)
{
    const QVariant deger = cariHucresi(d, row, cols::TLBAKIYE);
    // The amount is formatted with the pattern and followed by a space and DURUM. A null balance
    // still leaves that space in front of DURUM.
    const QString tutar = deger.isNull() ? QString() : data::formatNumber(deger.toDouble(), QStringLiteral("#,###,##0.00"));
    return tutar + u' ' + metin(d, row, cols::DURUM);
}

// One value of the panel: its caption (none for a second line), its label's name, and the text
// it shows for a row of the list.
struct Deger {
    const char16_t *caption;
    const char *name;
    QString (*yazi)(const data::DataSet &, int);
};

// The field is a template argument, so each entry gets an ordinary function that fits Deger's
// function pointer.
template <const QLatin1StringView &field>
QString alan(const data::DataSet &d, int row)
{
    return metin(d, row, field);
}

template <const QLatin1StringView &first, const QLatin1StringView &second>
QString ikiAlan(const data::DataSet &d, int row)
{
    // Joins two fields with a slash, as in ILCE/IL. With both fields missing, the label shows just
    // "/".
    return metin(d, row, first) + u'/' + metin(d, row, second);
}

const Deger degerler[] = {
    {u"CariKod:", "carikod", alan<cols::CARIKOD>},
    {u"Cari Adı:", "cariadi", alan<cols::CARIADI>},
    {u"Yetkili:", "yetkili", alan<cols::YETKILI>},
    {u"Özel Kod:", "ozelkod", alan<cols::OZELKOD>},
    {u"Ana Grup:", "anagrup", alan<cols::ANAGRUP>},
    {u"Alt Grup:", "altgrup", alan<cols::ALTGRUP>},
    {u"Adres:", "adres1", alan<cols::ADRES1>},
    {u"", "adres2", alan<cols::ADRES2>},
    {u"", "ilce", ikiAlan<cols::ILCE, cols::IL>},
    {u"Vergi D.:", "vergi", ikiAlan<cols::VERGIDAIRESI, cols::VERGINO>},
    {u"Telefon:", "telefon1", alan<cols::TEL1>},
    {u"", "telefon2", alan<cols::TEL2>},
    {u"Fax:", "fax1", alan<cols::FAX1>},
    {u"", "fax2", alan<cols::FAX2>},
    {u"Gsm:", "gsm", alan<cols::GSM>},
    {u"E-mail:", "email", alan<cols::EMAIL>},
    {u"İndirim %:", "indirim", alan<cols::INDIRIM>},
    {u"Vade (Gün):", "vade", alan<cols::VADE>},
    {u"Bakiye:", "bakiye", bakiye},
};

} // namespace

CariDetayPaneli::CariDetayPaneli(QWidget *parent)
    : QGroupBox(QStringLiteral("Cari Bilgileri"), parent)
{
    setObjectName(QStringLiteral("GroupBox1"));
    auto *form = new QFormLayout(this);
    form->setLabelAlignment(Qt::AlignLeft);
    for (const Deger &d : degerler) {
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(d.name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // An empty caption makes the row a continuation line of the one above it.
        form->addRow(QString::fromUtf16(d.caption), value);
        m_degerler.insert(value->objectName(), value);
    }
    // Relies on the table having an entry named "bakiye".
    m_degerler.value(QStringLiteral("bakiye"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CariDetayPaneli::doldur(const data::DataSet &d, int row)
{
    for (const Deger &deger : degerler)
        m_degerler.value(QLatin1String(deger.name))->setText(deger.yazi(d, row));
}

QString CariDetayPaneli::deger(const QString &name) const
{
    const QLabel *label = m_degerler.value(name);
    // An unknown name gives an empty string.
    return label ? label->text() : QString();
}

} // namespace customers
