#pragma once
// What Ok does with the fields: the checks that keep the dialog open, the
// new path of the item, and the texts that tell of a step that failed.
#include <string>
#include <string_view>

#include "rules/DateTimeText.h"

enum class RenameKind {
  None,        // the name is unchanged
  LetterCase,  // only the case of letters changes: still the same item
  NewName,     // another name, which no other item in the folder may have
};

struct OkPlan {
  std::wstring refusal;  // the error message that keeps the dialog open; empty when Ok goes on
  CivilDate date;
  TimeOfDay time;
  std::wstring newPath;  // the folder of the current path and the new name
  RenameKind rename = RenameKind::None;
};

// The date is checked first, then the time, then the name; a name is only
// checked when it changes, so an item whose own name Windows would not
// accept can still get new times and attributes. The folder of a path
// without one stays the current folder.
OkPlan PlanOk(std::wstring_view dateText, std::wstring_view timeText, std::wstring_view name,
              std::wstring_view currentPath);

// Another item in the folder has the name; nothing was changed.
std::wstring NameTakenMessage(std::wstring_view name);

// The rename failed (the item in use, no permission); nothing was changed.
std::wstring RenameFailedMessage(std::wstring_view oldName, std::wstring_view newName);

// The steps after the rename that failed, or the empty text when all were written.
std::wstring ApplyFailureMessage(bool timesWritten, bool attributesWritten);
