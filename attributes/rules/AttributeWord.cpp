/*
 * Translates between the item's attribute word and the dialog's boxes, and builds the word Ok
 * writes from the item's own word, the current ticks and the boxes the user clicked.
 */
#include "rules/AttributeWord.h"

namespace {

constexpr std::uint32_t kBoxBits = kReadOnlyBit | kHiddenBit | kSystemBit | kArchiveBit;

}  // namespace

StartTicks TicksOfAttributeWord(std::uint32_t word) {
  StartTicks ticks;
  ticks.kompremiert = word == kVolumeLabelBit;
  // Example: word 33 ticks archiv and readOnly; word 8 ticks only kompremiert, because 8 is
  // outside the box bits.
  if (word == 0 || (word & ~(kBoxBits | kDirectoryBit)) != 0) return ticks;
  ticks.boxes.archiv = (word & kArchiveBit) != 0;
  ticks.boxes.readOnly = (word & kReadOnlyBit) != 0;
  ticks.boxes.hidden = (word & kHiddenBit) != 0;
  ticks.boxes.system = (word & kSystemBit) != 0;
  ticks.ordner = (word & kDirectoryBit) != 0;
  return ticks;
}

std::uint32_t PendingAttributeWord(std::uint32_t itemWord, const AttributeBoxes& ticked,
                                   const AttributeBoxes& changedByUser) {
  std::uint32_t word = itemWord & ~(kBoxBits | kDirectoryBit);
  auto take = [&](bool tick, bool changed, std::uint32_t bit) {
    if (changed ? tick : (itemWord & bit) != 0) word |= bit;
  };
  take(ticked.archiv, changedByUser.archiv, kArchiveBit);
  take(ticked.readOnly, changedByUser.readOnly, kReadOnlyBit);
  take(ticked.hidden, changedByUser.hidden, kHiddenBit);
  take(ticked.system, changedByUser.system, kSystemBit);
  // Example: item word 128 with archiv clicked on gives 160, and dropping the normal bit leaves
  // 32; 128 alone stays 128.
  if (word != kNormalBit) word &= ~kNormalBit;
  return word;
}
