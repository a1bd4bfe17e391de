#pragma once

namespace data {

class DataSet;

// Gives every plain floating-point field (type Float, not Currency or Bcd) the money display
// format "#,###,##0.00".
void SayiBicimle(DataSet &dataSet);

} // namespace data
