#pragma once
// What the launcher tests set up around a run: the database folder that
// "Local AppData" names, program files to list, and the registry keys the
// launcher reads and writes, all removed or restored afterwards.
#include <windows.h>

#include <string>
#include <vector>

#include "Driver.h"
#include "IniFiles.h"
#include "Registry.h"
#include "TempFolder.h"

// Points one of the user's shell folders ("Local AppData", "SendTo") at a
// folder while it lives. Both keys are set, because the system rewrites one
// from the other.
class ShellFolderRedirect {
 public:
  ShellFolderRedirect(const wchar_t* valueName, const std::wstring& folder) : value_(valueName) {
    for (Saved& saved : saved_) {
      DWORD size = 0;
      saved.existed = RegGetValueW(HKEY_CURRENT_USER, saved.key, value_.c_str(), RRF_RT_ANY | RRF_NOEXPAND, nullptr,
                                   nullptr, &size) == ERROR_SUCCESS;
      saved.bytes.resize(size);
      if (saved.existed)
        RegGetValueW(HKEY_CURRENT_USER, saved.key, value_.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &saved.type,
                     saved.bytes.data(), &size);
      Set(saved.key, folder);
    }
  }
  ~ShellFolderRedirect() {
    for (const Saved& saved : saved_) {
      if (saved.existed)
        RegSetKeyValueW(HKEY_CURRENT_USER, saved.key, value_.c_str(), saved.type, saved.bytes.data(),
                        static_cast<DWORD>(saved.bytes.size()));
      else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, saved.key, value_.c_str());
    }
  }
  ShellFolderRedirect(const ShellFolderRedirect&) = delete;
  ShellFolderRedirect& operator=(const ShellFolderRedirect&) = delete;

  // Sets the value in both keys (the empty text too).
  void Set(const std::wstring& folder) {
    for (const Saved& saved : saved_) Set(saved.key, folder);
  }

 private:
  struct Saved {
    const wchar_t* key;
    bool existed = false;
    DWORD type = REG_SZ;
    std::vector<BYTE> bytes = {};
  };
  void Set(const wchar_t* key, const std::wstring& folder) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key, value_.c_str(), REG_SZ, folder.c_str(),
                    static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  }
  std::wstring value_;
  // "User Shell Folders" first: the system copies it into "Shell Folders"
  // whenever a program asks for the folder, also between our two writes.
  Saved saved_[2] = {{L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"},
                     {L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"}};
};

// Registry keys (with their subkeys) deleted when the test ends.
class RegistryCleanup {
 public:
  ~RegistryCleanup() {
    for (const auto& [hive, key] : keys_) RegDeleteTreeW(hive, key.c_str());
  }
  void Add(HKEY hive, const std::wstring& key) { keys_.emplace_back(hive, key); }

 private:
  std::vector<std::pair<HKEY, std::wstring>> keys_;
};

// A database value, or "<missing>" when the key is not there at all.
inline std::wstring StoredValue(const std::wstring& database, const std::wstring& section, const std::wstring& key) {
  wchar_t text[300];
  GetPrivateProfileStringW(section.c_str(), key.c_str(), L"<missing>", text, 300, database.c_str());
  return text;
}

inline void SetRegText(HKEY hive, const std::wstring& key, const std::wstring& name, const std::wstring& text) {
  RegSetKeyValueW(hive, key.c_str(), name.c_str(), REG_SZ, text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

inline std::wstring RegText(HKEY hive, const std::wstring& key, const std::wstring& name) {
  RegValue value;
  if (!QueryRegValue(hive, key, name, value)) return L"<none>";
  const auto* text = std::get_if<std::wstring>(&value);
  return text ? *text : L"<not text>";
}

// A copy of one of the test programs built beside the tests, under a new name.
inline std::wstring CopyProgram(const TempFolder& folder, const std::wstring& builtName, const std::wstring& newName) {
  const std::wstring target = folder / newName;
  CopyFileW((driver::ProgramFolder() + builtName).c_str(), target.c_str(), FALSE);
  return target;
}
