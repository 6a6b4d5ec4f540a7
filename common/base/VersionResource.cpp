/*
 * Walks a Windows program file's headers and resource tree through the caller's ReadAt alone, to
 * fetch the raw bytes of its version resource. Image::Open reads the DOS header, the PE header,
 * the optional header and the section table, and keeps the resource table's address and the
 * sections. Every later read goes through AtAddress, which maps a relative virtual address to a
 * file offset through the one section that holds the whole range. VersionResourceBytes descends
 * three directory levels (type, name, language) with NumberedEntries and Subdirectory, then reads
 * the chosen data entry. Any short read, bad signature or limit overrun ends in an empty result.
 */
#include "base/VersionResource.h"

#include <algorithm>
#include <optional>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kVersionType = 16;  // RT_VERSION
constexpr std::uint16_t kVersionName = 1;   // VS_VERSION_INFO
// Limits against damaged files: no real program comes near them.
constexpr std::uint32_t kMostSections = 96;
constexpr std::uint32_t kFurthestHeader = 1 << 24;
constexpr std::uint32_t kMostEntries = 4096;
constexpr std::uint32_t kLargestResource = 1 << 20;
constexpr std::uint32_t kSubdirectory = 0x80000000;

// Little-endian reads; the caller must make sure that at + 1, or at + 3 for U32, lies inside b.
std::uint16_t U16(const Bytes& b, size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }
std::uint32_t U32(const Bytes& b, size_t at) {
  return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

struct Section {
  std::uint32_t address;  // relative virtual address
  std::uint32_t size;     // bytes present in the file
  std::uint32_t offset;   // where they are in the file
};

struct Entry {
  std::uint32_t id;
  std::uint32_t target;  // offset in the resource data; high bit: a subdirectory
};

class Image {
 public:
  explicit Image(const ReadAt& read) : read_(read) {}

  // Reads the headers; false when this is no program with resources.
  bool Open() {
    // The PE header's offset sits at 0x3C in the 64-byte DOS header.
    Bytes dos = Exactly(0, 64);
    if (dos.empty() || dos[0] != 'M' || dos[1] != 'Z') return false;
    const std::uint32_t pe = U32(dos, 0x3C);
    // Bounds the offset before pe + 24 and the later sums are formed.
    if (pe > kFurthestHeader) return false;
    Bytes header = Exactly(pe, 24);
    if (header.empty() || U32(header, 0) != 0x00004550) return false;
    const std::uint32_t sectionCount = U16(header, 6);
    const std::uint32_t optionalSize = U16(header, 20);
    if (sectionCount > kMostSections) return false;
    Bytes optional = Exactly(pe + 24, optionalSize);
    if (optional.size() < 2) return false;
    const std::uint16_t magic = U16(optional, 0);
    // The optional header's magic chooses its layout: the count of data directories sits 108 bytes
    // in for one and 92 for the other, and zero rejects any other magic.
    const size_t countAt = magic == 0x20B ? 108 : magic == 0x10B ? 92 : 0;
    // The resource table is the third data directory, 8 bytes each after the count, so at least
    // three must be counted and present.
    if (countAt == 0 || optional.size() < countAt + 4 + 3 * 8 || U32(optional, countAt) < 3) return false;
    resources_ = U32(optional, countAt + 4 + 2 * 8);
    if (resources_ == 0) return false;
    // Each section header is 40 bytes; the fields kept are at 12 (address), 16 (size in the file)
    // and 20 (file offset).
    Bytes table = Exactly(pe + 24 + optionalSize, sectionCount * 40);
    if (table.empty() && sectionCount > 0) return false;
    for (std::uint32_t i = 0; i < sectionCount; ++i)
      sections_.push_back({U32(table, i * 40 + 12), U32(table, i * 40 + 16), U32(table, i * 40 + 20)});
    return true;
  }

  // `size` bytes at a relative virtual address, when one section holds them.
  Bytes AtAddress(std::uint32_t address, std::uint32_t size) const {
    for (const Section& s : sections_) {
      // Written as differences so that nothing overflows: a section at 0x1000 of 0x200 bytes
      // serves address 0x1100 with size 0x100, but not with size 0x180.
      if (address < s.address || address - s.address > s.size || size > s.size - (address - s.address)) continue;
      return Exactly(s.offset + (address - s.address), size);
    }
    return {};
  }

  // `size` bytes at an offset inside the resource data.
  Bytes InResources(std::uint32_t offset, std::uint32_t size) const {
    // Rejects offsets whose sum with the table's address would wrap.
    if (offset > UINT32_MAX - resources_) return {};
    return AtAddress(resources_ + offset, size);
  }

 private:
  Bytes Exactly(std::uint32_t offset, std::uint32_t size) const {
    // A zero size counts as failure, because an empty vector is the failure value throughout.
    if (size == 0) return {};
    Bytes bytes = read_(offset, size);
    // A read cut short by the end of the file fails rather than giving partial bytes.
    if (bytes.size() != size) return {};
    return bytes;
  }

  // Held by reference, so the Image must not outlive the ReadAt it was built with.
  const ReadAt& read_;
  std::uint32_t resources_ = 0;
  std::vector<Section> sections_;
};

// The numbered entries of a resource directory, in file order.
std::vector<Entry> NumberedEntries(const Image& image, std::uint32_t directory) {
  Bytes header = image.InResources(directory, 16);
  if (header.empty()) return {};
  // Named entries come first in the table, 8 bytes each, so they are skipped, not read.
  const std::uint32_t named = U16(header, 12), numbered = U16(header, 14);
  // A directory without numbered entries yields nothing.
  if (named + numbered > kMostEntries || numbered == 0) return {};
  Bytes table = image.InResources(directory + 16 + named * 8, numbered * 8);
  std::vector<Entry> entries;
  for (std::uint32_t i = 0; i < numbered && !table.empty(); ++i) {
    const std::uint32_t id = U32(table, i * 8);
    // Entries with the high bit set in the id are left out; the target keeps its high bit, which
    // Subdirectory and the caller test.
    if (!(id & kSubdirectory)) entries.push_back({id, U32(table, i * 8 + 4)});
  }
  return entries;
}

std::optional<std::uint32_t> Subdirectory(const std::vector<Entry>& entries, std::uint32_t id) {
  // Only an entry that points to a further directory counts; its offset is the target without the
  // high bit.
  for (const Entry& e : entries)
    if (e.id == id && (e.target & kSubdirectory)) return e.target & ~kSubdirectory;
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> VersionResourceBytes(const ReadAt& read, const std::vector<std::uint16_t>& languages) {
  Image image(read);
  if (!image.Open()) return {};
  auto type = Subdirectory(NumberedEntries(image, 0), kVersionType);
  if (!type) return {};
  auto name = Subdirectory(NumberedEntries(image, *type), kVersionName);
  if (!name) return {};
  std::vector<Entry> translations;
  // Only leaf entries, each pointing to a 16-byte data entry, are candidates.
  for (const Entry& e : NumberedEntries(image, *name))
    if (!(e.target & kSubdirectory)) translations.push_back(e);
  if (translations.empty()) return {};
  // Without a match for any of `languages`, the first translation in file order is used.
  const Entry* chosen = &translations.front();
  for (std::uint16_t language : languages) {
    auto found =
        std::find_if(translations.begin(), translations.end(), [language](const Entry& e) { return e.id == language; });
    if (found != translations.end()) {
      chosen = &*found;
      break;
    }
  }
  Bytes data = image.InResources(chosen->target, 16);
  if (data.empty()) return {};
  // The data entry holds the data's relative virtual address at 0 and its size at 4; that address
  // is not relative to the resource table, hence AtAddress.
  const std::uint32_t size = U32(data, 4);
  if (size == 0 || size > kLargestResource) return {};
  return image.AtAddress(U32(data, 0), size);
}
