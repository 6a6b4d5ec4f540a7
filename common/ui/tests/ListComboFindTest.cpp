/*
 * Checks FindListEntry and FindComboEntry against real list and combo controls filled unsorted
 * with kLines. As the expectations show, the arguments are the control, the text, a start index
 * (-1 for the whole list), whether to select the match, and whether the whole line must match.
 * Matching ignores case, a prefix search matches the start of a line, the search begins behind the
 * start index and wraps past the end, and a select with no match clears the selection.
 */
#include "ui/ListComboFind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A real control of the given class holding the given lines, unsorted.
class Control {
 public:
  // A popup with no parent or owner, which the destructor destroys.
  Control(const wchar_t* windowClass, DWORD style, UINT addMessage, const std::vector<std::wstring>& lines) {
    hwnd_ = CreateWindowExW(0, windowClass, L"", WS_POPUP | style, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    // Without a sort style, the lines keep the order of kLines, so the indices in the tests are
    // positions in that vector.
    for (const auto& line : lines) SendMessageW(hwnd_, addMessage, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  ~Control() { DestroyWindow(hwnd_); }
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_;
};

// "wordpad" and "Wordpad" differ only in case, so a start index of 1 shows that the search begins
// behind it rather than at the first match.
const std::vector<std::wstring> kLines = {L"Word\tc:\\w.exe", L"wordpad", L"Editor", L"d:\\neu\\", L"Wordpad"};

}  // namespace

TEST(FindListEntry, SearchesWithTheListMessages) {
  Control list(L"LISTBOX", 0, LB_ADDSTRING, kLines);
  ASSERT_NE(list.hwnd(), nullptr);
  HWND h = list.hwnd();

  EXPECT_EQ(FindListEntry(h, L"EDITOR", -1, false, true), 2);
  EXPECT_EQ(FindListEntry(h, L"Edit", -1, false, true), -1);
  EXPECT_EQ(FindListEntry(h, L"wordpad", 1, false, true), 4);  // starts behind the start index
  EXPECT_EQ(FindListEntry(h, L"word", -1, false, false), 0);
  EXPECT_EQ(FindListEntry(h, L"WORDP", 4, false, false), 1);  // wraps around the end
  // A search with select set to false leaves the list without a selection.
  EXPECT_EQ(SendMessageW(h, LB_GETCURSEL, 0, 0), LB_ERR);

  EXPECT_EQ(FindListEntry(h, L"edi", -1, true, false), 2);
  EXPECT_EQ(SendMessageW(h, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(FindListEntry(h, L"D:\\NEU\\", -1, true, true), 3);
  EXPECT_EQ(SendMessageW(h, LB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(FindListEntry(h, L"nothing", -1, true, true), -1);
  EXPECT_EQ(SendMessageW(h, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST(FindListEntry, AnEmptyListFindsNothing) {
  Control list(L"LISTBOX", 0, LB_ADDSTRING, {});
  EXPECT_EQ(FindListEntry(list.hwnd(), L"x", -1, false, true), -1);
  EXPECT_EQ(FindListEntry(list.hwnd(), L"x", -1, false, false), -1);
}

TEST(FindComboEntry, SearchesWithTheComboMessages) {
  Control combo(L"COMBOBOX", CBS_DROPDOWN, CB_ADDSTRING, kLines);
  ASSERT_NE(combo.hwnd(), nullptr);
  HWND h = combo.hwnd();

  EXPECT_EQ(FindComboEntry(h, L"D:\\NEU\\", -1, true, true), 3);
  EXPECT_EQ(SendMessageW(h, CB_GETCURSEL, 0, 0), 3);
  // A prefix with whole-line matching finds nothing, and the earlier selection at 3 is cleared.
  EXPECT_EQ(FindComboEntry(h, L"D:\\NE", -1, true, true), -1);
  EXPECT_EQ(SendMessageW(h, CB_GETCURSEL, 0, 0), CB_ERR);

  EXPECT_EQ(FindComboEntry(h, L"d:\\ne", -1, false, false), 3);
  EXPECT_EQ(SendMessageW(h, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(FindComboEntry(h, L"ed", -1, true, false), 2);
  EXPECT_EQ(SendMessageW(h, CB_GETCURSEL, 0, 0), 2);
}
