#pragma once

#include <functional>

class Connection;
class TServerMethods1Client;

// One server call per line, in line order, each in its own frame on a private copy of `main`.
// The batch stops at the first line whose connection cannot be opened, since the lines after it
// would fail the same way: BaglantiKontrol has shown its tries, and the connection message is
// shown once for the whole batch. `call` gets the line and the frame's proxy and handles the errors
// of its own call. True when every line had its call.
bool callPerLine(const Connection &main, int lineCount,
                 const std::function<void(int line, TServerMethods1Client &proxy)> &call);
