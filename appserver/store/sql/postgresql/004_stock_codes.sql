-- Every code of an item (stock code, barcode, OEM, finish and manufacturer codes) in the form codes
-- are compared in: folded, without separators. Finds the items a whole code names by the index,
-- for order lists of thousands of codes. The server fills it from the items when it is empty.
CREATE TABLE stok_kod (
  kod TEXT NOT NULL,
  stokno INTEGER NOT NULL
);
CREATE INDEX stok_kod_kod ON stok_kod(kod);
