#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace fern {

enum class BuffType { RAIN_CLOUD = 1, THUNDER_CLOUD, ACTIVITY_SCORE };

// An advantage that a hero lends: one row of the buff table.
class Buff : public Object {
 public:
  std::string Id;
  fern::BuffType BuffType{};
  int BuffLevel = 0;  // the highest of a kind applies
  std::string BuffParam;
  std::string BuffImage;
  int TipsLeft = 0;
  int TipsRight = 0;
  std::string BuffDesc;
  int BuffSource = 0;  // the hero type that lent it

  static Ptr<Buff> CreateBuff(const std::string& id, int source);
};

namespace BuffHelp {
inline constexpr char __INVALID_ID__[] = "-1";  // stands for no buff
// A cell of the buff table, empty when it is absent.
std::string GetBuffCsv(std::string_view id, std::string_view field);
}  // namespace BuffHelp

// The buffs that the open map's heroes lend now.
class BuffManager : public SingletonObject<BuffManager> {
 public:
  // The buff of the hero type `source`; one already active keeps the source it came with.
  void AddBuff(const std::string& buffId, int source);
  void DeleteBuff(const std::string& buffId);
  // The active one of its kind with the highest level, or none.
  Ptr<Buff> GetBuff(BuffType type) const;
  // Tells the map that the hero which lent the buff of this kind has spent a use.
  void UseBuff(BuffType type);
  static int GetBuffType(std::string_view buffId);
  // Forgets the buffs of the map that is left.
  void Clean();
  void ChangeUser() override;

 private:
  struct BuffCluster {
    std::vector<Ptr<Buff>> list;  // by rising level
    std::map<std::string, Ptr<Buff>> dic;
  };

  std::map<int, BuffCluster> buffs;
};

}  // namespace fern
