#pragma once

#include "appserver/store/Store.h"

namespace appserver {

// A small deterministic world for tests: a few dozen items, five customers, a user of every
// kind with a registered workstation, delivery kinds, cargo kinds and firms, and movements.
// Does nothing when the database already holds items.
void seedFixture(Store &store);

namespace fixture {

// Every fixture user's password.
inline constexpr char16_t password[] = u"1234";

struct Login {
    const char16_t *user;
    const char16_t *machineId;
    int musteriTipi;
    int carino; // a dealer's own customer; 0 for representatives
    bool aktif;
};

inline constexpr Login representative1{u"TEMSILCI1", u"TEST-TEMSILCI1", 1, 0, true};
inline constexpr Login representative2{u"TEMSILCI2", u"TEST-TEMSILCI2", 2, 0, true};
inline constexpr Login dealer0{u"BAYI0", u"TEST-BAYI0", 0, 1001, true};
inline constexpr Login dealer3{u"BAYI3", u"TEST-BAYI3", 3, 1002, true};
inline constexpr Login dealer4{u"BAYI4", u"TEST-BAYI4", 4, 1003, true};
inline constexpr Login inactive{u"PASIF", u"TEST-PASIF", 0, 1004, false};

// Customer 1001's profile: 10 % by default, 15 % on FİLTRE, 10+5 on KARMOT, 20+10+5 on KARMOT's FREN.
inline constexpr int discountCustomer = 1001;
// Customer 1004 has invoices past due; 1005 has no user of its own.
inline constexpr int overdueCustomer = 1004;
inline constexpr int customerWithoutUser = 1005;

// Items with known values: 1 "Fren Balatası Ön", KARMOT, FREN, list 100.00, VAT 20, code
// "KRM-1001", barcode "8690000000017", OEM "04465-42160", with a picture; 2 a campaign item
// (list 250.00, campaign 199.90); 3 a new item; stock numbers run from 1 to itemCount.
inline constexpr int itemCount = 40;
inline constexpr int itemWithPicture = 1;
inline constexpr int campaignItem = 2;
inline constexpr int itemWithoutPicture = 3;

// Delivery kinds 1 to 3; cargo kind 1 has two firms (1, 2), kind 2 exactly one (3), kind 3 none.
inline constexpr int cargoKindWithOneFirm = 2;
inline constexpr int cargoKindWithoutFirm = 3;

} // namespace fixture

} // namespace appserver
