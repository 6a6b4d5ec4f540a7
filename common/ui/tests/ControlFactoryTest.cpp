/*
 * Tests ClassOf, which turns a control definition into a window class and its styles. It checks a
 * table with one case per kind and style flag, the kinds that get no window class, and how
 * WS_GROUP depends on the second argument.
 */
#include "ui/ControlFactory.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Every other field is empty or zero, so only kind and style can change the result.
ControlDef Row(Kind kind, unsigned style = Style::None) { return {L"x", kind, L"", 0, 0, 0, 0, style}; }

// The styles every shown case shares; the hidden case leaves out WS_VISIBLE.
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE | WS_GROUP;

}  // namespace

// In these cases labels, pictures, frames and the animation carry no WS_TABSTOP. Edit boxes, list
// boxes and check lists get WS_EX_CLIENTEDGE, while combo boxes get none. Hidden removes
// WS_VISIBLE, Disabled adds WS_DISABLED, and Default turns BS_PUSHBUTTON into BS_DEFPUSHBUTTON.
TEST(ControlFactory, EachKindBecomesItsWindowClassAndStyles) {
  struct Case {
    const char* what;
    ControlDef def;
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
  } cases[] = {
      {"label", Row(Kind::Label), L"STATIC", kShown | SS_LEFT | SS_NOTIFY, 0},
      {"label with border", Row(Kind::Label, Style::Border), L"STATIC", kShown | SS_LEFT | SS_NOTIFY | SS_SUNKEN, 0},
      {"right-aligned label", Row(Kind::Label, Style::RightAligned), L"STATIC", kShown | SS_RIGHT | SS_NOTIFY, 0},
      {"picture", Row(Kind::Picture), L"STATIC", kShown | SS_ICON | SS_CENTERIMAGE | SS_NOTIFY, 0},
      {"button", Row(Kind::Button), L"BUTTON", kShown | WS_TABSTOP | BS_PUSHBUTTON, 0},
      {"default button", Row(Kind::Button, Style::Default), L"BUTTON", kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
      {"hidden, disabled button", Row(Kind::Button, Style::Hidden | Style::Disabled), L"BUTTON",
       WS_CHILD | WS_GROUP | WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON, 0},
      {"check box", Row(Kind::CheckBox), L"BUTTON", kShown | WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE, 0},
      {"option button", Row(Kind::OptionButton), L"BUTTON", kShown | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_MULTILINE, 0},
      {"frame", Row(Kind::Frame), L"BUTTON", kShown | BS_GROUPBOX, 0},
      {"text box", Row(Kind::TextBox), L"EDIT", kShown | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
      {"password", Row(Kind::TextBox, Style::Password), L"EDIT", kShown | WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD,
       WS_EX_CLIENTEDGE},
      {"text box out of the tab order", Row(Kind::TextBox, Style::NoTabStop), L"EDIT", kShown | ES_AUTOHSCROLL,
       WS_EX_CLIENTEDGE},
      {"list box", Row(Kind::ListBox, Style::Sorted | Style::TabStops | Style::MultiSelect), L"LISTBOX",
       kShown | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_SORT | LBS_USETABSTOPS |
           LBS_EXTENDEDSEL,
       WS_EX_CLIENTEDGE},
      {"list box taking dropped files", Row(Kind::ListBox, Style::AcceptFiles), L"LISTBOX",
       kShown | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES},
      {"check list", Row(Kind::CheckList, Style::Sorted), WC_LISTVIEWW,
       kShown | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL | LVS_SORTASCENDING,
       WS_EX_CLIENTEDGE},
      {"combo box", Row(Kind::ComboBox), L"COMBOBOX", kShown | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
       0},
      {"drop-down list", Row(Kind::ComboList, Style::Sorted), L"COMBOBOX",
       kShown | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_SORT, 0},
      {"label showing '&'", Row(Kind::Label, Style::NoPrefix), L"STATIC", kShown | SS_LEFT | SS_NOTIFY | SS_NOPREFIX,
       0},
      {"animation", Row(Kind::Animation), ANIMATE_CLASSW, kShown | ACS_CENTER | ACS_TRANSPARENT, 0},
  };
  // Each case is checked with false as the second argument, which is the case outside a run of
  // option buttons, as ARunOfOptionButtonsIsOneGroup shows.
  for (const Case& c : cases) {
    const ControlClass made = ClassOf(c.def, false);
    // ASSERT ends the test on a null class before it is turned into a string.
    ASSERT_NE(made.windowClass, nullptr) << c.what;
    EXPECT_EQ(std::wstring(made.windowClass), c.windowClass) << c.what;
    // Prints both style values in hex so that a missing or extra flag is easy to spot.
    EXPECT_EQ(made.style, c.style) << c.what << std::hex << " got " << made.style << " expected " << c.style;
    EXPECT_EQ(made.exStyle, c.exStyle) << c.what;
  }
}

TEST(ControlFactory, TimersAndMenusHaveNoWindow) {
  // Timers and menu entries get a null window class.
  for (Kind kind : {Kind::Timer, Kind::Menu, Kind::MenuItem}) EXPECT_EQ(ClassOf(Row(kind), false).windowClass, nullptr);
}

TEST(ControlFactory, ARunOfOptionButtonsIsOneGroup) {
  // With true, an option button loses WS_GROUP and so joins the group of the buttons before it.
  // With false it starts a group, and a check box keeps WS_GROUP either way.
  EXPECT_FALSE(ClassOf(Row(Kind::OptionButton), true).style & WS_GROUP);
  EXPECT_TRUE(ClassOf(Row(Kind::OptionButton), false).style & WS_GROUP);
  EXPECT_TRUE(ClassOf(Row(Kind::CheckBox), true).style & WS_GROUP);
}
