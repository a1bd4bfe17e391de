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
    const QString tutar = deger.isNull() ? QString() : data::formatNumber(deger.toDouble(), QStringLiteral("#,###,##0.00"));
    return tutar + u' ' + metin(d, row, cols::DURUM);
}

} // namespace

CariDetayPaneli::CariDetayPaneli(QWidget *parent)
    : QGroupBox(QStringLiteral("Cari Bilgileri"), parent)
{
    setObjectName(QStringLiteral("GroupBox1"));
    auto *form = new QFormLayout(this);
    form->setLabelAlignment(Qt::AlignLeft);
    ekle(QStringLiteral("CariKod:"), QStringLiteral("carikod"));
    ekle(QStringLiteral("Cari Adı:"), QStringLiteral("cariadi"));
    ekle(QStringLiteral("Yetkili:"), QStringLiteral("yetkili"));
    ekle(QStringLiteral("Özel Kod:"), QStringLiteral("ozelkod"));
    ekle(QStringLiteral("Ana Grup:"), QStringLiteral("anagrup"));
    ekle(QStringLiteral("Alt Grup:"), QStringLiteral("altgrup"));
    ekle(QStringLiteral("Adres:"), QStringLiteral("adres1"));
    ekle(QString(), QStringLiteral("adres2"));
    ekle(QString(), QStringLiteral("ilce"));
    ekle(QStringLiteral("Vergi D.:"), QStringLiteral("vergi"));
    ekle(QStringLiteral("Telefon:"), QStringLiteral("telefon1"));
    ekle(QString(), QStringLiteral("telefon2"));
    ekle(QStringLiteral("Fax:"), QStringLiteral("fax1"));
    ekle(QString(), QStringLiteral("fax2"));
    ekle(QStringLiteral("Gsm:"), QStringLiteral("gsm"));
    ekle(QStringLiteral("E-mail:"), QStringLiteral("email"));
    ekle(QStringLiteral("İndirim %:"), QStringLiteral("indirim"));
    ekle(QStringLiteral("Vade (Gün):"), QStringLiteral("vade"));
    ekle(QStringLiteral("Bakiye:"), QStringLiteral("bakiye"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QLabel *CariDetayPaneli::ekle(const QString &caption, const QString &name)
{
    auto *value = new QLabel(this);
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    static_cast<QFormLayout *>(layout())->addRow(caption, value);
    m_degerler.insert(name, value);
    return value;
}

void CariDetayPaneli::doldur(const data::DataSet &d, int row)
{
    const auto yaz = [this](const char *name, const QString &text) {
        m_degerler.value(QLatin1String(name))->setText(text);
    };
    yaz("carikod", metin(d, row, cols::CARIKOD));
    yaz("cariadi", metin(d, row, cols::CARIADI));
    yaz("yetkili", metin(d, row, cols::YETKILI));
    yaz("ozelkod", metin(d, row, cols::OZELKOD));
    yaz("anagrup", metin(d, row, cols::ANAGRUP));
    yaz("altgrup", metin(d, row, cols::ALTGRUP));
    yaz("adres1", metin(d, row, cols::ADRES1));
    yaz("adres2", metin(d, row, cols::ADRES2));
    yaz("ilce", metin(d, row, cols::ILCE) + u'/' + metin(d, row, cols::IL));
    yaz("vergi", metin(d, row, cols::VERGIDAIRESI) + u'/' + metin(d, row, cols::VERGINO));
    yaz("telefon1", metin(d, row, cols::TEL1));
    yaz("telefon2", metin(d, row, cols::TEL2));
    yaz("fax1", metin(d, row, cols::FAX1));
    yaz("fax2", metin(d, row, cols::FAX2));
    yaz("gsm", metin(d, row, cols::GSM));
    yaz("email", metin(d, row, cols::EMAIL));
    yaz("indirim", metin(d, row, cols::INDIRIM));
    yaz("vade", metin(d, row, cols::VADE));
    yaz("bakiye", bakiye(d, row));
}

QString CariDetayPaneli::deger(const QString &name) const
{
    const QLabel *label = m_degerler.value(name);
    return label ? label->text() : QString();
}

} // namespace customers
