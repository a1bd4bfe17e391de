/*
 * Makes one server call per line, each through its own FrameA copy of `main`.
 */
#include "server/LineCalls.h"

#include "server/BaglantiKontrol.h"
#include "server/CallFrame.h"
#include "server/MessagePresenter.h"

bool callPerLine(const Connection &main, int lineCount,
                 const std::function<void(int line, TServerMethods1Client &proxy)> &call)
{
    for (int line = 0; line < lineCount; ++line) {
        // The frame lives for one iteration only, so each line's connection is closed before the
        // next one is opened.
        FrameA frame(main, 0);
        if (!frame.opened()) {
            MesajGoster(baglantiKurulamiyorMetni(), MessageKind::Error, MessageButton::OK, MessageButton::OK);
            return false;
        }
        call(line, frame.proxy());
    }
    return true;
}
