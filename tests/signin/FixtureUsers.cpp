/*
 * Maps each Kim value to the matching login in the test server's fixture, converting its UTF-16
 * name and machine id to QString.
 */
#include "FixtureUsers.h"

#include "appserver/demo/Fixture.h"

namespace {

FixtureUser from(const appserver::fixture::Login &login)
{
    return {QString::fromUtf16(login.user), QString::fromUtf16(login.machineId), login.musteriTipi, login.carino};
}

} // namespace

FixtureUser fixtureUser(Kim kim)
{
    using namespace appserver::fixture;
    switch (kim) {
    case Kim::Temsilci1: return from(representative1);
    case Kim::Temsilci2: return from(representative2);
    case Kim::Bayi0: return from(dealer0);
    case Kim::Bayi3: return from(dealer3);
    case Kim::Bayi4: return from(dealer4);
    case Kim::Pasif: return from(inactive);
    }
    // Reached only for a value outside the enum; it gives a user with empty strings and zero ids.
    return {};
}

QString fixturePassword()
{
    return QString::fromUtf16(appserver::fixture::password);
}
