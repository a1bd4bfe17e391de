#pragma once

class Connection;
class TSiparisDipAyrinti;
namespace data { class DataSet; }

namespace history {

// The fills of the order detail, on the main connection with the retrying check that tells the
// user when the server cannot be reached. A failed fill leaves its target as it was and reports
// a server error with its text.

// The lines of order `idno` of customer `carino`, with the money format.
void SiparisAyrintiGetir(Connection &bagc, int carino, int idno, data::DataSet &sepet);
// The footer record of order `idno`; asked with customer 0, as the server expects.
void SiparisDipGetir(Connection &bagc, int idno, TSiparisDipAyrinti &asagi);

} // namespace history
