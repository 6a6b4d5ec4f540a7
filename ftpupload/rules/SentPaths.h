#pragma once
// The paths that Explorer hands over on the command line. Several paths are
// separated by a double quote, a blank and a double quote; a path may stand
// in double quotes.
#include <string>
#include <string_view>
#include <vector>

struct SentPaths {
  std::vector<std::wstring> paths;
  // No separator: the whole text is one path. A missing file is then told to
  // the user; among several paths it is skipped.
  bool single = false;
};

// The pieces between the separators, each without one double quote at its
// start and one at its end. The empty text gives no path at all.
SentPaths SplitSentPaths(std::wstring_view commandLine);
