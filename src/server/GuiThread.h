#pragma once

#include <functional>

// True on the thread the application object lives on (also when there is no application yet).
bool onGuiThread();

// Runs `work` on the GUI thread and waits for it to finish. On the GUI thread itself it runs at once.
// An exception thrown by `work` is thrown again on the calling thread. Once the application object
// is being destroyed the work is dropped: the GUI thread no longer runs events, and waiting for it
// would keep the process from ending.
void runOnGuiThread(const std::function<void()> &work);
