#pragma once

#include <QByteArrayView>
#include <QString>

// Runs one input through what the server does with the bytes a connection delivers: the frame
// reader (fed whole and in small pieces, which must agree) and the dispatch of every frame.
// Returns what went wrong, or an empty string when every answer was a proper JSON-RPC answer.
QString checkFrameInput(QByteArrayView input);
