#pragma once

// To be called before the first embedded browser is made. Chromium cannot sandbox itself under
// root and ends the whole program there instead; so under root the sandbox is turned off, unless
// QTWEBENGINE_DISABLE_SANDBOX already says otherwise.
void TarayiciMotorunuHazirla();
