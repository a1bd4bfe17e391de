#pragma once

class DataGrid;

namespace customers {

// The two grids of the reports window: the orders received, grouped by representative with the
// count of dates and the sum of amounts in every group footer and the grand footer; and the
// stocks sold, with the quantities and amounts summed.
void siparisGridiKur(DataGrid &grid);
void stokGridiKur(DataGrid &grid);

} // namespace customers
