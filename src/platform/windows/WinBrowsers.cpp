/*
 * Finds browsers installed on Windows by probing fixed paths. chromePath checks the usual Chrome
 * locations in order, the last one built from the given user name. ieMajorVersion reads the major
 * number from the Internet Explorer program's file version resource. Both rely on fileExists,
 * which accepts only files, not directories.
 */
#include "platform/windows/WinRoutines.h"

#include <windows.h>

#include <vector>

namespace platform::win {

std::wstring chromePath(const std::wstring &user)
{
    const std::wstring candidates[] = {
        L"C:\\Program Files (x86)\\Google\\Chrome\\Application\\chrome.exe",
        L"C:\\Program Files (x86)\\Google\\Application\\chrome.exe",
        L"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe",
        L"C:\\Program Files\\Google\\Chrome\\chrome.exe",
        L"C:\\Users\\" + user + L"\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe",
    };
    for (const std::wstring &path : candidates) {
        if (fileExists(path))
            return path;
    }
    return {};
}

int ieMajorVersion()
{
    // The 32-bit install location is tried before the 64-bit one; when neither exists the version
    // is 0.
    std::wstring program = L"C:\\Program Files (x86)\\Internet Explorer\\IEXPLORE.EXE";
    if (!fileExists(program)) {
        program = L"C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE";
        if (!fileExists(program))
            return 0;
    }
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
    if (size == 0)
        return 0;
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(program.c_str(), 0, size, data.data()))
        return 0;
    VS_FIXEDFILEINFO *info = nullptr;
    UINT length = 0;
    // The root block holds the fixed file information; a missing or short answer counts as no
    // version.
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&info), &length) || !info
        || length < sizeof(VS_FIXEDFILEINFO))
        return 0;
    // The high word of the most significant version part is the major number.
    return int(HIWORD(info->dwFileVersionMS));
}

} // namespace platform::win
