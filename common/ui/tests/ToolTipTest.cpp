/*
 * Checks SetToolTip and ToolTipText on a dropdown combo in a hidden popup. The text set for the
 * combo is also reported for its child edit field, a later call replaces it, and an empty text
 * leaves none. A control that never got a tooltip reports an empty text.
 */
#include "ui/ToolTip.h"

#include <windows.h>
#include <gtest/gtest.h>

TEST(ToolTip, ShowsTheLastTextOverTheComboBoxAndItsEditField) {
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 10, 10, 200, 200, window,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  // A dropdown combo creates its own EDIT child, and the tooltip has to cover this window as well.
  HWND edit = FindWindowExW(combo, nullptr, L"EDIT", nullptr);
  ASSERT_NE(edit, nullptr);
  HWND other = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, 10, 50, 80, 20, window, nullptr,
                               GetModuleHandleW(nullptr), nullptr);

  EXPECT_EQ(ToolTipText(combo), L"");
  SetToolTip(combo, L"C:\\Users\\Anna\\Desktop");
  EXPECT_EQ(ToolTipText(combo), L"C:\\Users\\Anna\\Desktop");
  EXPECT_EQ(ToolTipText(edit), L"C:\\Users\\Anna\\Desktop");
  SetToolTip(combo, L"D:\\Grüße");
  EXPECT_EQ(ToolTipText(combo), L"D:\\Grüße");
  EXPECT_EQ(ToolTipText(edit), L"D:\\Grüße");
  SetToolTip(combo, L"");
  EXPECT_EQ(ToolTipText(edit), L"");
  EXPECT_EQ(ToolTipText(other), L"");

  DestroyWindow(window);
}
