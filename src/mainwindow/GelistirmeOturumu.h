#pragma once

#include "mainwindow/TForm1.h"

// Development aid: TOLVAR_DEV_SESSION=<customer type 0..4> signs in with a made-up session and no
// server at all, so the window can be looked at on a machine without one. Returns false when the
// variable is not set.
bool gelistirmeOturumu(TSonucBilgisi &Bilgim);

// The login of a development build (configured with -DTOLVAR_DEV_SESSION=ON): the made-up session
// when the variable is set, the login dialog otherwise. A release build never installs it, so
// there the variable means nothing.
TForm1::GirisDialogu gelistirmeGirisi();
