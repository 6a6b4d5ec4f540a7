/*
 * Checks the table of Windows' own Send To targets. Menu items 1 to 4 map to their file names, and
 * any other number maps to nothing. Each target file, listed with a plain archive word, becomes
 * one ticked line showing the part of its name before the last dot.
 */
#include "rules/WindowsTargets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/EntryListing.h"

TEST(WindowsTargets, MenuItemsOneToFourNameTheirFiles) {
  struct Case {
    int item;
    std::optional<std::wstring> fileName;
  } cases[] = {
      {1, L"Bluetooth.SendToBluetooth"},
      {2, L"Desktop (create shortcut).DeskLink"},
      {3, L"Komprimierter Zip-Ordner.ZFSendToTarget"},
      {4, L"Mail Recipient.MAPIMail"},
      {0, std::nullopt},
      {5, std::nullopt},
      {-1, std::nullopt},
  };
  // 0, 5 and -1 fall outside the table and must give nullopt, not a name.
  for (const auto& c : cases) EXPECT_EQ(WindowsTargetFileName(c.item), c.fileName) << c.item;
}

TEST(WindowsTargets, EachNewTargetIsListedAsAShownEntry) {
  // A new target file is written with the plain archive word.
  const wchar_t* texts[] = {L"Bluetooth", L"Desktop (create shortcut)", L"Komprimierter Zip-Ordner", L"Mail Recipient"};
  for (std::size_t i = 0; i < kWindowsTargets.size(); ++i) {
    // 32 is FILE_ATTRIBUTE_ARCHIVE alone, with no hidden bit, so the line must be ticked.
    const auto lines = EntryLines({{kWindowsTargets[i].fileName, 32}});
    ASSERT_EQ(lines.size(), 1u) << kWindowsTargets[i].fileName;
    EXPECT_EQ(lines[0].text, texts[i]);
    EXPECT_TRUE(lines[0].ticked);
  }
}
