// The folder copier's split of its command line: whatever the quotes, every
// path it returns is a piece of the command line and none is empty.
#include <cstdint>
#include <string>

#include "rules/SentPaths.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte decides which paths "exist": by their length's bits.
  const std::uint8_t existing = data[0];
  const std::wstring commandLine = WideText(data + 1, size - 1);
  const PathTest exists = [existing](const std::wstring& path) { return (existing >> (path.size() % 8)) & 1; };
  for (const std::wstring& path : SentPaths(commandLine, exists)) {
    PROPERTY(!path.empty());
    PROPERTY(IsPieceOf(path, commandLine));
  }
  NoSentPathsMessage(commandLine);
  return 0;
}
