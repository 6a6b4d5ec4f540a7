// Program files as the launcher reads them for their version names: any bytes
// give either nothing or bytes that lie inside the file.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/VersionResource.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> file(data, data + size);
  const ReadAt read = [&](std::uint32_t offset, std::uint32_t count) -> std::vector<std::uint8_t> {
    if (offset >= file.size()) return {};
    const std::size_t available = std::min<std::size_t>(count, file.size() - offset);
    return {file.begin() + offset, file.begin() + static_cast<std::ptrdiff_t>(offset + available)};
  };
  const std::vector<std::uint8_t> resource = VersionResourceBytes(read, {0x0407, 0x0409, 0});
  PROPERTY(resource.empty() || std::search(file.begin(), file.end(), resource.begin(), resource.end()) != file.end());
  return 0;
}
