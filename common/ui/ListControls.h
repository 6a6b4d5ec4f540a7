#pragma once
// Thin views of the list controls of a form, by window handle.
#include "ui/WindowLayer.h"

#include <windows.h>

#include <string>
#include <vector>

class ListBox {
 public:
  explicit ListBox(HWND hwnd) : hwnd_(hwnd) {}
  int Count() const;
  std::wstring Item(int index) const;
  std::vector<std::wstring> Items() const;
  int Add(const std::wstring& text);  // the index it got (sorted lists sort it in)
  // Many lines at once: the list neither draws nor keeps its scroll bar up
  // to date on each, and makes room for all of them first.
  void AddAll(const std::vector<std::wstring>& texts);
  void Remove(int index);
  void Clear();
  int Selected() const;  // -1 when nothing is selected
  void Select(int index);
  bool IsSelected(int index) const;
  void SetSelected(int index, bool selected);  // lists with several selection
  void SetTabStops(const std::vector<int>& dialogUnits);
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_;
};

class ComboBox {
 public:
  explicit ComboBox(HWND hwnd) : hwnd_(hwnd) {}
  int Count() const;
  std::wstring Item(int index) const;
  std::vector<std::wstring> Items() const;
  int Add(const std::wstring& text);
  void Remove(int index);
  void Clear();
  int Selected() const;
  void Select(int index);
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_;
};

// A line of a check list with its tick.
struct CheckLine {
  std::wstring text;
  bool checked = false;
};

// A list with a check box per line. Changes made here raise no events.
class CheckList {
 public:
  CheckList(HWND hwnd, int& quiet) : hwnd_(hwnd), quiet_(quiet) {}
  // Replaces all lines at once, drawn once at the end: for long lists.
  void Fill(const std::vector<CheckLine>& lines);
  int Count() const;
  std::wstring Item(int index) const;
  std::vector<std::wstring> Items() const;
  int Add(const std::wstring& text, bool checked);
  void Clear();
  bool IsChecked(int index) const;
  void SetChecked(int index, bool checked);
  int Selected() const;
  void Select(int index);
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_;
  int& quiet_;
};
