#include "base/AboutTexts.h"

namespace {

constexpr std::wstring_view kChangeMarker = L". ";

}  // namespace

std::wstring VersionText(unsigned major, unsigned minor) {
  std::wstring minorText = std::to_wstring(minor);
  // Only one zero is put in front, so 5 becomes "05" and 12 stays "12".
  if (minorText.size() < 2) minorText.insert(0, 1, L'0');
  return std::to_wstring(major) + L"." + minorText;
}

std::wstring BuildText(unsigned revision) {
  std::wstring text = std::to_wstring(revision);
  // Zeros go on the right: revision 7 gives "700" and 42 gives "420".
  if (text.size() < 3) text.append(3 - text.size(), L'0');
  return text == L"000" ? L"100" : text;
}

bool HasChangeMarker(std::wstring_view caption) { return caption.ends_with(kChangeMarker); }

std::wstring WithChangeMarker(std::wstring_view caption) {
  if (HasChangeMarker(caption)) return std::wstring(caption);
  // The last character is cut before ". " is appended, so "Sync " gives "Sync. ".
  std::wstring marked(caption.substr(0, caption.empty() ? 0 : caption.size() - 1));
  return marked.append(kChangeMarker);
}
