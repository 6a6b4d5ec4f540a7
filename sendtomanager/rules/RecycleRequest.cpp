#include "rules/RecycleRequest.h"

#include "base/Text.h"

namespace {

constexpr unsigned kSilent = 0x4;
constexpr unsigned kNoConfirmation = 0x10;
constexpr unsigned kAllowUndo = 0x40;
constexpr unsigned kSimpleProgress = 0x100;
constexpr unsigned kNoErrorDialogs = 0x400;

}  // namespace

unsigned RecycleFlags(const RecycleOptions& options) {
  unsigned flags = 0;
  if (options.allowUndo) flags |= kAllowUndo;
  if (!options.showProgress) flags |= kSilent;
  if (!options.askConfirmation) flags |= kNoConfirmation;
  if (options.simpleProgress) flags |= kSimpleProgress;
  if (!options.showErrors) flags |= kNoErrorDialogs;
  return flags;
}

std::wstring NulSeparatedPaths(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (const std::wstring& path : paths) {
    const std::wstring whole = CutAtNul(path);
    if (whole.empty()) continue;
    list += whole;
    list += L'\0';
  }
  list += L'\0';
  return list;
}
