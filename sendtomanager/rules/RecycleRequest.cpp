/*
 * Maps the wishes of RecycleOptions onto the shell's file-operation flag bits.
 */
#include "rules/RecycleRequest.h"

namespace {

constexpr unsigned kSilent = 0x4;
constexpr unsigned kNoConfirmation = 0x10;
constexpr unsigned kAllowUndo = 0x40;
constexpr unsigned kSimpleProgress = 0x100;
constexpr unsigned kNoErrorDialogs = 0x400;

}  // namespace

// Unset wishes set their suppressing bits: kEntryRecycling gives 0x40 | 0x4 | 0x10 | 0x400 =
// 0x454.
unsigned RecycleFlags(const RecycleOptions& options) {
  unsigned flags = 0;
  if (options.allowUndo) flags |= kAllowUndo;
  if (!options.showProgress) flags |= kSilent;
  if (!options.askConfirmation) flags |= kNoConfirmation;
  if (options.simpleProgress) flags |= kSimpleProgress;
  if (!options.showErrors) flags |= kNoErrorDialogs;
  return flags;
}
