/*
 * Rows for card lists in three kinds: a card for a chain, a tab for a chain and a card for a
 * single member, each shown as locked, waiting to be unlocked or opened. Init stores ids and the
 * owner's callback, Refresh binds the row to a node and fills it, and Hide removes the listeners
 * and lets go of the node so that another row can use it. Chain states are read from the runtime
 * controller, while a member's state is handed to Refresh. The rows change nothing in the book
 * themselves; a tap is passed to the owner through the callback.
 */
#include "illustration/views/ui_prop_cards.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/chain_relation.h"
#include "platform/draw/camera.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/core/ui_animation_helper.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

// Compared for equality in MakeQualityEffect, so levels above it get no effect either.
constexpr int kQualityWithEffect = 5;

TableRow Chain(int chainId) { return TableRow("table_encyclopaedia", chainId); }

std::string ChainName(int chainId) {
  const std::string key = Chain(chainId).Text("ChainGroupNameKey");
  return key.empty() ? std::string() : Localize(key);
}

// Shows or hides a part that the row may lack.
void Show(const UIElement& row, std::string_view path, bool shown) {
  if (row.Root() && row.TryChild(path)) row.Show(path, shown);
}

// An empty path means the row's own node. The result is null when the row is unbound, the part is
// absent or it has no clip player.
platform::ClipPlayer* Clips(const UIElement& row, std::string_view path) {
  if (!row.Root()) return nullptr;
  const Ref<platform::Node> node = path.empty() ? row.Root() : row.TryChild(path);
  return node ? node->GetComponent<platform::ClipPlayer>().Get() : nullptr;
}

// The button's listeners are replaced by the one given.
void OnlyListener(const UIElement& row, std::string_view path, const Action<>& action) {
  const Ref<platform::Node> node = row.TryChild(path);
  const Ref<platform::Button> button = node ? node->GetComponent<platform::Button>() : nullptr;
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(action);
}

// Tolerates a row without a node, so Hide may be called on one that was never bound.
void ClearListeners(const UIElement& row, std::string_view path) {
  const Ref<platform::Node> node = row.Root() ? row.TryChild(path) : nullptr;
  if (const Ref<platform::Button> button = node ? node->GetComponent<platform::Button>() : nullptr) {
    button->onClick.Clear();
  }
}

// A chain card and a chain tab sort alike: a locked one after every other, then by ShowOrder.
int CompareChains(bool locked, int showOrder, bool otherLocked, int otherShowOrder, int id) {
  // The lock decides before the order does: a locked chain with ShowOrder 1 still comes after an
  // open one with ShowOrder 9. Equal orders within the same lock group are logged as a data error
  // and count as equal; the id serves only that message.
  if (locked != otherLocked) return locked ? 1 : -1;
  if (showOrder == otherShowOrder) {
    Logger::LogError(Logger::StrConcat("异常：图鉴链表，具有相同的ShowOrder:", id));
    return 0;
  }
  return showOrder < otherShowOrder ? -1 : 1;
}

}  // namespace

// UIPropItem

UIPropItem::PropState UIPropItem::ChainState(int chainId) {
  // Opened members are tested first, so a chain with one opened and two waiting is Normal, and the
  // two show up as its badge. CanUnlock means that something waits and nothing has been opened
  // yet.
  const IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  if (book.GetHasTouchedCountInChain(chainId) >= 1) return PropState::Normal;
  if (book.GetCanUnlockCountInChain(chainId) >= 1) return PropState::CanUnlock;
  return PropState::Lock;
}

// Ownership comes first: a member that is not owned is locked whatever hasTouched says.
UIPropItem::PropState UIPropItem::GetState(bool hasOwned, bool hasTouched) {
  if (!hasOwned) return PropState::Lock;
  return hasTouched ? PropState::Normal : PropState::CanUnlock;
}

// No node is bound on the first call, so SetState only records the state. That and ShowOrder are
// what CompareTo needs, which lets the owner sort rows before any of them is drawn.
void UIPropItem::Init(int tab, int index, int tableID, const Action<int, int>& clickCB) {
  Tab = tab;
  Index = index;
  TableID = tableID;
  clickCallBack = clickCB;
  ShowOrder = Chain(tableID).Int("ShowOrder", 0);
  SetState(ChainState(tableID));
}

void UIPropItem::SetState(PropState state) {
  Apply(state);
  propsState = state;
}

// A waiting card shows the background together with the unlock mark, but without name, picture and
// count, which belong to opened chains.
void UIPropItem::Apply(PropState state) const {
  if (!row.Root()) return;
  const bool normal = state == PropState::Normal;
  Show(row, "trans_Flip/img_bg", state != PropState::Lock);
  Show(row, "trans_Flip/img_IsLock", state == PropState::Lock);
  Show(row, "trans_Flip/img_CanUnlock", state == PropState::CanUnlock);
  for (const char* part : {"trans_Flip/img_bg/text_Name", "trans_Flip/img_bg/img_Show", "trans_Flip/img_bg/text_Num"}) {
    Show(row, part, normal);
  }
  // The badge is only ever switched off here. For a Normal card Refresh decides it from the count,
  // and this leaves that choice alone.
  if (!normal) Show(row, "trans_Flip/img_bg/red_Image", false);
}

void UIPropItem::Refresh(const Ref<platform::Node>& go, PropState state) {
  row = UIElement(go);
  UIAnimationHelper::InitAni(Clips(row, "trans_Flip/img_IsLock/img_IsLock"), LockAniName);
  // The background is visible both on waiting and on opened cards, so this one handler serves both
  // and the owner tells them apart. A locked card only replays its lock animation.
  OnlyListener(row, "trans_Flip/img_bg", {this, &UIPropItem::OnUnlockClick});
  OnlyListener(row, "trans_Flip/img_IsLock", {this, &UIPropItem::OnLockClick});
  const TableRow chain = Chain(TableID);
  const std::string color = chain.Text("ChainColorName");
  if (!color.empty()) {
    row.Get<platform::Image>("trans_Flip/img_bg")
        ->SetSprite(ResourceManager::GetInstance().LoadSpriteImage("Cards", color));
  }
  if (state == PropState::Lock) UIAnimationHelper::PlayAni(Clips(row, "trans_Flip/img_IsLock/img_IsLock"), LockAniName);
  if (state == PropState::Normal) {
    const IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
    row.SetText("trans_Flip/img_bg/text_Name", ChainName(TableID));
    const std::string cover = chain.Text("ChainCoverImage");
    if (!cover.empty()) row.SetSprite("trans_Flip/img_bg/img_Show", cover);
    // Opened members out of all members of the chain, such as 3 / 8.
    row.SetText("trans_Flip/img_bg/text_Num", Format("{0} / {1}", book.GetHasTouchedCountInChain(TableID),
                                                     ChainRelation::Get().GetCountInChain(TableID)));
    const int waiting = book.GetCanUnlockCountInChain(TableID);
    Show(row, "trans_Flip/img_bg/red_Image", waiting >= 1);
    if (waiting >= 1) row.SetText("trans_Flip/img_bg/red_Image/red_Number", waiting);
  }
  // Comes last, so the parts are filled before Apply makes them visible.
  SetState(state);
}

void UIPropItem::RefreshLocalization() const {
  if (row.Root()) row.SetText("trans_Flip/img_bg/text_Name", ChainName(TableID));
}

// The listeners are cleared while the row still knows its node. With the empty element in place,
// Apply and RefreshLocalization do nothing until the next Refresh.
void UIPropItem::Hide() {
  ClearListeners(row, "trans_Flip/img_bg");
  ClearListeners(row, "trans_Flip/img_IsLock");
  row = UIElement();
}

void UIPropItem::OnUnlockClick() {
  if (clickCallBack) clickCallBack(Tab, Index);
}

void UIPropItem::OnLockClick() const {
  UIAnimationHelper::PlayAni(Clips(row, "trans_Flip/img_IsLock/img_IsLock"), LockAniName);
}

// Negative puts this row first. It uses the stored state, so a row whose state has changed needs
// SetState before the list is sorted again.
int UIPropItem::CompareTo(const UIPropItem& other) const {
  return CompareChains(propsState == PropState::Lock, ShowOrder, other.propsState == PropState::Lock, other.ShowOrder,
                       TableID);
}

// UIPropsDataTabItem

void UIPropsDataTabItem::Init(int chainID, const Action<int, int>& selected) {
  ChainID = chainID;
  selectedCB = selected;
  ShowOrder = Chain(chainID).Int("ShowOrder", 0);
  // The cast needs Lock, CanUnlock and Normal to have the same numbers in both enums; a change to
  // one must be made in the other.
  SetCurState(static_cast<State>(UIPropItem::ChainState(chainID)));
}

void UIPropsDataTabItem::SetCurState(State state) {
  curState = state;
  Apply(state);
}

// Any state other than Normal and CanUnlock is drawn as locked. The event mark appears only on an
// opened chain whose EventItem is not 0.
void UIPropsDataTabItem::Apply(State state) const {
  if (!row.Root()) return;
  Show(row, "img_bg/icon", state == State::Normal);
  Show(row, "img_bg/unlock", state == State::CanUnlock);
  Show(row, "img_bg/lock", state != State::Normal && state != State::CanUnlock);
  Show(row, "img_bg/event_image", state == State::Normal && Chain(ChainID).Int("EventItem", 0) != 0);
}

// The state passed in replaces the one Init worked out, and CompareTo uses it from then on.
void UIPropsDataTabItem::Refresh(const Ref<platform::Node>& go, bool isSelected, State state) {
  row = UIElement(go);
  OnlyListener(row, "", {this, &UIPropsDataTabItem::OnClick});
  const std::string cover = Chain(ChainID).Text("ChainCoverImage");
  if (!cover.empty()) {
    row.SetSprite("img_bg/icon", cover);
  }
  UIAnimationHelper::InitAni(Clips(row, "img_bg/icon"), IconAniName);
  SetSelected(isSelected);
  SetCurState(state);
  UIAnimationHelper::InitAni(Clips(row, "img_bg/lock"), LockAniName);
  RefreshRedCount();
}

// Counts regardless of the tab's state, so an opened chain with further members waiting carries a
// badge too.
void UIPropsDataTabItem::RefreshRedCount() const {
  if (!row.Root()) return;
  const int waiting = IllustrationRuntimeController::Get().GetCanUnlockCountInChain(ChainID);
  Show(row, "img_bg/red_Image", waiting > 0);
  if (waiting > 0) row.SetText("img_bg/red_Image/red_Number", waiting);
}

void UIPropsDataTabItem::SetSelected(bool isSelected) const { Show(row, "img_bg/selected", isSelected); }

void UIPropsDataTabItem::Hide() {
  ClearListeners(row, "");
  row = UIElement();
}

// Unlike the chain card, a tab reports every tap to the owner, also when locked. A waiting tab
// plays no animation. Index is not set by Init, so the owner has to assign it.
void UIPropsDataTabItem::OnClick() const {
  if (curState == State::Lock) UIAnimationHelper::PlayAni(Clips(row, "img_bg/lock"), LockAniName);
  if (curState == State::Normal) UIAnimationHelper::PlayAni(Clips(row, "img_bg/icon"), IconAniName);
  if (selectedCB) selectedCB(Index, ChainID);
}

int UIPropsDataTabItem::CompareTo(const UIPropsDataTabItem& other) const {
  return CompareChains(curState == State::Lock, ShowOrder, other.curState == State::Lock, other.ShowOrder, ChainID);
}

// UIPropsDataItem

UIPropsDataItem::PropState UIPropsDataItem::GetState(bool hasOwned, bool hasTouched) {
  if (!hasOwned) return PropState::Lock;
  return hasTouched ? PropState::Normal : PropState::CanUnlock;
}

// Takes no state and draws nothing: State is set by Refresh and put back to None by Hide.
void UIPropsDataItem::Init(int index, int tableID, const Action<int, Vec2>& clickCB) {
  Index = index;
  TableID = tableID;
  clickCallBack = clickCB;
}

// Type 1, also assumed when the column is absent, is looked up among the articles, everything else
// among the creatures. The two tables spell the column differently, Namekey and NameKey, so the
// strings must not be made alike.
std::string UIPropsDataItem::Name() const {
  const bool article = TableRow("table_sprite", TableID).Int("Type", 1) == 1;
  const std::string key = article ? TableRow("table_article", TableID).Text("Namekey")
                                  : TableRow("table_creature", TableID).Text("NameKey");
  return key.empty() ? std::string() : Localize(key);
}

// Same choice of table as in Name, again with a different column in each.
std::string UIPropsDataItem::Description() const {
  const bool article = TableRow("table_sprite", TableID).Int("Type", 1) == 1;
  const std::string key = article ? TableRow("table_article", TableID).Text("DescriptKey")
                                  : TableRow("table_creature", TableID).Text("DesKey");
  return key.empty() ? std::string() : Localize(key);
}

void UIPropsDataItem::Refresh(const Ref<platform::Node>& go, PropState state) {
  State = state;
  row = UIElement(go);
  // A recycled node may have been left in the middle of a flip by its former row. Scale, rotation
  // and the running clip are reset so that the new card starts out flat.
  if (const Ref<platform::Node> flip = row.TryChild("trans_Flip")) {
    flip->SetLocalScale(Vec3(1));
    flip->SetLocalRotation(Vec3(0));
  }
  if (platform::ClipPlayer* clips = Clips(row, "")) clips->Stop();
  UIAnimationHelper::InitAni(Clips(row, "trans_Flip/img_IsLock/Image"), LockAniState);
  // Assigning the callback replaces that of the node's former row, so the end of a flip is
  // reported to the row now bound.
  if (const Ref<AnimationEventListener> listener = go->GetComponent<AnimationEventListener>()) {
    listener->OnAnimationDoneCB = {this, &UIPropsDataItem::OnFlipDone};
  }
  // OnUnlockClick and Hide both switch this part off, so it must be switched on again for the
  // node's next use.
  Show(row, "trans_Flip/img_CanUnlock/UIPropsDataViewCardUnlock01", true);
  row.SetText("trans_Flip/img_bg/text_Name", Name());
  const int chain = TableRow("table_merge", TableID).Int("ChainGroupID", -1);
  // The arrow leads to the next member, so the highest one of a chain has none. A member without a
  // chain gives -1 and keeps its arrow.
  Show(row, "arrow", !(chain >= 0 && TableID == ChainRelation::Get().GetMaxIDInChain(chain)));
  OnlyListener(row, "trans_Flip/img_CanUnlock", {this, &UIPropsDataItem::OnUnlockClick});
  OnlyListener(row, "trans_Flip/img_IsLock/Bg", {this, &UIPropsDataItem::OnLockClick});
  switch (state) {
    case PropState::CanUnlock:
      Show(row, "trans_Flip/img_IsLock", false);
      Show(row, "trans_Flip/img_CanUnlock", true);
      Show(row, "trans_Flip/img_bg", false);
      ShowReward();
      break;
    case PropState::Lock:
      Show(row, "trans_Flip/img_IsLock", true);
      Show(row, "trans_Flip/img_CanUnlock", false);
      Show(row, "trans_Flip/img_bg", false);
      UIAnimationHelper::PlayAni(Clips(row, "trans_Flip/img_IsLock/Image"), LockAniState);
      break;
    case PropState::Normal: {
      Show(row, "trans_Flip/img_IsLock", false);
      Show(row, "trans_Flip/img_CanUnlock", false);
      // Index counts from 0 and the label from 1, so the first card reads Lv. 1.
      row.SetText("trans_Flip/img_bg/img_ShowBg/text_Level", Format("Lv. {0}", Index + 1));
      if (const Ptr<platform::Picture> frame = QualitySystem::GetInstance().GetQualityFrameBySpriteID(TableID)) {
        row.Get<platform::Image>("trans_Flip/img_bg/img_ShowBg/img_Quality")->SetSprite(frame);
      }
      MakeQualityEffect();
      const int uiShow = TableRow("table_article", TableID).Int("UIShow", 0);
      // An article may borrow another entry's picture: with UIShow 120, article 101 is drawn as
      // 120, and with 0 as itself. The name and description still come from TableID.
      const int shown = TableDatas::HasArticleID(TableID) && uiShow > 0 ? uiShow : TableID;
      UIImageSizeHelper::SetImageSize(
          shown, row.Get<platform::Image>("trans_Flip/img_bg/img_ShowBg/img_Quality/img_Show"), Vec3(0), Vec2(170, 170),
          row.TryChild("trans_Flip/img_bg/img_ShowBg/img_Quality/spine_Icon"));
      row.SetText("trans_Flip/img_bg/text_Description", Description());
      Show(row, "trans_Flip/img_bg", true);
      break;
    }
    default: break;
  }
}

// The reward parts are shown or hidden together. A missing coin type gives -1 and hides them, as
// does a type the token table does not know, which also keeps the icon lookup below from running
// without a row.
void UIPropsDataItem::ShowReward() const {
  const TableRow merge("table_merge", TableID);
  const int coin = merge.Int("RewardCoinType", -1);
  const bool rewarded = coin >= 0 && TableDatas::HasTokenID(coin);
  for (const char* part : {"trans_Flip/img_CanUnlock/diamond", "trans_Flip/img_CanUnlock/diamond_count",
                           "trans_Flip/img_CanUnlock/text"}) {
    Show(row, part, rewarded);
  }
  if (!rewarded) return;
  const int icon = TableRow("table_token", coin).Int("TokenIcon", 0);
  UIImageSizeHelper::SetImageSize(icon, row.Get<platform::Image>("trans_Flip/img_CanUnlock/diamond"),
                                  Vec3(-26.7f, -189.45f, 0), Vec2(52, 52));
  row.SetText("trans_Flip/img_CanUnlock/diamond_count", merge.Int("RewardCoinNumber", 0));
}

// Keeps the effect node in qualityEffect, since RemoveQualityEffect needs it to take the effect
// off again before the node goes to another row.
void UIPropsDataItem::MakeQualityEffect() {
  QualitySystem& quality = QualitySystem::GetInstance();
  if (quality.GetQualityLevelByTableID(TableID) != kQualityWithEffect) return;
  const Ref<platform::Node> frame = row.TryChild("trans_Flip/img_bg/img_ShowBg/img_Quality");
  if (frame) qualityEffect = quality.GetQuqlityEffect_Lv5(EffectSizeTypeOfLV5::Big, frame);
}

// Clearing the field makes a repeated call do nothing, which matters because both a tap and Hide
// come through here.
void UIPropsDataItem::RemoveQualityEffect() {
  if (!qualityEffect) return;
  qualityEffect->SetParent(nullptr);
  qualityEffect->DestroyImmediate();
  qualityEffect = nullptr;
}

void UIPropsDataItem::OnUnlockClick() {
  Show(row, "trans_Flip/img_CanUnlock/UIPropsDataViewCardUnlock01", false);
  // The button's place on screen is sent along for the owner to use. It stays at 0, 0 when there
  // is no button or no camera.
  Vec2 screen(0);
  if (const Ref<platform::Node> button = row.TryChild("trans_Flip/img_CanUnlock")) {
    if (const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera()) {
      screen = Vec2(camera->WorldToScreenPoint(button->Position()));
    }
  }
  // The owner is told before the flip starts. If it answers with a Refresh, that call stops the
  // row's clips and may add the quality effect, so the effect is removed and the flip played only
  // afterwards; in the opposite order the flip would be cut off.
  if (clickCallBack) clickCallBack(Index, screen);
  RemoveQualityEffect();
  UIAnimationHelper::PlayAni(Clips(row, ""), FlipAniState);
}

// Called by the animation listener when the flip ends, which is when the quality effect removed by
// the tap is put back on the frame.
void UIPropsDataItem::OnFlipDone() {
  if (const Ref<platform::Node> flash = row.Root() ? row.TryChild("UICardFlash01") : nullptr) flash->SetActive(true);
  MakeQualityEffect();
}

void UIPropsDataItem::OnLockClick() const {
  UIAnimationHelper::PlayAni(Clips(row, "trans_Flip/img_IsLock/Image"), LockAniState);
}

// Only an opened card shows a name and a description, so other states have no text to renew.
void UIPropsDataItem::RefreshLocalization() const {
  if (State != PropState::Normal || !row.Root()) return;
  row.SetText("trans_Flip/img_bg/text_Name", Name());
  row.SetText("trans_Flip/img_bg/text_Description", Description());
}

// Everything that needs the node is done before the row lets go of it. The state None keeps
// RefreshLocalization from touching a row that is no longer shown.
void UIPropsDataItem::Hide() {
  State = PropState::None;
  RemoveQualityEffect();
  ClearListeners(row, "trans_Flip/img_CanUnlock");
  ClearListeners(row, "trans_Flip/img_IsLock/Bg");
  Show(row, "trans_Flip/img_CanUnlock/UIPropsDataViewCardUnlock01", false);
  row = UIElement();
}

}  // namespace fern
