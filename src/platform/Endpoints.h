#pragma once

#include <QString>

// Every address the program reaches, each a compiled-in default that a deployment or a test
// overrides through the environment. An empty variable counts as unset.
namespace platform {

// The application server: TOLVAR_SERVER_HOST (default "localhost") and TOLVAR_SERVER_PORT (default 9090).
QString serverHost();
QString serverPort();

// The vendor's web host for pictures, the payment and request pages: TOLVAR_WEB_ROOT
// (default "http://localhost:8080"), without a trailing slash.
QString webRoot();

// Where the installer of a newer version comes from: TOLVAR_DOWNLOAD_ROOT (default
// "http://localhost:8080"), without a trailing slash.
QString downloadRoot();

// The vendor's web site name, as the general menu shows it (TOLVAR_WEB_SITE_NAME).
QString vendorWebSiteName();

} // namespace platform
