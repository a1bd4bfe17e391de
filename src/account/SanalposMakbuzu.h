#pragma once

#include <QString>

class Connection;

// The receipt of a card payment: fetched from the server as a PDF, saved in the documents
// folder and opened with the program the desktop has for it.

// The documents folder, "sanalposodeme", the payment number and ".pdf"; empty when the system
// names no documents folder.
QString makbuzDosyasi(int sirano);

// "PDF Al": deletes an earlier receipt of the number, asks the server for it on `con` (opened
// once, no retries), saves it when complete and opens the file if it exists then. Whatever goes
// wrong after the connection is open is silent: no file, no message. Throws when `con` cannot
// be opened; the caller shows that error.
void SanalposMakbuzuAl(Connection &con, int sirano);
