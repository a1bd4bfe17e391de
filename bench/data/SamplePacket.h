#pragma once

#include <QByteArray>

// A cart-like data packet of `rows` rows and 40 columns as the server writes it: numbers,
// prices, codes, part names, dates, some nulls.
QByteArray samplePacket(int rows);
