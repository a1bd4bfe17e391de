#pragma once

namespace data {

class DataSet;

// True when the dataset is open and holds at least one record.
bool KayitVarmi(const DataSet &dataSet);

// True when some record has SEC = 1; the cursor is then on the first such record. Otherwise
// false, with the cursor past the last record. False for a closed or empty dataset.
bool SeciliVarmi(DataSet &dataSet);

} // namespace data
