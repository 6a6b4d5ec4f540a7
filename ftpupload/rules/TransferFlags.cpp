/*
 * Combines the platform's FTP flag values into the words that the FTP calls take.
 */
#include "rules/TransferFlags.h"

std::uint32_t TransferTypeOfOption(int optionIndex) { return optionIndex == 0 ? kAsciiTransfer : kBinaryTransfer; }

std::uint32_t DownloadFlags(std::uint32_t transferType, bool fromCache) {
  // Example: binary (0) with no cache gives 0x80000000.
  return fromCache ? transferType : transferType | kReloadFlag;
}

std::uint32_t ConnectFlags(bool passive) { return passive ? kPassiveFlag : 0; }
