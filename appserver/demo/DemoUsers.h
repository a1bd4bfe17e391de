#pragma once

// The demo world's sign-ins. Names are in capitals: the login dialog turns whatever is typed
// into capitals and compares exactly. Register this machine for one of them with
//   tolvar-appserver --db data/tolvar.db --add-workstation <machine id> --user <name>
//
// | user      | password | customer type | acts for                                  |
// |-----------|----------|---------------|-------------------------------------------|
// | TEMSILCI1 | 1234     | 1             | representative: chooses any customer      |
// | TEMSILCI2 | 1234     | 2             | representative, may also change open orders |
// | BAYI0     | 1234     | 0             | dealer 1001                               |
// | BAYI3     | 1234     | 3             | dealer 1002 (no status column, no reports) |
// | BAYI4     | 1234     | 4             | dealer 1003 (no campaign stocks)          |
// | PASIF     | 1234     | 0             | dealer 1004, inactive: the login refuses it |

namespace appserver::demo {

inline constexpr char16_t password[] = u"1234";

struct DemoUser {
    const char16_t *name;
    int musteriTipi;
    int carino; // 0 for representatives
    int temsilcino; // representatives only
    bool aktif;
};

inline constexpr DemoUser users[] = {
    {u"TEMSILCI1", 1, 0, 1, true}, {u"TEMSILCI2", 2, 0, 2, true}, {u"BAYI0", 0, 1001, 0, true},
    {u"BAYI3", 3, 1002, 0, true},  {u"BAYI4", 4, 1003, 0, true},  {u"PASIF", 0, 1004, 0, false},
};

} // namespace appserver::demo
