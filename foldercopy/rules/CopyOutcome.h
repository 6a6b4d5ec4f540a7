#pragma once
// How a press of "&Ok" ends, and what the user is told.
#include <string>

enum class CopyOutcome {
  Ok,               // every item went to the target
  CreateFailed,     // the target folder could not be made
  EntryWithoutTab,  // a list line that names no item
  SourceMissing,    // an item vanished since it was listed
  DriveMissing,     // the target's drive is not there
};

// The message of a failed run (shown with the stop icon); empty for Ok.
std::wstring OutcomeMessage(CopyOutcome outcome);

// Only a target that could not be made leaves the window open, so that the
// user can correct it and try again.
bool OutcomeEndsProgram(CopyOutcome outcome);
