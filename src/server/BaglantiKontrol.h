#pragma once

#include <QString>
#include <chrono>
#include <functional>

class Connection;

inline constexpr int BaglantiDenemeSayisi = 11;
inline constexpr std::chrono::milliseconds BaglantiDenemeAraligi{500};

// The text shown when the server cannot be reached.
QString baglantiKurulamiyorMetni();

// Opens `c` afresh, trying up to 11 times 500 ms apart. Each failed attempt shows the error's own
// text in a plain message box (on the GUI thread, also when called from a worker). With uyar = 1
// the user is told once more when every attempt failed. True when the connection is open.
bool BaglantiKontrol(Connection &c, int uyar);

// How BaglantiKontrol waits between attempts. The standard pause keeps the GUI thread's events
// running while it waits, user input aside, so the window goes on painting; a worker just sleeps.
using BaglantiBeklemesi = std::function<void(std::chrono::milliseconds)>;
void standartBekleme(std::chrono::milliseconds pause);

// Puts `bekle` in place of the standard pause for its lifetime; for tests, which would otherwise
// wait 11 × 500 ms for every server that is down. Install it before any call that may use it.
class BeklemeScope
{
public:
    explicit BeklemeScope(BaglantiBeklemesi bekle);
    ~BeklemeScope();
    BeklemeScope(const BeklemeScope &) = delete;
    BeklemeScope &operator=(const BeklemeScope &) = delete;

private:
    BaglantiBeklemesi m_previous;
};
