#pragma once
// ORBELKA.DAT as values: the window position and the history of target
// folders. Every write holds the data file lock together with the read it
// depends on, so that copiers ending at the same moment keep each other's
// targets.
#include <string>
#include <vector>

#include "base/WindowPosition.h"

class CopierDataFile {
 public:
  explicit CopierDataFile(std::wstring path) : path_(std::move(path)) {}

  // The position saved at the last close; what is not a number counts as 0.
  WindowPlace Position() const;
  void SavePosition(int left, int top) const;

  // The stored target folders, newest first. When none is stored (first
  // use, or a cleared history), the user's Desktop folder (else the Windows
  // folder's Desktop) becomes the one stored folder and is given alone.
  std::vector<std::wstring> GetDatabase() const;
  // Records the target as the newest folder after a complete copy. The
  // history is replaced in one write, so that it is never found half done.
  void SetDatabase(const std::wstring& target) const;
  // Forgets every stored folder.
  void ClearHistory() const;

 private:
  std::wstring path_;
};
