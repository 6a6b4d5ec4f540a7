#include "rules/SentPaths.h"

namespace {

void DropLeading(std::wstring_view& text, wchar_t c) {
  if (text.starts_with(c)) text.remove_prefix(1);
}

void DropTrailing(std::wstring_view& text, wchar_t c) {
  if (text.ends_with(c)) text.remove_suffix(1);
}

}  // namespace

std::vector<std::wstring> SentPaths(std::wstring_view commandLine, const PathTest& exists) {
  std::vector<std::wstring> paths;
  auto take = [&paths](std::wstring_view path) {
    if (!path.empty()) paths.emplace_back(path);
  };

  // `rest` is what is still unread. It views `buffer`, which is rebuilt only
  // when a quoted text is split and its tail has to be read again.
  std::wstring buffer(commandLine);
  std::wstring_view rest = buffer;
  while (!rest.empty()) {
    DropLeading(rest, L' ');
    DropLeading(rest, L'"');

    if (const auto quote = rest.find(L'"'); quote != std::wstring_view::npos) {
      std::wstring_view tokenView = rest.substr(0, quote + 1);
      rest.remove_prefix(quote + 1);
      DropLeading(rest, L' ');
      DropLeading(rest, L'"');
      // The token still ends in its closing quote, so a blank before that
      // quote stays with the path.
      DropLeading(tokenView, L' ');
      DropLeading(tokenView, L'"');
      DropTrailing(tokenView, L'"');
      std::wstring token(tokenView);

      if (const auto blank = token.find(L' '); blank != std::wstring::npos && !exists(token)) {
        // Two paths that Explorer did not quote one by one: the tail goes
        // back to the front of the rest as a quoted path of its own.
        std::wstring again = L'"' + token.substr(blank + 1) + L"\" " + std::wstring(rest);
        buffer = std::move(again);
        rest = buffer;
        token.resize(blank);
      }
      take(token);
    }

    // What follows the last quote is read in the same pass.
    if (rest.find(L'"') == std::wstring_view::npos) {
      if (rest.find(L' ') == std::wstring_view::npos) {
        if (!rest.empty() && exists(std::wstring(rest))) take(rest);
      } else {
        for (auto blank = rest.find(L' '); blank != std::wstring_view::npos; blank = rest.find(L' ')) {
          take(rest.substr(0, blank));
          rest.remove_prefix(blank + 1);
        }
        take(rest);
      }
      rest = {};
    }
  }
  return paths;
}

std::wstring NoSentPathsMessage(std::wstring_view commandLine) {
  return L"Fehler beim Auslesen der gesendeten Dateien. \nDer Vorgang wird jetzt abgebrochen.\n" +
         std::wstring(commandLine);
}
