// The attribute editor's command line: the path is the argument text with at
// most one quote taken off each end, and the checks of a name and its
// completion take any text.
#include <cstdint>
#include <string>

#include "base/ArgumentText.h"
#include "rules/CommandLine.h"
#include "rules/ItemPath.h"
#include "rules/NameField.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring arguments = ArgumentText(WideText(data, size));
  const std::wstring path = SentItemPath(arguments);
  PROPERTY(IsPieceOf(path, arguments) && arguments.size() - path.size() <= 2);
  NotFoundMessage(path);
  ExtendedLengthPath(path);
  const std::wstring completed = CompletedName(path, arguments);
  if (IsAllowedFileName(completed)) {
    PROPERTY(completed.find_first_of(L"\\/:*?\"<>|") == std::wstring::npos);
    PROPERTY(completed != L"." && completed != L"..");
  }
  return 0;
}
