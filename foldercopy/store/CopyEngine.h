#pragma once
// The copy itself: the target folder made ready, then one item after the
// other handed to the shell's file operation, which shows its own progress
// and asks before it replaces anything.
#include <windows.h>

#include <string>

#include "rules/CopyOutcome.h"

// Ok when the target folder exists now: DriveMissing when the target's
// drive is not there (and the target itself is not either), CreateFailed
// when the folder or one of its missing parents could not be made.
CopyOutcome PrepareTarget(const std::wstring& target);

// Copies, or moves, the item of one list line into the target folder; the
// shell reports its own failures, and a declined or cancelled item counts
// as done. EntryWithoutTab for a line that names no item, SourceMissing for
// an item that has gone since it was listed.
CopyOutcome CopyEntry(HWND owner, const std::wstring& line, const std::wstring& target, bool move);
