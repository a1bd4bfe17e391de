#pragma once

class Connection;

namespace data {
class DataSet;
}

// The server calls behind the statement and the documents it opens.

// The statement of `carino` into `EKSTRE`, on a private copy of `bagc` (quietly: the caller tells
// the user). Safe on a worker for a dataset no view shows. True when the load failed.
bool CariEkstreGetir(const Connection &bagc, int carino, data::DataSet &EKSTRE);

// The detail fills run on the main connection on the GUI thread. A connection that cannot be
// opened has been reported to the user and leaves the dataset as it was; so does a server error,
// which is shown. False in both cases.
bool FaturaAyrintiGetir(Connection &bagc, int carino, int idno, data::DataSet &fatura);
bool FaturaAltAyrintiGetir(Connection &bagc, int idno, data::DataSet &alt);
// The collection's entries into `TAH` and, asked on the same proxy, its card payment number;
// returns that number, 0 when there is none or the fill failed.
int TahsilatAyrintiGetir(Connection &bagc, int idno, data::DataSet &TAH);
