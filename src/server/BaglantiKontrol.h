#pragma once

#include <QString>
#include <chrono>

class Connection;

inline constexpr int BaglantiDenemeSayisi = 11;
inline constexpr std::chrono::milliseconds BaglantiDenemeAraligi{500};

// The text shown when the server cannot be reached.
QString baglantiKurulamiyorMetni();

// Opens `c` afresh, trying up to 11 times 500 ms apart. Each failed attempt shows the error's own
// text in a plain message box (on the GUI thread, also when called from a worker). With uyar = 1
// the user is told once more when every attempt failed. True when the connection is open.
bool BaglantiKontrol(Connection &c, int uyar);
