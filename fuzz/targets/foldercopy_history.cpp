// The folder copier's history after a copy: no folder is lost or doubled
// but the oldest beyond fifteen, the target is the newest, and there are at
// most fifteen entries, closed up from the first key.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Text.h"
#include "rules/TargetHistory.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Lines of the input: the target first, then the stored values of the keys
  // 10 to 25 (a line may be empty: no value).
  const std::vector<std::wstring> lines = Lines(WideText(data, size));
  const std::wstring target = lines[0];
  HistorySlots stored;
  for (std::size_t i = 0; i < stored.size() && i + 1 < lines.size(); ++i) stored[i] = lines[i + 1];

  const HistorySlots recorded = RecordedHistory(stored, target);
  const std::wstring newest = WithoutBackslash(target);
  if (newest.empty()) return 0;  // no copy has an empty target
  std::vector<std::wstring> kept;
  for (const std::wstring& value : recorded) kept.push_back(value);
  while (!kept.empty() && kept.back().empty()) kept.pop_back();

  PROPERTY(!kept.empty() && kept.size() <= 15);
  PROPERTY(std::none_of(kept.begin(), kept.end(), [](const std::wstring& v) { return v.empty(); }));
  PROPERTY(kept.back() == newest);
  PROPERTY(std::count(kept.begin(), kept.end(), newest) == 1);

  // What was stored, in order, without the target: its newest ones are kept
  // in the same order, and only the oldest fall out.
  std::vector<std::wstring> before;
  for (const std::wstring& value : stored) {
    const std::wstring folder = WithoutBackslash(value);
    if (!folder.empty() && folder != newest) before.push_back(folder);
  }
  const std::size_t survivors = kept.size() - 1;
  PROPERTY(survivors == std::min<std::size_t>(before.size(), 14));
  PROPERTY(std::equal(kept.begin(), kept.end() - 1, before.end() - static_cast<std::ptrdiff_t>(survivors)));
  return 0;
}
