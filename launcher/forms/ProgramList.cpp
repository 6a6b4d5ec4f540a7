/*
 * Keeps a program list box free of duplicate lines by mirroring its lines in a set that orders
 * them with the user locale's case-ignoring comparison. Add turns each entry into its line text
 * and adds it to the box only when the set accepts it. Clear empties the box and drops the set, so
 * the next Add reads the box again. The static helpers find, read or walk lines by splitting the
 * line text back into an entry.
 */
#include "forms/ProgramList.h"

#include "ui/ListComboFind.h"

bool ProgramList::IgnoreCaseLess::operator()(const std::wstring& a, const std::wstring& b) const {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                        static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

void ProgramList::Clear(ListBox list) {
  list.Clear();
  listed_.reset();
}

void ProgramList::Add(ListBox list, const std::vector<ProgramEntry>& entries) {
  // The set is built from the box's current lines only on the first Add after construction or
  // Clear, so lines put into the box some other way before then also count as duplicates.
  if (!listed_) {
    const std::vector<std::wstring> items = list.Items();
    listed_.emplace(items.begin(), items.end());
  }
  for (const ProgramEntry& entry : entries) {
    std::wstring line = JoinProgramEntry(entry);
    // insert's second member is false when an equal line, case ignored, is already held, so adding
    // "Editor\tc:\x.exe\tx.exe" twice lists it once.
    if (listed_->insert(line).second) list.Add(line);
  }
}

void ProgramList::Select(ListBox list, const ProgramEntry& entry) {
  FindListEntry(list.hwnd(), JoinProgramEntry(entry), -1, true, true);
}

ProgramEntry ProgramList::Selected(ListBox list) {
  const int selected = list.Selected();
  return SplitProgramEntry(selected < 0 ? L"" : list.Item(selected));
}

std::vector<ProgramEntry> ProgramList::ReadAll(ListBox list) {
  std::vector<ProgramEntry> entries;
  for (int i = 0; i < list.Count(); ++i) {
    list.Select(i);
    entries.push_back(SplitProgramEntry(list.Item(i)));
  }
  return entries;
}
