#pragma once
// The programs the launcher knows: those of Explorer's Open-With list, the
// ones stored per file type in KALMIRO.DAT, the favourites and browsed ones,
// each as the entry the program list shows. Registers a chosen program with
// Explorer. Every step skips what fails.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ProgramEntry.h"

// The programs the list shows for a file type, in the order it takes them.
struct ProgramsOfType {
  std::vector<ProgramEntry> openWith;  // from Explorer's Open-With list
  std::vector<ProgramEntry> stored;    // the type's links, then the favourites
};

class ProgramDatabase {
 public:
  explicit ProgramDatabase(std::wstring databasePath) : database_(std::move(databasePath)) {}

  // Everything the list shows for the type; reads and writes nothing else,
  // so that it can run while the window is being made.
  ProgramsOfType ProgramsFor(const std::wstring& type) const;

  // The program of an Open-With value (the text after a NUL is ignored), or
  // nothing when it cannot be located.
  std::optional<ProgramEntry> GetProgramm(std::wstring_view fileName) const;

  // The programs stored for the type, then the favourites.
  std::vector<ProgramEntry> GetDatabase(const std::wstring& type) const;

  // The favourite programs whose files exist.
  std::vector<ProgramEntry> Favourites() const;

  // Where browsing for a program starts: the last browse folder unless that
  // is switched off or gone, else Program Files.
  std::wstring BrowseStartFolder() const;

  // A program the user has browsed to: its folder is remembered for the next
  // browse; the entry, when the file exists.
  std::optional<ProgramEntry> FindProgramm(const std::wstring& chosenPath) const;

  // Registers the program in App Paths and under the letter of the type's
  // Open-With list; 1 when it now stands there or nothing was to be
  // registered, else 0.
  int SetProgramm(const std::wstring& programPath, wchar_t letter, const std::wstring& type) const;

  // The user's own name for a program (its file name in any case).
  void Rename(const std::wstring& fileName, const std::wstring& name) const;
  // Forgets the programs stored for the type.
  void ForgetLinks(const std::wstring& type) const;
  // Forgets every stored program and link; favourites and names stay.
  void ClearPrograms() const;

 private:
  class Reader;
  std::vector<ProgramEntry> Favourites(Reader& reader) const;

  std::wstring database_;
};
