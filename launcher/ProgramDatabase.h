#pragma once
// Fills the program list of the main window from Explorer's Open-With list,
// the stored links, the favourites and the browse dialog, and registers a
// chosen program with Explorer. All steps skip what fails.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "IniFiles.h"

#include "ui/ListControls.h"
#include "ui/Prompts.h"

class ProgramDatabase {
 public:
  ProgramDatabase(std::wstring databasePath, ListBox list) : database_(std::move(databasePath)), list_(list) {}

  // Adds the program of an Open-With value; 1 when it was located (added now
  // or already listed), else 0.
  int GetProgramm(std::wstring_view fileName);

  // Adds the programs stored for the type, then the favourites; always 0.
  int GetDatabase(const std::wstring& type);

  // Adds the favourite programs whose files exist.
  void AddFavourites();

  // Lets the user browse for a program, which is added and selected; 1 when
  // a file was chosen, else 0 with nothing changed.
  int FindProgramm(Prompts& prompts, HWND owner, const std::wstring& proposedName);

  // Registers the program in App Paths and under the letter of the type's
  // Open-With list; 1 when it now stands there or nothing was to be
  // registered, else 0.
  int SetProgramm(const std::wstring& programPath, wchar_t letter, const std::wstring& type);

 private:
  std::wstring Read(const std::wstring& section, const std::wstring& key) const;
  // Adds the entry unless the list holds the same text, case ignored.
  void AddUnlessListed(const std::wstring& displayName, const std::wstring& path, const std::wstring& fileName);
  // A stored or favourite program by its Data path; `excludeSystem` drops
  // components of the operating system.
  void AddStored(const std::wstring& fileName, bool excludeSystem);

  // The comparison of the list box: case ignored, in the user's locale.
  struct IgnoreCaseLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
  };

  std::wstring database_;
  ListBox list_;
  mutable std::map<std::wstring, IniSection> sections_;
  // The list's lines, read when the first entry is added.
  std::optional<std::set<std::wstring, IgnoreCaseLess>> listed_;
};
