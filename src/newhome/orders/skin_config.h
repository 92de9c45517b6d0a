#pragma once

#include <array>
#include <string>

#include "base/ordered_map.h"

namespace fern {

// One of the five looks that a customer kind may wear. Resources is empty where the slot holds no skin.
struct SkinInfo {
  // DEFAULT is neither sold nor explained; BUY costs Price diamonds; PASS comes from the season pass.
  enum class UnlockType { DEFAULT = 1, BUY = 2, PASS = 3 };

  int ActorId = 0;
  int Index = 0;  // 1 to 5
  int UIShowId = 0;
  bool Extension = false;  // the promoted skin, which the new-skin popup offers
  int Day = 0;             // on how many days the popup offers it
  UnlockType Unlock = UnlockType::DEFAULT;
  float Price = 0;
  std::string Resources;  // the skeleton's data name
  std::string Effect;
  std::string NameKey;
  std::string DescribeKey;
  std::string UnlockKey;
  std::string Animation;
};

// The customers' skins from table_heroskin, read once for the life of the game.
class SkinConfig {
 public:
  static constexpr const char* SKIN_CSV = "table_heroskin";
  using Skins = std::array<SkinInfo, 5>;

  static void LoadConfig();
  static std::string GetSkinCSV(int id, const std::string& field);
  // The promoted skin: the first in table order, and within a row the lowest number; none when none is.
  static const SkinInfo* GetDisplayInfo();
  // Whether the customer kind has a row with at least one skin.
  static bool HasSkin(int id);
  static const OrderedMap<int, Skins>& SkinInfos() { return skinInfos; }
  static const SkinInfo* Find(int actorId, int index);
  static void Forget() { loaded = false; }

 private:
  static inline bool loaded = false;
  static inline OrderedMap<int, Skins> skinInfos;
};

}  // namespace fern
