/*
 * Skips the program path and the blanks after it, and returns the rest of the command line
 * untouched.
 */
#include "base/ArgumentText.h"

#include <algorithm>

std::wstring ArgumentText(std::wstring_view fullCommandLine) {
  std::size_t end = 0;
  if (fullCommandLine.starts_with(L'"')) {
    end = fullCommandLine.find(L'"', 1);
    // An unclosed quote makes the whole line the path, which leaves empty text.
    end = end == std::wstring_view::npos ? fullCommandLine.size() : end + 1;
  } else {
    end = std::min(fullCommandLine.find_first_of(L" \t"), fullCommandLine.size());
  }
  end = std::min(fullCommandLine.find_first_not_of(L" \t", end), fullCommandLine.size());
  return std::wstring(fullCommandLine.substr(end));
}
