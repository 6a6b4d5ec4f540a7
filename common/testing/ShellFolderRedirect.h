#pragma once
#include <windows.h>

#include <string>
#include <vector>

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
