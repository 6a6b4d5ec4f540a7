#include "testing/TestDiagnostics.h"

#include <gtest/gtest.h>

#include "ui/Diagnostics.h"
#include "ui/MessageLoop.h"

namespace {

std::vector<std::wstring> reports;

void Keep(const std::wstring& message) { reports.push_back(message); }

class FailOnLeftovers : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const std::wstring& report : TakeDiagnostics()) ADD_FAILURE() << "window layer: " << Utf8(report);
    // A test may watch a program end; the next one starts with it going on.
    ForgetExitRequest();
  }
};

}  // namespace

void InstallTestDiagnostics() {
  SetStrictControlNames(true);
  SetDiagnosticSink(Keep);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FailOnLeftovers);
}

std::vector<std::wstring> TakeDiagnostics() {
  std::vector<std::wstring> taken;
  taken.swap(reports);
  return taken;
}
