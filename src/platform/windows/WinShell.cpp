#include "platform/windows/WinRoutines.h"

#include <windows.h>
#include <shellapi.h>

namespace platform::win {

bool shellOpen(const std::wstring &target, const std::wstring &parameters)
{
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", target.c_str(),
                                           parameters.empty() ? nullptr : parameters.c_str(), nullptr,
                                           SW_SHOWNORMAL);
    // Values above 32 mean success; anything else is an error code.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

namespace {

// Quotes an argument so the usual command-line parsing gives it back unchanged: backslashes
// count only before a quote, where they are doubled.
std::wstring quoted(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring result = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result.push_back(c);
    }
    result.append(backslashes * 2, L'\\');
    return result + L"\"";
}

} // namespace

bool startProgram(const std::wstring &program, const std::vector<std::wstring> &arguments)
{
    std::wstring parameters;
    for (const std::wstring &argument : arguments)
        parameters += (parameters.empty() ? L"" : L" ") + quoted(argument);
    return shellOpen(program, parameters);
}

} // namespace platform::win
