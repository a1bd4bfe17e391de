-- Order history and the customer's account. A customer's balance is the sum of its statement
-- (cari_hareket); invoices, collections and card payments each add their line there.

-- What the wholesaler writes on an order, and a representative's note.
ALTER TABLE siparis ADD COLUMN alannotu TEXT NOT NULL DEFAULT '';
ALTER TABLE siparis ADD COLUMN saticinotu TEXT NOT NULL DEFAULT '';
CREATE INDEX siparis_cari_tarih ON siparis(carino, tarih);

-- iptal: the part of the balance withdrawn; the open balance is miktar - teslimedilen - iptal.
-- ilkfiyat: the unit price as ordered, kept once the price has been changed.
ALTER TABLE siparis_satir ADD COLUMN iptal REAL NOT NULL DEFAULT 0;
ALTER TABLE siparis_satir ADD COLUMN ilkfiyat REAL;

-- Who changed an order line, and how.
CREATE TABLE siparis_degisiklik (
  kayitno INTEGER PRIMARY KEY,
  satirsirano INTEGER NOT NULL REFERENCES siparis_satir(sirano) ON DELETE CASCADE,
  islem TEXT NOT NULL,
  eskimiktar REAL NOT NULL,
  yenimiktar REAL NOT NULL,
  eskiiptal REAL NOT NULL,
  yeniiptal REAL NOT NULL,
  eskifiyat REAL NOT NULL,
  yenifiyat REAL NOT NULL,
  eskiind REAL NOT NULL,
  yeniind REAL NOT NULL,
  degistiren INTEGER REFERENCES kullanici(sirano),
  tarih TEXT NOT NULL
);
CREATE INDEX siparis_degisiklik_satir ON siparis_degisiklik(satirsirano);

-- An invoice; its lines are the stock movements that name it.
CREATE TABLE fatura (
  faturano INTEGER PRIMARY KEY,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  idno INTEGER REFERENCES siparis(idno),
  tarih TEXT NOT NULL,
  turadi TEXT NOT NULL,
  evrakno TEXT NOT NULL,
  irsaliyeno TEXT NOT NULL DEFAULT '',
  vadegun INTEGER NOT NULL DEFAULT 0,
  satici TEXT NOT NULL DEFAULT ''
);
CREATE INDEX fatura_cari ON fatura(carino);
ALTER TABLE stok_hareket ADD COLUMN faturano INTEGER REFERENCES fatura(faturano);
CREATE INDEX stok_hareket_fatura ON stok_hareket(faturano);

-- A collection (or a payment to the customer, turu 'Tediye') and its entries.
CREATE TABLE tahsilat (
  tahsilatno INTEGER PRIMARY KEY,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih TEXT NOT NULL,
  turu TEXT NOT NULL,
  evrakno TEXT NOT NULL,
  sanalposno INTEGER
);
CREATE INDEX tahsilat_cari ON tahsilat(carino);

CREATE TABLE tahsilat_satir (
  satirno INTEGER PRIMARY KEY,
  tahsilatno INTEGER NOT NULL REFERENCES tahsilat(tahsilatno) ON DELETE CASCADE,
  cins TEXT NOT NULL,
  vade TEXT NOT NULL DEFAULT '',
  tutar REAL NOT NULL CHECK (tutar > 0),
  aciklama TEXT NOT NULL DEFAULT '',
  ref TEXT NOT NULL DEFAULT '',
  saat TEXT NOT NULL DEFAULT ''
);
CREATE INDEX tahsilat_satir_tahsilat ON tahsilat_satir(tahsilatno);

-- Card payments through the virtual point of sale; of the card only its last four digits.
CREATE TABLE sanalpos (
  sirano INTEGER PRIMARY KEY AUTOINCREMENT,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih TEXT NOT NULL,
  tutar REAL NOT NULL CHECK (tutar > 0),
  kartsahibi TEXT NOT NULL,
  kartson4 TEXT NOT NULL,
  onaykodu TEXT NOT NULL
);
CREATE INDEX sanalpos_cari ON sanalpos(carino);

-- The account statement. belgeno is the key of the line's document: an invoice's faturano or a
-- collection's tahsilatno; 0 for lines without one (an opening balance).
CREATE TABLE cari_hareket (
  hareketno INTEGER PRIMARY KEY,
  carino INTEGER NOT NULL REFERENCES cari(carino),
  tarih TEXT NOT NULL,
  turadi TEXT NOT NULL,
  evrak TEXT NOT NULL DEFAULT '',
  borc REAL NOT NULL DEFAULT 0 CHECK (borc >= 0),
  alacak REAL NOT NULL DEFAULT 0 CHECK (alacak >= 0),
  kur TEXT NOT NULL DEFAULT 'TL',
  aciklama TEXT NOT NULL DEFAULT '',
  belgeno INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX cari_hareket_cari ON cari_hareket(carino, tarih, hareketno);

CREATE VIEW cari_bakiye AS
  SELECT c.carino, COALESCE(SUM(h.borc), 0) AS borc, COALESCE(SUM(h.alacak), 0) AS alacak,
         COALESCE(SUM(h.borc), 0) - COALESCE(SUM(h.alacak), 0) AS bakiye
  FROM cari c LEFT JOIN cari_hareket h ON h.carino = c.carino GROUP BY c.carino;

-- A database from before the statement keeps what it owed and paid as an opening balance.
INSERT INTO cari_hareket (carino, tarih, turadi, evrak, borc, alacak, aciklama)
  SELECT carino, '2000-01-01', 'Devir', '', borc, alacak, 'Açılış bakiyesi' FROM cari WHERE borc <> 0 OR alacak <> 0;
