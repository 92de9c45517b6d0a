/*
 * Holds the fixed table that tells, for each type of widget, which template it uses and how it is
 * placed, and beside it a map of the functions that make the views. The table is known at compile
 * time, while the map fills at run time through Register. The two are independent: Of answers from
 * the table alone and MakeView from the map alone, and RegisteredTypes gives the types found in
 * both.
 */
#include "hud/core/hud_kind.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include "hud/core/hud_base.h"

namespace fern {
namespace {

using Place = HUDKind::Placement;
// Names for the bare flags at the end of a row, which count by position: alone, clear, yields,
// under rising. All four are plain true, so the compiler won't notice one in the wrong place. A
// later flag needs the earlier ones written out, as in FellingPreview_Heroic, which has three
// times false before kUnderRising.
constexpr bool kAlone = true;
constexpr bool kClear = true;
constexpr bool kYields = true;
constexpr bool kUnderRising = true;

// Stands in for each type without a row, so that Of can always return a valid reference.
constexpr HUDKind kNoKind;
// The order of the rows is the order of RegisteredTypes. A type should have one row: Of would use
// the first of two, and RegisteredTypes would list the type twice. Types may share a template, as
// Population and UnlockPlot do.
constexpr HUDKind kKinds[] = {
    {HUDType::UpGrade, "HUD_UpGrade", Place::Sprite, "top", kAlone, kClear},
    {HUDType::Sleeping, "HUD_Sleeping", Place::Sprite, "top", false, kClear},
    {HUDType::OperationPreview, "HUD_Put", Place::Sprite, "top"},
    {HUDType::Collecting, "HUD_Collecting", Place::Sprite, "top", false, kClear},
    {HUDType::Building, "HUD_Building", Place::Sprite, "top"},
    {HUDType::RemainingLife, "HUD_HealthPoint", Place::Sprite, "top"},
    // The gains that rise from a merge, its score, its stars and an event's points, keep clear of one another and of
    // the find's "New find!", so that each reads where they rise together.
    {HUDType::IncreasePoints, "HUD_IconAndText", Place::Position, "top", false, kClear},
    {HUDType::IncreasePopulation, "HUD_IconAndText", Place::Position},
    {HUDType::IncreaseActivityScore, "HUD_IconAndText", Place::Position, "top", false, kClear},
    {HUDType::IncreaseOtherValue, "HUD_IconAndText", Place::Position, "top", false, kClear},
    {HUDType::ReduceBuilding_FellingTime, "HUD_IconAndText", Place::Position},
    {HUDType::PureText, "HUD_Text", Place::Sprite, "top", kAlone, kClear},
    {HUDType::GuidanceArrow, "HUD_GuidanceArrow", Place::Sprite, "top"},
    {HUDType::Population, "HUD_UnlockPlot_new", Place::Nowhere},
    {HUDType::UnlockPlot, "HUD_UnlockPlot_new", Place::Nowhere},
    {HUDType::Treating, "HUD_Treating", Place::Cell, "", false, kClear},
    {HUDType::CountDown, "HUD_CountDown", Place::Sprite, "top", kAlone},
    {HUDType::Combo, "HUD_PurePicture", Place::Cell},
    {HUDType::SeriousCellTips, "HUD_TextWithBg", Place::Cell},
    {HUDType::Pollute, "HUD_Pollute", Place::Cell},
    {HUDType::Steal, "HUD_Steal", Place::Sprite, "top"},
    {HUDType::Reload, "HUD_Reload", Place::Sprite, "attack_bar"},
    {HUDType::Hero, "HUD_Hero", Place::Sprite, "top"},
    {HUDType::Redundancy, "HUD_RedundancyNum", Place::Sprite, "top"},
    {HUDType::TimeDrop, "HUD_TimeDrop", Place::Sprite, "top"},
    {HUDType::Countdown_Thunder, "HUD_CountDown_Thunder", Place::Sprite, "top"},
    {HUDType::BuildingPanel_Heroic, "HUD_Building_Panel_Heroic", Place::Sprite, "top", false, kClear},
    {HUDType::BuildingMark_Heroic, "HUD_Building_MarkIcon_Heroic", Place::Sprite, "center"},
    {HUDType::BuildingCD_Heroic, "HUD_Building_CD_Heroic", Place::Sprite, "low", false, false, kYields},
    {HUDType::BuildingTipsMark_Heroic, "HUD_Building_TipsMark_Heroic", Place::Sprite, "center"},
    {HUDType::RedWorker_Heroic, "HUD_RedWorker_Heroic", Place::Sprite, "top"},
    {HUDType::CropsPanel_Heroic, "HUD_Crops_Panel_Heroic", Place::Sprite, "top", kAlone, kClear},
    {HUDType::IconMark_Heroic, "HUD_IconMark_Heroic", Place::Sprite, "top", false, false, kYields},
    {HUDType::FellingPreview_Heroic, "HUD_Felling_Preview_Heroic", Place::Sprite, "center", false, false, false,
     kUnderRising},
    {HUDType::FellingCD_Heroic, "HUD_Felling_CD_Heroic", Place::Sprite, "low", false, false, kYields},
    {HUDType::FellingPanel_Heroic, "HUD_Felling_Panel_Heroic", Place::Sprite, "top", false, kClear},
    {HUDType::Star_Fill, "HUD_Star", Place::Sprite, "center"},
    {HUDType::CollectPanel_Heroic, "HUD_Collect_Panel_Heroic", Place::Sprite, "top", false, kClear},
    // The lucky warehouse's named timer: a mark like a build's timer, that reads whole beside the buttons.
    {HUDType::CountDown2, "HUD_CountDown2", Place::Sprite, "top", false, false, kYields},
    {HUDType::HintArrow, "HUD_HintArrow", Place::Sprite, "top", kAlone},
    {HUDType::SpineAct, "HUD_SpineAct", Place::Sprite, "gather"},
    {HUDType::CloudShow, "HUD_CloudShow", Place::Position},
    {HUDType::TextSign, "HUD_TextSign", Place::Position, "", false, kClear},
    {HUDType::ClickDropPupupConfirm, "HUD_ClickDropPopupConfirm", Place::Sprite, "top", false, kClear},
    {HUDType::PetsBackpack, "HUD_PetBackPack", Place::Sprite, "top", false, kClear},
    // A hungry pet's apple is a mark over its pet, not a popup: it stays over the pet, and the words over the map stand
    // clear of the pet under it, for the player to see whom to feed.
    {HUDType::IconWithName, "HUD_IconWithResName", Place::Sprite, "top", false, false, kYields},
    {HUDType::DialogText_Renovation, "HUD_Text", Place::RenovationSprite, "dummy_taskhud"},
    {HUDType::IconMarkFollowSprite_Renovation, "HUD_IconMark_Heroic", Place::RenovationSprite, "dummy_taskhud"},
    {HUDType::IconMarkFollowPuddle_Renovation, "HUD_IconMark_Heroic", Place::RenovationArea, "", kAlone},
    {HUDType::SuperMine_CD_Heroic, "HUD_SuperMine_CD_Heroic", Place::Sprite, "low", false, false, kYields},
    {HUDType::MultiIconMark_Heroic, "HUD_Multi_IconMark_Heroic", Place::Sprite, "top", false, false, kYields},
    {HUDType::ArticleRescue, "HUD_Rescue_Heroic", Place::Sprite, "top", false, kClear},
    {HUDType::OrderArticle_Tips_Heroic, "HUD_OrderArticleTips_Heroic", Place::Sprite, "low"},
};

// Made at the first call, so a Register that runs during static initialization finds the map
// ready, whichever source file is initialized first.
std::unordered_map<HUDType, Ptr<HUDBase> (*)()>& ViewMakers() {
  static std::unordered_map<HUDType, Ptr<HUDBase> (*)()> makers;
  return makers;
}

}  // namespace

// Every widget's refresh asks for its kind, so the kinds are found by their type's number.
const HUDKind& HUDKind::Of(HUDType type) {
  // Built by the compiler, with one slot more than Max so that Max itself is a valid index. A row
  // whose type lay beyond Max would fail to compile.
  static constexpr auto kByType = [] {
    std::array<const HUDKind*, static_cast<size_t>(HUDType::Max) + 1> byType{};
    byType.fill(&kNoKind);
    for (const HUDKind& kind : kKinds) {
      // Only an empty slot is filled, which is why the first row of a type wins.
      if (byType[static_cast<size_t>(kind.type)] == &kNoKind) byType[static_cast<size_t>(kind.type)] = &kind;
    }
    return byType;
  }();
  // A negative number would become a huge one in this cast, so the single comparison below catches
  // both ends of the range.
  const auto index = static_cast<size_t>(type);
  return index < kByType.size() ? *kByType[index] : kNoKind;
}

// Registering a type again replaces its earlier maker.
void HUDKind::Register(HUDType type, Ptr<HUDBase> (*makeView)()) { ViewMakers()[type] = makeView; }

// Walks the table rather than the map, whose order is unspecified, so the result comes out the
// same whatever the order of registration. A type with a maker but no row is left out.
std::vector<HUDType> HUDKind::RegisteredTypes() {
  std::vector<HUDType> types;
  for (const HUDKind& kind : kKinds) {
    if (ViewMakers().contains(kind.type)) types.push_back(kind.type);
  }
  return types;
}

// Runs the maker anew at each call, and gives null for a type that has none, so callers must
// check.
Ptr<HUDBase> HUDKind::MakeView(HUDType type) {
  const auto found = ViewMakers().find(type);
  return found == ViewMakers().end() ? nullptr : found->second();
}

}  // namespace fern
