#pragma once
// What command line a program started by the code under test received:
// command_recorder.exe, built beside the tests, writes its own command line
// into the file that RECORDED_COMMAND_LINE names.
#include <windows.h>

#include <string>

#include "testing/Driver.h"
#include "testing/FileBytes.h"

class CommandRecording {
 public:
  // Programs started from now on record into `file`.
  explicit CommandRecording(std::wstring file) : file_(std::move(file)) {
    DeleteFileW(file_.c_str());
    SetEnvironmentVariableW(L"RECORDED_COMMAND_LINE", file_.c_str());
  }
  ~CommandRecording() { SetEnvironmentVariableW(L"RECORDED_COMMAND_LINE", nullptr); }
  CommandRecording(const CommandRecording&) = delete;
  CommandRecording& operator=(const CommandRecording&) = delete;

  static std::wstring Recorder() { return driver::ProgramFolder() + L"command_recorder.exe"; }

  // The recorded command line once it is there; empty after five seconds.
  std::wstring Wait() const {
    std::string bytes;
    driver::WaitUntil([&] { return !(bytes = ReadFileBytes(file_)).empty(); });
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  }

 private:
  std::wstring file_;
};
