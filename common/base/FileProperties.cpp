#include "base/FileProperties.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "base/VersionResource.h"

namespace {

// Languages in the order in which Windows picks a resource's translation.
std::vector<std::uint16_t> PreferredLanguages() {
  const LANGID thread = LANGIDFROMLCID(GetThreadLocale()), user = GetUserDefaultLangID(),
               system = GetSystemDefaultLangID();
  const LANGID userNeutral = MAKELANGID(PRIMARYLANGID(user), SUBLANG_NEUTRAL);
  const LANGID systemNeutral = MAKELANGID(PRIMARYLANGID(system), SUBLANG_NEUTRAL);
  return {MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), thread, user, userNeutral, system, systemNeutral,
          MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT)};
}

// Reads a file through one cached block: the headers lie together, and so do
// the directories of the resources.
class BlockReader {
 public:
  explicit BlockReader(HANDLE file) : file_(file) {}

  std::vector<std::uint8_t> operator()(std::uint32_t offset, std::uint32_t size) {
    if (size > kBlock) return Read(offset, size);
    const bool inBlock = loaded_ && offset >= start_ && offset - start_ <= block_.size();
    if (!inBlock || (offset - start_ + size > block_.size() && block_.size() == kBlock)) {
      block_ = Read(offset, kBlock);
      start_ = offset;
      loaded_ = true;
    }
    const size_t from = offset - start_;
    const size_t count = std::min<size_t>(size, block_.size() - from);
    return {block_.begin() + static_cast<std::ptrdiff_t>(from),
            block_.begin() + static_cast<std::ptrdiff_t>(from + count)};
  }

 private:
  static constexpr std::uint32_t kBlock = 4096;

  // A seek and a plain read: under Wine a read at an offset of its own costs
  // a round trip to the server.
  std::vector<std::uint8_t> Read(std::uint32_t offset, std::uint32_t size) const {
    std::vector<std::uint8_t> bytes(size);
    LARGE_INTEGER position;
    position.QuadPart = offset;
    DWORD got = 0;
    if (!SetFilePointerEx(file_, position, nullptr, FILE_BEGIN) || !ReadFile(file_, bytes.data(), size, &got, nullptr))
      got = 0;
    bytes.resize(got);
    return bytes;
  }

  HANDLE file_;
  bool loaded_ = false;
  std::uint32_t start_ = 0;
  std::vector<std::uint8_t> block_;
};

// The version resource of a program, read from the file in a few small
// pieces; the version API maps the whole file twice for every value.
std::vector<BYTE> LoadVersionResource(const std::wstring& path) {
  if (path.empty()) return {};
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<BYTE> data = VersionResourceBytes(BlockReader(file), PreferredLanguages());
  CloseHandle(file);
  data.resize(data.size() * 2);  // room that the version API keeps for its own conversions
  return data;
}

std::wstring AtLeastTwoDigits(unsigned value) {
  wchar_t text[8];
  swprintf(text, 8, L"%02u", value);
  return text;
}

// A string of the first translation of the resource; empty if missing.
std::wstring VersionString(std::vector<BYTE>& data, const wchar_t* name) {
  if (data.empty()) return {};
  struct Translation {
    WORD language;
    WORD codePage;
  };
  Translation* table = nullptr;
  UINT tableBytes = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&table), &tableBytes) ||
      tableBytes < sizeof(Translation))
    return {};
  std::wstring query = L"\\StringFileInfo\\" + VersionTranslationKey(table->language, table->codePage) + L"\\" + name;
  wchar_t* text = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&text), &length) || !text) return {};
  return std::wstring(text, wcsnlen(text, length));
}

std::wstring VersionString(const std::wstring& path, const wchar_t* name) {
  std::vector<BYTE> data = LoadVersionResource(path);
  return VersionString(data, name);
}

}  // namespace

std::wstring VersionTranslationKey(std::uint16_t language, std::uint16_t codePage) {
  wchar_t key[9];
  swprintf(key, 9, L"%04X%04X", language, codePage);
  return key;
}

std::wstring FormatFileVersion(std::uint32_t mostSignificant, std::uint32_t leastSignificant) {
  std::wstring text =
      std::to_wstring(HIWORD(mostSignificant)) + L"." + AtLeastTwoDigits(LOWORD(mostSignificant)) + L".";
  if (leastSignificant == 0) return text + L"0000";
  return text + AtLeastTwoDigits(HIWORD(leastSignificant)) + L"." + AtLeastTwoDigits(LOWORD(leastSignificant));
}

std::wstring GetProductName(const std::wstring& programPath) { return VersionString(programPath, L"ProductName"); }

std::wstring GetFileDescription(const std::wstring& programPath) {
  return VersionString(programPath, L"FileDescription");
}

std::wstring GetLegalCopyright(const std::wstring& programPath) {
  return VersionString(programPath, L"LegalCopyright");
}

VersionStrings GetVersionStrings(const std::wstring& programPath) {
  std::vector<BYTE> data = LoadVersionResource(programPath);
  return VersionStrings{VersionString(data, L"ProductName"), VersionString(data, L"FileDescription")};
}

std::wstring GetFileVersion(const std::wstring& programPath) {
  std::vector<BYTE> data = LoadVersionResource(programPath);
  if (data.empty()) return {};
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed ||
      length < sizeof(VS_FIXEDFILEINFO))
    return {};
  return FormatFileVersion(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
}
