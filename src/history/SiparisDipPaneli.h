#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSiparisDipAyrinti;

namespace history {

struct SiparisToplamlari;

// The part under an order's lines that the order detail and the open balances share: the
// "Sipariş Bilgileri" of the order's footer record, the two notes, the "Tutar" box and the
// buttons "Kapat" and "Excel Kaydet". The value labels keep the names the screens know them by
// (_sipdurun, aratoplaml, ...).
class SiparisDipPaneli final : public QWidget
{
    Q_OBJECT

public:
    explicit SiparisDipPaneli(QWidget *parent = nullptr);

    void toplamGoster(const SiparisToplamlari &toplamlar);
    // The record's texts; with `saticiNotuyla` a seller's note that is not blank follows our note
    // under a line of dashes.
    void dipGoster(const TSiparisDipAyrinti &asagi, bool saticiNotuyla);

    QPushButton *kapatTusu() const { return m_kapat; }
    QPushButton *excelTusu() const { return m_excel; }

private:
    QWidget *bilgiKutusu();
    QWidget *notKutusu(const QString &baslik, QPlainTextEdit *&not_, const char *ad);
    QWidget *tutarKutusu();

    QLabel *_sipdurun = nullptr, *_teslimcinsi = nullptr, *_kargocinsi = nullptr, *_kargo = nullptr,
           *_veren = nullptr;
    QPlainTextEdit *_sizin = nullptr, *_bizim = nullptr;
    QLabel *aratoplaml = nullptr, *indiriml = nullptr, *nettutarl = nullptr, *vergil = nullptr,
           *geneltoplaml = nullptr;
    QPushButton *m_kapat = nullptr, *m_excel = nullptr;
};

} // namespace history
