/*
 * Fills the hint with the levels left until level 106: level 103 shows 3, level 105 shows 1, and
 * levels outside that range show 0.
 */
#include "ui/overlays/ui_hint_view.h"

namespace fern {
namespace {

constexpr int kFirstCountedLevel = 103;
constexpr int kHomelandOpensAt = 106;

}  // namespace

void UIHintView::OnOpen(const Ptr<IUIModel>& args) {
  const auto level = args.As<UILevelModel>();
  if (!level) return;
  const bool counted = level->levelId >= kFirstCountedLevel && level->levelId < kHomelandOpensAt;
  SetLocalized("Bg/text_Msg", "新手指引家园开启面板内容", counted ? kHomelandOpensAt - level->levelId : 0);
}

}  // namespace fern
