#pragma once

namespace data {
class DataSet;
}

// The statement's running balance, row by row in the order the server sent: BAKIYE is the
// balance so far plus BORC less ALACAK, rounded to cents so that lines which settle each other
// end at exactly 0; D is "B" while the customer owes, "A" while the customer is owed and blank
// at 0. An empty BORC or ALACAK counts as 0. A dataset without these fields (no statement was
// loaded) is left alone. The views are told once, after the pass; the cursor ends on the first row.
void BakiyeHesapla(data::DataSet &EKSTRE);
