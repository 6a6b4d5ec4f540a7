// The FTP session against a real server on loopback: what each operation
// does there, and how every fault ends in time with a failed call.
#include "store/FtpSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "FtpServer.h"
#include "rules/ServerAddress.h"
#include "rules/TransferFlags.h"

namespace {

using Clock = std::chrono::steady_clock;

// Bytes that vary along the file, so a misplaced or lost piece shows: i = 0 gives 0, i = 1 gives
// 7919 >> 5 = 247.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 5);
  return bytes;
}

// Sorted because the server lists entries in its own order.
std::vector<std::wstring> Names(const std::vector<ListingEntry>& entries) {
  std::vector<std::wstring> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

// session is declared after local, so it is destroyed first and closes its connection before the
// local folder goes.
class FtpSessionTest : public ::testing::Test {
 protected:
  FtpReply Open(const FtpServer& server, const std::wstring& password = FtpServer::kPassword) {
    return session.Open(SplitServerAddress(server.address()), FtpServer::kUser, password, true);
  }

  TempFolder local;
  FtpSession session;
};

}  // namespace

TEST_F(FtpSessionTest, FilesAndFoldersOnTheServer) {
  FtpServer server;
  ASSERT_FALSE(server.address().empty());
  // The folder is made straight in the served root, beside the server.
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  // Larger than one chunk and not a multiple of it, so that every piece counts.
  const std::string content = Pattern(600 * 1024 + 17);
  // 614417 bytes make two full 262144-byte pieces and a last piece of 90129.
  WriteFileBytes(local / L"Seite.html", content);

  ASSERT_TRUE(Open(server).ok);
  EXPECT_TRUE(session.IsOpen());
  EXPECT_TRUE(session.SetCurrentFolder(L"/html/").ok);
  EXPECT_TRUE(session.Upload(local / L"Seite.html", L"Seite.html", kBinaryTransfer).ok);
  EXPECT_EQ(ReadFileBytes(server / L"html\\Seite.html"), content);
  EXPECT_TRUE(session.MakeFolder(L"bilder").ok);
  // Making a folder whose name already exists fails.
  EXPECT_FALSE(session.MakeFolder(L"bilder").ok);

  std::vector<ListingEntry> listed;
  session.List(L"*.*", listed);
  EXPECT_EQ(Names(listed), (std::vector<std::wstring>{L"Seite.html", L"bilder"}));
  for (const auto& entry : listed) {
    EXPECT_EQ(IsFolder(entry), entry.name == L"bilder") << entry.name;
    if (entry.name == L"Seite.html") {
      EXPECT_EQ(entry.size, content.size());
    }
    // Every entry carries a nonzero write time from the listing.
    EXPECT_GT(entry.lastWriteTime, 0u) << entry.name;
  }

  // A download replaces the local file with the whole remote one.
  WriteFileBytes(local / L"kopie.html", "alt");
  EXPECT_TRUE(session.Download(L"Seite.html", local / L"kopie.html", DownloadFlags(kBinaryTransfer, false)).ok);
  EXPECT_EQ(ReadFileBytes(local / L"kopie.html"), content);

  EXPECT_TRUE(session.Rename(L"Seite.html", L"index.html").ok);
  // After the rename the old name is gone, so removing it fails.
  EXPECT_FALSE(session.RemoveFile(L"Seite.html").ok);
  EXPECT_TRUE(session.RemoveFile(L"index.html").ok);
  EXPECT_TRUE(session.RemoveFolder(L"bilder").ok);
  session.List(L"*.*", listed);
  // List replaces the vector's contents, so after the removals it holds nothing.
  EXPECT_TRUE(listed.empty());

  // A failed download leaves the local file as it was, and no other file.
  EXPECT_FALSE(session.Download(L"fehlt.html", local / L"kopie.html", DownloadFlags(kBinaryTransfer, false)).ok);
  EXPECT_EQ(ReadFileBytes(local / L"kopie.html"), content);
  EXPECT_FALSE(session.SetCurrentFolder(L"/fehlt/").ok);

  EXPECT_TRUE(session.Close().ok);
  EXPECT_FALSE(session.IsOpen());
  EXPECT_TRUE(session.HadConnection());
}

TEST_F(FtpSessionTest, RefusedLoginsAndPortsFailAtOnce) {
  FtpServer server;
  const FtpReply wrongPassword = Open(server, L"falsch");
  EXPECT_FALSE(wrongPassword.ok);
  // 530 is the FTP reply for a refused login, and the status carries the server's reply text.
  EXPECT_NE(wrongPassword.status.find(L"530"), std::wstring::npos) << wrongPassword.status;
  EXPECT_FALSE(session.IsOpen());
  // A failed login never counts as a connection.
  EXPECT_FALSE(session.HadConnection());

  FtpServer refusing("refuse");
  const auto start = Clock::now();
  EXPECT_FALSE(Open(refusing).ok);
  // A port where nothing listens fails well inside the 30-second default deadline.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(session.IsOpen());
}

TEST_F(FtpSessionTest, AServerThatStopsAnsweringEndsTheCallAtTheDeadline) {
  FtpServer server("stall");
  FtpSession impatient(std::chrono::milliseconds(1500));
  const auto start = Clock::now();
  const FtpReply reply =
      impatient.Open(SplitServerAddress(server.address()), FtpServer::kUser, FtpServer::kPassword, true);
  const auto waited = Clock::now() - start;
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.status, L"12002 ");  // the platform's number for a timeout
  // The lower bound leaves 100 ms of clock slack below the 1500 ms deadline.
  EXPECT_GE(waited, std::chrono::milliseconds(1400));
  EXPECT_LT(waited, std::chrono::seconds(5));
  EXPECT_FALSE(impatient.IsOpen());
}

TEST_F(FtpSessionTest, AConnectionDroppedDuringAnUploadFailsItAndTheCallsAfter) {
  // The server breaks off after 65536 bytes, inside the first 262144-byte piece of the 4 MiB file.
  FtpServer server("drop:65536");
  CreateDirectoryW((server / L"html").c_str(), nullptr);
  WriteFileBytes(local / L"gross.bin", Pattern(4 * 1024 * 1024));
  ASSERT_TRUE(Open(server).ok);
  ASSERT_TRUE(session.SetCurrentFolder(L"/html/").ok);

  const auto start = Clock::now();
  EXPECT_FALSE(session.Upload(local / L"gross.bin", L"gross.bin", kBinaryTransfer).ok);
  // The broken upload ends well before any deadline would.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
  // Still open as far as the program knows; nothing more gets through.
  EXPECT_TRUE(session.IsOpen());
  // Later calls on the dead connection fail too.
  EXPECT_FALSE(session.SetCurrentFolder(L"/html/").ok);
  session.Close();
  EXPECT_FALSE(session.IsOpen());
}
