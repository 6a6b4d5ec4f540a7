#pragma once
// What the shell's delete operation is handed when entries go to the recycle bin.
#include <string>
#include <vector>

struct RecycleOptions {
  bool allowUndo = false;
  bool showProgress = false;
  bool askConfirmation = false;
  bool simpleProgress = false;
  bool showErrors = false;
};

// An entry goes to the recycle bin quietly: after our own question, without
// the shell's confirmation, progress or error dialogs.
inline constexpr RecycleOptions kEntryRecycling{true, false, false, false, false};

// The shell's option bits: allow undo 0x40 when set; silent 0x4, no
// confirmation 0x10 and no error dialogs 0x400 when their wish is not set;
// simple progress 0x100 when set.
unsigned RecycleFlags(const RecycleOptions& options);

// The paths as the shell takes them: each followed by a NUL, and one more NUL
// at the end. Each path is cut at a NUL of its own and empty paths are left
// out, so that no path can end the list early or smuggle in another one.
std::wstring NulSeparatedPaths(const std::vector<std::wstring>& paths);
