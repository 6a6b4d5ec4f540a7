#include "rules/SentPaths.h"

namespace {

constexpr std::wstring_view kSeparator = L"\" \"";

std::wstring Unquoted(std::wstring_view piece) {
  if (piece.starts_with(L'"')) piece.remove_prefix(1);
  if (piece.ends_with(L'"')) piece.remove_suffix(1);
  return std::wstring(piece);
}

}  // namespace

SentPaths SplitSentPaths(std::wstring_view commandLine) {
  SentPaths sent;
  if (commandLine.empty()) return sent;
  sent.single = commandLine.find(kSeparator) == std::wstring_view::npos;
  for (;;) {
    const auto separator = commandLine.find(kSeparator);
    sent.paths.push_back(Unquoted(commandLine.substr(0, separator)));
    if (separator == std::wstring_view::npos) break;
    // The next piece starts with the separator's second quote.
    commandLine.remove_prefix(separator + 2);
  }
  return sent;
}
