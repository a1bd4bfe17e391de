// Runs under Wine: prints what each Windows routine answers, one "name=value" line each, in UTF-8,
// for test_windows_routines to check against what Wine reports by other means.

#include "platform/windows/WinRoutines.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace platform::win;

namespace {

std::string utf8(const std::wstring &value)
{
    std::string result(value.size() * 4 + 1, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, value.data(), int(value.size()), result.data(),
                                           int(result.size()), nullptr, nullptr);
    result.resize(length > 0 ? size_t(length) : 0);
    return result;
}

void print(const char *name, const std::wstring &value)
{
    std::printf("%s=%s\n", name, utf8(value).c_str());
}

// The started copy: writes the arguments after the file name to that file, one a line.
int writeArguments(const std::vector<std::wstring> &arguments)
{
    FILE *file = _wfopen(arguments[2].c_str(), L"wb");
    if (!file)
        return 1;
    for (size_t i = 3; i < arguments.size(); ++i)
        std::fprintf(file, "[%s]\n", utf8(arguments[i]).c_str());
    return std::fclose(file) == 0 ? 0 : 1;
}

std::vector<std::wstring> commandLine()
{
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> result(words, words + count);
    LocalFree(words);
    return result;
}

std::wstring wmiFailure(const std::wstring &moniker)
{
    CoInitialize(nullptr);
    std::wstring result = L"none";
    try {
        wmiObject(moniker)->Release();
    } catch (const ComError &error) {
        wchar_t code[16];
        swprintf(code, 16, L"%08lX", static_cast<unsigned long>(error.code()));
        result = code;
    }
    CoUninitialize();
    return result;
}

} // namespace

// Argument: a Windows path where a copy of this program, started through the shell, writes the
// arguments it was given.
int main()
{
    const std::vector<std::wstring> arguments = commandLine();
    if (arguments.size() > 2 && arguments[1] == L"--write-arguments")
        return writeArguments(arguments);

    print("computer", computerName());
    print("user", userName());
    print("ipv4", firstIpv4());
    print("appdata", roamingAppData());
    print("documents", documentsFolder());
    print("disk", diskSerial());
    print("disk_absent", diskSerial(L"\\\\.\\PHYSICALDRIVE97"));
    print("mac", macAddress());
    print("chrome", chromePath(userName()));
    print("ie", std::to_wstring(ieMajorVersion()));
    print("wmi_bad_moniker", wmiFailure(L"winmgmts:\\\\localhost\\root\\NoSuchNamespace"));
    if (arguments.size() > 1) {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const bool started = startProgram(self, {L"--write-arguments", arguments[1], L"two words",
                                                 L"say \"hi\"", L"C:\\with space\\", L"", L"şık"});
        print("shell_start", started ? L"1" : L"0");
    }
    std::fflush(stdout);
    return 0;
}
