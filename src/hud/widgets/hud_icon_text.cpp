/*
 * Fills a short label with an amount gained or a time cut, plays it and hands it back for reuse.
 * Refresh hides the icons, lets the model's hudType pick the icon and colour, writes the amount
 * and starts the pop-out, which is given RemoveViewFromList as its callback. The same label can
 * come round again with another type, so each Refresh has to undo what the last one left. The
 * activity id is carried over, because it tells which picture the activity icon was last asked to
 * show.
 */
#include "hud/widgets/hud_icon_text.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "hud/hud_manager.h"
#include "hud/parts/hud_icon.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "sprites/graphics/sprite_bounds_helper.h"
#include "ui/motion/pop_out_and_close.h"
#include "ui/motion/rasing_curve_random_end.h"

namespace fern {
namespace {

constexpr Vec3 kIconAt{-0.244f, 0, 0};
constexpr Vec2 kIconBox{48, 48};

void FitPicture(const Ref<platform::Node>& icon, MaybeText atlas, MaybeText picture) {
  // Both names come from table lookups that may find nothing; the node then keeps the picture it
  // has.
  if (!icon || !atlas || !picture) return;
  const Ptr<platform::Picture> loaded = ResourceManager::GetInstance().LoadSpriteImage(*atlas, *picture);
  if (!loaded) return;
  // A node with a HUDIcon gets the picture through it; the fixed offset and box below are for
  // nodes with a bare renderer.
  if (const Ref<HUDIcon> fitted = icon->GetComponent<HUDIcon>()) {
    fitted->Show(loaded);
  } else if (const Ref<platform::SpriteRenderer> renderer = icon->GetComponent<platform::SpriteRenderer>()) {
    renderer->SetPicture(loaded);
    SpriteBoundsHelper::SetSpriteRender(icon, loaded, kIconAt, kIconBox);
  }
}

}  // namespace

void HUDIconText::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  m_goIconShared = TryChild("FloatPart/img_SharedIcon");
  m_goIconPopulation = TryChild("FloatPart/img_PopulationIcon");
  m_goIconActivityScore = TryChild("FloatPart/img_ActivityScoreIcon");
  m_goIconReduceTime = TryChild("FloatPart/img_ReduceTimeIcon");
  m_textDesc = TryGet<platform::WorldText>("FloatPart/text_Desc");
  if (go) {
    m_popOutAndClose = go->GetComponent<PopOutAndClose>();
    m_rasingCurveRandonEnd = go->GetComponent<RasingCurveRandomEnd>();
  }
}

void HUDIconText::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> label = HudModel();
  if (!label) return;
  // IncreasePoints switches no icon on, so without this a reused label would show its score beside
  // the icon of its last use.
  HideAllIcons();
  switch (label->hudType) {
    case HUDType::IncreasePoints: SwitchSocre(); break;
    case HUDType::IncreasePopulation: SwitchPopulation(); break;
    case HUDType::IncreaseActivityScore: SwitchActivityScore(); break;
    case HUDType::IncreaseOtherValue: switchToSharedIcon(); break;
    case HUDType::ReduceBuilding_FellingTime: switchToReduceTime(); break;
    default: break;
  }
  const int amount = label->progressArgs.currentNum;
  // Felling time comes in seconds and the division drops the rest: 150 reads "-2min" and 59 reads
  // "-0min".
  SetText(label->hudType == HUDType::ReduceBuilding_FellingTime ? Format("-{0}min", amount / 60)
                                                                : Format("+{0}", amount));
  if (m_popOutAndClose) m_popOutAndClose->StartTween({this, &HUDIconText::RemoveViewFromList});
  // The rise is given the pop-out's time, so it needs both motions to be there.
  if (m_rasingCurveRandonEnd && m_popOutAndClose) m_rasingCurveRandonEnd->StartTween(m_popOutAndClose->m_PopOutTime);
}

void HUDIconText::SetText(std::string_view desc) {
  if (m_textDesc) m_textDesc->SetText(desc);
}

void HUDIconText::HideAllIcons() {
  for (const Ref<Node>& icon : {m_goIconShared, m_goIconPopulation, m_goIconActivityScore, m_goIconReduceTime}) {
    if (icon && icon->ActiveSelf()) icon->SetActive(false);
  }
}

void HUDIconText::SetColor(Color color) {
  if (m_textDesc) m_textDesc->color = color;
}

void HUDIconText::SwitchSocre() { SetColor(_colorBlue); }

void HUDIconText::SwitchPopulation() {
  if (m_goIconPopulation) m_goIconPopulation->SetActive(true);
  SetColor(_colorBlue);
}

void HUDIconText::SwitchActivityScore() {
  if (m_goIconActivityScore) m_goIconActivityScore->SetActive(true);
  // The model isn't checked here or in switchToSharedIcon, because Refresh returns before its
  // switch when there is none. Call them only from there.
  const std::string& id = HudModel()->progressArgs.userData_1;
  // Lookup and loading run only when the id changes: labels for 7, 7 and 9 in a row load twice.
  if (id != m_activityID) {
    if (const std::optional<int> row = TryParseInt(id)) {
      FitPicture(m_goIconActivityScore, TableDatas::GetData("table_activity", *row, "PointIconAtlas"),
                 TableDatas::GetData("table_activity", *row, "PointIcon"));
    }
    m_activityID = id;
  }
  SetColor(Color{1, 1, 1, 1});
}

void HUDIconText::switchToSharedIcon() {
  if (m_goIconShared) m_goIconShared->SetActive(true);
  SetColor(Color{1, 1, 1, 1});
  // Only the low 32 bits of long_1 name the token: 0x100000005 gives 5. A result below 1 keeps the
  // picture the icon has.
  const int token = static_cast<int>(static_cast<uint32_t>(HudModel()->long_1));
  if (token < 1) return;
  // The lookup takes two steps: the token's row holds a number, which is the row of the display
  // table that names the atlas and picture.
  const std::optional<int> show = TryParseInt(TableDatas::GetDataToken(token, "TokenIcon"));
  if (!show) return;
  FitPicture(m_goIconShared, TableDatas::GetDataArticleUIShow(*show, "AtlasName"),
             TableDatas::GetDataArticleUIShow(*show, "Image"));
}

void HUDIconText::switchToReduceTime() {
  if (m_goIconReduceTime) m_goIconReduceTime->SetActive(true);
  SetColor(Color{1, 1, 1, 1});
}

void HUDIconText::RemoveViewFromList() {
  OnHide();
  // From here the manager may hand the label out again, so nothing should touch it after this
  // call.
  HUDManager::GetInstance().RecycleHUDIconText(*this);
}

}  // namespace fern
