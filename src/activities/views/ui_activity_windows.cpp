#include "activities/views/ui_activity_windows.h"

#include <algorithm>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/messages.h"
#include "ads_analytics/obtain_path.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/relations/chain_relation.h"
#include "persistence/player/coin_helper.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "sprites/sprite_statistics_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Node;

constexpr char kCode[] = "MainPanel/CodeControl/";
constexpr int64_t kCurrencies[] = {1002, 1012, 1013, 1014, 1015, 1024};

std::string Code(std::string_view path) { return kCode + std::string(path); }

OperationalActivities* Activities() { return GameServer::GetInstance().operationalActivities.Get(); }

int OnMap(int tableId) {
  const Ptr<SpriteStatisticsProxy>& statistics = GameServer::GetInstance().spriteStatisticsProxy;
  return statistics ? statistics->GetValidCount(tableId) : 0;
}

}  // namespace

// The frame of every activity window.

void UIActivityContentView::OnOpen(const Ptr<IUIModel>& args) {
  processEnded = false;
  uiModel = args.As<UIActivityModel>();
  activityBundle = uiModel ? uiModel->activityBundle : nullptr;
}

bool UIActivityContentView::Fill(std::string_view templateName) {
  if (!activityBundle || !activityBundle->ActivityInfo || templateName.empty()) return false;
  const Ref<Node> node = ResourceManager::GetInstance().Instantiate(templateName, Child("Panel/Content"));
  if (!node) return false;
  shown = UIElement(node);
  return true;
}

void UIActivityContentView::EndProcess() {
  if (std::exchange(processEnded, true)) return;
  EndPopupProcess(uiModel);
}

void UIActivityContentView::Close() {
  UIBaseView::Close();
  EndProcess();
}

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
  Update(0);
}

void UIActivityBuffStartView::Update(float) {
  if (!activityBundle || !shown.Root()) return;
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
    for (const Ptr<PointItem2>& tier : uiModel->rewards2) tierDrops.push_back(tier->DropId);
  }
  hasRewards = !tierDrops.empty();
  canExchange = false;
  if (!Fill(activityBundle ? activityBundle->ActivityInfo->StartUIRes : std::string())) return;
  shown.OnClick(Code("Close"), {this, &UIActivityOrderStartView::OnMainClose});
  shown.OnClick(Code("Detail"), {this, [this] {
                                   shown.Hide("MainPanel");
                                   shown.Show("DetailPanel");
                                 }});
  shown.OnClick(Code("Exchange"), {this, &UIActivityOrderStartView::OnExchange});
  shown.OnClick("DetailPanel", {this, [this] {
                                  shown.Hide("DetailPanel");
                                  shown.Show("MainPanel");
                                }});
  shown.OnClick("RewardDetailPanel/ClickMask", {this, [this] { shown.Hide("RewardDetailPanel"); }});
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

void UIActivityOrderStartView::ShowProgress() {
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  const int score = activityBundle->ActivityData->activityScore;
  const std::vector<Ptr<PointItem2>> tiers =
      info.orderPointInnfo ? info.orderPointInnfo->items : std::vector<Ptr<PointItem2>>{};
  int reached = 0;
  int next = -1;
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
  for (int slot = 0; slot < kTierSlots && slot < static_cast<int>(tiers.size()); ++slot) {
    const std::string tier = Code(Format("Rewards/Reward{0}/", slot));
    const bool received = score >= tiers[slot]->Score;
    shown.SetItem(tier + "Btn", tiers[slot]->IconId);
    shown.Show(tier + "Btn", !received);
    shown.Show(tier + "Complete", received);
  }
}

// Every needed article counts, however many the order asks for; the slots show the first two.
void UIActivityOrderStartView::ShowOrder() {
  const ActivityInfo& info = *activityBundle->ActivityInfo;
  OrderedMap<int, Ptr<OrderData>>& orders = activityBundle->ActivityData->orderList;
  if (orderGroupId == -1 && !orders.Empty()) orderGroupId = (orders.end() - 1)->first;
  const Ptr<OrderData>* found = orders.Find(orderGroupId);
  if (!found) return;
  const OrderData& order = **found;
  canExchange = true;
  for (size_t i = 0; i < order.needId.size(); ++i) {
    const int need = i < order.needCount.size() ? order.needCount[i] : 0;
    const int have = OnMap(order.needId[i]);
    canExchange &= have >= need;
    if (static_cast<int>(i) >= kNeedSlots) continue;
    ShowArticle(Code(Format("Need/Reward{0}", i)), 1, order.needId[i], Format("{0}/{1}", have, need));
  }
  for (size_t i = order.needId.size(); i < kNeedSlots; ++i) shown.Hide(Code(Format("Need/Reward{0}", i)));

  const auto* list = info.orderInfo ? info.orderInfo->Find(orderGroupId) : nullptr;
  if (list && order.orderIndex >= 0 && order.orderIndex < static_cast<int>(list->size())) {
    Notify(MSG_DROP_PROBABILITY, (*list)[order.orderIndex]->AwardId,
           Action<DropProbability>{this, [this](DropProbability drops) { GetDropInfo(drops); }});
  } else {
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
}

void UIActivityOrderStartView::Update(float) {
  if (!activityBundle || !shown.Root()) return;
  if (activityBundle->ActivityState != ActivityState::START) return OnMainClose();
  if (shown.TryChild(Code("Time")))
    shown.SetText(Code("Time"), TimeHelper::GetHaveDayTimeFormat(activityBundle->LeftTime));
}

void UIActivityOrderStartView::Close() {
  if (animationState != AnimationState::None) return;
  OnMainClose();
}

// The tiers' bubbles end on every way out, so that they land also when the window closed itself.
void UIActivityOrderStartView::OnMainClose() {
  if (std::exchange(hasRewards, false)) Notify(MSG_SHOP_BUBBLE_END);
  UIActivityContentView::Close();
}

void UIActivityOrderStartView::OnHide() {
  if (std::exchange(hasRewards, false)) Notify(MSG_SHOP_BUBBLE_END);
  UIActivityContentView::OnHide();
}

void UIActivityOrderStartView::OnExchange() {
  const Ptr<ActivityBundle> bundle = activityBundle;
  if (bundle && bundle->ActivityData && canExchange) {
    const Ptr<OrderData>* found = bundle->ActivityData->orderList.Find(orderGroupId);
    const auto* list = bundle->ActivityInfo->orderInfo ? bundle->ActivityInfo->orderInfo->Find(orderGroupId) : nullptr;
    if (found && list && (*found)->orderIndex >= 0 && (*found)->orderIndex < static_cast<int>(list->size())) {
      const OrderData& order = **found;
      const ActivityOrder& row = *(*list)[order.orderIndex];
      SpineConversionInput input;
      for (size_t i = 0; i < order.needId.size(); ++i)
        input.items.emplace_back(order.needId[i], i < order.needCount.size() ? order.needCount[i] : 0);
      SpineConversionOutput output;
      output.type = SpineConversionOutput::OutputType::Drop;
      output.dropId = row.AwardId;
      Notify(MSG_SPINE_CONVERSION_ARTICLE, order.orderPeopleId,
             static_cast<int>(GameConstants::SPRITE_SOURCE_ACTIVITY_ORDER_CONVERSION), input, output);
      if (OperationalActivities* activities = Activities()) activities->OnCompleteOrder(bundle, orderGroupId, row.Id);
    }
  }
  OnMainClose();
}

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
    const Vec3 local = box->Parent()->InverseTransformPoint(target->Position());
    layout->SetAnchoredPosition(Vec2(local.x, local.y));
  }
  shown.Show("RewardDetailPanel");
}

void UIActivityOrderStartView::GetDropInfo(const DropProbability& drops) { dropArticleIds = drops.dataList; }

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
  rowTemplate->SetActive(false);
}

void UIActivityCasualPointRewardView::OnOpen(const Ptr<IUIModel>& model) {
  args = model.As<UIPointRewardModel>();
  SetText("Panel/Content/Text", Localize("积分隐藏奖励标题文字"));
  SetText("Panel/Content/ContinueText", Localize("提示继续"));
  if (!args) return;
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
  const Ptr<UIPointRewardModel> model = std::exchange(args, nullptr);
  if (!model) return;
  const Vec3 from = UIManager::GetInstance().UICamera()->WorldToScreenPoint(Child("Panel/Content/Pos")->Position());
  for (const Ptr<PointItem>& reward : model->rewards) {
    if (std::ranges::find(kCurrencies, static_cast<int64_t>(reward->Type)) == std::end(kCurrencies)) continue;
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(reward->Type), reward->TypeNum, from, nullptr);
    CoinHelper::OperationNumber(static_cast<int64_t>(reward->Type), reward->TypeNum, MonitorOperation::Plus,
                                BI::ObtainPath::活动奖励);
  }
  Notify(MSG_ACTIVITY_POINT_REWARD_CLOSE, model->activityId);
}

}  // namespace fern
