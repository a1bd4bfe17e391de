/*
 * Holds the fixed vocabularies the demo data draws from. These are part kinds (each with a group,
 * two numbers and a flag), sides, part brands, vehicle makes, models and engines, surnames, first
 * names, business kinds and cities. Each accessor builds a function-local static on its first
 * call, which C++ initialises exactly once even when first calls race. It returns a const
 * reference, so every caller shares that one list until the program ends. The lists hold only
 * QStringLiteral literals, made at compile time, and nothing here changes them.
 */
#include "DemoNames.h"

namespace appserver::demo {

// Holds 67 kinds in 14 groups, each group's entries adjacent: FREN 6, FİLTRE 4, SÜSPANSİYON 6,
// DİREKSİYON 4, ŞANZIMAN 6, MOTOR 11, SOĞUTMA 4, KLİMA 2, ELEKTRİK 4, AYDINLATMA 4, KAPORTA 7,
// EGZOZ 3, RULMAN 3, YAĞ 3.
const QList<PartKind> &partKinds()
{
    // In every entry the first number is smaller than the second; they range from 35 up to 16000.
    // The gap varies widely, from 750 against 1400 in the YAĞ group to 45 against 320 a few
    // entries before it. The flag is set in 29 entries: all of FREN, SÜSPANSİYON and KAPORTA, and
    // some of DİREKSİYON, ŞANZIMAN, MOTOR, AYDINLATMA and RULMAN. It is never set in FİLTRE,
    // SOĞUTMA, KLİMA, ELEKTRİK, EGZOZ or YAĞ. No name repeats, and YAĞ names carry their grade and
    // volume in the text.
    static const QList<PartKind> kinds = {
        {QStringLiteral("Fren Balatası"), QStringLiteral("FREN"), 180, 950, true},
        {QStringLiteral("Fren Diski"), QStringLiteral("FREN"), 350, 1900, true},
        {QStringLiteral("Fren Kaliperi"), QStringLiteral("FREN"), 900, 4200, true},
        {QStringLiteral("Fren Hortumu"), QStringLiteral("FREN"), 60, 280, true},
        {QStringLiteral("El Fren Teli"), QStringLiteral("FREN"), 120, 420, true},
        {QStringLiteral("Kampana"), QStringLiteral("FREN"), 400, 1500, true},
        {QStringLiteral("Yağ Filtresi"), QStringLiteral("FİLTRE"), 45, 260, false},
        {QStringLiteral("Hava Filtresi"), QStringLiteral("FİLTRE"), 70, 420, false},
        {QStringLiteral("Polen Filtresi"), QStringLiteral("FİLTRE"), 60, 300, false},
        {QStringLiteral("Yakıt Filtresi"), QStringLiteral("FİLTRE"), 80, 520, false},
        {QStringLiteral("Amortisör"), QStringLiteral("SÜSPANSİYON"), 650, 3200, true},
        {QStringLiteral("Helezon Yay"), QStringLiteral("SÜSPANSİYON"), 380, 1400, true},
        {QStringLiteral("Salıncak"), QStringLiteral("SÜSPANSİYON"), 420, 2100, true},
        {QStringLiteral("Rotil"), QStringLiteral("SÜSPANSİYON"), 150, 650, true},
        {QStringLiteral("Viraj Demir Lastiği"), QStringLiteral("SÜSPANSİYON"), 35, 180, true},
        {QStringLiteral("Amortisör Takozu"), QStringLiteral("SÜSPANSİYON"), 120, 600, true},
        {QStringLiteral("Rot Başı"), QStringLiteral("DİREKSİYON"), 140, 620, true},
        {QStringLiteral("Rot Mili"), QStringLiteral("DİREKSİYON"), 220, 900, true},
        {QStringLiteral("Direksiyon Kutusu"), QStringLiteral("DİREKSİYON"), 3500, 14000, false},
        {QStringLiteral("Hidrolik Direksiyon Pompası"), QStringLiteral("DİREKSİYON"), 2200, 7800, false},
        {QStringLiteral("Debriyaj Seti"), QStringLiteral("ŞANZIMAN"), 1800, 7500, false},
        {QStringLiteral("Debriyaj Baskı Balata"), QStringLiteral("ŞANZIMAN"), 1200, 5200, false},
        {QStringLiteral("Volant"), QStringLiteral("ŞANZIMAN"), 3000, 12500, false},
        {QStringLiteral("Aks Körüğü"), QStringLiteral("ŞANZIMAN"), 80, 350, true},
        {QStringLiteral("Aks Kafası"), QStringLiteral("ŞANZIMAN"), 700, 2900, true},
        {QStringLiteral("Şanzıman Takozu"), QStringLiteral("ŞANZIMAN"), 240, 1100, false},
        {QStringLiteral("Triger Seti"), QStringLiteral("MOTOR"), 900, 4500, false},
        {QStringLiteral("Triger Kayışı"), QStringLiteral("MOTOR"), 220, 900, false},
        {QStringLiteral("V Kayışı"), QStringLiteral("MOTOR"), 90, 380, false},
        {QStringLiteral("Devirdaim Pompası"), QStringLiteral("MOTOR"), 600, 2600, false},
        {QStringLiteral("Termostat"), QStringLiteral("MOTOR"), 180, 780, false},
        {QStringLiteral("Silindir Kapak Contası"), QStringLiteral("MOTOR"), 300, 1600, false},
        {QStringLiteral("Motor Takozu"), QStringLiteral("MOTOR"), 350, 1500, true},
        {QStringLiteral("Piston Segman Takımı"), QStringLiteral("MOTOR"), 1100, 4800, false},
        {QStringLiteral("Enjektör"), QStringLiteral("MOTOR"), 1500, 6800, false},
        {QStringLiteral("Turbo Hortumu"), QStringLiteral("MOTOR"), 260, 1300, false},
        {QStringLiteral("Yağ Pompası"), QStringLiteral("MOTOR"), 800, 3400, false},
        {QStringLiteral("Radyatör"), QStringLiteral("SOĞUTMA"), 1300, 5200, false},
        {QStringLiteral("Radyatör Hortumu"), QStringLiteral("SOĞUTMA"), 90, 420, false},
        {QStringLiteral("Fan Motoru"), QStringLiteral("SOĞUTMA"), 900, 3600, false},
        {QStringLiteral("Genleşme Kabı"), QStringLiteral("SOĞUTMA"), 200, 800, false},
        {QStringLiteral("Klima Kompresörü"), QStringLiteral("KLİMA"), 4500, 16000, false},
        {QStringLiteral("Klima Kondenseri"), QStringLiteral("KLİMA"), 1600, 5200, false},
        {QStringLiteral("Buji"), QStringLiteral("ELEKTRİK"), 45, 320, false},
        {QStringLiteral("Ateşleme Bobini"), QStringLiteral("ELEKTRİK"), 450, 1900, false},
        {QStringLiteral("Marş Motoru"), QStringLiteral("ELEKTRİK"), 2500, 9000, false},
        {QStringLiteral("Alternatör"), QStringLiteral("ELEKTRİK"), 3200, 11000, false},
        {QStringLiteral("Far"), QStringLiteral("AYDINLATMA"), 1400, 8000, true},
        {QStringLiteral("Stop Lambası"), QStringLiteral("AYDINLATMA"), 500, 2400, true},
        {QStringLiteral("Sis Farı"), QStringLiteral("AYDINLATMA"), 350, 1500, true},
        {QStringLiteral("Sinyal Lambası"), QStringLiteral("AYDINLATMA"), 90, 450, true},
        {QStringLiteral("Ayna Camı"), QStringLiteral("KAPORTA"), 120, 600, true},
        {QStringLiteral("Dikiz Aynası"), QStringLiteral("KAPORTA"), 700, 3200, true},
        {QStringLiteral("Tampon"), QStringLiteral("KAPORTA"), 1200, 5500, true},
        {QStringLiteral("Çamurluk"), QStringLiteral("KAPORTA"), 900, 3800, true},
        {QStringLiteral("Kapı Kolu"), QStringLiteral("KAPORTA"), 150, 750, true},
        {QStringLiteral("Cam Krikosu"), QStringLiteral("KAPORTA"), 450, 1800, true},
        {QStringLiteral("Silecek Süpürgesi"), QStringLiteral("KAPORTA"), 90, 400, true},
        {QStringLiteral("Egzoz Susturucu"), QStringLiteral("EGZOZ"), 800, 3500, false},
        {QStringLiteral("Katalitik Konvertör"), QStringLiteral("EGZOZ"), 4000, 15000, false},
        {QStringLiteral("Oksijen Sensörü"), QStringLiteral("EGZOZ"), 700, 2600, false},
        {QStringLiteral("Teker Rulmanı"), QStringLiteral("RULMAN"), 300, 1500, true},
        {QStringLiteral("Debriyaj Rulmanı"), QStringLiteral("RULMAN"), 250, 1100, false},
        {QStringLiteral("Gergi Rulmanı"), QStringLiteral("RULMAN"), 180, 800, false},
        {QStringLiteral("Motor Yağı 5W30 4 Lt"), QStringLiteral("YAĞ"), 750, 1400, false},
        {QStringLiteral("Şanzıman Yağı 75W90 1 Lt"), QStringLiteral("YAĞ"), 250, 520, false},
        {QStringLiteral("Antifriz 3 Lt"), QStringLiteral("YAĞ"), 180, 420, false},
    };
    return kinds;
}

// Holds eleven position words, all distinct: front and rear alone, the four front and rear
// corners, right and left alone, bottom and top, and a last entry that stands apart from the
// positions.
const QStringList &sides()
{
    // Corner entries are two words, the ends' single words joined with a side, so valid indexes
    // run 0 to 10.
    static const QStringList list = {QStringLiteral("Ön"), QStringLiteral("Arka"), QStringLiteral("Ön Sağ"),
                                     QStringLiteral("Ön Sol"), QStringLiteral("Arka Sağ"), QStringLiteral("Arka Sol"),
                                     QStringLiteral("Sağ"), QStringLiteral("Sol"), QStringLiteral("Alt"),
                                     QStringLiteral("Üst"), QStringLiteral("Takım")};
    return list;
}

// Holds 24 brand names, all upper case and all distinct, of one or two words; valid indexes run 0
// to 23.
const QStringList &partBrands()
{
    // Written four per line, six lines, so the count is easy to check when adding or removing one.
    static const QStringList list = {
        QStringLiteral("KARMOT"), QStringLiteral("DEVRAN"), QStringLiteral("ANADOLU FREN"), QStringLiteral("YILDIZ FİLTRE"),
        QStringLiteral("BORA TEKNİK"), QStringLiteral("DELTA CONTA"), QStringLiteral("KUZEY RULMAN"), QStringLiteral("TUNCA"),
        QStringLiteral("MARMARA KAUÇUK"), QStringLiteral("SEYHAN PARÇA"), QStringLiteral("ERGİN OTO"), QStringLiteral("POLATLI"),
        QStringLiteral("GÜNEY AMORTİSÖR"), QStringLiteral("ÇINAR ELEKTRİK"), QStringLiteral("ÖZTAŞ DÖKÜM"), QStringLiteral("KIYI FAR"),
        QStringLiteral("ARDA SOĞUTMA"), QStringLiteral("TEMREN"), QStringLiteral("SAFİR YAĞ"), QStringLiteral("ORKUN"),
        QStringLiteral("AKSA TEKNİK"), QStringLiteral("PERGE"), QStringLiteral("LİMAN OTO"), QStringLiteral("GEDİZ"),
    };
    return list;
}

// Holds ten make names, one word each, in title case and all distinct; valid indexes run 0 to 9.
const QStringList &vehicleMakes()
{
    static const QStringList list = {QStringLiteral("Karavel"), QStringLiteral("Durna"), QStringLiteral("Serçe"),
                                     QStringLiteral("Atmaca"), QStringLiteral("Kartal"), QStringLiteral("Toros"),
                                     QStringLiteral("Meltem"), QStringLiteral("Poyraz"), QStringLiteral("Yakamoz"),
                                     QStringLiteral("Ilgaz")};
    return list;
}

// Holds ten model names: the first two are short letter-and-digit codes, the rest plain words.
// Valid indexes run 0 to 9.
const QStringList &vehicleModels()
{
    static const QStringList list = {QStringLiteral("K3"), QStringLiteral("K5"), QStringLiteral("Sedan"),
                                     QStringLiteral("Hatchback"), QStringLiteral("Van"), QStringLiteral("Pickup"),
                                     QStringLiteral("SW"), QStringLiteral("Cross"), QStringLiteral("Panel"),
                                     QStringLiteral("Coupe")};
    return list;
}

// Holds twelve engine labels that each start with a displacement. They are in non-decreasing order
// from 1.2 to 2.5, and several share a displacement but differ by a suffix after a space.
const QStringList &engines()
{
    // The suffixed labels sit right after the plain label of the same displacement, so "1.4" comes
    // before "1.4 TDI" and "2.0" before "2.0 TDI".
    static const QStringList list = {QStringLiteral("1.2"), QStringLiteral("1.3 Multi"), QStringLiteral("1.4"),
                                     QStringLiteral("1.4 TDI"), QStringLiteral("1.5 dCi"), QStringLiteral("1.6"),
                                     QStringLiteral("1.6 16V"), QStringLiteral("1.6 HDI"), QStringLiteral("2.0"),
                                     QStringLiteral("2.0 TDI"), QStringLiteral("2.2 CRDI"), QStringLiteral("2.5 D")};
    return list;
}

// Holds 32 surnames, written four per line over eight lines. Close spellings remain separate
// entries, and no string repeats.
const QStringList &surnames()
{
    static const QStringList list = {
        QStringLiteral("Yılmaz"), QStringLiteral("Kaya"), QStringLiteral("Demir"), QStringLiteral("Çelik"),
        QStringLiteral("Şahin"), QStringLiteral("Yıldız"), QStringLiteral("Yıldırım"), QStringLiteral("Öztürk"),
        QStringLiteral("Aydın"), QStringLiteral("Özdemir"), QStringLiteral("Arslan"), QStringLiteral("Doğan"),
        QStringLiteral("Kılıç"), QStringLiteral("Aslan"), QStringLiteral("Çetin"), QStringLiteral("Kara"),
        QStringLiteral("Koç"), QStringLiteral("Kurt"), QStringLiteral("Özkan"), QStringLiteral("Şimşek"),
        QStringLiteral("Polat"), QStringLiteral("Erdoğan"), QStringLiteral("Güneş"), QStringLiteral("Akın"),
        QStringLiteral("Bulut"), QStringLiteral("Keskin"), QStringLiteral("Uçar"), QStringLiteral("Tekin"),
        QStringLiteral("Ateş"), QStringLiteral("Güler"), QStringLiteral("Sarı"), QStringLiteral("Korkmaz"),
    };
    return list;
}

// Holds 16 first names, one word each, in title case and all distinct; valid indexes run 0 to 15.
const QStringList &firstNames()
{
    static const QStringList list = {QStringLiteral("Ahmet"), QStringLiteral("Mehmet"), QStringLiteral("Ayşe"),
                                     QStringLiteral("Fatma"), QStringLiteral("Mustafa"), QStringLiteral("Zeynep"),
                                     QStringLiteral("Emre"), QStringLiteral("Selin"), QStringLiteral("Burak"),
                                     QStringLiteral("Elif"), QStringLiteral("Hakan"), QStringLiteral("Gül"),
                                     QStringLiteral("Murat"), QStringLiteral("Özge"), QStringLiteral("Serkan"),
                                     QStringLiteral("Derya")};
    return list;
}

// Holds eight kinds of business of one to three words in title case, all distinct; valid indexes
// run 0 to 7.
const QStringList &businessKinds()
{
    static const QStringList list = {QStringLiteral("Oto Yedek Parça"), QStringLiteral("Otomotiv"),
                                     QStringLiteral("Oto Elektrik"), QStringLiteral("Rot Balans"),
                                     QStringLiteral("Oto Servis"), QStringLiteral("Motor Yenileme"),
                                     QStringLiteral("Fren Merkezi"), QStringLiteral("Oto Aksesuar")};
    return list;
}

// Holds 16 city names in upper case, all distinct. Turkish dotted capital İ is kept as written,
// which QStringLiteral stores unchanged as UTF-16.
const QStringList &cities()
{
    static const QStringList list = {QStringLiteral("İSTANBUL"), QStringLiteral("ANKARA"), QStringLiteral("İZMİR"),
                                     QStringLiteral("BURSA"), QStringLiteral("KONYA"), QStringLiteral("ADANA"),
                                     QStringLiteral("GAZİANTEP"), QStringLiteral("KAYSERİ"), QStringLiteral("ESKİŞEHİR"),
                                     QStringLiteral("SAMSUN"), QStringLiteral("TRABZON"), QStringLiteral("DİYARBAKIR"),
                                     QStringLiteral("ANTALYA"), QStringLiteral("DENİZLİ"), QStringLiteral("MERSİN"),
                                     QStringLiteral("SAKARYA")};
    return list;
}

} // namespace appserver::demo
