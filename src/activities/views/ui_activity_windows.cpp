/*
 * Fills and drives the windows an activity opens in its phases, from announcement and start to
 * mining orders, casual stages, make-up purchase and doubling draw. The windows built on
 * UIActivityContentView take their bundle from the model in OnOpen, build a template named by the
 * activity's row, bind its buttons, and let Update close them once the phase has moved on. Scores,
 * debts and purchases change through OperationalActivities, while goods leave as bubble, drop or
 * conversion messages. Where a record and its goods change together, the save comes after both.
 * The popup queue's turn is handed back under a flag, because both closing and hiding can reach
 * that step.
 */
#include "activities/views/ui_activity_windows.h"

#include <algorithm>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/messages.h"
#include "ads_analytics/obtain_path.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "level/level_persistent_controller.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/relations/chain_relation.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/pay_manager.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/payment_product_info.h"
#include "shop/shop_bubble_data.h"
#include "sprites/sprite_statistics_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using platform::Node;

constexpr char kCode[] = "MainPanel/CodeControl/";

// Turns a short name into a path under the main panel, so Code("Close") gives
// "MainPanel/CodeControl/Close". Paths under DetailPanel and RewardDetailPanel lie outside this
// prefix and are written out in full.
std::string Code(std::string_view path) { return kCode + std::string(path); }

// The manager can be absent, so callers test the pointer where they use it. Callbacks fetch it
// again when they run instead of capturing it, since a popup or a server reply may come much later
// than the tap.
OperationalActivities* Activities() { return GameServer::GetInstance().operationalActivities.Get(); }

// Counts the valid pieces of an article for the order's needs. Without statistics the count is 0,
// so a need of 3 shows as "0/3" and keeps the exchange off.
int OnMap(int tableId) {
  const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
  return statistics ? statistics->GetValidCount(tableId) : 0;
}

}  // namespace

// The frame of every activity window.

void UIActivityContentView::OnOpen(const Ptr<IUIModel>& args) {
  // Reopens the gate that EndProcess shuts, since the same view can be opened again. A model of
  // another type leaves both uiModel and activityBundle null, and the derived windows then stop at
  // Fill.
  processEnded = false;
  uiModel = args.As<UIActivityModel>();
  activityBundle = uiModel ? uiModel->activityBundle : nullptr;
}

// Builds the window's body under Panel/Content. On false, callers return before binding or filling
// anything, and shown has no root, which is what the Update methods test before they touch it. A
// new template is made for each opening because OnHide destroys the old one.
bool UIActivityContentView::Fill(std::string_view templateName) {
  if (!activityBundle || !activityBundle->ActivityInfo || templateName.empty()) return false;
  const Ref<Node> node = ResourceManager::GetInstance().Instantiate(templateName, Child("Panel/Content"));
  if (!node) return false;
  shown = UIElement(node);
  return true;
}

void UIActivityContentView::EndProcess() {
  // std::exchange sets the flag and returns its old value, so the first call passes and later ones
  // return. Close and OnHide both come here, and a second end message would finish the turn of
  // whichever popup the queue had started next.
  if (std::exchange(processEnded, true)) return;
  EndPopupProcess(uiModel);
}

void UIActivityContentView::Close() {
  UIBaseView::Close();
  EndProcess();
}

// Drops the template and the bundle, so a late Update finds neither and returns. uiModel is kept,
// because EndProcess still has to pass it on when the window was hidden without going through
// Close.
void UIActivityContentView::OnHide() {
  if (shown.Root()) shown.Root()->Destroy();
  shown = UIElement();
  activityBundle = nullptr;
  EndProcess();
}

// The buff activity's start.

void UIActivityBuffStartView::OnCtor() { presenter = MakePresenter<UIActivityBuffStartPresenter>(); }

void UIActivityBuffStartView::OnOpen(const Ptr<IUIModel>& args) {
  UIActivityContentView::OnOpen(args);
  if (!Fill(activityBundle ? activityBundle->ActivityInfo->StartUIRes : std::string())) return;
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  shown.OnClick("CodeControl/Ok", {this, [this] { Close(); }});
  shown.OnClick("CodeControl/Close", {this, [this] { Close(); }});
  shown.SetText("CodeControl/Ok/Text", Localize("按钮好的"));
  shown.SetText("CodeControl/Name", Localize(info.NameKey));
  shown.SetText("CodeControl/Desc1", Localize(info.BBKey));
  shown.SetText("CodeControl/Desc2", Localize(info.BBKey2));
  // Fills in the time at once instead of leaving the template's text until the next tick. It also
  // closes the window straight away if the phase moved on between the request to open and this
  // point.
  Update(0);
}

void UIActivityBuffStartView::Update(float) {
  if (!activityBundle || !shown.Root()) return;
  // The bundle's state can change while the window is open, so it is read again on each call.
  // Leaving before the time is written keeps the countdown of another phase from appearing under
  // the start texts.
  if (activityBundle->ActivityState != ActivityState::START) return Close();
  if (shown.TryChild("CodeControl/Time"))
    shown.SetText("CodeControl/Time", TimeHelper::GetHaveDayTimeFormat(activityBundle->LeftTime));
}

// The mining orders.

void UIActivityOrderStartView::OnCtor() { presenter = MakePresenter<UIActivityOrderStartPresenter>(); }

void UIActivityOrderStartView::OnOpen(const Ptr<IUIModel>& args) {
  UIActivityContentView::OnOpen(args);
  orderGroupId = uiModel ? uiModel->orderGroupId : -1;
  tierDrops.clear();
  if (uiModel) {
    // The model's tiers serve an opening without a record. When there is a record, the assignment
    // further down replaces this list rather than adding to it, so a tier named in both places is
    // not sent twice.
    for (const Ptr<PointItem2>& tier : uiModel->rewards2) tierDrops.push_back(tier->DropId);
  }
  // With the record, what it still owes is sent, once: the stages that brought this opening, and those whose window a
  // quit or a kill came before.
  if (activityBundle && activityBundle->ActivityData)
    tierDrops.assign(activityBundle->ActivityData->tiersOwed.begin(), activityBundle->ActivityData->tiersOwed.end());
  // Notes that a bubble end message is due. OnMainClose and OnHide clear the flag as they send it,
  // so whichever runs first sends the message and the other stays silent.
  hasRewards = !tierDrops.empty();
  canExchange = false;
  if (!Fill(activityBundle ? activityBundle->ActivityInfo->StartUIRes : std::string())) return;
  shown.OnClick(Code("Close"), {this, &UIActivityOrderStartView::OnMainClose});
  shown.OnClick(Code("Detail"), {this, [this] {
                                   shown.Hide("MainPanel");
                                   shown.Show("DetailPanel");
                                 }});
  shown.OnClick(Code("Exchange"), {this, &UIActivityOrderStartView::OnExchange});
  // The page closes on a tap anywhere on it, and on its cross.
  for (const char* back : {"DetailPanel", "DetailPanel/Root/Close"}) {
    shown.OnClick(back, {this, [this] {
                           shown.Hide("DetailPanel");
                           shown.Show("MainPanel");
                         }});
  }
  shown.OnClick("RewardDetailPanel/ClickMask", {this, [this] { shown.Hide("RewardDetailPanel"); }});
  // The slot number and target node are captured by value because the loop is over when a tap
  // comes. The tier list is read again at the tap and checked against its size, since an activity
  // may have fewer tiers than the template has slots.
  for (int slot = 0; slot < kTierSlots; ++slot) {
    const Ref<Node> target = shown.Child(Code(Format("Rewards/Reward{0}/Target", slot)));
    shown.OnClick(Code(Format("Rewards/Reward{0}/Btn", slot)),
                  {this, [this, slot, target] {
                     const PointList2* tiers =
                         activityBundle ? activityBundle->ActivityInfo->orderPointInnfo.Get() : nullptr;
                     if (tiers && slot < static_cast<int>(tiers->items.size()))
                       OnShowReward(tiers->items[slot]->DropId, target);
                   }});
  }
  Init();
}

// Order matters here: HandleOrderActivity gets the record first, so the Show methods draw what it
// leaves behind. The bubbles follow because they start and end at nodes of the template. Without a
// record the panels keep the template's contents, but tiers brought by the model are still sent.
void UIActivityOrderStartView::Init() {
  const Ptr<ActivityData>& record = activityBundle->ActivityData;
  if (record) {
    if (activityBundle->ActivityState == ActivityState::START) {
      record->firstPlay = false;
      if (OperationalActivities* activities = Activities())
        activities->HandleOrderActivity(activityBundle->ActivityInfo, record, activityBundle->LeftTime);
    }
    ShowProgress();
    ShowOrder();
    ShowChains();
  }
  SendTierBubbles();
  Update(0);
}

// Each tier takes a sixth of the bar, however many points it spans. With tiers at 10, 30 and 60
// and a score of 18, reached is 10 and next is 1, so within is 8/20 = 0.4. The bar then stands at
// 1.4/6, about 0.23, and the text counts "8" of "20" within the step.
void UIActivityOrderStartView::ShowProgress() {
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  const int score = activityBundle->ActivityData->activityScore;
  const std::vector<Ptr<PointItem2>> tiers =
      info.orderPointInnfo ? info.orderPointInnfo->items : std::vector<Ptr<PointItem2>>{};
  int reached = 0;
  int next = -1;
  // reached ends as the last tier at or below the score, while next stops at the first one above
  // it. Both rest on the tiers being listed by rising Score; in another order the step between
  // them would be meaningless.
  for (int i = 0; i < static_cast<int>(tiers.size()); ++i) {
    if (tiers[i]->Score <= score) reached = tiers[i]->Score;
    if (next < 0 && score < tiers[i]->Score) next = i;
  }
  if (next >= 0) {
    const int goal = tiers[next]->Score;
    const float within = goal > reached ? static_cast<float>(score - reached) / (goal - reached) : 0.f;
    shown.SetProgress(Code("Points"), (static_cast<float>(next) + within) * 0.16666667f);
    shown.SetText(Code("Desc3"), Localize("超级矿订单key04", score - reached, goal - reached));
  } else {
    // With every tier reached, the text shows the final step as complete. Tiers at 10, 30 and 60
    // give 30 of 30; a single tier at 10 has no predecessor and gives 10 of 10; an empty list
    // gives 0 of 0.
    const int last = tiers.empty() ? 0 : tiers.back()->Score;
    const int span = tiers.size() > 1 ? last - tiers[tiers.size() - 2]->Score : last;
    shown.SetProgress(Code("Points"), 1);
    shown.SetText(Code("Desc3"), Localize("超级矿订单key04", span, span));
  }
  shown.SetText(Code("Exchange/Text"), Localize("超级矿订单key03"));
  shown.SetText(Code("Name"), Localize(info.NameKey));
  shown.SetText(Code("Desc1"), Localize("超级矿订单key01"));
  shown.SetText(Code("Desc2"), Localize("超级矿订单key02"));
  shown.SetText("DetailPanel/Root/Images/Img1/Text", Localize("超级矿订单key05"));
  shown.SetText("DetailPanel/Root/Images/Img2/Text", Localize("超级矿订单key06"));
  shown.SetText("DetailPanel/Root/Images/Img3/Text", Localize("超级矿订单key07"));
  if (!info.PointIcon.empty()) {
    shown.SetSprite(Code("Image"), info.PointIcon);
    shown.SetSprite(Code("Desc3/Image"), info.PointIcon);
  }
  // The loop stops at the shorter of slots and tiers, so neither a missing tier nor a missing slot
  // is touched. The button and the Complete mark are opposites: a tier whose Score equals the
  // current score already counts as received.
  for (int slot = 0; slot < kTierSlots && slot < static_cast<int>(tiers.size()); ++slot) {
    const std::string tier = Code(Format("Rewards/Reward{0}/", slot));
    const bool received = score >= tiers[slot]->Score;
    shown.SetItem(tier + "Btn", tiers[slot]->IconId);
    // The points at which the prize is won: the bar's sixths and "Toward the next prize" count toward them.
    shown.SetText(tier + "Score", Format("{0}", tiers[slot]->Score));
    shown.Show(tier + "Btn", !received);
    shown.Show(tier + "Complete", received);
  }
}

// The two slots show and test the first two needed articles; the exchange hands over every one.
void UIActivityOrderStartView::ShowOrder() {
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  OrderedMap<int, Ptr<OrderData>>& orders = activityBundle->ActivityData->orderList;
  // An id of -1 means the window was not opened for a particular customer, so the last entry of
  // the ordered map is taken. The choice is stored in the member because OnExchange later looks up
  // the same order by it.
  if (orderGroupId == -1 && !orders.Empty()) orderGroupId = (orders.end() - 1)->first;
  const Ptr<OrderData>* found = orders.Find(orderGroupId);
  // Leaving here keeps canExchange at the false set in OnOpen, so a tap on the button exchanges
  // nothing and just closes the window.
  if (!found) return;
  const OrderData& order = **found;
  shown.SetText(Code("Miner"),
                Localize("超级矿订单矿工", Localize(TableRow("table_article", order.orderPeopleId).Text("Namekey"))));
  canExchange = true;
  // canExchange starts true and a single short article turns it off for good. Needs of 3 and 2
  // with 3 and 1 on the map show "3/3" and "1/2" and leave it false. An article without a matching
  // count is treated as needing 0.
  for (size_t i = 0; i < order.needId.size() && static_cast<int>(i) < kNeedSlots; ++i) {
    const int need = i < order.needCount.size() ? order.needCount[i] : 0;
    const int have = OnMap(order.needId[i]);
    canExchange &= have >= need;
    ShowArticle(Code(Format("Need/Reward{0}", i)), 1, order.needId[i], Format("{0}/{1}", have, need));
  }
  for (size_t i = order.needId.size(); i < kNeedSlots; ++i) shown.Hide(Code(Format("Need/Reward{0}", i)));

  const auto* list = info.orderInfo ? info.orderInfo->Find(orderGroupId) : nullptr;
  if (list && order.orderIndex >= 0 && order.orderIndex < static_cast<int>(list->size())) {
    // The answer comes through the callback, which stores it in dropArticleIds. The loop below
    // reads that list straight away, so this works only when the callback runs inside Notify; a
    // later answer would leave the slots showing the previous list.
    Notify(MSG_DROP_PROBABILITY, (*list)[order.orderIndex]->AwardId,
           Action<DropProbability>{this, [this](DropProbability drops) { GetDropInfo(drops); }});
  } else {
    // The same list also holds the drops of a tier the player looked at, so it is emptied when the
    // order has no valid row. Otherwise the award slots would show goods that belong to something
    // else.
    dropArticleIds.clear();
  }
  for (int i = 0; i < kAwardSlots; ++i) {
    const std::string slot = Code(Format("Rece/Reward{0}", i));
    if (i >= static_cast<int>(dropArticleIds.size())) {
      shown.Hide(slot);
      continue;
    }
    const DropEntityData& drop = dropArticleIds[i];
    ShowArticle(slot, drop.dropItemType, drop.tableId, Format("x{0}", drop.productCount));
  }
  shown.SetInteractable(Code("Exchange"), canExchange);
}

// Fills at most two chains on the detail page, whose texts and scroll views are numbered from 1
// while the slots inside them start at 0. A chain with fewer members than slots hides the rest; an
// unknown chain gets its title and leaves its slots untouched.
void UIActivityOrderStartView::ShowChains() {
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  const std::vector<int> chains = info.ChainId.value_or(std::vector<int>{});
  for (int line = 0; line < 2 && line < static_cast<int>(chains.size()); ++line) {
    shown.SetText(Format("DetailPanel/Root/Text{0}", line + 1),
                  Localize(TableRow("table_encyclopaedia", chains[line]).Text("ChainGroupNameKey")));
    const std::vector<int>* members = ChainRelation::Get().TryGetChain(chains[line]);
    if (!members) continue;
    for (int slot = 0; slot < kChainSlots; ++slot) {
      const std::string path = Format("DetailPanel/Root/Scroll View{0}/Viewport/Content/Reward{1}", line + 1, slot);
      if (slot < static_cast<int>(members->size())) {
        ShowArticle(path, 1, (*members)[slot], "");
      } else {
        shown.Hide(path);
      }
    }
  }
}

// Sends one bubble for each owed drop, from StartPos to EndPos. tierDrops is the window's own
// copy, so OnTiersSent can change the record's list without disturbing this loop. An opening
// without a record has no debt to settle and therefore forces no save.
void UIActivityOrderStartView::SendTierBubbles() {
  if (tierDrops.empty()) return;
  const Vec3 end = shown.Root() ? shown.Child(Code("EndPos"))->Position() : Vec3(0);
  const Vec3 start = shown.Root() ? shown.Child(Code("StartPos"))->Position() : Vec3(0);
  for (int drop : tierDrops) {
    ShopBubbleData bubble;
    bubble.uIShopBubbleType = UIShopBubbleType::DROP;
    bubble.id = drop;
    bubble.itemType = -1;
    bubble.count = 1;
    bubble.toLevelId = -1;
    bubble.bubbleUIPos = end;
    bubble.itemUIPos = start;
    Notify(MSG_SHOP_BUBBLE_WITH_DATA, bubble);
  }
  // The bubbles wait in the map's save; they and the record that no longer owes them reach the disk together.
  if (activityBundle && activityBundle->ActivityData) {
    if (OperationalActivities* activities = Activities()) activities->OnTiersSent(activityBundle);
    SaveGrantNow();
  }
}

void UIActivityOrderStartView::Update(float) {
  if (!activityBundle || !shown.Root()) return;
  // This goes to OnMainClose and not to Close, because Close refuses while an animation plays. The
  // end of the phase has to close the window even then.
  if (activityBundle->ActivityState != ActivityState::START) return OnMainClose();
  if (shown.TryChild(Code("Time")))
    shown.SetText(Code("Time"), TimeHelper::GetHaveDayTimeFormat(activityBundle->LeftTime));
}

void UIActivityOrderStartView::Close() {
  // A close request during the opening or closing animation is dropped, not postponed; the player
  // has to ask again.
  if (animationState != AnimationState::None) return;
  OnMainClose();
}

// The tiers' bubbles end on every way out, so that they land also when the window closed itself.
void UIActivityOrderStartView::OnMainClose() {
  if (std::exchange(hasRewards, false)) Notify(MSG_SHOP_BUBBLE_END);
  UIActivityContentView::Close();
}

void UIActivityOrderStartView::OnHide() {
  // Covers a hide that did not pass through OnMainClose. After an ordinary close the flag is
  // already false and nothing is sent twice.
  if (std::exchange(hasRewards, false)) Notify(MSG_SHOP_BUBBLE_END);
  UIActivityContentView::OnHide();
}

void UIActivityOrderStartView::OnExchange() {
  // A local reference keeps the bundle alive to the end of the method. The messages below can
  // reach other code, and hiding this window clears the member.
  const Ptr<ActivityBundle> bundle = activityBundle;
  if (bundle && bundle->ActivityData && canExchange) {
    const Ptr<OrderData>* found = bundle->ActivityData->orderList.Find(orderGroupId);
    const auto* list = bundle->ActivityInfo->orderInfo ? bundle->ActivityInfo->orderInfo->Find(orderGroupId) : nullptr;
    // The order's position is checked against the configured list again before it is used as an
    // index, since the record and the table are separate data and the order may point past the
    // rows of its group.
    if (found && list && (*found)->orderIndex >= 0 && (*found)->orderIndex < static_cast<int>(list->size())) {
      const OrderData& order = **found;
      const ActivityOrder& row = *(*list)[order.orderIndex];
      // The conversion takes the needed articles as id and count pairs, with 0 for a missing
      // count, and gives back a drop credited through the order's miner. order refers into the
      // record, so what is needed from it is read before OnCompleteOrder changes that record.
      SpineConversionInput input;
      for (size_t i = 0; i < order.needId.size(); ++i)
        input._idAndCountList.emplace_back(order.needId[i], i < order.needCount.size() ? order.needCount[i] : 0);
      SpineConversionOutput output;
      output._outType = SpineConversionOutputType::Drop;
      output.dropId = row.AwardId;
      Notify(MSG_SPINE_CONVERSION_ARTICLE, order.orderPeopleId,
             static_cast<int>(GameConstants::SPRITE_SOURCE_ACTIVITY_ORDER_CONVERSION), input, output);
      if (OperationalActivities* activities = Activities()) activities->OnCompleteOrder(bundle, orderGroupId, row.Id);
      // The articles taken, the award owed to the miner and the next order reach the disk together.
      SaveGrantNow();
    }
  }
  // Closes the window whether or not an exchange took place, so a tap with too few articles or a
  // missing order ends here as well.
  OnMainClose();
}

// Asks for the tier's possible drops and shows them in a box beside the tapped tier. As in
// ShowOrder, the answer must arrive within Notify because the slots are filled from dropArticleIds
// right after. The list is shared, so this replaces the order's award list in memory, though not
// the slots already drawn.
void UIActivityOrderStartView::OnShowReward(int dropId, const Ref<Node>& target) {
  Notify(MSG_DROP_PROBABILITY, dropId,
         Action<DropProbability>{this, [this](DropProbability drops) { GetDropInfo(drops); }});
  for (int i = 0; i < kTierDropSlots; ++i) {
    const std::string slot = Format("RewardDetailPanel/RewardDetail/Content/Reward{0}", i);
    if (i >= static_cast<int>(dropArticleIds.size())) {
      shown.Hide(slot);
      continue;
    }
    const DropEntityData& drop = dropArticleIds[i];
    ShowArticle(slot, drop.dropItemType, drop.tableId, Format("x{0}", drop.productCount));
  }
  const Ref<Node> box = shown.Child("RewardDetailPanel/RewardDetail");
  if (const Ref<platform::RectLayout> layout = box->GetComponent<platform::RectLayout>(); layout && target) {
    // The target and the box have different parents, so the target's world position is converted
    // into the space of the box's parent before it is used as an anchored position. The panel is
    // shown after the move, which keeps the box from appearing at its old place first.
    const Vec3 local = box->Parent()->InverseTransformPoint(target->Position());
    layout->SetAnchoredPosition(Vec2(local.x, local.y));
  }
  shown.Show("RewardDetailPanel");
}

void UIActivityOrderStartView::GetDropInfo(const DropProbability& drops) { dropArticleIds = drops.dataList; }

// Shows the slot before filling it, since an earlier pass may have hidden it. The text is written
// even when empty, which clears the count left from the template, as the chain page needs.
void UIActivityOrderStartView::ShowArticle(std::string_view path, int64_t type, int id, std::string_view text) const {
  const std::string slot(path);
  shown.Show(slot);
  shown.SetItem(slot + "/IconBg", id, type);
  shown.SetText(slot + "/IconBg/Count", std::string(text));
}

// The casual activity's hidden rewards.

void UIActivityCasualPointRewardView::OnCtor() { presenter = MakePresenter<UIActivityCasualPointRewardPresenter>(); }

void UIActivityCasualPointRewardView::OnLoaded() {
  rowTemplate = Child("Panel/Content/Scroll View/Viewport/Content/Reward");
  // The template row stays inactive and in place as the source for cloning. Its clones start
  // inactive too, so OnOpen can fill a row completely before switching it on.
  rowTemplate->SetActive(false);
}

void UIActivityCasualPointRewardView::OnOpen(const Ptr<IUIModel>& model) {
  args = model.As<UIPointRewardModel>();
  SetText("Panel/Content/Text", Localize("积分隐藏奖励标题文字"));
  SetText("Panel/Content/ContinueText", Localize("提示继续"));
  if (!args) return;
  // startIndex is 1-based, so the row number is startIndex plus k. Two rewards starting at tier 3
  // are labelled "3/10" and "4/10". The rows are remembered so that OnHide can destroy them and
  // leave the template alone.
  for (size_t k = 0; k < args->rewards.size(); ++k) {
    const PointItem& reward = *args->rewards[k];
    const Ref<Node> row = rowTemplate->Clone(rowTemplate->Parent());
    const UIElement part(row);
    part.SetText("IconBg/Count", Format("x{0}", reward.TypeNum));
    part.SetText("Progress",
                 Localize("积分隐藏奖励描述文字") + Format("{0}/10", args->startIndex + static_cast<int>(k)));
    part.SetItem("IconBg", reward.TypeId, reward.Type);
    row->SetActive(true);
    rewards.push_back(row);
  }
}

// Credits once, as it closes, the currencies among the rewards; articles and creatures were handed to the map.
void UIActivityCasualPointRewardView::OnHide() {
  for (const Ref<Node>& row : rewards) {
    if (row) row->Destroy();
  }
  rewards.clear();
  EndPopupProcess(args);  // only for a turn that the queue gave it
  // Taking the model out of the member makes the credit happen once: a second hide finds null and
  // returns before paying. The popup turn is ended one line earlier because it still needs args.
  const Ptr<UIPointRewardModel> model = std::exchange(args, nullptr);
  if (!model) return;
  const Vec3 from = UIManager::GetInstance().UICamera()->WorldToScreenPoint(Child("Panel/Content/Pos")->Position());
  for (const Ptr<PointItem>& reward : model->rewards) {
    // Rewards that are not popup currencies are passed over here, yet they still count in the
    // number reported to the record below.
    if (!OperationalActivities::IsPopupCurrency(static_cast<int64_t>(reward->Type))) continue;
    // The message asks for the coins' flight from the given screen point; the wallet itself
    // changes through the CoinHelper call that follows. Both take the same type and amount, so
    // what the player sees matches what is credited.
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(reward->Type), reward->TypeNum, from, nullptr);
    CoinHelper::OperationNumber(static_cast<int64_t>(reward->Type), reward->TypeNum, MonitorOperation::Plus,
                                BI::ObtainPath::活动奖励);
  }
  // The record owed these until now: the wallet and the record that no longer owes them reach the disk together, so
  // that a restart pays them once, whether the game stopped before this or after.
  if (OperationalActivities* activities = Activities())
    activities->OnHiddenRewardsCredited(model->activityId, model->startIndex - 1,
                                        static_cast<int>(model->rewards.size()));
  SaveGrantNow();
  // Sent after the save, so whoever reacts to the closing finds the wallet and the record already
  // settled.
  Notify(MSG_ACTIVITY_POINT_REWARD_CLOSE, model->activityId);
}

}  // namespace fern

namespace fern {
namespace {

// Rewards of this kind are looked up in table_creature, those of the next in table_article. The
// two tables spell their columns differently, NameKey against Namekey and DesKey against
// DescriptKey, which is why later code chooses table and column together.
constexpr int64_t kCreature = 524288;
constexpr int64_t kArticleType = 1;

// "Lv." and the level of an article or a creature reward; nothing for other kinds.
std::optional<std::string> LevelOf(int64_t type, int id) {
  if (type == kCreature) return "Lv." + TableRow("table_creature", id).Text("CreatureLevel");
  if (type == kArticleType) return "Lv." + TableRow("table_article", id).Text("ArticleLevel");
  return std::nullopt;
}

// Returns 0 when there is no player or no wallet yet, so an activity that asks for any positive
// amount stays closed in that state.
int DragonPower() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->coin ? player->coin->CoinValue(GameConstants::GAMEOBJECT_FIGURE_DRAGON_POWER) : 0;
}

}  // namespace

// The announcement.

void UIActivityPreView::OnCtor() { presenter = MakePresenter<UIActivityPrePresenter>(); }

void UIActivityPreView::OnOpen(const Ptr<IUIModel>& args) {
  UIActivityContentView::OnOpen(args);
  if (!Fill(activityBundle ? activityBundle->ActivityInfo->PreviewUIRes : std::string())) return;
  shown.SetText("CodeControl/Title", Localize("活动宣传界面标题100"));
  shown.SetText("CodeControl/Ok/Text", Localize("按钮确定"));
  shown.SetText("CodeControl/Desc", Localize("活动宣传界面说明100"));
  shown.OnClick("CodeControl/Ok", {this, [this] { Close(); }});
  Update(0);
}

void UIActivityPreView::Update(float) {
  if (!activityBundle || !shown.Root()) return;
  // Any state other than PRE closes the announcement. LeftTime belongs to the current phase, so
  // staying open would count down to the end of the activity under a text that announces its
  // beginning.
  if (activityBundle->ActivityState != ActivityState::PRE) return Close();
  shown.SetText("CodeControl/Time",
                Localize("活动积分奖励界面时间提示1001") + TimeHelper::GetHaveDayTimeFormat(activityBundle->LeftTime));
}

// The start.

void UIActivityStartView::OnCtor() { presenter = MakePresenter<UIActivityStartPresenter>(); }

void UIActivityStartView::OnOpen(const Ptr<IUIModel>& args) {
  UIActivityContentView::OnOpen(args);
  rewardItems.clear();
  if (!Fill(activityBundle ? activityBundle->ActivityInfo->StartUIRes : std::string())) return;
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  const int score = activityBundle->ActivityData ? activityBundle->ActivityData->activityScore : 0;
  const Ref<Node> cell = shown.Child("CodeControl/Rewards/ActivityRewardItem");
  cell->SetActive(false);
  std::optional<int> next;
  int last = 0;
  if (const PointList* points = info.PointInfo()) {
    // next is fixed at the first stage above the score while last follows the loop to the end, so
    // the stages must be listed by rising Score. With stages at 50, 100 and 200 and a score of
    // 120, the first two are marked complete and next is 200.
    for (int i = 0; i < static_cast<int>(points->items.size()); ++i) {
      const PointItem& stage = *points->items[i];
      const Ref<Node> copy = cell->Clone(cell->Parent());
      const UIElement part(copy);
      if (const std::optional<std::string> level = LevelOf(stage.Type, stage.TypeId)) part.SetText("Level", *level);
      part.SetItem("", stage.TypeId, stage.Type);
      // Each prize says at how many points it is won, which the bar and its figures count toward.
      part.SetText("Score", Format("{0}", stage.Score));
      part.Show("Complete", score >= stage.Score);
      part.Show("SpecialLogo1", stage.SpecialLogo == 1);
      part.Show("SpecialLogo2", stage.SpecialLogo == 2);
      // Captures the index and not the stage, so ShowDetails can look the stage up again and check
      // it against the bundle that is present at the time of the tap.
      part.OnClick("", {this, [this, i] { ShowDetails(i); }});
      copy->SetActive(true);
      rewardItems.push_back(copy);
      if (!next && score < stage.Score) next = stage.Score;
      last = stage.Score;
    }
  }
  // This bar counts from zero and not from the previous stage: 120 points toward 200 fill it to
  // 0.6 and read "120 / 200". Once the last stage is passed, say with 250 points, it is full and
  // reads "200 / 200".
  shown.SetProgress("CodeControl/Points", next ? std::clamp(static_cast<float>(score) / *next, 0.f, 1.f) : 1.f);
  shown.SetText("CodeControl/PointTextRight",
                next ? Format("{0} / {1}", score, *next) : Format("{0} / {1}", last, last));
  shown.SetText("CodeControl/Desc/Text", Localize(info.BBKey));
  // The button that leads into the activity's level is hidden while an activity level is already
  // the current state.
  shown.Show("CodeControl/Play", GameControl::GetCurrentStateId() != GameConstants::GAME_STATE_ACTIVITYLEVEL);
  shown.SetText("CodeControl/Play/Text", Localize("活动积分奖励界面按钮100"));
  shown.SetText("CodeControl/PointTextLeft", Localize("活动积分奖励界面进度条提示100"));
  shown.OnClick("CodeControl/Play", {this, &UIActivityStartView::OnPlay});
  shown.OnClick("CodeControl/Close", {this, [this] { Close(); }});
  shown.OnClick("CodeControl/ClickMask", {this, &UIActivityStartView::HideDetails});
  HideDetails();
  Update(0);
}

// The details take the place of the general description, so one is shown as the other is hidden.
// The click mask goes up with them, and the next tap on it returns through HideDetails. A stage
// that is not a creature is looked up as an article.
void UIActivityStartView::ShowDetails(int index) {
  shown.Show("CodeControl/ClickMask");
  const PointList* points = activityBundle ? activityBundle->ActivityInfo->PointInfo() : nullptr;
  if (!points || index >= static_cast<int>(points->items.size())) return;
  const PointItem& stage = *points->items[index];
  shown.SetItem("CodeControl/Desc/Details/BG", stage.TypeId, stage.Type);
  const bool creature = stage.Type == kCreature;
  const TableRow row(creature ? "table_creature" : "table_article", stage.TypeId);
  shown.SetText("CodeControl/Desc/Details/Name", Localize(row.Text(creature ? "NameKey" : "Namekey")));
  shown.SetText("CodeControl/Desc/Details/Desc", Localize(row.Text(creature ? "DesKey" : "DescriptKey")));
  shown.SetText("CodeControl/Desc/Details/BG/Level", LevelOf(stage.Type, stage.TypeId).value_or(""));
  shown.Show("CodeControl/Desc/Details");
  shown.Hide("CodeControl/Desc/Text");
}

void UIActivityStartView::HideDetails() {
  shown.Hide("CodeControl/ClickMask");
  shown.Hide("CodeControl/Desc/Details");
  shown.Show("CodeControl/Desc/Text");
}

void UIActivityStartView::Update(float) {
  if (!activityBundle || !shown.Root()) return;
  if (activityBundle->ActivityState != ActivityState::START) return Close();
  shown.SetText("CodeControl/Time",
                Localize("活动积分奖励界面时间提示1002") + TimeHelper::GetHaveDayTimeFormat(activityBundle->LeftTime));
}

void UIActivityStartView::OnPlay() {
  if (!activityBundle || !activityBundle->ActivityInfo) return;
  const int needed = activityBundle->ActivityInfo->Prosperity;
  // The threshold is tested before the server is asked, so a player below it gets a tip naming the
  // needed amount and no request is sent. Having exactly the needed amount is enough.
  if (DragonPower() < needed) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("活动提示内容1002", needed));
    return;
  }
  OperationalActivities* activities = Activities();
  if (!activities) return;
  activities->RequestPlayActivity(activityBundle,
                                  {this, [this](const Ptr<ActivityBundle>& bundle, ConnectStage stage,
                                                std::optional<ServerRecordActivityResult> result) {
                                     // Wait is not an outcome, so it neither shows a tip nor
                                     // closes the window. A failed connection or an empty result
                                     // shows the tip and leaves the window open for another try; a
                                     // reply whose code is not 200 is logged and changes nothing.
                                     if (stage == ConnectStage::Wait) return;
                                     if (stage != ConnectStage::Success || !result) {
                                       UICommonTools::GetInstance().ShowCommonTips(Localize("活动提示内容1001"));
                                       return;
                                     }
                                     if (result->code != 200) return Logger::LogError(result->msg);
                                     // The map change that follows ends the popup queue's turn, not the window
                                     // as it closes: another waiting popup would open on the way.
                                     LeaveTheTurnToWhatFollows();
                                     // The window goes first, then the activity is made current,
                                     // then the level change is sent, so the level starts with its
                                     // activity already set. The callback's own bundle is used
                                     // from here on because hiding the window clears the
                                     // activityBundle member.
                                     UIManager::GetInstance().Close(UIDefine::UIActivityStartView);
                                     if (OperationalActivities* manager = Activities())
                                       manager->SetCurActivityBundle(bundle);
                                     Notify(MSG_GAME_LEVELTOLEVEL, bundle->ActivityInfo->LevelId);
                                   }});
}

// The task award.

void UIActivityTaskRewardView::OnCtor() { presenter = MakePresenter<UIActivityTaskRewardPresenter>(); }

// The model is ignored: this window describes the activity being played, taken from the manager's
// current record and row. Without either, or without a template name, it opens with no content,
// and OnHide then has nothing to destroy.
void UIActivityTaskRewardView::OnOpen(const Ptr<IUIModel>&) {
  OperationalActivities* activities = Activities();
  const Ptr<ActivityData> record = activities ? activities->_CurActivityData() : nullptr;
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  if (!record || !info || info->TaskRewardUIRes.empty()) return;
  shown = ResourceManager::GetInstance().Instantiate(info->TaskRewardUIRes, Child("Panel/Content"));
  if (!shown) return;
  const UIElement part(shown);
  part.SetText("Ok/Text", Localize("按钮确定"));
  part.SetText("Desc", Localize("活动提示内容1007"));
  part.OnClick("Ok", {this, [] { UIManager::GetInstance().Close(UIDefine::UIActivityTaskRewardView); }});
  for (int i = 0; i < 3 && i < static_cast<int>(info->RewardInfo.size()); ++i) {
    const RewardItem& reward = *info->RewardInfo[i];
    const std::string slot = Format("Reward{0}/", i);
    // The count is cleared first because it is written again only for creatures and articles,
    // where it carries the level. Other kinds would otherwise keep the template's sample text.
    part.SetText(slot + "Count", std::string());
    part.SetItem(slot + "BG", reward.TypeId, reward.Type);
    if (reward.Type == kCreature || reward.Type == kArticleType) {
      const bool creature = reward.Type == kCreature;
      part.SetText(slot + "Name", Localize(TableRow(creature ? "table_creature" : "table_article", reward.TypeId)
                                               .Text(creature ? "NameKey" : "Namekey")));
      PhotoTextHelper::SetNumAndLevelText(part.Get<platform::Text>(slot + "Count"),
                                          LevelOf(reward.Type, reward.TypeId).value_or(""));
    }
  }
  const int done = record->completeTaskCount;
  // The division is done in float, since two integers would give 0 until the last task. The bar is
  // held to the range 0 to 1, while the text below shows the recorded number as it stands.
  part.SetProgress("Slider", std::clamp(static_cast<float>(done) / OperationalActivities::LEVEL_TASK_COUNT, 0.f, 1.f));
  part.SetText("Slider/Text", Format("{0} / {1}", done, OperationalActivities::LEVEL_TASK_COUNT));
  part.SetText("Tips/Text", Localize("活动10积分通用说明"));
  part.SetText("Title/Text", Localize("活动特殊任务奖励标题文字"));
}

void UIActivityTaskRewardView::OnHide() {
  if (shown) shown->Destroy();
  shown = nullptr;
}

}  // namespace fern

namespace fern {
namespace {

constexpr char kBuy[] = "Panel/BuyPanel/CodeControl/";
constexpr char kBet[] = "Panel/BettingPanel/CodeControl/";
// How long each flicker of the draw lasts: twelve steps of 0.2, then five that rise from 0.4 to
// 0.9, so the draw slows down before it settles. Together they take 5.6, in the unit of deltaTime.
constexpr float kAnimationArray[UIActivityRewardView::kAnimationSteps] = {
    0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 0.9f};

std::string BuyPath(std::string_view path) { return kBuy + std::string(path); }
std::string BetPath(std::string_view path) { return kBet + std::string(path); }

void ClearChildren(const Ref<Node>& parent, const Ref<Node>& keep) {
  // Walks over a copy of the child list, because destroying a child can change the parent's own
  // list during the loop. The node to keep is the template that the next rows are cloned from.
  for (const Ptr<Node>& child : std::vector<Ptr<Node>>(parent->Children())) {
    if (child.Get() != keep.Get()) child->Destroy();
  }
}

// The wallet, the activity's record, the mailbox and the running map in one write: a price paid and what it bought,
// or a reward closed and the goods it gave out, reach the disk together, so that a kill neither charges a second time
// nor loses what was given.
void SaveTogether() {
  SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_OPERATIONALACTIVITIES,
                 GameConstants::STORAGE_TABLE_MAIL},
                true);
}

// A paid confirmation; the action runs only when the diamonds were paid.
void AskToPay(const char* title, const std::string& text, int price, BI::ObtainPath path, bool closesOnBackground,
              Action<bool> onPaid) {
  // The popup handles the payment, and this function returns without waiting for the answer.
  // Whatever depends on the payment must therefore be inside onPaid, and callers check their state
  // again there because it may have changed while the question was open.
  const auto popup = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  popup->title = Localize(title);
  popup->desc = text;
  popup->payType = static_cast<int64_t>(PayType::DIAMOND);
  popup->payValue = static_cast<float>(price);
  popup->CoinObtainPath = path;
  popup->clickBG_closeView = closesOnBackground;
  popup->AddButtonCB(PopUpButtonType::BUY, std::move(onPaid));
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

}  // namespace

void UIActivityRewardView::OnCtor() { presenter = MakePresenter<UIActivityRewardPresenter>(); }

void UIActivityRewardView::OnLoaded() {
  // The two panels belong to the window itself and not to a template built per opening, so their
  // buttons are bound once here. The sample cells are hidden and serve for cloning.
  OnClick(BuyPath("Play"), {this, &UIActivityRewardView::OnBuy});
  OnClick(BuyPath("Close"), {this, &UIActivityRewardView::OnCloseRepurchase});
  OnClick(BetPath("Btns/Betting"), {this, &UIActivityRewardView::OnBetting});
  OnClick(BetPath("Btns/Receive"), {this, &UIActivityRewardView::OnReceive});
  OnClick(BetPath("Close"), {this, &UIActivityRewardView::OnCloseBetting});
  Hide(BuyPath("ActivityRewardItem"));
  Hide(BetPath("ActivityRewardItem1"));
}

void UIActivityRewardView::OnOpen(const Ptr<IUIModel>& args) {
  processEnded = false;
  inAnimation = false;
  SetText(BetPath("Text1"), Localize("双倍图标上描述文字100"));
  SetText(BetPath("Text2"), Localize("双倍图标下描述文字100"));
  SetText(BetPath("Text3"), Localize("双倍图标下描述文字101"));
  SetText(BetPath("Btns/Receive/Text"), Localize("按钮领取"));
  const Ptr<UIActivityModel> model = args.As<UIActivityModel>();
  if (!model || !model->activityBundle || !model->activityBundle->ActivityData) return;
  inProcess = model->inProcess;
  activityBundle = model->activityBundle;
  // A make-up that was already bought leads straight to the draw, also after a restart, because
  // the flag is kept in the record. Otherwise the purchase is offered first.
  if (activityBundle->ActivityData->repurchase) return InitBetting();
  InitRepurchase();
}

void UIActivityRewardView::ShowTier(const UIElement& item, const PointItem& tier) const {
  if (const std::optional<std::string> level = LevelOf(tier.Type, tier.TypeId))
    PhotoTextHelper::SetNumAndLevelText(item.Get<platform::Text>("Level"), *level);
  item.SetItem("", tier.TypeId, tier.Type);
  item.Show("SpecialLogo1", tier.SpecialLogo == 1);
  item.Show("SpecialLogo2", tier.SpecialLogo == 2);
}

// Offers the first tier still ahead. With tiers at 100, 200 and 400 and a score of 150, target is
// 1 and currentIndex is 0; the back bar shows 2/3 and the front bar 1/3. The missing share is 1 -
// 150/200 = 0.25, so a tier Price of 80 costs 20. The share is taken of the tier's whole score,
// not of the step from the previous tier.
void UIActivityRewardView::InitRepurchase() {
  repurchaseList.clear();
  const Ref<Node> cell = Child(BuyPath("ActivityRewardItem"));
  ClearChildren(Child(BuyPath("Rewards")), cell);
  const int score = activityBundle->ActivityData->activityScore;
  const PointList* points = activityBundle->ActivityInfo->PointInfo();
  const std::vector<Ptr<PointItem>> tiers = points ? points->items : std::vector<Ptr<PointItem>>{};
  const int n = static_cast<int>(tiers.size());
  int target = -1;
  for (int i = 0; i < n; ++i) {
    if (target < 0 && score < tiers[i]->Score) {
      target = i;
      targetScore = tiers[i]->Score;
      repurchaseList.push_back(tiers[i]);
    }
    const Ref<Node> copy = cell->Clone(Child(BuyPath("Rewards")));
    const UIElement item(copy);
    ShowTier(item, *tiers[i]);
    item.Show("Complete", score >= tiers[i]->Score);
    copy->SetActive(true);
  }
  // The last tier already reached, or -1 when the score is below the first one. OnCloseRepurchase
  // uses it to decide whether declining the offer still leads to the draw.
  currentIndex = std::max(-1, target - 1);
  if (n > 0) {
    const int d = std::clamp(target, 0, n - 1);
    const PointItem& shown = *tiers[d];
    SetItem(BuyPath("Desc/Details/BG"), shown.TypeId, shown.Type);
    if (shown.Type == kCreature || shown.Type == kArticleType) {
      const bool creature = shown.Type == kCreature;
      const std::string name = Localize(
          TableRow(creature ? "table_creature" : "table_article", shown.TypeId).Text(creature ? "NameKey" : "Namekey"));
      SetText(BuyPath("Desc/Details/Name"), name);
      SetText(BuyPath("Desc/Details/Desc"), Localize("补分目标描述文字100", name));
      PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>(BuyPath("Desc/Details/BG/Level")),
                                          LevelOf(shown.Type, shown.TypeId).value_or(""));
    }
    SetProgress(BuyPath("PointsBack"), std::clamp(static_cast<float>(d + 1) / static_cast<float>(n), 0.f, 1.f));
    SetProgress(BuyPath("PointsFront"), std::clamp(static_cast<float>(d) / static_cast<float>(n), 0.f, 1.f));
    const float missing = 1.f - static_cast<float>(score) / static_cast<float>(shown.Score);
    repurchasePrice = static_cast<int>(std::floor(missing * static_cast<float>(shown.Price)));
  }
  SetText(BuyPath("Play/Text"), repurchasePrice);
  Show(BuyPath("Close"));
  Show("Panel/BuyPanel");
  Hide("Panel/BettingPanel");
}

// Once bought, the make-up is spent whatever becomes of the tip: any way out of it leads to the draw, and a second
// purchase is refused.
void UIActivityRewardView::OnBuy() {
  // The record is tested here and once more when the answer arrives, since the make-up could have
  // been bought in between. The second test is what keeps one make-up from being granted twice.
  if (!activityBundle || !activityBundle->ActivityData || activityBundle->ActivityData->repurchase) return;
  AskToPay("补分弹窗标题文字", Localize("补分花钻石弹窗内容", repurchasePrice), repurchasePrice,
           BI::ObtainPath::活动结束钻石, true,
           {this, [this](bool paid) {
              if (!paid || !activityBundle || activityBundle->ActivityData->repurchase) return;
              // The record takes the purchase first, then the tier is granted, then both are
              // saved. InitBetting comes after that because it reads the score again to decide
              // which tiers can be doubled. The notice is sent last, so the purchase does not
              // depend on how the player leaves it.
              if (OperationalActivities* activities = Activities())
                activities->OnRepurchase(activityBundle, targetScore);
              if (const Ref<platform::Slider> back = Get<platform::Slider>(BuyPath("PointsBack")))
                SetProgress(BuyPath("PointsFront"), back->NormalizedValue());
              for (const Ptr<PointItem>& tier : repurchaseList) Grant(*tier);
              SaveTogether();
              InitBetting();
              Notify(MSG_UI_OPEN_POPUPPANEL,
                     UIPureTextPopUpModel::Notice(Localize("活动提示标题1003"), Localize("活动提示内容1003")));
            }});
}

// Declining needs a confirmation. A player who has passed REPURCHASE_MIN_INDEX goes on to the
// draw; otherwise the reward is closed in the record and the window goes. The cancel button has no
// action, so the offer stays as it was.
void UIActivityRewardView::OnCloseRepurchase() {
  const auto popup = UIPureTextPopUpModel::Notice(Localize("补分弹窗标题文字"), Localize("补分弹窗标题内容"),
                                                  {this, [this](bool) {
                                                     if (currentIndex > OperationalActivities::REPURCHASE_MIN_INDEX)
                                                       return InitBetting();
                                                     if (OperationalActivities* activities = Activities())
                                                       activities->OnCloseReward(activityBundle);
                                                     CloseAndRelease();
                                                   }});
  popup->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

// bettingList and rewards grow side by side, so one index names both a tier and its cell. The
// record's doublleList stores these same indexes, which is why the tiers must be collected in the
// table's order at every opening: a draw saved earlier has to point at the same prizes.
void UIActivityRewardView::InitBetting() {
  bettingList.clear();
  rewards.clear();
  const Ref<Node> cell = Child(BetPath("ActivityRewardItem1"));
  ClearChildren(Child(BetPath("Rewards")), cell);
  const int score = activityBundle->ActivityData->activityScore;
  if (const PointList* points = activityBundle->ActivityInfo->PointInfo()) {
    for (const Ptr<PointItem>& tier : points->items) {
      if (tier->Score > score) continue;
      bettingList.push_back(tier);
      const Ref<Node> copy = cell->Clone(Child(BetPath("Rewards")));
      const UIElement item(copy);
      ShowTier(item, *tier);
      item.Hide("Complete");
      item.Hide("two");
      item.Hide("ui_reward_open");
      copy->SetActive(true);
      rewards.push_back(copy);
    }
  }
  RefreshBetting();
  Hide("Panel/BuyPanel");
  Show("Panel/BettingPanel");
}

void UIActivityRewardView::RefreshBetting() {
  if (!activityBundle || !activityBundle->ActivityInfo || !activityBundle->ActivityData) return;
  const ActivityData& record = *activityBundle->ActivityData;
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  const bool drawn = !record.doublleList.empty();
  if (drawn) ShowSelection(record.doublleList, true);
  Show(BetPath("Btns/Receive"), drawn);
  // Close and Receive exclude each other. Once a draw is recorded the way out is to take the
  // prizes, so the plain close is withdrawn.
  Show(BetPath("Close"), !drawn);
  const int count = record.bettingCount;
  if (count < 1) {
    bettingPrice = info.DoublePriceFirst;
  } else {
    // The first draw has its own price; later ones grow by the multiple up to a maximum. With a
    // reset price of 30, a multiple of 2 and a maximum of 100, the second draw costs 30 and the
    // third 60. The fourth would be 120 and is cut to 100. The + 1 matters: 100/30 is 3 in
    // integers, and a cap of 3 would stop at 90.
    const int most = info.DoublePriceFirstReset > 0 ? info.DoublePriceMaxReset / info.DoublePriceFirstReset + 1 : 1;
    const int m = std::clamp(
        static_cast<int>(std::pow(static_cast<float>(info.DoublePriceMultiple), static_cast<float>(count - 1))), 1,
        std::max(1, most));
    bettingPrice = std::min(m * info.DoublePriceFirstReset, info.DoublePriceMaxReset);
  }
  Show(BetPath("Btns/Betting/Image"), count >= 1);
  SetText(BetPath("Btns/Betting/Text"), bettingPrice);
}

// Marks the chosen cells and clears the others, so each call fully replaces the previous picture.
// The opening effect is added only for the final result, not for the passing flickers.
void UIActivityRewardView::ShowSelection(const std::vector<int>& chosen, bool end) const {
  for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
    const bool doubled = std::ranges::find(chosen, i) != chosen.end();
    const UIElement item(rewards[i]);
    item.Show("two", doubled);
    item.Show("ui_reward_open", doubled && end);
  }
}

// Draws up to three different positions of bettingList. A picked candidate is erased, so it cannot
// come again; with two tiers both are chosen, and with none the result is empty. The pick is used
// directly as an index, so Range must leave out its upper bound.
std::vector<int> UIActivityRewardView::RandomSelection() const {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(bettingList.size()); ++i) candidates.push_back(i);
  std::vector<int> chosen;
  while (chosen.size() < 3 && !candidates.empty()) {
    const int pick = platform::Random::Range(0, static_cast<int>(candidates.size()));
    chosen.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + pick);
  }
  return chosen;
}

void UIActivityRewardView::OnBetting() {
  if (inAnimation || !activityBundle) return;
  AskToPay("双倍花钻石弹窗标题", Localize("双倍花钻石弹窗内容", bettingPrice), bettingPrice,
           BI::ObtainPath::活动结束翻倍钻石, false, {this, [this](bool paid) {
                                                       if (!paid || !activityBundle) return;
                                                       // The result is drawn, recorded and saved right
                                                       // here, before the flicker has run. The animation is
                                                       // just for show: stopping the game halfway loses
                                                       // neither the diamonds nor the draw. The flag
                                                       // meanwhile blocks another draw, receiving and
                                                       // closing.
                                                       inAnimation = true;
                                                       animationIndex = 0;
                                                       animationTime = 0;
                                                       if (OperationalActivities* activities = Activities())
                                                         activities->OnBettingDone(activityBundle, RandomSelection());
                                                       SaveTogether();
                                                     }});
}

void UIActivityRewardView::Update(float deltaTime) { BettingAnimation(deltaTime); }

void UIActivityRewardView::BettingAnimation(float deltaTime) {
  if (!inAnimation) return;
  animationTime += deltaTime;
  // A loop and not a single test, so a long frame can pass several steps. A deltaTime of 0.5 at
  // the start uses up two steps of 0.2 and carries 0.1 over to the third. The return at the last
  // step keeps the index inside the array.
  while (animationTime > kAnimationArray[animationIndex]) {
    animationTime -= kAnimationArray[animationIndex];
    if (++animationIndex == kAnimationSteps) {
      animationIndex = 0;
      animationTime = 0;
      inAnimation = false;
      // Replaces the last random picture with the selection stored in the record, and brings up
      // the Receive button and the price of the next draw.
      RefreshBetting();
      return;
    }
    ShowSelection(RandomSelection(), false);
  }
}

void UIActivityRewardView::OnReceive() {
  if (inAnimation || !activityBundle || !activityBundle->ActivityData) return;
  ActivityData& record = *activityBundle->ActivityData;
  // Grants the drawn tiers a second time, as the doubling. Indexes outside bettingList are passed
  // over. This has to come before the record is settled below, since the list being read belongs
  // to that record.
  for (int index : record.doublleList) {
    if (index >= 0 && index < static_cast<int>(bettingList.size())) Grant(*bettingList[index]);
  }
  Notify(MSG_UI_OPEN_POPUPPANEL,
         UIPureTextPopUpModel::Notice(Localize("活动提示标题1003"), Localize("活动提示内容1003"),
                                      {this, [this](bool) { CloseAndRelease(); }}));
  if (OperationalActivities* activities = Activities()) {
    activities->OnBettingNoUse(activityBundle);
    activities->OnCloseReward(activityBundle);
  }
  // Saves without waiting for the notice to be confirmed, so the goods and the closed record are
  // stored even if the game ends while it is open. Hiding the button afterwards keeps a second tap
  // from granting again.
  SaveTogether();
  Hide(BetPath("Btns/Receive"));
}

void UIActivityRewardView::OnCloseBetting() {
  if (inAnimation) return;
  const auto popup = UIPureTextPopUpModel::Notice(Localize("补分弹窗标题文字"), Localize("补分弹窗标题内容"),
                                                  {this, [this](bool) {
                                                     if (OperationalActivities* activities = Activities())
                                                       activities->OnCloseReward(activityBundle);
                                                     CloseAndRelease();
                                                   }});
  // A cancel without an action leaves the draw open; only the confirmation gives up the doubling
  // and closes the reward in the record.
  popup->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void UIActivityRewardView::Close() {
  if (inAnimation) return;
  UIBaseView::Close();
}

// Closing through the manager may already run OnHide, which ends the popup turn under the same
// flag. Whichever comes first sends the message. A window that was not opened by the queue has
// inProcess false and sends none.
void UIActivityRewardView::CloseAndRelease() {
  UIManager::GetInstance().Close(UIDefine::UIActivityRewardView);
  if (inProcess && !std::exchange(processEnded, true)) Notify(MSG_POPUP_PROCESSING_END);
}

void UIActivityRewardView::OnHide() {
  if (inProcess && !std::exchange(processEnded, true)) Notify(MSG_POPUP_PROCESSING_END);
  activityBundle = nullptr;
}

// Hands a tier's goods to the map as a drop addressed to the level in ToLocation, which need not
// be the one running. Nothing is saved here, so callers grant whatever belongs together and then
// write it once with SaveTogether.
void UIActivityRewardView::Grant(const PointItem& tier) {
  DropEntityData drop(-1, GameConstants::SPRITE_CHARACTER_PERSON, Cell(0), -1, -1);
  drop.DropItem(tier.Type, tier.TypeId, tier.TypeNum);
  drop.DropState(DropPlaceType::TO_SPECIFIC_LEVEL, 2);
  drop.bubbleId = 10;
  drop.toLevelId = tier.ToLocation;
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

}  // namespace fern

namespace fern {
namespace {

constexpr char kCasual[] = "MainPanel/CodeControl/";
constexpr char kStagesContent[] = "MainPanel/CodeControl/Scroll View/Viewport/Content/";
constexpr char kRewardRoot[] = "Panel/BuyPanel/Root/";

std::string Main(std::string_view path) { return kCasual + std::string(path); }
std::string Stages(std::string_view path) { return kStagesContent + std::string(path); }
std::string Offer(std::string_view path) { return kRewardRoot + std::string(path); }

// Gives null for a missing list as well as for a position past its end. The ticket and hidden
// lists can thus be shorter than the free one, and ShowStage simply hides the cell that has no
// reward.
const PointItem* At(const PointList* list, size_t i) {
  return list && i < list->items.size() ? list->items[i].Get() : nullptr;
}

void ShowCell(const UIElement& row, std::string_view cell, const PointItem* reward) {
  const std::string path(cell);
  if (!reward) return row.Hide(path);
  row.Show(path);
  row.SetItem(path + "/IconBg", reward->TypeId, reward->Type);
  PhotoTextHelper::SetNumAndLevelText(row.Get<platform::Text>(path + "/IconBg/Count"), Format("x{0}", reward->TypeNum));
}

// Empty when the store has no price for the product. Init uses that emptiness to hide the buy
// button.
std::string PriceOf(std::string_view product) {
  return PayManager::GetInstance().PriceText(product).value_or(std::string());
}

void Bubble(const PointItem& reward, Vec3 bubble, Vec3 item) {
  Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, reward.TypeId, static_cast<int64_t>(reward.Type), reward.TypeNum,
         reward.ToLocation, bubble, item);
}

}  // namespace

// The casual activity running.

void UIActivityCasualStartView::OnCtor() { presenter = MakePresenter<UIActivityCasualStartPresenter>(); }

void UIActivityCasualStartView::OnOpen(const Ptr<IUIModel>& args) {
  UIActivityContentView::OnOpen(args);
  // Cleared before the template is built, since the flag is raised again only when
  // LandReachedStages really has something to send. A failed Fill then leaves no end message due.
  hasRewards = false;
  if (!Fill(activityBundle ? activityBundle->ActivityInfo->StartUIRes : std::string())) return;
  shown.OnClick(Main("Bar/Buy"), {this, [this] { SwitchTo("BuyPanel"); }});
  shown.OnClick(Main("Close"), {this, &UIActivityCasualStartView::OnMainClose});
  shown.OnClick(Main("Detail"), {this, [this] { SwitchTo("DetailPanel"); }});
  shown.OnClick(Main("Goto"), {this, &UIActivityCasualStartView::OnGoTo});
  shown.OnClick("DetailPanel/Root/Ok", {this, [this] { SwitchTo("MainPanel"); }});
  shown.OnClick("DetailPanel/Root/Close", {this, [this] { SwitchTo("MainPanel"); }});
  shown.OnClick("BuyPanel/Root/Buy", {this, &UIActivityCasualStartView::OnBuyBuy});
  shown.OnClick("BuyPanel/Root/Close", {this, [this] { SwitchTo("MainPanel"); }});
  Init();
}

// Shows the named panel and hides the other two in one pass, so exactly one of them is visible
// whichever was open before.
void UIActivityCasualStartView::SwitchTo(std::string_view panel) const {
  for (const char* each : {"MainPanel", "DetailPanel", "BuyPanel"}) shown.Show(each, panel == each);
}

// Serves both the running stages and the rows of the ticket offer. A reached stage marks its free
// prize complete, but the ticket prize needs the ticket as well; without it that prize stays grey
// and unmarked. The Point part is looked up first because a template may lack it.
void UIActivityCasualStartView::ShowStage(const UIElement& row, const PointItem* free, const PointItem* vip,
                                          const PointItem* hidden, bool isVip, bool done) const {
  ShowCell(row, "Free", free);
  ShowCell(row, "Vip", vip);
  row.Show("Free/Complete", free && done);
  row.Show("Vip/Complete", vip && isVip && done);
  if (vip) row.SetGrey("Vip/IconBg", !isVip);
  if (row.TryChild("Point")) {
    row.Show("Point", hidden != nullptr);
    if (hidden) {
      row.SetItem("Point/Image_Icon", hidden->TypeId, hidden->Type);
      row.SetText("Point/Count", Format("+{0}", hidden->TypeNum));
    }
  }
}

void UIActivityCasualStartView::Init() {
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  const bool isVip = activityBundle->ActivityData && activityBundle->ActivityData->isVip;
  const int score = activityBundle->ActivityData ? activityBundle->ActivityData->activityScore : 0;
  const PointList* free = info.PointInfo();
  const PointList* vip = info.VipPointInfo();
  const PointList* hidden = info.HidePointInfo.Get();
  const Ref<Node> stage = shown.Child(Stages("Reward"));
  const Ref<Node> offer = shown.Child("BuyPanel/Root/Scroll View/Viewport/Content/Reward");
  stage->SetActive(false);
  offer->SetActive(false);
  int reached = 0;
  std::optional<int> next;
  const size_t count = free ? free->items.size() : 0;
  // The free list decides how many rows there are, and the ticket and hidden rewards join by
  // position. Like the other bars, this relies on rising scores: reached keeps the last stage
  // passed and next the first one ahead.
  for (size_t i = 0; i < count; ++i) {
    const int stageScore = free->items[i]->Score;
    if (stageScore <= score) reached = stageScore;
    if (!next && stageScore > score) {
      next = stageScore;
      targetIndex = static_cast<int>(i);
    }
    const Ref<Node> row = stage->Clone(stage->Parent());
    ShowStage(UIElement(row), free->items[i].Get(), At(vip, i), At(hidden, i), isVip, score >= stageScore);
    row->SetActive(true);
    const Ref<Node> sold = offer->Clone(offer->Parent());
    // The offer shows just the ticket prize. Passing true for the ticket keeps it in colour, as it
    // will look once bought, and false for done leaves off the complete mark.
    ShowStage(UIElement(sold), nullptr, At(vip, i), nullptr, true, false);
    sold->SetActive(true);
  }
  if (next) {
    // Each stage takes a tenth of the bar. With stages at 10, 30 and 60 and a score of 18,
    // targetIndex is 1 and the bar stands at (1 + 8/20) * 0.1 = 0.14, with "8 / 20" beside it. Two
    // stages with the same score cannot cause a division by zero, as the span is tested.
    const int span = *next - reached;
    shown.SetProgress(
        Stages("Points"),
        (static_cast<float>(targetIndex) + (span > 0 ? static_cast<float>(score - reached) / span : 0)) * 0.1f);
    shown.SetText(Stages("PointTextRight"), Format("{0} / {1}", score - reached, span));
  } else {
    targetIndex = kEveryStage;
    const int last = count ? free->items.back()->Score : 0;
    const int step = count > 1 ? last - free->items[count - 2]->Score : last;
    shown.SetProgress(Stages("Points"), 1);
    shown.SetText(Stages("PointTextRight"), Format("{0} / {1}", step, step));
  }
  // The store's own price text, with its currency; without the product there is no price and no purchase.
  const std::string price = PriceOf(info.AppleShopID);
  shown.Show(Main("Bar/Buy"), !isVip && !price.empty());
  shown.SetText(Main("Bar/Buy/Text"), price);
  shown.SetText("BuyPanel/Root/Buy/Text", price);
  shown.SetText(Main("Name"), Localize(info.NameKey));
  shown.SetText(Main("Desc1"), Localize(info.BBKey));
  shown.SetText(Main("Desc2"), Localize("休闲活动文字说明"));
  shown.SetText(Main("Bar/Desc3"), Localize(isVip ? "金券激活提示" : "金券购买提示"));
  shown.SetText(Stages("PointTextLeft"), Localize("奖励提示文字"));
  shown.SetText("DetailPanel/Root/Ok/Text", Localize("按钮好的"));
  shown.SetText("DetailPanel/Root/Name", Localize("金券面板标题"));
  shown.SetText("DetailPanel/Root/Desc1", Localize("金券说明面板说明文字"));
  shown.SetText("BuyPanel/Root/Name", Localize("金券面板标题"));
  shown.SetText("BuyPanel/Root/Desc1", Localize("金券购买面板说明文字"));
  shown.SetText(Main("Goto/Text"), Localize("按钮前往"));
  OperationalActivities* activities = Activities();
  const int scope = activities ? static_cast<int>(activities->GetCurScope()) : 0;
  // The scope is a set of bits, and one shared bit is enough: a buff scope of 6 includes scope 2
  // but not scope 1. Without the manager the scope is 0 and matches nothing. Goto and the bar are
  // opposites, so the player sees either the way there or the progress.
  const bool inScope = (info.ActivityBuffScope & scope) != 0;
  shown.Show(Main("Goto"), !inScope);
  shown.Show(Main("Bar"), inScope);
  if (!info.PointIcon.empty()) {
    shown.SetSprite(Main("Desc1/Image"), info.PointIcon);
    shown.SetSprite(Stages("Jifen"), info.PointIcon);
  }
  LandReachedStages();
  SwitchTo("MainPanel");
  // The stages scroll to the first one still ahead, a tenth of the row for each; the template has no opening
  // animation to wait for.
  if (const Ref<platform::ScrollView> list = shown.Get<platform::ScrollView>(Main("Scroll View")))
    list->SetHorizontalPosition(std::clamp(static_cast<float>(targetIndex) * 0.1f, 0.f, 1.f));
  Update(0);
}

// With the record, what it owes is sent, once: the stages that brought this opening, and those whose window a quit or a
// kill came before, while it waited in the queue.
void UIActivityCasualStartView::LandReachedStages() {
  const Ptr<ActivityData>& record = activityBundle->ActivityData;
  std::vector<Ptr<PointItem>> landing;
  if (record) {
    // The record stores row ids, so each reward is loaded from the table again, and an id without
    // a row is skipped. With a record the model's rewards are ignored, even when nothing is owed;
    // otherwise a stage already sent would land again.
    for (const int id : record->stagesOwed) {
      const TableRow row("table_activity_points", id);
      if (!row) continue;
      landing.push_back(Make<PointItem>());
      landing.back()->LoadCsv(row);
    }
  } else if (uiModel) {
    landing = uiModel->rewards;
  }
  if (landing.empty()) return;
  // Set before the bubbles are sent, so that any way of closing the window from here on also sends
  // their end message.
  hasRewards = true;
  const Vec3 end = shown.Child(Main("EndPos"))->Position();
  const Vec3 start = shown.Child(Main("StartPos"))->Position();
  for (const Ptr<PointItem>& reward : landing) Bubble(*reward, end, start);
  // The bubbles wait in the map's save; they and the record that no longer owes them reach the disk together.
  if (!record) return;
  if (OperationalActivities* activities = Activities()) activities->OnStagesSent(activityBundle);
  SaveGrantNow();
}

void UIActivityCasualStartView::Update(float) {
  if (!activityBundle || !shown.Root()) return;
  // Skips Close and its animation check, so the window goes at the end of the phase even in the
  // middle of an animation.
  if (activityBundle->ActivityState != ActivityState::START) return OnMainClose();
  shown.SetText(Main("Time"), TimeHelper::GetHaveDayTimeFormat(activityBundle->LeftTime));
}

void UIActivityCasualStartView::Close() {
  if (animationState != AnimationState::None) return;
  OnMainClose();
}

// The reached rewards' bubbles end on every way out, also when the window closed itself at a phase change.
void UIActivityCasualStartView::OnMainClose() {
  if (std::exchange(hasRewards, false)) Notify(MSG_SHOP_BUBBLE_END);
  UIActivityContentView::Close();
}

void UIActivityCasualStartView::OnHide() {
  if (std::exchange(hasRewards, false)) Notify(MSG_SHOP_BUBBLE_END);
  UIActivityContentView::OnHide();
}

// Starts the store purchase and closes the window without waiting for its result. A product
// unknown to the pay manager ends the method at once. The price is parsed from the product's text
// and becomes 0 when that is not a number.
void UIActivityCasualStartView::OnBuyBuy() {
  if (!activityBundle || !activityBundle->ActivityInfo) return;
  const std::string& product = activityBundle->ActivityInfo->AppleShopID;
  const PaymentProductInfo* info = PayManager::GetInstance().GetPaymentProductInfo(product);
  if (!info) return;
  const float price = TryParseFloat(info->Price).value_or(0);
  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), price, info->CommodityId, BI::ObtainPath{});
  SwitchTo("MainPanel");
  OnMainClose();
}

void UIActivityCasualStartView::OnGoTo() {
  if (!activityBundle || !activityBundle->ActivityInfo || !activityBundle->ActivityData) return;
  activityBundle->ActivityData->firstPlay = false;
  OperationalActivities* activities = Activities();
  if (!activities) return;
  activities->SyncData();
  const int level = activityBundle->ActivityInfo->LevelId;
  // These two levels are entered directly, with no request to the server. Other levels go through
  // RequestPlayActivity and change only after a successful reply. In both cases the data was
  // synchronised before leaving.
  if (level == GameConstants::PetsEdenLevelID || level == GameConstants::HeroicInstanceLevelID)
    return Notify(MSG_GAME_LEVELTOLEVEL, level);
  activities->RequestPlayActivity(activityBundle,
                                  {this, [this](const Ptr<ActivityBundle>& bundle, ConnectStage stage,
                                                std::optional<ServerRecordActivityResult> result) {
                                     if (stage == ConnectStage::Wait) return;
                                     if (stage != ConnectStage::Success || !result) {
                                       UICommonTools::GetInstance().ShowCommonTips(Localize("活动提示内容1001"));
                                       return;
                                     }
                                     if (result->code != 200) return Logger::LogError(result->msg);
                                     // Closing comes first and also ends any bubbles still
                                     // waiting. Since it can clear the activityBundle member, the
                                     // lines after it use the bundle handed to the callback.
                                     OnMainClose();
                                     if (OperationalActivities* manager = Activities())
                                       manager->SetCurActivityBundle(bundle);
                                     Notify(MSG_GAME_LEVELTOLEVEL, bundle->ActivityInfo->LevelId);
                                   }});
}

// The casual activity's reward phase.

void UIActivityCasualRewardView::OnCtor() { presenter = MakePresenter<UIActivityCasualRewardPresenter>(); }

void UIActivityCasualRewardView::OnLoaded() {
  rowTemplate = Child(Offer("Scroll View/Viewport/Content/Reward"));
  rowTemplate->SetActive(false);
  OnClick(Offer("Buy"), {this, &UIActivityCasualRewardView::OnBuy});
  OnClick(Offer("Close"), {this, [this] { Close(); }});
}

void UIActivityCasualRewardView::OnOpen(const Ptr<IUIModel>& args) {
  SetText(Offer("Name"), Localize("补分面板标题"));
  SetText(Offer("Desc1"), Localize("补分面板说明文字1"));
  SetText(Offer("Desc2"), Localize("补分面板说明文字2"));
  const Ptr<UIActivityModel> model = args.As<UIActivityModel>();
  if (!model) return;
  inProcess = model->inProcess;
  activityBundle = model->activityBundle;
  if (activityBundle && activityBundle->ActivityData) InitRepurchase();
}

// Offers one of two things. With a stage still ahead, it sells that stage: a score of 90 toward
// 120 with a Price of 50 lacks a quarter, and 12.5 is rounded down to 12. With every stage reached
// but no ticket, it sells the ticket's prizes at GoldTicketPrice. With both, nothing is added to
// the list.
void UIActivityCasualRewardView::InitRepurchase() {
  if (!activityBundle->ActivityInfo) return;
  repurchaseList.clear();
  ClearChildren(rowTemplate->Parent(), rowTemplate);
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  const ActivityData& record = *activityBundle->ActivityData;
  const PointList* free = info.PointInfo();
  const PointList* vip = info.VipPointInfo();
  const auto add = [this](const PointItem& reward, bool ticket) {
    // The list holds copies, so what is granted after the payment is what was shown here. A ticket
    // reward fills the Vip cell and a free one the Free cell, and the other cell of the row is
    // hidden.
    repurchaseList.push_back(Make<PointItem>(reward));
    const Ref<Node> row = rowTemplate->Clone(rowTemplate->Parent());
    const UIElement part(row);
    ShowCell(part, "Free", ticket ? nullptr : &reward);
    ShowCell(part, "Vip", ticket ? &reward : nullptr);
    row->SetActive(true);
  };
  std::optional<size_t> target;
  for (size_t i = 0; free && i < free->items.size(); ++i) {
    if (free->items[i]->Score > record.activityScore) {
      target = i;
      break;
    }
  }
  if (target) {
    const PointItem& stage = *free->items[*target];
    targetScore = stage.Score;
    targetPrice = stage.Price;
    add(stage, false);
    // A ticket holder who makes up a stage receives its ticket prize too, at the same price; the
    // price depends on the stage's score alone.
    if (record.isVip) {
      if (const PointItem* ticket = At(vip, *target)) add(*ticket, true);
    }
    const float missing = 1.f - static_cast<float>(record.activityScore) / static_cast<float>(targetScore);
    repurchasePrice = static_cast<int>(std::floor(missing * static_cast<float>(targetPrice)));
  } else if (!record.isVip) {
    // Every stage reached without the ticket: the score stays as it is.
    targetScore = record.activityScore;
    repurchasePrice = info.GoldTicketPrice;
    for (size_t i = 0; vip && i < vip->items.size(); ++i) add(*vip->items[i], true);
  }
  SetText(Offer("Buy/Text"), repurchasePrice);
}

void UIActivityCasualRewardView::OnBuy() {
  if (!activityBundle || !activityBundle->ActivityData || activityBundle->ActivityData->hateReward) return;
  AskToPay("补分弹窗标题文字", Localize("补分花钻石弹窗内容", repurchasePrice), repurchasePrice,
           BI::ObtainPath::活动结束钻石, true,
           {this, [this](bool paid) {
              // hateReward is tested again after the answer, since the reward may have been closed
              // while the question was open. Without this, the goods could be sent a second time
              // for a record that is already finished.
              if (!paid || !activityBundle || activityBundle->ActivityData->hateReward) return;
              if (OperationalActivities* activities = Activities()) {
                activities->OnRepurchase(activityBundle, targetScore);
                activities->OnCloseReward(activityBundle);
              }
              if (!repurchaseList.empty()) {
                // Makes OnHide send the end message for these bubbles. The two positions are read
                // while the window still stands, before the close at the end.
                hasRewards = true;
                const Vec3 end = Child(Offer("End"))->Position();
                const Vec3 start = Child(Offer("Start"))->Position();
                for (const Ptr<PointItem>& reward : repurchaseList) Bubble(*reward, end, start);
              }
              // The diamonds paid, the closed record and the goods waiting for their bubbles, in one write.
              SaveTogether();
              // Goes to the manager and not to this view's own Close, which would ask the player
              // to confirm giving up what was just bought.
              UIManager::GetInstance().Close(UIDefine::UIActivityCasualRewardView);
            }});
}

// A request to close becomes a question. Confirming it closes the reward in the record and then
// the window; cancelling has no action and leaves both alone. Requests during an animation are
// ignored.
void UIActivityCasualRewardView::Close() {
  if (animationState != AnimationState::None) return;
  const auto popup =
      UIPureTextPopUpModel::Notice(Localize("补分弹窗标题文字"), Localize("补分弹窗标题内容"),
                                   {this, [this](bool) {
                                      if (OperationalActivities* activities = Activities())
                                        activities->OnCloseReward(activityBundle);
                                      UIManager::GetInstance().Close(UIDefine::UIActivityCasualRewardView);
                                    }});
  popup->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, popup);
}

void UIActivityCasualRewardView::OnHide() {
  if (std::exchange(hasRewards, false)) Notify(MSG_SHOP_BUBBLE_END);
  // Taking inProcess and clearing it in one step ends the popup turn once per opening, without a
  // separate flag. It is done here because the purchase and the confirmed close both leave through
  // the manager.
  if (std::exchange(inProcess, false)) Notify(MSG_POPUP_PROCESSING_END);
  activityBundle = nullptr;
}

}  // namespace fern
