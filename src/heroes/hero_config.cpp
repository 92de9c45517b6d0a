/*
 * Reads the hero table into one HeroConfig per hero type and serves lookups from that registry.
 * LoadConfig has to run after the tables are in and before any lookup, since Configs and FindSkin
 * give null until then. GetHeroConfig goes around the registry and reads the table cell directly.
 */
#include "heroes/hero_config.h"

#include "base/format.h"
#include "config/table_datas.h"
#include "config/table_row.h"

namespace fern {
namespace {

constexpr char kTable[] = "table_hero";
constexpr int kCollectPreferences = 4;

// A function-local static is built on first use, so the order of static initialization across
// files does not matter.
std::map<int, Ptr<HeroConfig>>& Registry() {
  static std::map<int, Ptr<HeroConfig>> configs;
  return configs;
}

bool loaded = false;

}  // namespace

const std::map<int, Ptr<HeroConfig>>& HeroConfig::HeroConfigs() { return Registry(); }

const HeroConfig* HeroConfig::Configs(int heroType) {
  const auto found = Registry().find(heroType);
  return found == Registry().end() ? nullptr : found->second.Get();
}

const HeroConfig::SkinConfig* HeroConfig::FindSkin(int heroType, int skin) {
  const HeroConfig* config = Configs(heroType);
  // Skins count from 0: with three skins, 0 to 2 are found and 3 gives null.
  if (!config || skin < 0 || skin >= static_cast<int>(config->SkinConfigs.size())) return nullptr;
  return &config->SkinConfigs[skin];
}

std::string HeroConfig::GetHeroConfig(std::string_view id, std::string_view field) {
  return std::string(TableDatas::GetData(kTable, id, field).value_or(""));
}

void HeroConfig::LoadRow(std::string_view id) {
  const TableRow row(kTable, id);
  HeroType = row.Int("HeroType", 0);
  HeroExperience = row.Int("HeroExperience", 0);
  ActionSwitch = row.Enum("ActionSwitch", ActionSwitchType::DIAMOND);
  ActionSwitchParam = row.Int("ActionSwitchPara", 0);
  // A negative count would turn into a huge size in the assign below.
  SkinCount = std::max(0, row.Int("SkinCount", 0));
  SkillCD = row.Int("SkillCD", 0);
  SkillCount = row.Int("SkillCount", 0);
  HeadIcon = row.Text("HeadIcon");
  HeadIconKey = row.Text("HeadIconKey");
  CollectConfigs.assign(kCollectPreferences, {});
  // Columns are numbered from 0, so these run from CollectTrend0Switch to CollectTrend3Para.
  for (int i = 0; i < kCollectPreferences; ++i) {
    CollectConfig& collect = CollectConfigs[i];
    // The fallback is the value-initialized 0, which matches no enumerator.
    collect.Switch = row.Enum(Format("CollectTrend{0}Switch", i), collect.Switch);
    collect.Param = row.Int(Format("CollectTrend{0}Para", i), collect.Param);
  }
  SkinConfigs.assign(SkinCount, {});
  for (int i = 0; i < SkinCount; ++i) {
    SkinConfig& skin = SkinConfigs[i];
    skin.Switch = row.Enum(Format("Skin{0}Switch", i), skin.Switch);
    skin.Param1 = row.Int(Format("Skin{0}SwitchPara1", i), 0);
    skin.Param2 = row.Int(Format("Skin{0}SwitchPara2", i), 0);
    skin.Param3 = row.Int(Format("Skin{0}SwitchPara3", i), 0);
    skin.Resource = row.Text(Format("Skin{0}Resource", i));
    skin.HeadResource = row.Text(Format("Skin{0}HeadResource", i));
    skin.WalkEffect = row.Text(Format("Walking{0}Effect", i));
    skin.VerticalEffect = row.Text(Format("Vertical{0}Effect", i));
  }
}

// Of two rows of one hero type, the later one holds.
void HeroConfig::LoadConfig() {
  if (loaded) return;
  for (const std::string& id : TableDatas::GetIds(kTable)) {
    const Ptr<HeroConfig> config = Make<HeroConfig>();
    config->LoadRow(id);
    Registry()[config->HeroType] = config;
  }
  // Set last, so a load cut short by an exception is repeated by the next call.
  loaded = true;
}

}  // namespace fern
