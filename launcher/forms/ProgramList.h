#pragma once
// A program list box that takes each program once: two entries are the same
// when their whole texts are equal, case ignored, as the list box compares.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/ProgramEntry.h"
#include "ui/ListControls.h"

class ProgramList {
 public:
  // Empties the list box.
  void Clear(ListBox list);
  // Adds the entries the list does not hold yet.
  void Add(ListBox list, const std::vector<ProgramEntry>& entries);
  // Selects the entry's line.
  static void Select(ListBox list, const ProgramEntry& entry);
  // The entry of the selected line; an empty one when none is selected.
  static ProgramEntry Selected(ListBox list);
  // Every line's entry, selecting each in turn as it is read.
  static std::vector<ProgramEntry> ReadAll(ListBox list);

 private:
  struct IgnoreCaseLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
  };
  // The list's lines, read once when the first entry is added: asking the
  // list box for each new entry compares it with every line.
  std::optional<std::set<std::wstring, IgnoreCaseLess>> listed_;
};
