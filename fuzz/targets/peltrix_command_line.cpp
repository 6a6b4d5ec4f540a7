// The FTP uploader's command line: every path is a piece of it, and a text
// without a separator is one path.
#include <cstdint>
#include <string>

#include "rules/SentPaths.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring commandLine = WideText(data, size);
  const SentPaths sent = SplitSentPaths(commandLine);
  for (const std::wstring& path : sent.paths) PROPERTY(IsPieceOf(path, commandLine));
  if (sent.single) PROPERTY(sent.paths.size() == 1);
  if (commandLine.find(L"\" \"") != std::wstring::npos) PROPERTY(!sent.single && sent.paths.size() >= 2);
  return 0;
}
