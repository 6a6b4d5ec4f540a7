#include "store/CopierDataFile.h"

#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "base/IniFiles.h"
#include "base/UserFolder.h"
#include "base/WindowPosition.h"
#include "base/WindowsOrdner.h"
#include "rules/TargetHistory.h"
#include "store/StoreNames.h"

namespace {

HistorySlots ReadHistory(const std::wstring& file) {
  const IniSection section(file, kHistorySection);
  HistorySlots slots;
  for (int key = kFirstHistoryKey; key <= kLastHistoryKey; ++key)
    slots[key - kFirstHistoryKey] = section.Value(std::to_wstring(key));
  return slots;
}

}  // namespace

// Reads take the lock only where they lead to a write: a read that meets a
// write half done at worst shows too little, which nothing stores again.
WindowPlace CopierDataFile::Position() const {
  return {StoredPosition(ReadIniString(path_, kSystemSection, kLeftKey)),
          StoredPosition(ReadIniString(path_, kSystemSection, kTopKey))};
}

void CopierDataFile::SavePosition(int left, int top) const {
  IniFileLock lock(path_);
  WriteIniString(path_, kSystemSection, kLeftKey, std::to_wstring(left));
  WriteIniString(path_, kSystemSection, kTopKey, std::to_wstring(top));
}

std::vector<std::wstring> CopierDataFile::GetDatabase() const {
  if (std::vector<std::wstring> targets = ListedHistory(ReadHistory(path_)); !targets.empty()) return targets;
  // Empty: looked at again under the lock, for another copier may just be
  // recording its target, which the default must not overwrite.
  IniFileLock lock(path_);
  if (std::vector<std::wstring> targets = ListedHistory(ReadHistory(path_)); !targets.empty()) return targets;
  const std::wstring desktop = GetSpecialFolder(SpecialFolder::Desktop);
  const std::wstring offered =
      FirstUseTarget(desktop, !desktop.empty() && PathExists(ProperCasePath(desktop)), GetWindowsFolder());
  WriteIniString(path_, kHistorySection, std::to_wstring(kFirstHistoryKey), offered);
  return {offered};
}

void CopierDataFile::SetDatabase(const std::wstring& target) const {
  IniFileLock lock(path_);
  const HistorySlots recorded = RecordedHistory(ReadHistory(path_), target);
  std::vector<std::pair<std::wstring, std::wstring>> entries;
  for (size_t i = 0; i < recorded.size(); ++i)
    if (!recorded[i].empty()) entries.emplace_back(std::to_wstring(kFirstHistoryKey + i), recorded[i]);
  // The whole section in one write: no stray key (such as a 9 left by an
  // interrupted rewrite) survives it, and no reader finds it half written.
  WriteIniSection(path_, kHistorySection, entries);
  DeleteIniSection(path_, kRewriteSection);
}

void CopierDataFile::ClearHistory() const {
  IniFileLock lock(path_);
  DeleteIniSection(path_, kHistorySection);
  DeleteIniSection(path_, kRewriteSection);
}
