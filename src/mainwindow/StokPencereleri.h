#pragma once

#include <functional>

// Windows the stock list's menu opens for the focused item whose code lives in a library below
// the stock list's (order history). That library fills these in when the program is put
// together; the stock list calls them through the frame. An empty one opens nothing.
struct StokPencereleri {
    std::function<void(int stokno)> tumSiparisler;   // "Siparişleri Göster"
    std::function<void(int stokno)> stokHareketleri; // "Stok Hareketleri"
    std::function<void()> bakiyeSiparisleri;        // "Sipariş Bakiyeleriniz"
};
