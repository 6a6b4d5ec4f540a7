/*
 * Tests VersionResourceBytes, which finds the version resource by reading a program file through a
 * callback for byte ranges. Its results are compared with what the system's own resource lookup
 * returns for the same file, and the tests choose the language, cut files short and damage their
 * headers.
 */
#include "base/VersionResource.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/Driver.h"
#include "testing/FileBytes.h"

namespace {

using driver::ProgramFolder;
using Bytes = std::vector<std::uint8_t>;

// The reader holds file by reference, so the string must outlive every call. An offset past the
// end gives no bytes. The end is clipped to the file, and it is computed in size_t so offset plus
// size cannot wrap around at 32 bits.
ReadAt ReaderOf(const std::string& file) {
  return [&file](std::uint32_t offset, std::uint32_t size) {
    if (offset >= file.size()) return Bytes{};
    const size_t end = std::min<size_t>(file.size(), size_t{offset} + size);
    return Bytes(file.begin() + offset, file.begin() + static_cast<std::ptrdiff_t>(end));
  };
}

// What the system's own resource lookup finds in the file.
Bytes SystemVersionResource(const std::wstring& path) {
  // Loaded as a data file, so nothing in it runs. A file that fails to load gives an empty result,
  // as an unversioned file does.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  Bytes bytes;
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION)) {
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    bytes.assign(data, data + SizeofResource(module, found));
  }
  FreeLibrary(module);
  return bytes;
}

// Looks for the text's UTF-16 bytes, as the resource stores its strings.
bool Holds(const Bytes& bytes, const std::wstring& text) {
  const auto* begin = reinterpret_cast<const std::uint8_t*>(text.data());
  return std::search(bytes.begin(), bytes.end(), begin, begin + text.size() * sizeof(wchar_t)) != bytes.end();
}

// Writes value little-endian, one byte at a time.
void Put32(std::string& file, size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

// German (0x0407) is asked for in every case, including the unversioned file, for which both sides
// must come back empty.
TEST(VersionResource, FindsWhatTheSystemFinds) {
  const std::vector<std::uint16_t> german{0x0407};
  for (const wchar_t* name : {L"fixture_versioned_de.exe", L"fixture_versioned_en.exe", L"fixture_bilingual.exe",
                              L"fixture_unversioned.exe"}) {
    const std::wstring path = ProgramFolder() + name;
    const std::string file = ReadFileBytes(path);
    ASSERT_FALSE(file.empty()) << name;
    EXPECT_EQ(VersionResourceBytes(ReaderOf(file), german), SystemVersionResource(path)) << name;
  }
}

// The bilingual fixture holds a Czech and a German name. An empty list, or a language the file
// lacks, gives the first one in the file. With 0x0409 then 0x0407, the first listed language that
// is present, German, wins.
TEST(VersionResource, TakesTheFirstWantedLanguageElseTheFirstInTheFile) {
  const std::string file = ReadFileBytes(ProgramFolder() + L"fixture_bilingual.exe");
  struct Case {
    std::vector<std::uint16_t> languages;
    const wchar_t* productName;
  } cases[] = {
      {{}, L"Zkušební program"},
      {{0x0409}, L"Zkušební program"},
      {{0x0409, 0x0407}, L"Zweisprachiges Programm"},
      {{0x0405, 0x0407}, L"Zkušební program"},
  };
  for (const auto& c : cases) EXPECT_TRUE(Holds(VersionResourceBytes(ReaderOf(file), c.languages), c.productName));
}

// Every 97th length is tried as a truncated file. Each one must give either nothing or the
// complete resource, never part of it.
TEST(VersionResource, DamagedFilesGiveNothingOrTheWholeResource) {
  const std::string good = ReadFileBytes(ProgramFolder() + L"fixture_versioned_de.exe");
  const Bytes whole = VersionResourceBytes(ReaderOf(good), {});
  ASSERT_FALSE(whole.empty());
  for (size_t length = 0; length < good.size(); length += 97) {
    const std::string cut = good.substr(0, length);
    const Bytes found = VersionResourceBytes(ReaderOf(cut), {});
    EXPECT_TRUE(found.empty() || found == whole) << "cut at " << length;
  }

  // Headers that point far away or promise more than is there.
  const std::uint32_t pe = static_cast<std::uint8_t>(good[0x3C]) | static_cast<std::uint8_t>(good[0x3D]) << 8;
  std::string farHeader = good, manySections = good, noMagic = good;
  Put32(farHeader, 0x3C, 0xFFFFFFF0);
  // Byte 6 after the PE signature is the section count, here made 0xFFFF.
  manySections[pe + 6] = manySections[pe + 7] = '\xFF';
  // Breaks the "MZ" signature at the start.
  noMagic[0] = 'X';
  for (const std::string* file : {&farHeader, &manySections, &noMagic})
    EXPECT_TRUE(VersionResourceBytes(ReaderOf(*file), {}).empty());
}
