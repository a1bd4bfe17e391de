/*
 * Asks Windows for the computer name, the user name and the host's first IPv4 address. askName
 * starts each name query with a 16-character buffer and retries once with the size Windows reports
 * when the first call fails for lack of room. It then cuts the answer at its first NUL. firstIpv4
 * resolves the host's own name through Winsock and falls back to the loopback address on any
 * failure.
 */
#include "platform/windows/WinRoutines.h"

#include <winsock2.h>
#include <windows.h>

namespace platform::win {

namespace {

// Room for 15 characters and the terminator, as the names were always asked for; when Windows
// says more is needed, ask again with that size instead of losing the name.
template <typename Query>
std::wstring askName(Query query, DWORD overflow)
{
    std::wstring buffer(16, L'\0');
    DWORD size = DWORD(buffer.size());
    if (!query(buffer.data(), &size)) {
        // Any other failure, or an overflow that asks for no more room, gives an empty name. Each
        // query passes its own overflow error code.
        if (GetLastError() != overflow || size <= buffer.size())
            return {};
        buffer.assign(size, L'\0');
        if (!query(buffer.data(), &size))
            return {};
    }
    // The reported size may count the terminator, so the text is cut at its first NUL rather than
    // at size.
    buffer.resize(wcsnlen(buffer.c_str(), buffer.size()));
    return buffer;
}

std::wstring widen(const char *text)
{
    std::wstring result;
    for (; *text; ++text)
        result.push_back(wchar_t(static_cast<unsigned char>(*text)));
    return result;
}

} // namespace

std::wstring computerName()
{
    return askName([](wchar_t *buffer, DWORD *size) { return GetComputerNameW(buffer, size) != 0; },
                   ERROR_BUFFER_OVERFLOW);
}

std::wstring userName()
{
    return askName([](wchar_t *buffer, DWORD *size) { return GetUserNameW(buffer, size) != 0; },
                   ERROR_INSUFFICIENT_BUFFER);
}

std::wstring firstIpv4()
{
    const std::wstring loopback = L"127.0.0.1";
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0)
        return loopback;
    std::wstring result = loopback;
    char host[256] = {};
    // One byte is held back so the name stays terminated even if it fills the buffer.
    if (gethostname(host, sizeof host - 1) == 0) {
        if (const hostent *entry = gethostbyname(host);
            entry && entry->h_addrtype == AF_INET && entry->h_addr_list && entry->h_addr_list[0]) {
            in_addr address;
            memcpy(&address, entry->h_addr_list[0], sizeof address);
            result = widen(inet_ntoa(address));
        }
    }
    // Paired with the successful WSAStartup on every path that got past it.
    WSACleanup();
    return result;
}

} // namespace platform::win
