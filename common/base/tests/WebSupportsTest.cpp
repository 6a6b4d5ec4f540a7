// What the shell receives: the mail and web protocols are pointed at the
// command recorder for the test. The shell of the test system reads them
// from the machine's classes.
#include "base/WebSupports.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing/CommandRecording.h"
#include "testing/RegistryHelpers.h"
#include "testing/TempFolder.h"

namespace {

class WebSupports : public ::testing::Test {
 protected:
  // Makes the shell open the protocol's addresses with the recorder.
  void HandleWithRecorder(const std::wstring& protocol) {
    const std::wstring key = L"Software\\Classes\\" + protocol;
    standIn = std::make_unique<RegistryKeyStandIn>(HKEY_LOCAL_MACHINE, key);
    SetRegText(HKEY_LOCAL_MACHINE, key, L"", L"URL:" + protocol);
    SetRegText(HKEY_LOCAL_MACHINE, key, L"URL Protocol", L"");
    SetRegText(HKEY_LOCAL_MACHINE, key + L"\\shell\\open\\command", L"",
               L"\"" + CommandRecording::Recorder() + L"\" \"%1\"");
  }
  TempFolder folder;
  std::unique_ptr<RegistryKeyStandIn> standIn;
  CommandRecording recording{folder / L"recorded.txt"};
};

}  // namespace

TEST_F(WebSupports, SendMailHandsTheUnescapedMailtoTextToTheShell) {
  HandleWithRecorder(L"mailto");
  SendMail(L"support@example.com", L"Kalmiro", L" ");
  EXPECT_EQ(recording.Wait(),
            L"\"" + CommandRecording::Recorder() + L"\" \"mailto:support@example.com?Subject=Kalmiro&Body= \"");

  CommandRecording again{folder / L"again.txt"};
  SendMail(L"a@example.com", L"Fragen & Antworten", L"x");
  EXPECT_EQ(again.Wait(),
            L"\"" + CommandRecording::Recorder() + L"\" \"mailto:a@example.com?Subject=Fragen & Antworten&Body=x\"");
}

TEST_F(WebSupports, OpenWebPageHandsTheAddressToTheShellAndReportsSuccess) {
  HandleWithRecorder(L"https");
  EXPECT_GT(OpenWebPage(kWebSiteAddress), 32);
  EXPECT_EQ(recording.Wait(), L"\"" + CommandRecording::Recorder() + L"\" \"" + kWebSiteAddress + L"\"");
}
