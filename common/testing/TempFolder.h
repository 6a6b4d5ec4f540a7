#pragma once
// A fresh folder under the system's temporary folder, removed with all it
// holds when the test ends.
#include <windows.h>

#include <string>

class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    wchar_t name[MAX_PATH];
    GetTempFileNameW(base, L"tst", 0, name);
    DeleteFileW(name);
    CreateDirectoryW(name, nullptr);
    path_ = name;
  }
  ~TempFolder() {
    // Only a folder of our own, by its full path: the shell's delete, given a
    // tree with paths beyond 260 characters, has been seen to go astray.
    if (path_.size() > 3 && path_[1] == L':' && path_[2] == L'\\') RemoveTree(L"\\\\?\\" + path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& path() const { return path_; }
  std::wstring operator/(const std::wstring& name) const { return path_ + L'\\' + name; }

 private:
  // Everything below the folder, then the folder; read-only items too.
  static void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring item = folder + L'\\' + name;
        SetFileAttributesW(item.c_str(), FILE_ATTRIBUTE_NORMAL);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
          RemoveTree(item);
        else
          DeleteFileW(item.c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder.c_str());
  }

  std::wstring path_;
};
