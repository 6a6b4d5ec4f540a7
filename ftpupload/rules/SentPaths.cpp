/*
 * Splits the command line at each quote-blank-quote and strips each piece's enclosing quotes.
 */
#include "rules/SentPaths.h"

#include "base/Text.h"

namespace {

constexpr std::wstring_view kSeparator = L"\" \"";

}  // namespace

SentPaths SplitSentPaths(std::wstring_view commandLine) {
  SentPaths sent;
  if (commandLine.empty()) return sent;
  sent.single = commandLine.find(kSeparator) == std::wstring_view::npos;
  for (;;) {
    const auto separator = commandLine.find(kSeparator);
    // For the text "a" "b", the first piece is "a and the rest is "b"; WithoutQuotes strips both
    // pieces.
    sent.paths.push_back(WithoutQuotes(commandLine.substr(0, separator)));
    if (separator == std::wstring_view::npos) break;
    // The next piece starts with the separator's second quote.
    commandLine.remove_prefix(separator + 2);
  }
  return sent;
}
