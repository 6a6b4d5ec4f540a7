/*
 * Computes what a launch writes and the command line it starts the program with, without touching
 * any store.
 */
#include "rules/LaunchRules.h"

#include "base/TextCase.h"

std::optional<std::wstring> UpdatedLink(std::wstring_view oldValue, std::wstring_view fileName) {
  if (oldValue.empty()) return UpperCase(fileName);
  // A substring match counts, case ignored: with "WORD.EXE|NOTEPAD.EXE" stored, "pad.exe" returns
  // nothing and nothing is written.
  if (ContainsIgnoringCase(oldValue, fileName)) return std::nullopt;
  return UpperCase(std::wstring(oldValue) + L'|' + std::wstring(fileName));
}

std::wstring QuotedSentFiles(std::wstring_view sent) {
  std::wstring text(sent);
  if (!text.starts_with(L'"')) text = L'"' + text + L'"';
  // Turns an already quoted doubling such as two quotes, then the path, then two quotes into a
  // single pair after the wrapping above.
  if (text.starts_with(L"\"\"")) text.erase(0, 1);
  if (text.ends_with(L"\"\"")) text.pop_back();
  return text;
}

std::wstring LaunchCommandLine(std::wstring_view programPath, std::wstring_view quotedSent) {
  return L'"' + std::wstring(programPath) + L"\" " + std::wstring(quotedSent);
}

std::optional<int> FavouriteSlotToWrite(const FavouriteSlots& slots, std::wstring_view fileName) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The name check comes before the empty check, so a name in an earlier slot stops the search;
    // this comparison keeps case.
    if (slots[i] == fileName) return std::nullopt;
    if (slots[i].empty()) return kFirstFavouriteSlot + static_cast<int>(i);
  }
  return std::nullopt;
}
