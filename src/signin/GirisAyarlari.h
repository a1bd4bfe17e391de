#pragma once

#include <QString>

// The remembered sign-in: "ayar.ini" in the program's settings folder, section "kullanici".
struct GirisAyarlari {
    QString isim;
    QString sifre;
    bool hatirla = true;

    // Full path of "ayar.ini"; empty when the system names no settings folder.
    static QString dosyaYolu();
    // True when the file exists; then the fields hold what it says, defaults for missing keys.
    bool oku();
    // Writes all three keys. False with the reason in `hata` when the file cannot be written.
    bool kaydet(QString *hata = nullptr) const;
};
