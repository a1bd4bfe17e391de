#pragma once

class TSonucBilgisi;

// Development aid: TOLVAR_DEV_SESSION=<customer type 0..4> signs in with a made-up session and no
// server at all, so the window can be looked at on a machine without one. Returns false when the
// variable is not set.
bool gelistirmeOturumu(TSonucBilgisi &Bilgim);
