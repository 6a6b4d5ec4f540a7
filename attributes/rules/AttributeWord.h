#pragma once
// The item's attribute word, the boxes that show it and the word that Ok
// writes back.
#include <cstdint>

inline constexpr std::uint32_t kReadOnlyBit = 1;
inline constexpr std::uint32_t kHiddenBit = 2;
inline constexpr std::uint32_t kSystemBit = 4;
inline constexpr std::uint32_t kVolumeLabelBit = 8;
inline constexpr std::uint32_t kDirectoryBit = 16;
inline constexpr std::uint32_t kArchiveBit = 32;
inline constexpr std::uint32_t kNormalBit = 128;

// The four boxes whose bits the user can change (kArchiv, kReadOnly,
// kHidden, kSystem), one flag each.
struct AttributeBoxes {
  bool archiv = false;
  bool readOnly = false;
  bool hidden = false;
  bool system = false;
  bool operator==(const AttributeBoxes&) const = default;
};

// The ticks the dialog opens with, with the two boxes the user cannot change.
struct StartTicks {
  AttributeBoxes boxes;
  bool ordner = false;
  bool kompremiert = false;
  bool operator==(const StartTicks&) const = default;
};

// Only a word made of nothing but bits that have a box (read-only, hidden,
// system, directory, archive) is shown; a word with any further bit, and
// the empty word, leave those boxes unticked. The greyed compressed box is
// ticked for the word 8 alone and never counts in the word Ok writes.
StartTicks TicksOfAttributeWord(std::uint32_t word);

// The word that Ok applies. A box the user changed gives its tick; a box he
// did not change keeps the item's own bit, also where the box shows it
// unticked because of a further bit. Bits without a box are kept, except the
// directory bit, which cannot be set; "normal" means no other bit, so it is
// dropped as soon as another bit remains.
std::uint32_t PendingAttributeWord(std::uint32_t itemWord, const AttributeBoxes& ticked,
                                   const AttributeBoxes& changedByUser);
