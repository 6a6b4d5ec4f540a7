#pragma once
// The staging folder, into which the sent files are copied before they go
// up, and the files in it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StagingFolderState {
  // The folder, or the empty text when there is no application-data folder.
  std::wstring folder;
  // Whether the folder exists now; only then may anything be staged,
  // uploaded or deleted.
  bool ready = false;
};

// Finds the staging folder in the user's application-data folder and makes
// the levels that are missing.
StagingFolderState PrepareStagingFolder();

// Copies a sent file into the folder under its own name, replacing a file
// of that name; false when the file does not exist or cannot be copied.
bool StageFile(const std::wstring& stagingFolder, const std::wstring& sentPath);

// The names of the files in the folder, hidden and system files too, in the
// order of the directory search.
std::vector<std::wstring> StagedFiles(const std::wstring& stagingFolder);

// Whether a directory search for plain, read-only and archive files finds
// the path: hidden and system files are not uploaded.
bool IsUploadable(const std::wstring& path);

// A staged file as it was when it went up.
struct StagedFile {
  std::wstring name;
  std::uint64_t size = 0;
  std::uint64_t lastWriteTime = 0;
  bool operator==(const StagedFile&) const = default;
};
std::optional<StagedFile> StagedFileNow(const std::wstring& stagingFolder, const std::wstring& name);

// Deletes from the folder only the files that are still as they were
// uploaded: a file that another copy of the program staged anew under the
// same name in the meantime stays for the next run.
void DeleteUploadedFiles(const std::wstring& stagingFolder, const std::vector<StagedFile>& uploaded);
