#pragma once
// What the copier tests set up around a run: the shell folders, sent files
// and folder trees, and the data file's contents.
#include <windows.h>

#include <string>
#include <vector>

#include "base/IniFiles.h"
#include "testing/Driver.h"
#include "testing/FileBytes.h"
#include "testing/IniValue.h"
#include "testing/ShellFolderRedirect.h"
#include "testing/TempFolder.h"

// A file of `bytes` bytes (its folder must exist).
inline std::wstring MakeFile(const std::wstring& path, size_t bytes) {
  WriteFileBytes(path, std::string(bytes, 'x'));
  return path;
}

// A folder with a file and a subfolder with a file: Ordner\a.txt, Ordner\Unter\b.txt.
inline std::wstring MakeTree(const std::wstring& folder) {
  CreateDirectoryW(folder.c_str(), nullptr);
  CreateDirectoryW((folder + L"\\Unter").c_str(), nullptr);
  MakeFile(folder + L"\\a.txt", 10);
  MakeFile(folder + L"\\Unter\\b.txt", 20);
  return folder;
}

inline bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

// The keys of a section of a settings file, in their order.
inline std::vector<std::wstring> KeysOf(const std::wstring& file, const std::wstring& section) {
  std::wstring buffer(32768, L'\0');
  const DWORD length = GetPrivateProfileSectionW(section.c_str(), buffer.data(), 32768, file.c_str());
  std::vector<std::wstring> keys;
  for (size_t start = 0; start < length;) {
    const size_t end = buffer.find(L'\0', start);
    const std::wstring line = buffer.substr(start, end - start);
    keys.push_back(line.substr(0, line.find(L'=')));
    start = end + 1;
  }
  return keys;
}

// The values of [Data] from key 10 on, oldest first, up to the first missing one.
inline std::vector<std::wstring> StoredHistory(const std::wstring& file) {
  std::vector<std::wstring> values;
  for (int key = 10; key <= 25; ++key) {
    const std::wstring value = StoredValue(file, L"Data", std::to_wstring(key));
    if (value == L"<missing>") break;
    values.push_back(value);
  }
  return values;
}
