#pragma once
// The launcher's switches and window position in [System] of KALMIRO.DAT.
#include <string>

#include "base/WindowPosition.h"

class LauncherSettings {
 public:
  explicit LauncherSettings(std::wstring databasePath) : database_(std::move(databasePath)) {}

  // The Windows 95/98 warning, once confirmed, also turns off App Paths and
  // the Open-With lists, which those systems do not keep.
  bool Windows9xConfirmed() const;
  void ConfirmWindows9x() const;

  bool AppPathOff() const;
  void SetAppPathOff(bool off) const;
  bool FileExtsOff() const;
  void SetFileExtsOff(bool off) const;
  // Whether browsing starts in the folder of the last browsed program.
  bool CacheDirOn() const;
  std::wstring BrowseFolder() const;
  void SetBrowseFolder(const std::wstring& folder) const;

  // The position saved at the last close; what is not a number counts as 0.
  WindowPlace Position() const;
  void SavePosition(int left, int top) const;

  // Whether the warning before files of a system type is turned off.
  bool TypeWarningOff(const std::wstring& type) const;
  void SetTypeWarningOff(const std::wstring& type, bool off) const;

 private:
  std::wstring Read(const std::wstring& key) const;
  void Write(const std::wstring& key, const std::wstring& value) const;

  std::wstring database_;
};
