/*
 * Tests the INI functions against real files in a fresh temporary folder for each test. Files are
 * prepared and checked as raw bytes with CRLF line ends and Windows-1252 text, so the tests fix
 * the exact layout on disk, not only the values read back. Reads come either one key at a time
 * through ReadIniString or a whole section at once through IniSection, and the tests check that
 * both give the same answers. The last test starts several writer processes at once against one
 * file.
 */
#include "base/IniFiles.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/Dateiexistenz.h"
#include "testing/Driver.h"
#include "testing/FileBytes.h"
#include "testing/TempFolder.h"

class IniFilesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Built from folder, so folder must stay declared above it: members are initialised in
  // declaration order.
  std::wstring file = folder / L"TEST.DAT";
};

// Trimming comes first and quote removal second, so "   padded value   " loses only its blanks.
// Only a matching pair of quotes at both ends is taken off, so the quotes inside "a \"b\" c" stay.
TEST_F(IniFilesTest, ReadingTrimsBlanksAndOnePairOfQuotes) {
  WriteFileBytes(file,
                 "[System]\r\n"
                 "Blanks=   padded value   \r\n"
                 "Double=\"quoted\"\r\n"
                 "Single='quoted'\r\n"
                 "Inner=a \"b\" c\r\n"
                 "Empty=\r\n");
  EXPECT_EQ(ReadIniString(file, L"System", L"Blanks"), L"padded value");
  EXPECT_EQ(ReadIniString(file, L"System", L"Double"), L"quoted");
  EXPECT_EQ(ReadIniString(file, L"System", L"Single"), L"quoted");
  EXPECT_EQ(ReadIniString(file, L"System", L"Inner"), L"a \"b\" c");
  EXPECT_EQ(ReadIniString(file, L"System", L"Empty"), L"");
}

TEST_F(IniFilesTest, SectionsAndKeysMatchWithoutCaseAndTheFirstWins) {
  // Both the section and the key lookups ignore case. The first matching line wins, so the second
  // winword.exe is never read. The second [data] header is never searched either, which is why
  // Other reads as empty.
  WriteFileBytes(file, "[Data]\r\nWINWORD.EXE=c:\\word.exe\r\nwinword.exe=second\r\n[data]\r\nOther=x\r\n");
  EXPECT_EQ(ReadIniString(file, L"DATA", L"WinWord.exe"), L"c:\\word.exe");
  EXPECT_EQ(ReadIniString(file, L"data", L"Other"), L"");
}

// The 254th character, at index 253, is marked 'L', so a value cut to 254 characters ends exactly
// on it, while the 300-character line on disk is longer.
TEST_F(IniFilesTest, LongValuesAreCutTo254Characters) {
  std::string value(300, 'x');
  value[253] = 'L';
  WriteFileBytes(file, "[S]\r\nK=" + value + "\r\n");
  std::wstring read = ReadIniString(file, L"S", L"K");
  EXPECT_EQ(read.size(), 254u);
  EXPECT_EQ(read.back(), L'L');
}

TEST_F(IniFilesTest, MissingFileSectionOrKeyReadsEmptyAndCreatesNothing) {
  // Reading a missing file answers empty and must not create the file, as PathExists confirms.
  EXPECT_EQ(ReadIniString(file, L"System", L"Left"), L"");
  EXPECT_FALSE(PathExists(file));
  WriteFileBytes(file, "[System]\r\nTop=5\r\n");
  EXPECT_EQ(ReadIniString(file, L"Other", L"Top"), L"");
  EXPECT_EQ(ReadIniString(file, L"System", L"Left"), L"");
}

// The expected bytes show the layout rules: LEFT overwrites Left in place and keeps the spelling
// already in the file, new keys go at the end of their own section, a new section goes at the end
// of the file, and an empty value is still written as "Empty=".
TEST_F(IniFilesTest, WritingCreatesTheFileAndPlacesNewKeysAndSections) {
  ASSERT_TRUE(WriteIniString(file, L"System", L"Left", L"120"));
  ASSERT_TRUE(WriteIniString(file, L"Link", L"txt", L"NOTEPAD.EXE"));
  ASSERT_TRUE(WriteIniString(file, L"System", L"Top", L"80"));
  ASSERT_TRUE(WriteIniString(file, L"SYSTEM", L"LEFT", L"130"));
  ASSERT_TRUE(WriteIniString(file, L"System", L"Empty", L""));
  EXPECT_EQ(ReadFileBytes(file),
            "[System]\r\nLeft=130\r\nTop=80\r\nEmpty=\r\n"
            "[Link]\r\ntxt=NOTEPAD.EXE\r\n");
}

// Deleting a key or section that is not there still reports success, and everything not named
// stays readable.
TEST_F(IniFilesTest, DeletingKeysAndSectionsKeepsTheRest) {
  WriteFileBytes(file, "[Data]\r\nA=1\r\nB=2\r\n[Link]\r\ntxt=X\r\n[Temp]\r\nT=1\r\n");
  EXPECT_TRUE(DeleteIniKey(file, L"data", L"a"));
  EXPECT_TRUE(DeleteIniSection(file, L"TEMP"));
  EXPECT_TRUE(DeleteIniKey(file, L"Data", L"Missing"));
  EXPECT_TRUE(DeleteIniSection(file, L"Missing"));
  EXPECT_EQ(ReadIniString(file, L"Data", L"A"), L"");
  EXPECT_EQ(ReadIniString(file, L"Data", L"B"), L"2");
  EXPECT_EQ(ReadIniString(file, L"Link", L"txt"), L"X");
  EXPECT_EQ(ReadIniString(file, L"Temp", L"T"), L"");
  // The section header itself must be gone, not only its keys.
  EXPECT_EQ(ReadFileBytes(file).find("[Temp]"), std::string::npos);
}

TEST_F(IniFilesTest, DeletingFromAMissingFileCreatesNothing) {
  DeleteIniKey(file, L"Data", L"A");
  DeleteIniSection(file, L"Data");
  EXPECT_FALSE(PathExists(file));
}

// Non-ASCII characters are stored as single Windows-1252 bytes, not as UTF-8. The key lookup on
// the way back still ignores case with the umlaut key.
TEST_F(IniFilesTest, TextIsStoredAsWindows1252Bytes) {
  ASSERT_TRUE(WriteIniString(file, L"Rename", L"grün.exe", L"Größe € ändern"));
  EXPECT_EQ(ReadFileBytes(file),
            "[Rename]\r\ngr\xfcn.exe=Gr\xf6\xdf"
            "e \x80 \xe4ndern\r\n");
  EXPECT_EQ(ReadIniString(file, L"rename", L"grün.exe"), L"Größe € ändern");
}

// The data includes spaces around '=', a value with only an opening quote, an overlong value, a
// duplicate key in another case, and a key that lives only in another section.
TEST_F(IniFilesTest, ASectionReadAtOnceAnswersAsSingleReadsDo) {
  std::string longValue(300, 'x');
  WriteFileBytes(file,
                 "[Data]\r\n"
                 "WORD.EXE = c:\\office\\word.exe \r\n"
                 "Quoted=\"  q  \"\r\n"
                 "Single='s'\r\n"
                 "Half=\"h\r\n"
                 "Long=" +
                     longValue +
                     "\r\n"
                     "word.exe=second\r\n"
                     "Empty=\r\n"
                     "[Other]\r\nOnly=here\r\n");
  // The section name is matched ignoring case, like the single reads.
  IniSection section(file, L"DATA");
  for (const wchar_t* key : {L"word.exe", L"Quoted", L"Single", L"Half", L"Long", L"Empty", L"Only", L"Missing"})
    EXPECT_EQ(section.Value(key), ReadIniString(file, L"Data", key)) << key;
  EXPECT_EQ(section.Value(L"Word.Exe"), L"c:\\office\\word.exe");
  // A section read from a missing file answers empty for every key.
  EXPECT_EQ(IniSection(folder / L"missing.dat", L"Data").Value(L"x"), L"");
}

// WriteIniSection replaces every key of one section in a single write, and leaves the other
// sections alone.
TEST_F(IniFilesTest, AWholeSectionIsReplacedInOneWrite) {
  WriteIniString(file, L"System", L"Left", L"1440");
  WriteIniString(file, L"Data", L"10", L"C:\\Alt");
  WriteIniString(file, L"Data", L"11", L"C:\\Älter");
  ASSERT_TRUE(WriteIniSection(file, L"Data", {{L"10", L"C:\\Neu"}, {L"11", L""}}));
  EXPECT_EQ(ReadIniString(file, L"Data", L"10"), L"C:\\Neu");
  EXPECT_EQ(ReadIniString(file, L"Data", L"11"), L"");
  EXPECT_EQ(ReadIniString(file, L"System", L"Left"), L"1440");

  // An empty entry list leaves the section with no keys. The next call shows that the function
  // also creates a file that does not exist yet.
  ASSERT_TRUE(WriteIniSection(file, L"Data", {}));
  EXPECT_EQ(IniSection(file, L"Data").Value(L"10"), L"");
  const std::wstring fresh = folder / L"NEU.DAT";
  ASSERT_TRUE(WriteIniSection(fresh, L"Data", {{L"10", L"C:\\Ziel"}}));
  EXPECT_EQ(ReadIniString(fresh, L"Data", L"10"), L"C:\\Ziel");
}

// Each writer gets the file, a prefix w0 to w3 and a count, and writes keys such as w2-7=7. Every
// one of the 240 values must survive, and the file may hold only one [Data] header, so that
// writers racing to create the section do not each add their own.
TEST_F(IniFilesTest, WritersInSeveralProcessesAtOnceLoseNothing) {
  constexpr int kWriters = 4, kValues = 60;
  std::vector<std::unique_ptr<driver::Program>> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.push_back(std::make_unique<driver::Program>(driver::ProgramFolder() + L"ini_writer.exe",
                                                        L"\"" + file + L"\" w" + std::to_wstring(w) + L" " +
                                                            std::to_wstring(kValues)));
  // WaitForExit gives -1 when the 60-second wait runs out, so a hung writer fails here.
  for (auto& writer : writers) EXPECT_EQ(writer->WaitForExit(60000), 0);

  const IniSection data(file, L"Data");
  for (int w = 0; w < kWriters; ++w)
    for (int i = 1; i <= kValues; ++i) {
      const std::wstring key = L"w" + std::to_wstring(w) + L"-" + std::to_wstring(i);
      EXPECT_EQ(data.Value(key), std::to_wstring(i)) << key;
    }
  const std::string bytes = ReadFileBytes(file);
  size_t sections = 0;
  // Each search starts one byte after the last hit, so every header is counted once.
  for (size_t at = bytes.find("[Data]"); at != std::string::npos; at = bytes.find("[Data]", at + 1)) ++sections;
  EXPECT_EQ(sections, 1u);
}
