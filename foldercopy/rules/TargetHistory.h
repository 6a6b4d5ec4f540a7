#pragma once
// The folders copied to before, kept in the data file under the keys 10 to
// 25 of section Data: the lowest key holds the oldest, the keys in use are
// contiguous from 10, and the target field lists them newest first.
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kFirstHistoryKey = 10;
inline constexpr int kLastHistoryKey = 25;

// The values of the keys 10 to 25; index 0 holds key 10. Empty: no value.
using HistorySlots = std::array<std::wstring, kLastHistoryKey - kFirstHistoryKey + 1>;

// The non-empty values from key 25 down to key 10.
std::vector<std::wstring> ListedHistory(const HistorySlots& stored);

// The history after a complete copy to `target`, to be written in place of
// the old one:
// - the stored values close up from key 10 in their order, each without one
//   trailing backslash, leaving out those equal to the target (case counts);
// - the target, without one trailing backslash, follows them as the newest;
// - never more than 15 values remain: the oldest fall out. Recording a
//   folder that is stored already moves it and costs no other its place;
//   a file that held more than 15 loses its oldest ones.
HistorySlots RecordedHistory(const HistorySlots& stored, std::wstring_view target);

// The target offered when the history is empty: the user's Desktop folder
// with its components capitalised when it exists, else the Windows folder's
// Desktop.
std::wstring FirstUseTarget(std::wstring_view desktopFolder, bool desktopExists, std::wstring_view windowsFolder);
