// The launcher's command line: the argument text is the end of the process's
// command line, and the file type is at most three characters of it.
#include <cstdint>
#include <string>

#include "base/ArgumentText.h"
#include "rules/CommandLine.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring commandLine = WideText(data, size);
  const std::wstring arguments = ArgumentText(commandLine);
  PROPERTY(commandLine.ends_with(arguments));
  const std::wstring type = FileTypeOfCommandLine(arguments);
  PROPERTY(type.size() <= 3 && IsPieceOf(type, arguments));
  IsSystemFileType(type);
  return 0;
}
