/*
 * Tests the rules around transfers: the upload name is the text after the last backslash, a remote
 * name is accepted for download only as a plain file name that stays in the target folder, the
 * viewer command quotes the path, and options map to flag words.
 */
#include "rules/TransferFlags.h"
#include "rules/TransferNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(Transfer, UploadNameFollowsTheLastBackslash) {
  struct Case {
    const wchar_t* path;
    std::optional<std::wstring> name;
  } cases[] = {
      {L"C:\\Users\\eva\\AppData\\Roaming\\Brisquel\\Peltrix\\Seite.html", L"Seite.html"},
      {L"C:\\a b\\mein bild.png", L"mein bild.png"},
      {L"Seite.html", std::nullopt},
      {L"C:\\Peltrix\\", std::nullopt},
      {L"", std::nullopt},
  };
  // A path with no backslash, or one that ends in a backslash, has no name to upload.
  for (const auto& c : cases) EXPECT_EQ(UploadName(c.path), c.name) << c.path;
}

TEST(Transfer, RemoteNamesThatCouldLeaveTheTargetFolderAreRefused) {
  struct Case {
    const wchar_t* name;
    std::optional<std::wstring> target;
  } cases[] = {
      {L"index.html", L"C:\\Ziel\\index.html"},
      {L".htaccess", L"C:\\Ziel\\.htaccess"},
      {L"mein bild.png", L"C:\\Ziel\\mein bild.png"},
      {L"..\\..\\x.bat", std::nullopt},
      {L"../x.bat", std::nullopt},
      {L"sub\\x.txt", std::nullopt},
      {L"C:x.txt", std::nullopt},
      {L"x.txt:stream", std::nullopt},
      {L".", std::nullopt},
      {L"..", std::nullopt},
      {L"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DownloadTarget(L"C:\\Ziel", c.name), c.target) << c.name;
    // IsSafeRemoteName must agree with DownloadTarget on every case.
    EXPECT_EQ(IsSafeRemoteName(c.name), c.target.has_value()) << c.name;
  }
  // A folder that already ends in a backslash gets none added, and an empty folder gives no
  // target.
  EXPECT_EQ(DownloadTarget(L"C:\\", L"a.txt"), L"C:\\a.txt");
  EXPECT_EQ(DownloadTarget(L"", L"a.txt"), std::nullopt);
}

TEST(Transfer, ViewerGetsTheCopyQuoted) {
  EXPECT_EQ(ViewerCommandLine(L"C:\\Temp\\plx1\\mein text.txt"), L"notepad.exe \"C:\\Temp\\plx1\\mein text.txt\"");
}

TEST(Transfer, FlagWords) {
  EXPECT_EQ(TransferTypeOfOption(0), 0x1u);  // ASCII
  EXPECT_EQ(TransferTypeOfOption(1), 0x0u);  // Binary
  EXPECT_EQ(TransferTypeOfOption(7), 0x0u);

  struct Case {
    std::uint32_t transferType;
    bool fromCache;
    std::uint32_t flags;
  } cases[] = {
      {0x1, false, 0x80000001},
      {0x0, false, 0x80000000},
      {0x1, true, 0x1},
      {0x0, true, 0x0},
  };
  // The flags are the transfer type, with 0x80000000 added only when the download is not taken
  // from the cache.
  for (const auto& c : cases)
    EXPECT_EQ(DownloadFlags(c.transferType, c.fromCache), c.flags) << c.transferType << c.fromCache;

  EXPECT_EQ(ConnectFlags(true), 0x08000000u);
  EXPECT_EQ(ConnectFlags(false), 0x0u);
}
