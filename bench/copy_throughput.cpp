// The folder copier's copy and move against plain loops of the platform's
// own calls over the same files:
//
//   copy_throughput RUNS ORBELKA.EXE SOURCE-FOLDER TARGET-FOLDER
//
// SOURCE-FOLDER holds the files (and nothing else); TARGET-FOLDER is on the
// same volume and is emptied between runs. Each run copies the files with a
// CopyFileW loop and with ORBELKA.EXE, then moves them with a MoveFileW loop
// and with ORBELKA.EXE (moving them back in between), alternating which goes
// first. Prints a line for the copy and one for the move: the median seconds
// of the loop and of the copier, and the copier's time over the loop's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "testing/Driver.h"

namespace {

struct Files {
  std::vector<std::wstring> names;  // in the copier's order: sorted without case
  unsigned long long bytes = 0;
  unsigned long long lastBytes = 0;
};

Files ListFiles(const std::wstring& folder) {
  Files files;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    files.names.push_back(found.cFileName);
    files.bytes += (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(files.names.begin(), files.names.end(),
            [](const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) < 0; });
  if (!files.names.empty()) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW((folder + L"\\" + files.names.back()).c_str(), GetFileExInfoStandard, &data))
      files.lastBytes = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  return files;
}

double Now() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Seconds the copier takes from "&Ok" until the last file is complete in
// the target (its end afterwards is not counted), or a negative number.
double ByCopier(const std::wstring& program, const std::wstring& sent, const std::wstring& target, bool move,
                const std::wstring& lastFile, unsigned long long lastBytes) {
  driver::Program copier(program, sent);
  HWND window = driver::WaitForWindow(copier.id(), L"Orbelka", 30000);
  if (!window) return -1;
  HWND field = FindWindowExW(driver::FindControl(window, L"LZielordner"), nullptr, L"Edit", nullptr);
  driver::SetText(field, target);
  if (move) {
    driver::Click(driver::FindControl(window, L"BVerschieben"));
    driver::WaitUntil([&] { return driver::IsChecked(driver::FindControl(window, L"BVerschieben")); });
  }
  const std::wstring last = target + L"\\" + lastFile;
  const double start = Now();
  driver::Click(driver::FindControl(window, L"BReady"));
  double done = -1;
  while (Now() - start < 600) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW(last.c_str(), GetFileExInfoStandard, &data) &&
        ((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow) == lastBytes) {
      done = Now() - start;
      break;
    }
    Sleep(1);
  }
  if (copier.WaitForExit(600000) != 0) return -1;
  return done;
}

void Empty(const std::wstring& folder, const Files& files) {
  for (const auto& name : files.names) DeleteFileW((folder + L"\\" + name).c_str());
}

void MoveAll(const std::wstring& from, const std::wstring& to, const Files& files) {
  for (const auto& name : files.names) MoveFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str());
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) {
    fwprintf(stderr, L"usage: copy_throughput RUNS ORBELKA.EXE SOURCE-FOLDER TARGET-FOLDER\n");
    return 2;
  }
  const int runs = _wtoi(argv[1]);
  const std::wstring program = argv[2], source = argv[3], target = argv[4];
  const Files files = ListFiles(source);
  if (files.names.empty()) return 1;
  std::wstring sent;
  for (const auto& name : files.names) sent += (sent.empty() ? L"" : L" ") + source + L"\\" + name;
  CreateDirectoryW(target.c_str(), nullptr);

  std::vector<double> copyLoop, copyCopier, moveLoop, moveCopier;
  for (int run = 0; run < runs; ++run) {
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn + run) % 2 == 0) {
        const double start = Now();
        for (const auto& name : files.names)
          CopyFileW((source + L"\\" + name).c_str(), (target + L"\\" + name).c_str(), FALSE);
        copyLoop.push_back(Now() - start);
      } else {
        copyCopier.push_back(ByCopier(program, sent, target, false, files.names.back(), files.lastBytes));
      }
      Empty(target, files);
    }
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn + run) % 2 == 0) {
        const double start = Now();
        for (const auto& name : files.names)
          MoveFileW((source + L"\\" + name).c_str(), (target + L"\\" + name).c_str());
        moveLoop.push_back(Now() - start);
      } else {
        moveCopier.push_back(ByCopier(program, sent, target, true, files.names.back(), files.lastBytes));
      }
      MoveAll(target, source, files);
    }
  }
  for (const auto* times : {&copyCopier, &moveCopier})
    if (std::any_of(times->begin(), times->end(), [](double t) { return t < 0; })) {
      fwprintf(stderr, L"the copier did not finish\n");
      return 1;
    }
  auto line = [](const wchar_t* what, double loop, double copier) {
    wprintf(L"%ls %.1f %.1f %.3f\n", what, 1000 * loop, 1000 * copier, copier / loop);
  };
  line(L"copy", Median(copyLoop), Median(copyCopier));
  line(L"move", Median(moveLoop), Median(moveCopier));
  return 0;
}
