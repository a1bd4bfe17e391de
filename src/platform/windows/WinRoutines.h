#pragma once

// What the workstation routines ask Windows, in plain C++ so the code builds and runs without a
// Windows Qt (the tests cross-compile it and run it under Wine). No routine throws except
// wmiObject(); a failed query gives an empty text or 0.

#include <stdexcept>
#include <string>
#include <vector>

struct IDispatch;

namespace platform::win {

// Computer and user name. Asked with room for 15 characters; a longer name is asked for again
// with the size Windows reports, so it is never cut or lost.
std::wstring computerName();
std::wstring userName();
// First address the local host name resolves to, dotted; "127.0.0.1" when sockets or the
// resolver fail.
std::wstring firstIpv4();

// Shell folders without a trailing backslash, or empty.
std::wstring roamingAppData();
std::wstring documentsFolder();
bool fileExists(const std::wstring &path);

// The automation object a moniker names ("winmgmts:..."), owned by the caller. Throws ComError
// with the failing step's code.
IDispatch *wmiObject(const std::wstring &displayName);
// Serial number of the disk `deviceId` from the management instrumentation, upper case; empty
// when the query fails or finds no disk.
std::wstring diskSerial(const std::wstring &deviceId = L"\\\\.\\PHYSICALDRIVE0");
// Hardware address of the first NetBIOS adapter that reports one other than all zeros, as
// "00-1A-2B-3C-4D-5E"; empty when none answers.
std::wstring macAddress();

// The first of Chrome's usual install places that holds the program, or empty.
std::wstring chromePath(const std::wstring &user);
// Major file version of the installed Internet Explorer, or 0.
int ieMajorVersion();

// The shell's open action on a file, folder or address; starts a program when given parameters.
bool shellOpen(const std::wstring &target, const std::wstring &parameters = {});
// Starts a program through the shell, each argument quoted as programs' start-up code expects.
bool startProgram(const std::wstring &program, const std::vector<std::wstring> &arguments);

// A failed step of wmiObject(), with the system's error code.
class ComError : public std::runtime_error
{
public:
    explicit ComError(long code);
    long code() const { return m_code; }

private:
    long m_code;
};

} // namespace platform::win
