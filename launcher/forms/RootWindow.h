#pragma once
// The launcher's main window: the programs known for the type of the sent
// file, from which the user picks the one to open it with.
#include <future>
#include <string>

#include "forms/ProgramList.h"
#include "store/ProgramDatabase.h"
#include "ui/Form.h"

class RootWindow : public Form {
 public:
  // `commandLine`: the argument text the launcher was started with.
  explicit RootWindow(std::wstring commandLine, Prompts& prompts = SystemPrompts());

  // The sent files, the file type and the database path of this run.
  std::wstring LFileName = L"FILENAME";
  std::wstring LFileExt = L"FILEEXTENSION";
  std::wstring LDatabase = L"<DATABASE>";

  ProgramDatabase Database() const { return ProgramDatabase(LDatabase); }

  // Waits the given seconds while the window events go on.
  void Sleep(double seconds);

 private:
  void Load() override;
  // Finds the database, checks the system and fills the list; run again
  // after the list's mouse actions.
  void StartUp();
  void PlaceWindow();
  void AddPrograms(const std::vector<ProgramEntry>& programs);
  // Lets the user browse for a program, which is added and selected; 1 when
  // a file was chosen, else 0 with nothing changed.
  int FindProgramm(const std::wstring& proposedName);
  void Browse();
  void Launch();
  void ForgetStoredPrograms();
  void RenameSelected();
  void SavePositionAndEnd();

  std::wstring commandLine_;
  ProgramList programs_;
  // The programs of the sent file's type, read while the window is made.
  std::future<ProgramsOfType> readAhead_;
};
