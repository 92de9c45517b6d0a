#pragma once

namespace fern {

enum class SubtabShowChainType { All, OnlyFirst };

// What the book shows of its tabs, given what the player owns, and where it puts red dots.
class UIIllustrationViewHelper {
 public:
  static bool IsSubtabUnlock(int levelId, int tabId, int subtabId);
  static SubtabShowChainType GetSubtabShowChainType(int subtabId);

  static bool HasCanUnlockInSubtab(int levelId, int tabId, int subtabId);
  static bool HasCanUnlockInTab(int levelId, int tabId);
  // The entries that wait to be opened, once for each listing of their chain; 0 for a level without a book.
  static int GetCanUnlockCount(int levelId);
};

}  // namespace fern
