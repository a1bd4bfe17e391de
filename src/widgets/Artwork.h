#pragma once

#include <QList>
#include <QPixmap>

// The program's own pictures, drawn once on first use at the sizes the window lays out for.
// Only for the GUI thread.
namespace artwork {

QPixmap logo();                  // 257 × 100
QPixmap tabIcon(int index);      // 32 × 32, the tab image list by index
QPixmap durumIkonu(int index);   // 24 × 24, the stock-status image list by index
QPixmap evetHayirIkonu(int index); // 24 × 24: 0 "Hayır", 1 "Evet"
QPixmap resimVarIkonu();         // 24 × 24
QPixmap genelMenuIkonu();        // 48 × 48
QPixmap araIkonu();              // 32 × 32, for the 40 px search button
QPixmap temizleIkonu();          // 32 × 32, for the 40 px clear button
QList<QPixmap> yukleniyorKareleri(); // 28 × 27 frames of the small loading animation

// Stock-status image-list indexes the status legend and the status columns share.
namespace durum {
inline constexpr int StokMevcut = 0;
inline constexpr int OzelSiparis = 1;
inline constexpr int Yolda = 2;
inline constexpr int KritikSeviye = 3;
inline constexpr int Yok = 4;
inline constexpr int TedarikSurecinde = 5;
inline constexpr int TelefonAciniz = 8;
inline constexpr int Sayi = 10;
} // namespace durum

} // namespace artwork
