/*
 * Locates the user's roaming application data and documents folders through the shell, and tests
 * whether a path is a file. Each folder comes back without trailing backslashes, or empty on
 * failure.
 */
#include "platform/windows/WinRoutines.h"

#include <windows.h>
#include <shlobj.h>

namespace platform::win {

namespace {

std::wstring shellFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    std::wstring result(path);
    // Stops at three characters so a drive root such as "C:\" keeps its backslash.
    while (result.size() > 3 && result.back() == L'\\')
        result.pop_back();
    return result;
}

} // namespace

std::wstring roamingAppData()
{
    return shellFolder(CSIDL_APPDATA);
}

std::wstring documentsFolder()
{
    return shellFolder(CSIDL_PERSONAL);
}

bool fileExists(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Missing paths and directories both give false.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace platform::win
