-- What the wholesaler pushes to its dealers, the customer search, and the outbox.

-- Announcements (tur 1) and opening advertisements (tur 2), shown in `sira` order.
CREATE TABLE duyuru (
  duyuruno INTEGER PRIMARY KEY,
  tur INTEGER NOT NULL CHECK (tur IN (1, 2)),
  sira INTEGER NOT NULL DEFAULT 0,
  baslik TEXT NOT NULL DEFAULT '',
  arama TEXT NOT NULL DEFAULT '',
  resim BLOB
);
CREATE INDEX duyuru_tur ON duyuru(tur, sira);

-- The three banner places: 1 header, 2 top strip, 3 bottom strip.
CREATE TABLE banner (
  yer INTEGER PRIMARY KEY CHECK (yer BETWEEN 1 AND 3),
  resim BLOB NOT NULL
);

CREATE TABLE kayan_yazi (
  sirano INTEGER PRIMARY KEY,
  metin TEXT NOT NULL
);

-- Further codes and the payment terms of a customer, and its folded search text, kept by the
-- triggers below: code, name, district, province and contact in capitals without Turkish letters.
ALTER TABLE cari ADD COLUMN kod1 TEXT NOT NULL DEFAULT '';
ALTER TABLE cari ADD COLUMN kod2 TEXT NOT NULL DEFAULT '';
ALTER TABLE cari ADD COLUMN kod3 TEXT NOT NULL DEFAULT '';
ALTER TABLE cari ADD COLUMN kod4 TEXT NOT NULL DEFAULT '';
ALTER TABLE cari ADD COLUMN kod5 TEXT NOT NULL DEFAULT '';
ALTER TABLE cari ADD COLUMN vade INTEGER NOT NULL DEFAULT 30;
ALTER TABLE cari ADD COLUMN vadekontrolgun INTEGER NOT NULL DEFAULT 0;
ALTER TABLE cari ADD COLUMN vadekontrolay INTEGER NOT NULL DEFAULT 0;
ALTER TABLE cari ADD COLUMN arama TEXT NOT NULL DEFAULT '';

-- A new row is touched once, so the trigger below folds it.
CREATE TRIGGER cari_arama_ekle AFTER INSERT ON cari BEGIN
  UPDATE cari SET adi = adi WHERE carino = new.carino;
END;

CREATE TRIGGER cari_arama_degis AFTER UPDATE OF carikod, adi, ilce, sehir, yetkili ON cari BEGIN
  UPDATE cari SET arama = upper(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(
      replace(replace(replace(replace(replace(replace(replace(replace(replace(
      new.carikod || ' ' || new.adi || ' ' || new.ilce || ' ' || new.sehir || ' ' || new.yetkili,
      'ç', 'C'), 'Ç', 'C'), 'ğ', 'G'), 'Ğ', 'G'), 'ı', 'I'), 'İ', 'I'), 'î', 'I'), 'Î', 'I'), 'ö', 'O'), 'Ö', 'O'),
      'ş', 'S'), 'Ş', 'S'), 'ü', 'U'), 'Ü', 'U'), 'û', 'U'), 'Û', 'U'), 'â', 'A'), 'Â', 'A'), 'i', 'I'))
  WHERE carino = new.carino;
END;

UPDATE cari SET adi = adi;

-- Mails, password change requests and requests from the web page, for the wholesaler's staff.
-- Nothing is mailed: the staff read them with tolvar-appserver --outbox.
CREATE TABLE giden_posta (
  postano INTEGER PRIMARY KEY AUTOINCREMENT,
  tarih TEXT NOT NULL,
  tur TEXT NOT NULL,
  bilgisayarid TEXT NOT NULL DEFAULT '',
  carino INTEGER NOT NULL DEFAULT 0,
  kullanici TEXT NOT NULL DEFAULT '',
  baslik TEXT NOT NULL DEFAULT '',
  firmaadi TEXT NOT NULL DEFAULT '',
  adres1 TEXT NOT NULL DEFAULT '',
  adres2 TEXT NOT NULL DEFAULT '',
  ilce TEXT NOT NULL DEFAULT '',
  sehir TEXT NOT NULL DEFAULT '',
  telefon TEXT NOT NULL DEFAULT '',
  fax TEXT NOT NULL DEFAULT '',
  vd TEXT NOT NULL DEFAULT '',
  vn TEXT NOT NULL DEFAULT '',
  yetkili TEXT NOT NULL DEFAULT '',
  kullaniciadi TEXT NOT NULL DEFAULT '',
  sifre TEXT NOT NULL DEFAULT '',
  mail TEXT NOT NULL DEFAULT '',
  kargoambar TEXT NOT NULL DEFAULT '',
  konu TEXT NOT NULL DEFAULT ''
);

CREATE INDEX siparis_durum ON siparis(durum, carino);
CREATE INDEX siparis_tarih ON siparis(tarih);
CREATE INDEX stok_hareket_tarih ON stok_hareket(tarih);
