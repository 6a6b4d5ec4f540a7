#pragma once
// How the shell's delete operation is asked to move entries to the recycle bin.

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
