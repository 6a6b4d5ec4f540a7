/*
 * Checks the pure rules behind the target history in the data file. HistorySlots holds the values
 * of keys 10 upward, slot i being key 10+i. ListedHistory turns the slots into the combo list, and
 * RecordedHistory yields the slots written after a copy to a target. FirstUseTarget picks the
 * folder offered when nothing is stored yet.
 */
#include "rules/TargetHistory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Slots from key 10 on; "" leaves a key without value.
HistorySlots Slots(std::initializer_list<std::wstring> values) {
  // Values fill the slots from slot 0, that is key 10, in the order given.
  HistorySlots slots;
  std::size_t i = 0;
  for (const std::wstring& value : values) slots[i++] = value;
  return slots;
}

// "C:\F1" ... "C:\Fn", oldest first.
std::vector<std::wstring> Folders(int count) {
  std::vector<std::wstring> folders;
  for (int i = 1; i <= count; ++i) folders.push_back(L"C:\\F" + std::to_wstring(i));
  return folders;
}

HistorySlots Slots(const std::vector<std::wstring>& values) {
  HistorySlots slots;
  for (std::size_t i = 0; i < values.size(); ++i) slots[i] = values[i];
  return slots;
}

// Every slot is rendered, an empty one as "[]", so a comparison of two renderings also sees holes
// and positions, and a failing case prints readable contents.
std::wstring Show(const HistorySlots& slots) {
  std::wstring text;
  for (const std::wstring& value : slots) text += L"[" + value + L"]";
  return text;
}

}  // namespace

// Listing reverses the slot order and drops empty values, so the highest key comes first.
TEST(TargetHistory, ListsNewestFirstAndSkipsEmptyKeys) {
  EXPECT_EQ(ListedHistory(Slots({L"C:\\A", L"C:\\B"})), (std::vector<std::wstring>{L"C:\\B", L"C:\\A"}));
  EXPECT_EQ(ListedHistory(Slots({L"", L"C:\\A", L"", L"D:\\Neu\\"})),
            (std::vector<std::wstring>{L"D:\\Neu\\", L"C:\\A"}));
  EXPECT_TRUE(ListedHistory(HistorySlots()).empty());
  HistorySlots full;
  // Slot 15 is key 25, the last one the test touches.
  full[15] = L"C:\\Sechzehn";  // key 25 is listed first
  full[0] = L"C:\\Zehn";
  EXPECT_EQ(ListedHistory(full), (std::vector<std::wstring>{L"C:\\Sechzehn", L"C:\\Zehn"}));
}

// The cases show that RecordedHistory strips exactly one trailing backslash, from the target and
// from stored values ("C:\" becomes "C:"). It compares case-sensitively, removes a stored equal so
// the target moves to the end, and closes holes, also those left by a value that was only a
// backslash.
TEST(TargetHistory, RecordingPutsTheTargetLastAndClosesUp) {
  struct Case {
    const wchar_t* what;
    HistorySlots stored;
    const wchar_t* target;
    HistorySlots recorded;
  } cases[] = {
      {L"into nothing, without backslash", {}, L"D:\\Neu\\", Slots({L"D:\\Neu"})},
      {L"a new one", Slots({L"C:\\A", L"C:\\B"}), L"D:\\Neu", Slots({L"C:\\A", L"C:\\B", L"D:\\Neu"})},
      {L"a stored one moves up", Slots({L"C:\\A", L"C:\\B"}), L"C:\\A", Slots({L"C:\\B", L"C:\\A"})},
      {L"equal only with its case", Slots({L"C:\\A"}), L"c:\\a", Slots({L"C:\\A", L"c:\\a"})},
      {L"stored with backslash", Slots({L"C:\\A\\", L"C:\\B"}), L"C:\\A", Slots({L"C:\\B", L"C:\\A"})},
      {L"one backslash only", Slots({L"C:\\A\\\\"}), L"C:\\B\\\\", Slots({L"C:\\A\\", L"C:\\B\\"})},
      {L"holes close up", Slots({L"", L"C:\\A", L"", L"C:\\B"}), L"D:\\Neu", Slots({L"C:\\A", L"C:\\B", L"D:\\Neu"})},
      {L"a lone backslash leaves no hole", Slots({L"\\", L"C:\\A"}), L"D:\\Neu", Slots({L"C:\\A", L"D:\\Neu"})},
      {L"a drive", Slots({L"C:\\A"}), L"C:\\", Slots({L"C:\\A", L"C:"})},
  };
  // Comparing renderings rather than slots lets a failure show both slot lists.
  for (const auto& c : cases) EXPECT_EQ(Show(RecordedHistory(c.stored, c.target)), Show(c.recorded)) << c.what;
}

// At most fifteen targets remain after recording, so the oldest ones drop when the new target
// needs room.
TEST(TargetHistory, FifteenStoredFoldersLoseTheOldest) {
  std::vector<std::wstring> fourteen = Folders(14);
  std::vector<std::wstring> fifteen = Folders(15);
  std::vector<std::wstring> sixteen = Folders(16);

  // Fourteen have room for one more.
  std::vector<std::wstring> expected = fourteen;
  expected.push_back(L"D:\\Neu");
  EXPECT_EQ(Show(RecordedHistory(Slots(fourteen), L"D:\\Neu")), Show(Slots(expected)));

  // A sixteenth folder drops key 10 and ends at key 24; key 25 stays empty.
  expected.assign(fifteen.begin() + 1, fifteen.end());
  // The fifteen plus the new target are sixteen, so F1 goes and F2 to F15 shift down to keys 10 to
  // 23, with the target at key 24.
  expected.push_back(L"D:\\Neu");
  EXPECT_EQ(Show(RecordedHistory(Slots(fifteen), L"D:\\Neu")), Show(Slots(expected)));

  // Recording one of the fifteen only moves it: all fifteen remain.
  expected = fifteen;
  expected.erase(expected.begin() + 6);  // C:\F7 moves to the end
  expected.push_back(L"C:\\F7");
  EXPECT_EQ(Show(RecordedHistory(Slots(fifteen), L"C:\\F7")), Show(Slots(expected)));

  // A file that holds sixteen comes down to fifteen, with or without the
  // target among them.
  expected.assign(sixteen.begin() + 2, sixteen.end());
  expected.push_back(L"D:\\Neu");
  EXPECT_EQ(Show(RecordedHistory(Slots(sixteen), L"D:\\Neu")), Show(Slots(expected)));
  // Recording F16 only moves it, leaving sixteen entries, so just F1 is dropped to reach fifteen.
  expected.assign(sixteen.begin() + 1, sixteen.end());  // C:\F16 was the newest already
  EXPECT_EQ(Show(RecordedHistory(Slots(sixteen), L"C:\\F16")), Show(Slots(expected)));

  // Fifteen times the target itself: the target survives alone.
  EXPECT_EQ(Show(RecordedHistory(Slots(std::vector<std::wstring>(15, L"C:\\A")), L"C:\\A")), Show(Slots({L"C:\\A"})));
}

// The cases show that an existing desktop is offered in the case the file system gives it, as in
// "users\anna" becoming "Users\Anna". A missing or empty desktop falls back to "Desktop" below the
// Windows folder, without a doubled backslash after a drive root.
TEST(TargetHistory, FirstUseOffersTheDesktop) {
  struct Case {
    const wchar_t* desktop;
    bool exists;
    const wchar_t* windows;
    const wchar_t* target;
  } cases[] = {
      {L"C:\\users\\anna\\Desktop", true, L"C:\\windows", L"C:\\Users\\Anna\\Desktop"},
      {L"C:\\users\\anna\\Desktop", false, L"C:\\windows", L"C:\\windows\\Desktop"},
      {L"", false, L"C:\\WINDOWS", L"C:\\WINDOWS\\Desktop"},
      {L"", true, L"C:\\", L"C:\\Desktop"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstUseTarget(c.desktop, c.exists, c.windows), c.target) << c.desktop;
}
