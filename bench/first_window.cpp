// Times programs from process start to their first visible top-level window.
//
//   first_window [--title TITLE] RUNS BASELINE.EXE [ARGS...] -- PROGRAM.EXE [ARGS...]
//
// Runs baseline and program alternately RUNS times each and prints, on one
// line, the median milliseconds of both and their ratio:
//   <baseline ms> <program ms> <ratio>
// With --title, the first visible window with that title counts (a question
// that a program asks before its main work), in both.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD processId;
  bool found;
};

// The title the window must have; empty: any.
std::wstring wantedTitle;

bool HasWantedTitle(HWND hwnd) {
  if (wantedTitle.empty()) return true;
  wchar_t title[256] = L"";
  GetWindowTextW(hwnd, title, 256);
  return wantedTitle == title;
}

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->processId && IsWindowVisible(hwnd) && HasWantedTitle(hwnd)) {
    search->found = true;
    return FALSE;
  }
  return TRUE;
}

std::wstring Quoted(const std::wstring& arg) {
  return arg.find_first_of(L" \t\"") == std::wstring::npos ? arg : L"\"" + arg + L"\"";
}

// Milliseconds to the first visible window, or a negative number on failure.
double TimeToWindow(const std::wstring& commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring line = commandLine;
  LARGE_INTEGER frequency, begin, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  double elapsed = -1;
  for (;;) {
    Search search{process.dwProcessId, false};
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
    QueryPerformanceCounter(&now);
    double ms = 1000.0 * static_cast<double>(now.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);
    if (search.found) {
      elapsed = ms;
      break;
    }
    if (ms > 30000 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 3 && std::wstring(argv[1]) == L"--title") {
    wantedTitle = argv[2];
    argc -= 2;
    argv += 2;
  }
  int separator = 0;
  for (int i = 2; i < argc; ++i)
    if (std::wstring(argv[i]) == L"--") separator = i;
  if (argc < 5 || separator < 3 || separator + 1 >= argc) {
    fwprintf(stderr, L"usage: first_window [--title TITLE] RUNS BASELINE.EXE [ARGS...] -- PROGRAM.EXE [ARGS...]\n");
    return 2;
  }
  const int runs = _wtoi(argv[1]);
  auto commandLine = [&](int from, int to) {
    std::wstring line = Quoted(argv[from]);
    for (int i = from + 1; i < to; ++i) line += L" " + Quoted(argv[i]);
    return line;
  };
  const std::wstring baseline = commandLine(2, separator);
  const std::wstring program = commandLine(separator + 1, argc);

  for (int i = 0; i < 3; ++i) {  // warm-up of both, not counted
    TimeToWindow(baseline);
    TimeToWindow(program);
  }
  std::vector<double> baseTimes, programTimes;
  for (int i = 0; i < runs; ++i) {
    // Swap the order every round: a start right after another one's end pays
    // for its clean-up.
    double b, p;
    if (i % 2 == 0) {
      b = TimeToWindow(baseline);
      p = TimeToWindow(program);
    } else {
      p = TimeToWindow(program);
      b = TimeToWindow(baseline);
    }
    if (b < 0 || p < 0) {
      fwprintf(stderr, L"no window from %ls\n", b < 0 ? baseline.c_str() : program.c_str());
      return 1;
    }
    baseTimes.push_back(b);
    programTimes.push_back(p);
  }
  const double base = Median(baseTimes), prog = Median(programTimes);
  wprintf(L"%.1f %.1f %.3f\n", base, prog, prog / base);
  return 0;
}
