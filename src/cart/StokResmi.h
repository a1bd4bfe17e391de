#pragma once

class Connection;
class ResimKutusu;

// Puts the item's picture from the server into `resim`. Nothing changes when the server cannot be
// reached, has no picture or sends fewer or more bytes than it announced; an error is shown
// as its kind and text.
void StokResmiYukle(Connection &bagc, int stokno, ResimKutusu *resim);
