#pragma once
// Texts of the about block and the change marker of the options dialogs
// that the launcher and the folder copier share.
#include <string>
#include <string_view>

// The major number, ".", the minor number with at least two digits: 1.6 gives "1.06".
std::wstring VersionText(unsigned major, unsigned minor);

// The revision padded on the right with zeros to three digits; revision 0,
// which would read "000", gives "100". Longer numbers stay as they are.
std::wstring BuildText(unsigned revision);

// A check box caption ending in ". " marks a change the Ok button applies.
bool HasChangeMarker(std::wstring_view caption);

// The caption with its last character (a blank) replaced by ". "; a caption
// already marked stays as it is, an empty one becomes ". ".
std::wstring WithChangeMarker(std::wstring_view caption);
