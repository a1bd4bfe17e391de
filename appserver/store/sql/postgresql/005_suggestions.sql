-- Suggestions look items up by the start of their barcode with LIKE 'prefix%', which only an index
-- in byte order serves (code, name and brand have theirs since the first schema).
CREATE INDEX stok_barkod_onek ON stok(barkod text_pattern_ops);
