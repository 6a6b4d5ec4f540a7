// The sent items as the file system knows them.
#include "store/SentItems.h"

#include <gtest/gtest.h>

#include "CopierSetup.h"

TEST(SentItems, ManyItemsOfOneFolderAddUpAsFewDo) {
  // Seventy items of one folder are summed from one listing of it: files,
  // a folder (nothing), a name sent in other capitals, a missing one.
  TempFolder many;
  TempFolder other;
  std::wstring commandLine = Quoted(MakeFile(other / L"einzeln.txt", 1000));
  std::uint64_t expected = 1000;
  for (int i = 0; i < 66; ++i) {
    commandLine += L" " + Quoted(MakeFile(many / (L"Bild " + std::to_wstring(i) + L".jpg"), 100 + i));
    expected += 100 + i;
  }
  commandLine += L" " + Quoted(MakeTree(many / L"Ordner"));
  MakeFile(many / L"klein.txt", 7);
  commandLine += L" " + Quoted(many / L"KLEIN.TXT");
  expected += 7;
  commandLine += L" " + Quoted(many / L"fehlt.txt");
  commandLine += L" " + Quoted(MakeFile(many / L"gross.bin", 5000000));
  expected += 5000000;

  const SentItems sent = ReadSentItems(commandLine);
  EXPECT_EQ(sent.paths.size(), 71u);
  EXPECT_EQ(sent.totalBytes, expected);
  EXPECT_EQ(ReadSentItems(Quoted(many / L"Bild 1.jpg")).totalBytes, 101u);
}
