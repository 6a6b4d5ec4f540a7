#pragma once
// The fixture of the end-to-end tests: starts a program of the suite and
// waits for its window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/Driver.h"

class ProgramTest : public ::testing::Test {
 protected:
  // Starts the program (a file beside the test program) with the arguments,
  // ending one this test started before, and waits for its visible window
  // with the title; nullptr when none comes.
  HWND Start(const std::wstring& program, const std::wstring& arguments, const std::wstring& title) {
    return StartFile(driver::ProgramFolder() + program, arguments, title);
  }
  // The same for a program file anywhere (a copy in a folder of the test's own).
  HWND StartFile(const std::wstring& path, const std::wstring& arguments, const std::wstring& title) {
    program_.reset();
    program_ = std::make_unique<driver::Program>(path, arguments);
    window = title.empty() ? nullptr : driver::WaitForWindow(id(), title);
    return window;
  }
  // A control of the window that Start found.
  HWND Control(const std::wstring& name) const { return driver::FindControl(window, name); }
  DWORD id() const { return program_ ? program_->id() : 0; }
  long WaitForExit(DWORD timeoutMs = 10000) { return program_ ? program_->WaitForExit(timeoutMs) : -1; }

  HWND window = nullptr;

 private:
  std::unique_ptr<driver::Program> program_;
};
