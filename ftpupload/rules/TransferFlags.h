#pragma once
// The flag words of the FTP calls. The values are those of the platform's
// FTP client (wininet.h), named here because rules do without windows.h.
#include <cstdint>

inline constexpr std::uint32_t kAsciiTransfer = 0x1;       // FTP_TRANSFER_TYPE_ASCII
inline constexpr std::uint32_t kBinaryTransfer = 0x0;      // the default, which transfers in binary
inline constexpr std::uint32_t kReloadFlag = 0x80000000;   // INTERNET_FLAG_RELOAD: not from the cache
inline constexpr std::uint32_t kPassiveFlag = 0x08000000;  // INTERNET_FLAG_PASSIVE

// The transfer type of the option buttons: ASCII for the first, binary for
// any other.
std::uint32_t TransferTypeOfOption(int optionIndex);

// A download fetches from the server unless the cache may serve it.
std::uint32_t DownloadFlags(std::uint32_t transferType, bool fromCache);

std::uint32_t ConnectFlags(bool passive);
