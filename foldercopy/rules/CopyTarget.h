#pragma once
// The target folder as the copy takes it from the target field, and the
// path lists handed to the shell's file operation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A target typed or picked with a trailing backslash is stored without it:
// the field's list loses the entry it came from and gains the tidied text.
struct TidiedTarget {
  int removeIndex;      // the list entry to remove first; -1 for none
  std::wstring target;  // appended to the list and selected: the target
};

// Nothing when the text does not end in a backslash (the text is the
// target). Otherwise the entry to remove is the selected one, or, when the
// text was typed (nothing selected), the first entry equal to the whole
// text with case ignored. One backslash goes.
std::optional<TidiedTarget> TidyTarget(std::wstring_view text, int selectedIndex,
                                       const std::vector<std::wstring>& listEntries);

// Where the drive check looks: the first three characters ("Q:\").
std::wstring DriveOfTarget(std::wstring_view target);

// The folders to create, outermost first, so that the target exists with
// all its parents: "C:\Neu1\Neu2" gives "C:\Neu1" and "C:\Neu1\Neu2". The root
// of a drive or share ("C:\", "\\server\share") is never among them, nor an
// empty component of a doubled backslash.
std::vector<std::wstring> FolderChain(std::wstring_view target);

// The destination list of the shell's file operation: the target, a
// backslash, two NULs.
std::wstring TargetPathList(std::wstring_view target);
