#pragma once

#include <QString>

// The test server's users, read from its fixture in a unit of their own: the fixture's headers
// and the test server's cannot share one.
struct FixtureUser {
    QString name;
    QString machineId;
    int musteriTipi = 0;
    int carino = 0;
};

enum class Kim { Temsilci1, Temsilci2, Bayi0, Bayi3, Bayi4, Pasif };

FixtureUser fixtureUser(Kim kim);
QString fixturePassword();
