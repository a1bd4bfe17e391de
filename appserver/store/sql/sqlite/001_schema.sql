-- Statements end with ';' at the end of a line; trigger bodies run from a line ending in BEGIN to "END;".

CREATE TABLE temsilci (
  temsilcino INTEGER PRIMARY KEY,
  adi TEXT NOT NULL,
  mail TEXT NOT NULL DEFAULT '',
  telefon TEXT NOT NULL DEFAULT ''
);

CREATE TABLE iskonto_profili (
  profilno INTEGER PRIMARY KEY,
  adi TEXT NOT NULL
);

-- A rule names a brand, a main group, both or neither (the profile's default).
CREATE TABLE iskonto_kurali (
  kuralno INTEGER PRIMARY KEY,
  profilno INTEGER NOT NULL REFERENCES iskonto_profili(profilno) ON DELETE CASCADE,
  marka TEXT,
  anagrup TEXT,
  ind1 REAL NOT NULL DEFAULT 0 CHECK (ind1 BETWEEN 0 AND 100),
  ind2 REAL NOT NULL DEFAULT 0 CHECK (ind2 BETWEEN 0 AND 100),
  ind3 REAL NOT NULL DEFAULT 0 CHECK (ind3 BETWEEN 0 AND 100),
  ind4 REAL NOT NULL DEFAULT 0 CHECK (ind4 BETWEEN 0 AND 100)
);
CREATE INDEX iskonto_kurali_profil ON iskonto_kurali(profilno);

CREATE TABLE cari (
  carino INTEGER PRIMARY KEY,
  carikod TEXT NOT NULL UNIQUE,
  adi TEXT NOT NULL,
  temsilcino INTEGER REFERENCES temsilci(temsilcino),
  profilno INTEGER REFERENCES iskonto_profili(profilno),
  yetkili TEXT NOT NULL DEFAULT '',
  adres1 TEXT NOT NULL DEFAULT '',
  adres2 TEXT NOT NULL DEFAULT '',
  ilce TEXT NOT NULL DEFAULT '',
  sehir TEXT NOT NULL DEFAULT '',
  ulke TEXT NOT NULL DEFAULT '',
  tel1 TEXT NOT NULL DEFAULT '',
  tel2 TEXT NOT NULL DEFAULT '',
  gsm TEXT NOT NULL DEFAULT '',
  fax1 TEXT NOT NULL DEFAULT '',
  fax2 TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  vergidairesi TEXT NOT NULL DEFAULT '',
  vergino TEXT NOT NULL DEFAULT '',
  anagrup TEXT NOT NULL DEFAULT '',
  altgrup TEXT NOT NULL DEFAULT '',
  ozelkod TEXT NOT NULL DEFAULT '',
  borc REAL NOT NULL DEFAULT 0,
  alacak REAL NOT NULL DEFAULT 0
);
CREATE INDEX cari_temsilci ON cari(temsilcino);

CREATE TABLE kullanici (
  sirano INTEGER PRIMARY KEY,
  adi TEXT NOT NULL UNIQUE,
  sifre TEXT NOT NULL,
  aktif INTEGER NOT NULL DEFAULT 1 CHECK (aktif IN (0, 1)),
  musteritipi INTEGER NOT NULL CHECK (musteritipi BETWEEN 0 AND 4),
  mail TEXT NOT NULL DEFAULT '',
  carino INTEGER REFERENCES cari(carino),
  temsilcino INTEGER REFERENCES temsilci(temsilcino)
);

CREATE TABLE istasyon (
  bilgisayarid TEXT PRIMARY KEY,
  kullanici INTEGER NOT NULL REFERENCES kullanici(sirano) ON DELETE CASCADE,
  eklendi TEXT NOT NULL
);

CREATE TABLE stok (
  stokno INTEGER PRIMARY KEY,
  stokkodu TEXT NOT NULL,
  barkod TEXT NOT NULL DEFAULT '',
  oem1 TEXT NOT NULL DEFAULT '',
  oem2 TEXT NOT NULL DEFAULT '',
  oem3 TEXT NOT NULL DEFAULT '',
  oem4 TEXT NOT NULL DEFAULT '',
  oemno TEXT NOT NULL DEFAULT '',
  adi TEXT NOT NULL,
  digeradi TEXT NOT NULL DEFAULT '',
  marka TEXT NOT NULL DEFAULT '',
  model TEXT NOT NULL DEFAULT '',
  finishkod TEXT NOT NULL DEFAULT '',
  ureticikodu TEXT NOT NULL DEFAULT '',
  dpkod TEXT NOT NULL DEFAULT '',
  pkod TEXT NOT NULL DEFAULT '',
  anagrup TEXT NOT NULL DEFAULT '',
  ozelkod TEXT NOT NULL DEFAULT '',
  birim TEXT NOT NULL DEFAULT 'ADET',
  kdv INTEGER NOT NULL DEFAULT 20 CHECK (kdv BETWEEN 0 AND 100),
  listefiyat REAL NOT NULL DEFAULT 0 CHECK (listefiyat >= 0),
  kampfiyat REAL NOT NULL DEFAULT 0 CHECK (kampfiyat >= 0),
  yeni INTEGER NOT NULL DEFAULT 0,
  kampanya INTEGER NOT NULL DEFAULT 0,
  durum1 INTEGER NOT NULL DEFAULT 0 CHECK (durum1 BETWEEN 0 AND 5),
  durum2 INTEGER NOT NULL DEFAULT 0 CHECK (durum2 BETWEEN 0 AND 5),
  kalan REAL NOT NULL DEFAULT 0,
  alinansiparis REAL NOT NULL DEFAULT 0,
  verilensiparis REAL NOT NULL DEFAULT 0,
  resimvar INTEGER NOT NULL DEFAULT 0,
  kod_k TEXT NOT NULL DEFAULT '',
  adi_k TEXT NOT NULL DEFAULT '',
  marka_k TEXT NOT NULL DEFAULT '',
  kodlar TEXT NOT NULL DEFAULT '',
  arama TEXT NOT NULL DEFAULT ''
);
CREATE INDEX stok_kod_k ON stok(kod_k);
CREATE INDEX stok_adi_k ON stok(adi_k);
CREATE INDEX stok_marka_k ON stok(marka_k);
CREATE INDEX stok_barkod ON stok(barkod);
CREATE INDEX stok_yeni ON stok(yeni) WHERE yeni <> 0;
CREATE INDEX stok_kampanya ON stok(kampanya) WHERE kampanya <> 0;

-- New items enter the index from insertStockItems (row by row through a trigger is three times
-- slower when the catalogue is loaded); changes and deletions follow through the triggers.
CREATE VIRTUAL TABLE stok_ara USING fts5(arama, content='stok', content_rowid='stokno', tokenize='trigram');

CREATE TRIGGER stok_ara_sil AFTER DELETE ON stok BEGIN
  INSERT INTO stok_ara(stok_ara, rowid, arama) VALUES ('delete', old.stokno, old.arama);
END;

CREATE TRIGGER stok_ara_degis AFTER UPDATE OF arama ON stok BEGIN
  INSERT INTO stok_ara(stok_ara, rowid, arama) VALUES ('delete', old.stokno, old.arama);
  INSERT INTO stok_ara(rowid, arama) VALUES (new.stokno, new.arama);
END;

CREATE TABLE stok_resim (
  stokno INTEGER PRIMARY KEY REFERENCES stok(stokno) ON DELETE CASCADE,
  jpeg BLOB NOT NULL
);

CREATE TABLE teslim_cinsi (
  id INTEGER PRIMARY KEY,
  adi TEXT NOT NULL,
  sira INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE kargo_cinsi (
  id INTEGER PRIMARY KEY,
  adi TEXT NOT NULL,
  sira INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE kargo_firma (
  sirano INTEGER PRIMARY KEY,
  kargocinsi INTEGER NOT NULL REFERENCES kargo_cinsi(id),
  adi TEXT NOT NULL,
  uyari TEXT NOT NULL DEFAULT ''
);
CREATE INDEX kargo_firma_cins ON kargo_firma(kargocinsi);

-- Cart line and order numbers are never reused (AUTOINCREMENT): an order line keeps the
-- number of the cart line it came from.
CREATE TABLE sepet (
  sirano INTEGER PRIMARY KEY AUTOINCREMENT,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  stokno INTEGER NOT NULL REFERENCES stok(stokno),
  barkod TEXT NOT NULL DEFAULT '',
  stokadi TEXT NOT NULL DEFAULT '',
  miktar REAL NOT NULL CHECK (miktar > 0),
  birimfiyat REAL NOT NULL CHECK (birimfiyat >= 0),
  kdv INTEGER NOT NULL CHECK (kdv BETWEEN 0 AND 100),
  ind1 REAL NOT NULL DEFAULT 0 CHECK (ind1 BETWEEN 0 AND 100),
  ind2 REAL NOT NULL DEFAULT 0 CHECK (ind2 BETWEEN 0 AND 100),
  ind3 REAL NOT NULL DEFAULT 0 CHECK (ind3 BETWEEN 0 AND 100),
  ind4 REAL NOT NULL DEFAULT 0 CHECK (ind4 BETWEEN 0 AND 100),
  kampanya INTEGER NOT NULL DEFAULT 0,
  sec INTEGER NOT NULL DEFAULT 1 CHECK (sec IN (0, 1)),
  verenid INTEGER REFERENCES kullanici(sirano),
  eklenme TEXT NOT NULL,
  aciklama TEXT NOT NULL DEFAULT ''
);
CREATE INDEX sepet_cari ON sepet(carino);

-- What was deleted from carts, and by whom.
CREATE TABLE sepet_silme (
  kayitno INTEGER PRIMARY KEY,
  sepetsirano INTEGER NOT NULL,
  carino INTEGER NOT NULL,
  stokno INTEGER NOT NULL,
  miktar REAL NOT NULL,
  aciklama TEXT NOT NULL DEFAULT '',
  silen INTEGER,
  tarih TEXT NOT NULL
);

CREATE TABLE siparis (
  idno INTEGER PRIMARY KEY AUTOINCREMENT,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  verenid INTEGER REFERENCES kullanici(sirano),
  tarih TEXT NOT NULL,
  teslimid INTEGER NOT NULL REFERENCES teslim_cinsi(id),
  kargoid INTEGER NOT NULL REFERENCES kargo_cinsi(id),
  kargofirma INTEGER REFERENCES kargo_firma(sirano),
  aciklama TEXT NOT NULL DEFAULT '',
  durum INTEGER NOT NULL DEFAULT 0,
  satirsayisi INTEGER NOT NULL,
  toplam REAL NOT NULL
);
CREATE INDEX siparis_cari ON siparis(carino);

CREATE TABLE siparis_satir (
  sirano INTEGER PRIMARY KEY AUTOINCREMENT,
  idno INTEGER NOT NULL REFERENCES siparis(idno) ON DELETE CASCADE,
  sepetsirano INTEGER,
  stokno INTEGER NOT NULL REFERENCES stok(stokno),
  barkod TEXT NOT NULL DEFAULT '',
  stokadi TEXT NOT NULL DEFAULT '',
  miktar REAL NOT NULL CHECK (miktar > 0),
  birimfiyat REAL NOT NULL,
  kdv INTEGER NOT NULL,
  ind1 REAL NOT NULL DEFAULT 0,
  ind2 REAL NOT NULL DEFAULT 0,
  ind3 REAL NOT NULL DEFAULT 0,
  ind4 REAL NOT NULL DEFAULT 0,
  tutar REAL NOT NULL,
  indirimtutar REAL NOT NULL,
  netbirimfiyat REAL NOT NULL,
  vergitutari REAL NOT NULL,
  nettutar REAL NOT NULL,
  teslimedilen REAL NOT NULL DEFAULT 0,
  durum INTEGER NOT NULL DEFAULT 0,
  verenid INTEGER,
  eklenme TEXT NOT NULL
);
CREATE INDEX siparis_satir_siparis ON siparis_satir(idno);
CREATE INDEX siparis_satir_stok ON siparis_satir(stokno);
CREATE UNIQUE INDEX siparis_satir_sepet ON siparis_satir(sepetsirano) WHERE sepetsirano IS NOT NULL;

CREATE TABLE stok_hareket (
  harno INTEGER PRIMARY KEY,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  stokno INTEGER NOT NULL REFERENCES stok(stokno),
  tarih TEXT NOT NULL,
  turu TEXT NOT NULL,
  evrakseri TEXT NOT NULL DEFAULT '',
  evraksira INTEGER NOT NULL DEFAULT 0,
  miktar REAL NOT NULL,
  birimfiyat REAL NOT NULL,
  kdv INTEGER NOT NULL,
  indirim1 REAL NOT NULL DEFAULT 0,
  indirim2 REAL NOT NULL DEFAULT 0,
  indirim3 REAL NOT NULL DEFAULT 0,
  indirim4 REAL NOT NULL DEFAULT 0,
  indirim5 REAL NOT NULL DEFAULT 0,
  indirim6 REAL NOT NULL DEFAULT 0,
  indirim7 REAL NOT NULL DEFAULT 0,
  indirim8 REAL NOT NULL DEFAULT 0,
  masraf1 REAL NOT NULL DEFAULT 0,
  masraf2 REAL NOT NULL DEFAULT 0,
  vade TEXT NOT NULL DEFAULT '',
  satici TEXT NOT NULL DEFAULT ''
);
CREATE INDEX stok_hareket_cari_stok ON stok_hareket(carino, stokno);
CREATE INDEX stok_hareket_cari_vade ON stok_hareket(carino, vade);
