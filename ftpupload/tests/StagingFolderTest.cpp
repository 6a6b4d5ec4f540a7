#include "rules/StagingFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StagingFolder, BrisquelPeltrixWithOneBackslashBetween) {
  using Levels = std::vector<std::wstring>;
  struct Case {
    const wchar_t* appData;
    Levels levels;
  } cases[] = {
      {L"C:\\Users\\eva\\AppData\\Roaming",
       {L"C:\\Users\\eva\\AppData\\Roaming\\Brisquel", L"C:\\Users\\eva\\AppData\\Roaming\\Brisquel\\Peltrix"}},
      {L"C:\\Users\\eva\\AppData\\Roaming\\",
       {L"C:\\Users\\eva\\AppData\\Roaming\\Brisquel", L"C:\\Users\\eva\\AppData\\Roaming\\Brisquel\\Peltrix"}},
      {L"D:\\", {L"D:\\Brisquel", L"D:\\Brisquel\\Peltrix"}},
      // No application-data folder: no staging folder, not the current one.
      {L"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(StagingFolderLevels(c.appData), c.levels) << c.appData;
}
