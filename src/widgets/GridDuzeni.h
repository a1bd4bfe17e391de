#pragma once

class DataGrid;

// The layout routine of the wide lists, run when their grid is resized: on screens wider than
// 1152 pixels the shown columns share the grid's width by their weights; on narrower screens every
// column is fitted to its content.
void orantiliDuzenle(DataGrid &grid, int ekranGenisligi);

inline constexpr int GenisEkranEsigi = 1152;
