/*
 * Tests the registry helpers inside a test key under HKEY_CURRENT_USER that the fixture provides.
 * They cover creating keys, round trips of text and numbers with the registry types they are
 * stored as, reading text that contains a NUL, and failures on keys or values that are missing.
 */
#include "base/Registry.h"

#include <gtest/gtest.h>

#include "testing/TestRegistryKey.h"

class RegistryTest : public ::testing::Test {
 protected:
  TestRegistryKey root;
};

// CreateRegKey reports true only when it made the key. A second call returns false and leaves the
// values already under the key in place.
TEST_F(RegistryTest, CreateReportsOnlyNewKeysAndKeepsExistingOnes) {
  const std::wstring key = root / L"App Paths\\word.exe";
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, key));
  EXPECT_TRUE(CreateRegKey(HKEY_CURRENT_USER, key, L"1"));
  EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, key));
  ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, key, L"Path", std::wstring(L"c:\\office")));

  EXPECT_FALSE(CreateRegKey(HKEY_CURRENT_USER, key, L"1"));
  RegValue value;
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, key, L"Path", value));
  EXPECT_EQ(value, RegValue(std::wstring(L"c:\\office")));
}

// The raw types are read with the system calls themselves: a 16-bit number is stored as REG_DWORD
// and a 32-bit one as REG_BINARY. Both come back as int32_t, so the sign of -70000 must survive
// the binary form.
TEST_F(RegistryTest, ValuesRoundTripWithTheirRegistryTypes) {
  CreateRegKey(HKEY_CURRENT_USER, root.path(), L"1");
  ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, root.path(), L"", std::wstring(L"c:\\programme\\ä\\prog.exe")));
  ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, root.path(), L"Word", std::int16_t{5}));
  ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, root.path(), L"Long", std::int32_t{-70000}));

  DWORD type = 0;
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, root.path().c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  RegQueryValueExW(key, L"Word", nullptr, &type, nullptr, nullptr);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  RegQueryValueExW(key, L"Long", nullptr, &type, nullptr, nullptr);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  RegCloseKey(key);

  RegValue value;
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"", value));
  EXPECT_EQ(value, RegValue(std::wstring(L"c:\\programme\\ä\\prog.exe")));
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"Word", value));
  EXPECT_EQ(value, RegValue(std::int32_t{5}));
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"Long", value));
  EXPECT_EQ(value, RegValue(std::int32_t{-70000}));
}

// The REG_SZ value is written with its NUL and trailing garbage, and reading it stops at the first
// NUL.
TEST_F(RegistryTest, TextStopsAtTheFirstNul) {
  CreateRegKey(HKEY_CURRENT_USER, root.path(), L"1");
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, root.path().c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  const wchar_t withNul[] = L"c:\\prog.exe\0garbage";
  RegSetValueExW(key, L"a", 0, REG_SZ, reinterpret_cast<const BYTE*>(withNul), sizeof withNul);
  const wchar_t expand[] = L"%SystemRoot%\\x.exe";
  RegSetValueExW(key, L"e", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand), sizeof expand);
  const wchar_t multi[] = L"first\0second\0";
  RegSetValueExW(key, L"m", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi), sizeof multi);
  RegCloseKey(key);

  RegValue value;
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"a", value));
  EXPECT_EQ(value, RegValue(std::wstring(L"c:\\prog.exe")));

  // By default the two other text types succeed without touching the output.
  value = std::wstring(L"unchanged");
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"e", value));
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"m", value));
  EXPECT_EQ(value, RegValue(std::wstring(L"unchanged")));

  // Only with AlsoExpandAndMulti are the other text types read: REG_EXPAND_SZ comes back
  // unexpanded, and REG_MULTI_SZ gives only its first string.
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"e", value, RegTextTypes::AlsoExpandAndMulti));
  EXPECT_EQ(value, RegValue(std::wstring(L"%SystemRoot%\\x.exe")));
  ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"m", value, RegTextTypes::AlsoExpandAndMulti));
  EXPECT_EQ(value, RegValue(std::wstring(L"first")));
}

// Every failure leaves the output value untouched. SetRegValue on a missing key fails rather than
// creating the key.
TEST_F(RegistryTest, MissingKeysAndValuesFail) {
  RegValue value = std::wstring(L"unchanged");
  EXPECT_FALSE(QueryRegValue(HKEY_CURRENT_USER, root / L"missing", L"", value));
  EXPECT_FALSE(SetRegValue(HKEY_CURRENT_USER, root / L"missing", L"x", std::wstring(L"y")));
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, root / L"missing"));
  CreateRegKey(HKEY_CURRENT_USER, root.path(), L"1");
  EXPECT_FALSE(QueryRegValue(HKEY_CURRENT_USER, root.path(), L"nothing", value));
  EXPECT_EQ(value, RegValue(std::wstring(L"unchanged")));
}
