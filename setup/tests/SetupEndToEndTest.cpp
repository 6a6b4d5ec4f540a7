// The setup on a fresh system: installs silently for the user, puts the tools
// into the "Senden an" menu, starts the launcher from its entry, and removes
// everything it made again while the user's data stays.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Dateiexistenz.h"
#include "base/IniFiles.h"
#include "base/Registry.h"
#include "base/UserFolder.h"
#include "testing/Driver.h"
#include "testing/FileBytes.h"
#include "testing/RegistryHelpers.h"
#include "testing/TempFolder.h"

using namespace driver;

namespace {

constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Senden-an-Werkzeuge";
constexpr wchar_t kControlPanelItem[] = L"{6B0E3C52-5F0B-4E57-9E21-3C7A51D2A8F4}";

// Where each tool goes in the menus.
struct Tool {
  const wchar_t* program;
  std::wstring entry;  // in the Send To folder, or in the Start menu
  bool inStartMenu;
};

std::wstring Folder(SpecialFolder folder) { return GetSpecialFolder(folder) + L"\\"; }

std::wstring Environment(const wchar_t* name) {
  wchar_t value[MAX_PATH] = L"";
  GetEnvironmentVariableW(name, value, MAX_PATH);
  return value;
}

std::wstring LocalAppData() {
  std::wstring path = Environment(L"LOCALAPPDATA");
  return path.empty() ? Environment(L"USERPROFILE") + L"\\AppData\\Local" : path;
}

std::wstring StartMenuPrograms() {
  RegValue value;
  QueryRegValue(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                L"Programs", value);
  const auto* text = std::get_if<std::wstring>(&value);
  return text ? *text + L"\\" : L"";
}

// The tools of this build, with their entries.
std::vector<Tool> BuiltTools() {
  const std::wstring sendTo = Folder(SpecialFolder::SendTo);
  const std::wstring startMenu = StartMenuPrograms() + L"Beispiel Softwarewerkstatt\\";
  const std::vector<Tool> all = {
      {L"KALMIRO.EXE", sendTo + L"Dateien und Programme.exe", false},
      {L"ORBELKA.EXE", sendTo + L"Ordner oder Laufwerke.exe", false},
      {L"PELTRIX.EXE", sendTo + L"FTP-Server.lnk", false},
      {L"QUANDRIL.EXE", sendTo + L"Datei-Eigenschaften.lnk", false},
      {L"TESSAVIN.EXE", startMenu + L"Senden an verwalten.lnk", true},
  };
  std::vector<Tool> built;
  for (const Tool& tool : all)
    if (FileExists(ProgramFolder() + tool.program)) built.push_back(tool);
  return built;
}

// Runs a program to its end; its exit code.
long RunToEnd(const std::wstring& commandLine, DWORD timeoutMs = 60000) {
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<long>(code);
}

}  // namespace

TEST(Setup, InstallsForTheUserAndUninstallsWhatItMadeButNotTheData) {
  const std::wstring setup = Environment(L"SUITE_SETUP");
  ASSERT_TRUE(FileExists(setup)) << setup;
  const std::vector<Tool> tools = BuiltTools();
  ASSERT_FALSE(tools.empty());
  const std::wstring installed = LocalAppData() + L"\\Programs\\Beispiel Softwarewerkstatt\\";

  ASSERT_EQ(RunToEnd(L"\"" + setup + L"\" /S"), 0);
  ASSERT_TRUE(FileExists(installed + L"Deinstallieren.exe"));

  const std::wstring controlPanel = std::wstring(L"Software\\Classes\\CLSID\\") + kControlPanelItem;
  for (const Tool& tool : tools) {
    EXPECT_TRUE(FileExists(installed + tool.program)) << tool.program;
    EXPECT_TRUE(FileExists(tool.entry)) << tool.entry;
    if (tool.inStartMenu) {
      EXPECT_EQ(RegText(HKEY_CURRENT_USER, controlPanel + L"\\Shell\\Open\\Command", L""),
                L"\"" + installed + tool.program + L"\"");
    }
  }
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kUninstallKey, L"DisplayName"), L"Senden-an-Werkzeuge");
  EXPECT_EQ(RegText(HKEY_CURRENT_USER, kUninstallKey, L"Publisher"), L"Beispiel Softwarewerkstatt");
  const std::wstring quietUninstall = RegText(HKEY_CURRENT_USER, kUninstallKey, L"QuietUninstallString");
  EXPECT_EQ(quietUninstall, L"\"" + installed + L"Deinstallieren.exe\" /S");

  // The launcher from its Send To entry, as Explorer starts it with a file;
  // its close from the title bar leaves its data file.
  TempFolder files;
  const std::wstring sent = files / L"Brief.txt";
  WriteFileBytes(sent, "Lieber Herr Beispiel");
  {
    Program launcher(Folder(SpecialFolder::SendTo) + L"Dateien und Programme.exe", L"\"" + sent + L"\"");
    HWND window = WaitForWindow(launcher.id(), L"Kalmiro", 30000);
    ASSERT_NE(window, nullptr);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.WaitForExit(), 0);
  }
  const std::wstring launcherData = LocalAppData() + L"\\KALMIRO.DAT";
  EXPECT_NE(ReadIniString(launcherData, L"System", L"Left"), L"");
  const std::wstring ftpSettings = installed + L"PELTRIX.dat";
  WriteIniString(ftpSettings, L"Settings", L"x", L"y");

  // The quiet removal that Windows runs; the uninstaller finishes in a copy
  // of its own, so the test waits for its registration to go.
  ASSERT_EQ(RunToEnd(quietUninstall), 0);
  EXPECT_TRUE(WaitUntil([] { return !RegKeyExists(HKEY_CURRENT_USER, kUninstallKey); }, 30000));
  EXPECT_TRUE(WaitUntil([&] { return !FileExists(installed + L"Deinstallieren.exe"); }, 30000));
  for (const Tool& tool : tools) {
    EXPECT_FALSE(FileExists(installed + tool.program)) << tool.program;
    EXPECT_FALSE(FileExists(tool.entry)) << tool.entry;
  }
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, controlPanel));
  EXPECT_EQ(ReadIniString(launcherData, L"System", L"Left").empty(), false);
  EXPECT_EQ(ReadIniString(ftpSettings, L"Settings", L"x"), L"y");
}
