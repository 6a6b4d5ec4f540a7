#include "rules/RecycleRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RecycleRequest, FlagsFollowTheWishes) {
  struct Case {
    RecycleOptions options;
    unsigned flags;
  } cases[] = {
      {kEntryRecycling, 0x454},
      {{}, 0x414},
      {{true, true, true, true, true}, 0x140},
      {{false, true, false, false, true}, 0x10},
      {{false, false, true, true, false}, 0x504},
  };
  for (const auto& c : cases) EXPECT_EQ(RecycleFlags(c.options), c.flags) << c.flags;
}

TEST(RecycleRequest, PathsEndInNulsAndCannotEndTheListEarly) {
  using namespace std::string_literals;
  struct Case {
    std::vector<std::wstring> paths;
    std::wstring list;
  } cases[] = {
      {{L"C:\\SendTo\\Brief.lnk"}, L"C:\\SendTo\\Brief.lnk\0\0"s},
      {{L"C:\\SendTo\\a.lnk", L"C:\\SendTo\\b.lnk"}, L"C:\\SendTo\\a.lnk\0C:\\SendTo\\b.lnk\0\0"s},
      {{L"C:\\SendTo\\a.lnk", L"", L"C:\\SendTo\\b.lnk"}, L"C:\\SendTo\\a.lnk\0C:\\SendTo\\b.lnk\0\0"s},
      {{L"C:\\SendTo\\a.lnk\0C:\\Wichtig"s}, L"C:\\SendTo\\a.lnk\0\0"s},
      {{}, L"\0"s},
  };
  for (const auto& c : cases) EXPECT_EQ(NulSeparatedPaths(c.paths), c.list) << c.paths.size();
}
