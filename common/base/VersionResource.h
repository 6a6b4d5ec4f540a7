#pragma once
// Finds the version resource in the bytes of a program file. Reading the few
// structures on the way costs far less than mapping the file as a module.
#include <cstdint>
#include <functional>
#include <vector>

// Reads up to `size` bytes at `offset`; fewer where the file ends.
using ReadAt = std::function<std::vector<std::uint8_t>(std::uint32_t offset, std::uint32_t size)>;

// The bytes of resource 1 of type RT_VERSION in the first of `languages`
// that the file holds, else in the first language it holds. Empty when the
// file is no Windows program, has no such resource or is damaged.
std::vector<std::uint8_t> VersionResourceBytes(const ReadAt& read, const std::vector<std::uint16_t>& languages);
