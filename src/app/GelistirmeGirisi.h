#pragma once

class Connection;
class QWidget;
class TSonucBilgisi;

// Development stand-in for the login dialog: signs this workstation in without asking for a name
// or password. It fetches the session record the server keeps for the workstation identifier and
// fills the local identity fields, as the login does. Answers mrOk, or mrCancel when the server
// cannot be reached or does not know the workstation (the caller then ends the program).
int GelistirmeGirisi(QWidget *owner, Connection &bagim, TSonucBilgisi &Bilgim);

// Development aid: TOLVAR_DEV_SESSION=<customer type 1..4> signs in with a made-up session and no
// server at all, so the window can be looked at on a machine without one. Returns false when the
// variable is not set.
bool gelistirmeOturumu(TSonucBilgisi &Bilgim);
