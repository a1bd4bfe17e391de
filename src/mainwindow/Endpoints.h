#pragma once

#include <QString>

// Fixed values of the program that a deployment may override through the environment.

// The vendor's web site name, as the general menu shows it (TOLVAR_WEB_SITE_NAME).
QString vendorWebSiteName();
