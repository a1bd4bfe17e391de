/*
 * Finds a hardware address through NetBIOS. It lists the LAN adapter numbers, resets each one and
 * asks for its adapter status under the wildcard name, keeping the first address it formats that
 * is not all zeros. The same control block serves every command, so run clears it each time.
 */
#include "platform/windows/WinRoutines.h"

#include <windows.h>
#include <nb30.h>

#include <cstdio>
#include <cstring>

namespace platform::win {

namespace {

const std::wstring kAllZero = L"00-00-00-00-00-00";

// Formats the first six bytes as two-digit upper-case hex pairs; 17 characters plus the terminator
// fill the 18-character buffer.
std::wstring formatAddress(const UCHAR *bytes)
{
    wchar_t text[18] = {};
    swprintf(text, 18, L"%02X-%02X-%02X-%02X-%02X-%02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
    return text;
}

UCHAR run(NCB &block, UCHAR command, UCHAR lana, void *buffer = nullptr, WORD length = 0)
{
    // Clears whatever the previous command left in the reused block.
    std::memset(&block, 0, sizeof block);
    block.ncb_command = command;
    block.ncb_lana_num = lana;
    block.ncb_buffer = static_cast<PUCHAR>(buffer);
    block.ncb_length = length;
    if (command == NCBASTAT)
        std::memcpy(block.ncb_callname, "*               ", NCBNAMSZ);
    return Netbios(&block);
}

} // namespace

std::wstring macAddress()
{
    NCB block;
    LANA_ENUM lanas;
    ADAPTER_STATUS status;
    std::memset(&lanas, 0, sizeof lanas);
    std::memset(&status, 0, sizeof status);
    run(block, NCBENUM, 0, &lanas, sizeof lanas);

    std::wstring result;
    // If NCBENUM fails, the zeroed LANA_ENUM has length 0, so no adapter is asked and the result
    // stays empty.
    for (UCHAR i = 0; i < lanas.length; ++i) {
        // Each adapter is reset before its status is asked.
        run(block, NCBRESET, lanas.lana[i]);
        const UCHAR code = run(block, NCBASTAT, lanas.lana[i], &status, sizeof status);
        // A buffer too small for the name table still holds the address at its start.
        if (code == NRC_GOODRET || code == NRC_BUFLEN)
            result = formatAddress(status.adapter_address);
        if (result != kAllZero)
            break;
    }
    return result;
}

} // namespace platform::win
