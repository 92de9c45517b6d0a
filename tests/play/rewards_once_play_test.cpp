#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/activity_config.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/messages.h"
#include "activitylevel/new_activity_task_control.h"
#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_physical_control.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/database/sqlite_helper.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "cloudstore/tree/nvs_table.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "core/time/time_to_price.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "heroes/views/ui_hero_view.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "illustration/illustration_runtime_controller.h"
#include "illustration/views/ui_illustration_model.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/messages.h"
#include "newhome/orders/food_oper.h"
#include "newhome/orders/messages.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "newhome/orders/spine_order_data.h"
#include "newhome/views/ui_speed_up_pop_up_model.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/ui_selection_level_model.h"
#include "packs/activity_shop_proxy.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_gift_pack_view.h"
#include "packs/views/ui_permanent_three_packs_view.h"
#include "packs/views/ui_three_days_value_pack_view.h"
#include "pass/pass_config.h"
#include "pass/pass_task_control.h"
#include "pass/views/ui_pass_views.h"
#include "pass/warnet_passavant.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "persistence/storage_manager.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/toggle.h"
#include "progression/epitaph_proxy.h"
#include "progression/level_control.h"
#include "progression/views/ui_reward_view.h"
#include "ranking/level_activity_control.h"
#include "ranking/score_rank_storage_proxy.h"
#include "ranking/views/level_rank_view.h"
#include "ranking/views/ui_level_activity_view.h"
#include "ranking/views/ui_score_rank_view.h"
#include "services/stand_ins.h"
#include "shop/messages.h"
#include "shop/month_card_control.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_control_new.h"
#include "shop/shop_in_bubble_data.h"
#include "shop/worker_physical_shop_control.h"
#include "specials/bubbles/bubble_item_data.h"
#include "specials/bubbles/messages.h"
#include "sprites/base_sprite.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/data/purple_ball_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/newbie/newbie_task_control.h"
#include "tasks/task_control.h"
#include "tasks/task_model.h"
#include "tests/support/another_run.h"
#include "tests/support/arrival_windows.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_game.h"
#include "tests/support/packs.h"
#include "tests/support/pass_track.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/popups/ui_common_pop_up_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

using namespace GameConstants;
using namespace homestead;

constexpr int kScoreBall = 601;
constexpr int kBottle = 701;
constexpr int kSprig = 20102;
constexpr int kSeedling = 20101;
constexpr int kShrine = 91501;
constexpr int kGrandShrine = 91502;
constexpr int kSupply = 29969;  // feeds the miracle one id above it
constexpr int kMiracle = 29970;
constexpr char kUpgradePopup[] = "UIUpGradePopUpView";
constexpr int kRainOwl = 46101;  // a hero that may be invited into an activity level
constexpr char kInvitation[] = "UIActivitySummonHeroView";
constexpr int kBalloon = 801;  // sells its article for diamonds
constexpr int kCage = 29985;
constexpr int kKey = 29986;
constexpr int kBird = 29987;
constexpr int kSapling = 29995;
constexpr int kTree = 29996;
constexpr int kNest = 91392;
constexpr int kSuperBubble = 13;
constexpr char kBuyPopup[] = "UICommonPopUpView";
constexpr int kBox = 91401;  // shows what it holds before it gives it out
constexpr char kBoxPopup[] = "UIPopUpNewTreasureOpenView";
constexpr int kBear = 116002;      // a customer, who orders porridge at once
constexpr int kPorridge = 118001;  // which pays the bear's coins when tapped
constexpr int kShopBubble = 10;    // the item bubble that the shop's goods land in
constexpr int kCoinStacks = 514;   // two coin stacks for diamonds, on the shop's goods page
constexpr int kGoodsPage = 10;
constexpr int kLuckyTrioPage = 2;
constexpr int kLuckyGift = 601;  // the lucky trio's gift, a golden trunk
constexpr int kBasket = 30101;   // the source that the new homeland's first task asks to tap
constexpr char kTaskPopup[] = "UINewHomeCompleteTaskView";
constexpr int kTulipTerrace = 202;  // a level that costs two energy
constexpr char kDailyClaim[] =
    "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll "
    "View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Received";
constexpr char kNewbieClaim[] =
    "UIDailyTaskView/Panel/Img_Bg/NewbieTaskPanel/TasksPanel/Scroll "
    "View/Viewport/Content/TaskItem39001/BtnsPanel/btn_Received";

const Cell kAt{0, 1};
const Cell kDishAt{1, 1};

// The daily window's features open with their popup; one tap on the basket does the day's task, and the gate opens
// the window.
void OpenDailyWindowAfterOneTask(MapGame& game) {
  game.WaitUntil(
      "the feature's popup", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UISystemOpenIconFlyView); }, 5);
  game.Wait(1.5f);
  game.Tap("UISystemOpenIconFlyView/BG");
  game.Wait(3);
  game.Put(kBasket, kAt);
  game.Wait(1);
  game.Tap(kAt);
  game.Wait(1);
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the daily window", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
}

// Claims with the window's button, opening the window again after a restart.
void ClaimInDailyWindow(MapGame& game, const char* button) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UIDailyTaskView)) {
    game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
    game.Wait(1);
  }
  game.Tap(button);
}

// Taps at once, with no time let pass, so that a quit can come while the reward flies.
void TapWithoutWaiting(MapGame& game, Cell cell, HUDType type, std::string_view part) {
  const std::optional<Vec2> point = WidgetPoint(cell, type, part);
  if (!point) throw Error("the widget is not showing");
  game.TapAt(*point);
}

constexpr int kChestCrate = 20902;
constexpr char kChestTake[] = "UIEpitaphView/Panel/Down/EpitaphItem_0/img_Bg/ItemBtns/Two/btn_Receive";
constexpr char kChestPay[] = "UIEpitaphView/Panel/Down/EpitaphItem_0/img_Bg/ItemBtns/One/btn_Receive";
constexpr int kPickTulip = 20104;
constexpr char kPickCards[] = "UIRewardView/Panel/RewardPanel/Scroll View/Viewport/Content/";

void OpenTheChestScreen(MapGame& game) {
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIEpitaphView)) return;
  UIManager::GetInstance().Open(UIDefine::UIEpitaphView);
  game.Wait(0.6f);
}

// One way the player is paid. Everything is counted that the reward or its price may change.
struct RewardPath {
  std::string name;
  MapSetup setup;
  // Up to the moment before the tap that pays.
  std::function<void(MapGame&)> prepare;
  std::function<void(MapGame&)> reward;
  // Whether the reward can still be taken, as after a quit before it was paid.
  std::function<bool(MapGame&)> waiting;
  std::function<std::vector<int>(MapGame&)> tally;
  // The tally once paid, from the one before.
  std::function<std::vector<int>(const std::vector<int>&)> paid;
  // Which figure of the tally is the price asked, when it has one: it is asked again after a restart.
  int price = -1;
  // From the tap to the moment the reward is on its way.
  std::function<void(MapGame&)> toFlight = [](MapGame& game) { game.Frames(2); };
  // Long enough for the reward to land once it is on its way.
  float settle = 3;
  // Whether the path is also played with the game killed while the reward flies, for grants that save at once.
  bool overAKill = false;
  // Whether that kill must find the reward paid once or still there to take. The game is saved just before the tap,
  // as an auto-save could have done, so that a restart that finds neither has lost what the player was owed.
  bool strictOverAKill = false;
  // Whether the path is also played with the game killed as the first write of the wallet after the tap reaches the
  // disk, the quit's where nothing writes it before: the reward goes with the mark that it was taken.
  bool killedAsTheWalletIsWritten = false;
  // The table whose write that kill waits for, when it is not the wallet: the one that marks the reward taken.
  int killedAsWritten = STORAGE_TABLE_COIN;
  // For a grant that the web service answers for: whether it has handed the grant out. Once it has, the player must
  // hold it after any kill, whether or not its answer reached the game.
  std::function<bool()> handedOut;
  // How long the game stays closed before the restart, in seconds.
  double closedFor = 0;
  // Whether the act is written at the end of the frame that pays or spends, as an act of play that a kill must not
  // undo: a kill once the reward has landed finds it paid, long before the next auto-save.
  bool savedSoon = false;
  // Whether the grant reaches the disk with its record in the frame of the tap: a kill on the next frame, while the
  // player already sees it paid, finds it paid.
  bool writtenAtOnce = false;
};

// The three-for-one offer's cards, the fourth of which is free once the other three are bought.
std::string ThreeForOneCard(int card) {
  return Format("UIBuyThreeGetOneFreePackView/Panel/Content/img_Rope_{0}/img_CardBg/Content/btn_Buy", card);
}

bool ThreeForOneFreePackWaits() {
  constexpr int kFreePack = 124;
  return GameServer::GetInstance().player->systemShopProxy->systemShop_BuyThreeGetOneFreePack->GetBuyButtonState(
             kFreePack) == SystemShop_BuyThreeGetOneFreePack::eBuyButtonState::Collect;
}

std::string SuperPointsCard(int card) {
  return Format("UISuperPointsPackView/Panel/Content/img_Rope_{0}/img_CardBg/Content/btn_Buy", card);
}

bool SuperPointsFreePackWaits() {
  constexpr int kTidePoolsActivity = 3101;
  constexpr int kFreePack = 310304;
  ActivityShopProxy* store = ActivityShopProxy::Current();
  return store && store->GetBuyButtonState(kTidePoolsActivity, kFreePack) == BuyButtonState::Collect;
}

bool InBigBubble(MapGame& game) {
  const Ptr<NormalArticle> article = game.ArticleAt(kAt);
  return article && article->ArticleData().articleStateType == ARTICLE_STATE_BUBBLE_BIG;
}

Ptr<BaseSprite> FirstOf(int tableId) {
  const auto sprites = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(tableId);
  return sprites.empty() ? nullptr : sprites.front();
}

// A balloon that has not been paid for yet.
bool BalloonForSale() {
  const Ptr<BaseSprite> balloon = FirstOf(kBalloon);
  return balloon && !balloon->Record().Cast<AirBalloonSpriteData>()->ReadyDrop;
}

// A super bubble that has not let its contents go.
bool SuperBubbleFull() {
  const Ptr<BaseSprite> bubble = FirstOf(kSuperBubble);
  return bubble && !bubble->Record().Cast<BubbleSpriteData>()->IsDroped;
}

// Taps the article and waits a moment for the popup that it opens, unless that is open already or the article has
// gone.
void OpenFrom(MapGame& game, int tableId, std::string_view popup) {
  if (UIManager::GetInstance().PanelIsOpen(popup) || game.TableIdAt(kAt) != tableId) return;
  game.Tap(kAt);
  game.Wait(1);
}

// Opens the book where the route to it would, and taps the first card in sight whose page waits.
void TapWaitingCard(MapGame& game) {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIIllustrationView)) {
    views.Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>());
    game.Wait(1);
  }
  const std::function<const platform::Node*(const platform::Node&)> waiting =
      [&](const platform::Node& under) -> const platform::Node* {
    for (const Ref<platform::Node>& child : under.ChildList()) {
      if (!child->ActiveInHierarchy()) continue;
      if (child->Name() == "LockProps") return child.Get();
      if (const platform::Node* found = waiting(*child)) return found;
    }
    return nullptr;
  };
  const platform::Node* mark = waiting(*game.Find("UIIllustrationView/Panel/ChainScrollPanel"));
  if (!mark) throw Error("no page waits in sight");
  const platform::RectLayout* card = platform::RectLayout::Of(*mark->Parent());
  game.TapAt(Vec2(views.UICamera()->WorldToScreenPoint(Vec3(card->WorldBounds().Center(), 0))));
}

// The speed-up popup's price, as it was offered.
constexpr int kPerch = 61101;
constexpr int kRoost = 61102;
constexpr char kHeroPanel[] = "UIHeroView/Panel/";

// A new find opens the book's popup; a tap on it puts it away, as a player does.
void PutAwayNewFinds(MapGame& game) {
  for (int i = 0; i < 8 && UIManager::GetInstance().PanelIsOpen(UIDefine::UIIllustrationPopUpNewOneView); ++i) {
    game.Tap("UIIllustrationPopUpNewOneView/Panel");
    game.Wait(1);
  }
}

// A tap on the perch opens the hero panel, or, once the perch is chosen, the details bar's upgrade button does; the
// panel's button then shows the upgrade page.
void OpenHeroUpgrade(MapGame& game) {
  constexpr char kBarButton[] = "UIDetailsBarView/Panel/img_FlexBg/BtnContent/btn_Update";
  const auto panelOpen = [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroView); };
  const auto barShowing = [&game, kBarButton] {
    const Ref<platform::Node> button = game.Find(kBarButton);
    return button && button->ActiveInHierarchy();
  };
  for (int i = 0; i < 3 && !panelOpen(); ++i) {
    if (barShowing()) {
      game.Tap(kBarButton);
    } else {
      game.Tap(kAt);
    }
    game.Wait(1);
  }
  game.WaitUntil("the hero panel", panelOpen);
  game.Wait(1);
  game.Tap(std::string(kHeroPanel) + "Frame/Hero/Panels/DetailsPanel/Content/Part2/ShowUpgrade");
  game.Wait(1);
}

// What finishing the hero's upgrade at once costs: as the popup asked it, or else as the hero panel offers it.
int HeroUpgradePrice() {
  UIManager& views = UIManager::GetInstance();
  const auto asked = views.GetPanelLastOpenModel(UIDefine::UICommonPopUpView).Cast<UICommonPopUpModel>();
  if (asked && asked->subType == UICommonPopUpModel::SubType::AWAKE_HERO) return static_cast<int>(asked->costValue);
  const Ptr<UIHeroView> panel =
      views.PanelIsOpen(UIDefine::UIHeroView) ? views.GetPanelView<UIHeroView>(UIDefine::UIHeroView) : nullptr;
  return panel ? panel->UpgradePrice() : -1;
}

int OfferedDiamonds() {
  const auto model =
      UIManager::GetInstance().GetPanelLastOpenModel(UIDefine::UISpeedUpPopUpView).Cast<UISpeedUpPopUpModel>();
  return model ? static_cast<int>(model->costValue) : -1;
}

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

WorkerPhysicalShopControl& StaminaShop() { return *GameServer::GetInstance().player->workerPhysicalShopControl; }
int WorkerStamina() { return GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical(); }

// The stamina shop, from the currency bar, unless it is open.
void OpenStaminaShop(MapGame& game) {
  if (Open(UIDefine::UIWorkerPhysicalShopView)) return;
  game.Tap("UIHeroCoinBarView/Panel/Content/WorkPhy/Button");
  game.Wait(1);
}

// The survey, from its button on the main screen, answered, unless it is open.
void OpenSurvey(MapGame& game) {
  if (!Open(UIDefine::UIQuestionnaireView)) {
    game.Tap("UIQuestionnaireBtnView/Panel/View/Btn");
    game.Wait(1);
  }
  if (game.Find("UIQuestionnaireView/btn_Answer")->ActiveInHierarchy()) game.Tap("UIQuestionnaireView/btn_Answer");
  game.Wait(0.5f);
}

// The stamina wheel, from the shop's turntable card, unless it is open.
void OpenStaminaWheel(MapGame& game) {
  if (Open(UIDefine::UIDialView)) return;
  OpenStaminaShop(game);
  game.Tap("UIWorkerPhysicalShopView/Panel/img_Bg/Cards/PlayCard/First/btn_Play");
  game.Wait(1);
}

// The shop, opened by its button on the page given.
void OpenShopOn(MapGame& game, int page) {
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  game.Wait(1);
  game.Tap("UIHeroInstanceView/btn_Shop");
  const std::string tab = Format("UIShopView_new/Panel/Bg/TabBar/TabItem_{0}", page);
  // The tabs take taps once the page's cards have flown in.
  const auto cardsIn = [&] { return game.Find(tab)->GetComponent<platform::Toggle>()->Interactable(); };
  game.Wait(0.5f);
  game.WaitUntil("the first page's cards", cardsIn);
  game.Tap(tab);
  game.Wait(0.1f);
  game.WaitUntil("the page's cards", cardsIn);
}

std::string ShopBuyButton(int page, int goods) {
  return Format("UIShopView_new/Panel/Bg/Pages/TabScrollPanel_{0}/Content/{1}/Content/BuyButton", page, goods);
}

constexpr int kCrateGoods = 515;  // the goods page's crate, three a day for an advert
constexpr int kCrate = 20902;
constexpr int kCoinStack = 20703;
constexpr char kCrateAdvert[] = "UIShopView_new/Panel/Bg/Pages/TabScrollPanel_10/Content/515/Content/VideoButton";

int CratesLeft() { return GameServer::GetInstance().player->shopControl_new->GetGoodsRemainingCount(kCrateGoods); }

// The shop's goods that wait in the map's save for their bubble to land, and those that have landed.
int ShopBubbleGoods(MapGame& game) {
  int pending = 0;
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (data) pending = static_cast<int>(data->_itemDataList.size());
         }));
  return pending + game.CountOf(kShopBubble);
}

// The same, of one article only: a level-up's article, mailed when the game closes before it dropped, comes back in a
// bubble of the same kind.
int ShopBubbleGoodsOf(int articleId) {
  int goods = 0;
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (!data) return;
           for (const Ptr<ShopBubbleItemData>& bubble : data->_itemDataList) {
             goods += static_cast<int>(std::ranges::count(bubble->_idList, articleId));
             goods += static_cast<int>(std::ranges::count_if(
                 bubble->_itemList, [&](const Ptr<BubbleItemStorageData>& item) { return item->ID == articleId; }));
           }
         }));
  for (const Ptr<BaseSprite>& bubble : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble)) {
    const Ptr<BubbleSpriteData> held = bubble->Record().Cast<BubbleSpriteData>();
    if (!held) continue;
    goods += static_cast<int>(std::ranges::count_if(
        held->ItemDataList, [&](const Ptr<BubbleItemData>& item) { return item->ArticleId == articleId; }));
  }
  return goods;
}

// A currency held in the wallet and in the shop's bubbles, pending in the map's save or landed on the map: what the
// bubbles give when the player taps them, besides what the player has.
int FigureHeld(MapGame& game, int64_t figure) {
  int held = game.Coins(figure);
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (!data) return;
           for (const Ptr<ShopBubbleItemData>& bubble : data->_itemDataList) {
             for (const Ptr<BubbleItemStorageData>& item : bubble->_itemList) {
               if (item->ItemType == figure) held += item->Count;
             }
           }
         }));
  for (const Ptr<BaseSprite>& bubble : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kShopBubble)) {
    const Ptr<BubbleSpriteData> record = bubble->Record().Cast<BubbleSpriteData>();
    if (!record || record->IsDroped) continue;
    for (const Ptr<BubbleItemData>& item : record->ItemDataList) {
      if (item->ItemType == figure) held += item->ProductCount;
    }
  }
  return held;
}

// The mailbox, opened from the player's card once the check-in that opens by itself has been closed.
void OpenMailbox(MapGame& game) {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIMailView)) return;
  game.Wait(1);
  game.Tap("UIPlayerLevelHeroicView/btn_Mail");
  game.WaitUntil("the mail list", [&] {
    const Ref<platform::Node> entry = game.Find("UIMailView/Item");
    return entry && entry->ActiveInHierarchy();
  });
  game.Wait(0.5f);
}

// Whether the web service still holds goods for the player.
bool MailGoodsWaiting() {
  SQLiteHelper database(services::StandIns::Current().Folder() / "web.sqlite");
  return !database.ExecuteQuery("SELECT email_id FROM mails WHERE is_receive_items = 0 AND items != '[]'").empty();
}

int Coins(int64_t figure) { return GameServer::GetInstance().player->coin->CoinValue(figure); }

// Whether the web service still offers the check-in's first day.
bool FirstCheckInDayWaiting() {
  SQLiteHelper database(services::StandIns::Current().Folder() / "web.sqlite");
  const auto rows = database.ExecuteQuery("SELECT received FROM checkin_players");
  if (rows.empty()) return true;
  const std::string received = SQLiteHelper::TextOf(rows.front(), "received").value_or("[[],[]]");
  return received.rfind("[[]", 0) == 0;
}

// Whether the web service has not sold the player the check-in's golden track.
bool GoldenTrackUnbought() {
  SQLiteHelper database(services::StandIns::Current().Folder() / "web.sqlite");
  const auto rows = database.ExecuteQuery("SELECT CAST(paid AS TEXT) AS paid FROM checkin_players");
  return rows.empty() || SQLiteHelper::TextOf(rows.front(), "paid").value_or("0") == "0";
}

MonthCardControl& MonthCards() { return *GameServer::GetInstance().player->monthCardControl; }

// The new monthly cards' window, once the clock is trusted.
void OpenMonthCards(MapGame& game) {
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UINewMonthlyCardView)) return;
  game.WaitUntil("a trusted clock", [] { return MonthCardControl::TrustedNow().has_value(); });
  game.Wait(1);
  game.Tap("UIHeroInstanceView/btn_NewMonthCard");
  game.WaitUntil("the cards", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UINewMonthlyCardView); });
  game.Wait(1);
}

// The check-in, open as it opens by itself on a new island (its icon flown to its button first), or from its button.
void OpenCheckIn(MapGame& game) {
  UIManager& views = UIManager::GetInstance();
  for (int tries = 0; tries < 5 && !views.PanelIsOpen(UIDefine::UICheckInView); ++tries) {
    game.Wait(1.5f);
    if (views.PanelIsOpen(UIDefine::UISystemOpenIconFlyView)) {
      game.TapAt(platform::Screen::Size() / 2.0f);
    } else if (!views.PanelIsOpen(UIDefine::UICheckInView)) {
      game.Tap("UIPlayerLevelHeroicView/btn_CheckInGate");
    }
  }
  game.WaitUntil("today's button", [&] {
    const Ref<platform::Node> button = game.Find("UICheckInView/btn_Receive");
    return button && button->ActiveInHierarchy();
  });
  game.Wait(0.5f);
}

// The check-in's golden track, by the button under the picture, with its buy button.
void OpenGoldenTrack(MapGame& game) {
  if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UICheckInView)) OpenCheckIn(game);
  const auto buy = [&] {
    const Ref<platform::Node> button = game.Find("UICheckInView/BoyPanel/UIBuyButton");
    return button && button->ActiveInHierarchy();
  };
  if (buy()) return;
  game.Tap("UICheckInView/BoyPanel/btn_FreePanel");
  game.WaitUntil("the golden track's buy button", buy, 5);
  game.Wait(0.5f);
}

// The web service hands the grant out and its answer is cut off half-way, as a kill or a lost line would; the game
// hears of no goods. The line is well again for the requests after it.
void WithTheAnswerLost(MapGame& game, const std::string& path, const std::function<void()>& tap) {
  services::StandIns& standIns = services::StandIns::Current();
  const size_t asked = standIns.Web().Received(path).size();
  standIns.SetFault(services::Service::Web, services::Fault::Drop);
  tap();
  game.WaitUntil("the grant handed out", [&] { return standIns.Web().Received(path).size() > asked; }, 10);
  game.Frames(5);
  standIns.SetFault(services::Service::Web, services::Fault::None);
}

// The welcome mail opened in the mailbox, with its receive button.
void OpenTheWelcomeMail(MapGame& game) {
  OpenMailbox(game);
  const auto receive = [&] {
    const Ref<platform::Node> button = game.Find("UIMailView/btn_Receive");
    return button && button->ActiveInHierarchy();
  };
  if (receive()) return;
  game.Tap("UIMailView/Item");
  game.WaitUntil("the mail opens", receive);
  game.Wait(0.5f);
}

// The window that an activity's start opens, put away.
void CloseStartWindow(MapGame& game) {
  for (int waited = 0; waited < 10 && !Open(UIDefine::UIActivityStartView); ++waited) game.Wait(0.5f);
  for (int tries = 0; tries < 3 && Open(UIDefine::UIActivityStartView); ++tries) {
    game.Wait(1);
    game.Tap("UIActivityStartView/CodeControl/Close");
    game.Wait(1);
  }
}
// The activity running on its line since an hour ago, for a day, as the web service's list would have it.
OperationalActivities& RunningSinceAnHourAgo(int actId, int lineId) {
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  const int now = static_cast<int>(platform::Clock::UnixSeconds());
  activities.CheckActivity({.open = {{.act_id = actId,
                                      .line_id = lineId,
                                      .play_number = 1,
                                      .preview_time = now - 7200,
                                      .start_time = now - 3600,
                                      .reward_time = now + 86400,
                                      .close_time = now + 90000}},
                            .server_timestamp = now});
  return activities;
}

// The level race's first three levels played, in 100 seconds each: eight stars.
LevelActivityControl& EightRaceStars() {
  LevelActivityControl& race = *GameServer::GetInstance().player->levelActivityControl;
  for (const int level : {301, 302, 303}) {
    race.SetOnGoingLevel(true, level);
    race.SetLevelCurrUseTime(level, 100);
    race.OnLevelComplete(level, level == 303 ? 2 : 3);
  }
  return race;
}

// The berry fair running, and current as on its map.
void StartTheFair(MapGame& game) {
  OperationalActivities& activities = RunningSinceAnHourAgo(3402, 340200);
  activities.SetCurActivityBundle(activities.Bundle(3402));
  game.Wait(2);
  CloseStartWindow(game);
}
NewActivityTaskControl& FairChain() { return *GameServer::GetInstance().player->newActivityTaskControl; }
// The task popups in the queue, tapped away.
void TapAwayTaskPopups(MapGame& game) {
  for (int round = 0; round < 12; ++round) {
    // A card held in the queue while a payout's icons fly opens once they land: it is waited for, not taken as none.
    if (PopupHeld()) game.WaitUntil("the payout's icons land", [] { return !PopupHeld(); }, 5);
    bool any = false;
    for (const char* popup : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (!Open(popup)) continue;
      any = true;
      game.Wait(1.5f);
      game.Tap(std::string(popup) + "/BG");
      game.Wait(1);
    }
    if (!any) return;
  }
}

// The season pass, open from the start.
const MapSetup kPassOpen{
    .files = {{"tables/table_system_open/pass.csv", "id,OpenExpression,ConditionOpen0\n220,0,0\n"}}, .offline = false};
WarnetPassavant& Pass() { return *GameServer::GetInstance().warnetPassavant; }
PassData& PassRecord() { return *Pass().CurPassBundle()->PassData; }

// The pass window from its gate, with the season's points and the golden track as the path needs them.
void OpenPassWindow(MapGame& game, int score, bool golden) {
  game.WaitUntil("the season", [] { return Pass().HasPass(); });
  PassRecord().passScore = std::max(PassRecord().passScore, score);
  PassRecord().isVip = PassRecord().isVip || golden;
  if (Open(UIDefine::UIPassStartView)) return;
  game.WaitUntil("the pass's gate", [] {
    const Ptr<UIPassGateView> gate = UIManager::GetInstance().GetPanelView<UIPassGateView>(UIDefine::UIPassGateView);
    return gate && gate->IsOpen() && gate->Gate();
  });
  game.Wait(0.5f);
  game.Tap("UIPassGateView/Icon");
  game.WaitUntil("the pass window", [] { return Open(UIDefine::UIPassStartView); });
  game.Wait(1);
}

// The points of a step of the pass's track, from 0, or of its top for -1, once the season is taken up.
int PassPoints(MapGame& game, int step) {
  game.WaitUntil("the season", [] { return Pass().HasPass(); });
  const PassInfo& info = *Pass().CurPassBundle()->PassInfo;
  return step < 0 ? info.MaxScore : info.PointInfo()[step]->Score;
}

PassData& PassRecordOnceTaken(MapGame& game) {
  game.WaitUntil("the season", [] { return Pass().HasPass(); });
  return PassRecord();
}

// The pass task of this day or week that counts merges of any article.
std::string PassMergeTask(PassTaskType kind) {
  const PassBundle& bundle = *Pass().CurPassBundle();
  for (const Ptr<PassTaskInfo>& task : bundle.PassInfo->GetTasks(bundle.TimeStamp, kind)) {
    const TableRow row("table_pass_task", ToText(task->TaskId));
    if (row.Int("TaskAim") == 9 && row.Int("TaskAimPara3") == -1) return ToText(task->TaskId);
  }
  throw Error("no pass task counts merges");
}
const TaskModel& PassTask(const std::string& id) {
  const Ptr<TaskModel> task =
      GameServer::GetInstance().player->passTaskControl->GetPassTaskRunTimeModel(TryParseInt(id).value_or(0));
  if (!task) throw Error("the pass task " + id + " is not on offer");
  return *task;
}
// The merge that brings a pass task to its target: three seedlings, the third dragged onto the second.
void TheLastMerge(MapGame& game) {
  for (const int x : {-2, -1, 1}) {
    if (game.TableIdAt({x, -3}) == 0) game.Put(kSeedling, {x, -3});
  }
  game.Wait(0.5f);
  game.Drag({1, -3}, {-1, -3});
}

constexpr int kTidePools = 3101;

// The tide pools' points in the player's record; -1 while the activity is not known.
int TidePoolsPoints() {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const Ptr<ActivityBundle> bundle = activities ? activities->Bundle(kTidePools) : nullptr;
  return bundle && bundle->ActivityData ? bundle->ActivityData->activityScore : -1;
}
constexpr int kTidePoolsMap = 9101;
constexpr int kFair = 3402;
constexpr int kCasual = 3401;
constexpr int kBerryGrove = 9102;
constexpr int kTideBottle = 50103;
constexpr int kStarfish = 50202;
constexpr int kTideChest = 50301;
constexpr int kWildBerry = 50601;
constexpr int kBerryCluster = 50602;
constexpr int kBee = 50701;

// The activity on the web service's calendar, running from an hour ago until its reward phase begins `running` seconds
// after its start, closing `close` seconds after its start, and fetched as the game fetches it.
OperationalActivities& PutOnTheCalendar(MapGame& game, int actId, int type, int levelId, int running,
                                        int close = 90000) {
  const int64_t now = platform::Clock::UnixSeconds();
  const nlohmann::json activity = {{"act_id", actId},     {"type", type},         {"line_id", actId * 100},
                                   {"level_id", levelId}, {"anchor", now - 3600}, {"period", 7 * 86400},
                                   {"preview", 0},        {"start", 0},           {"reward", running},
                                   {"close", close}};
  platform::Files::Write(services::StandIns::Current().Folder() / "activities.json",
                         nlohmann::json{{"activities", nlohmann::json::array({activity})}}.dump());
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  game.WaitUntil("the activity's list", [&] {
    activities.RequestActivity();
    return activities.Bundle(actId) && activities.Bundle(actId)->ActivityState == ActivityState::START;
  });
  return activities;
}

// The activity on the web service's calendar, running from an hour ago for a day, and fetched as the game fetches it;
// the windows of its arrival put away.
void RunOnTheCalendar(MapGame& game, int actId, int type, int levelId) {
  PutOnTheCalendar(game, actId, type, levelId, 86400);
  game.Wait(2);
  TapAwayTaskPopups(game);
  CloseStartWindow(game);
  TapAwayTaskPopups(game);
}

// The activity on the web service's calendar, fetched as the game fetches it, and played to the points given before
// its running phase ends half a minute later; the windows of its arrival and of its reward phase put away.
void InTheRewardPhase(MapGame& game, int actId, int type, int levelId, int points) {
  OperationalActivities& activities = PutOnTheCalendar(game, actId, type, levelId, 3630);
  activities.Bundle(actId)->ActivityData->activityScore = points;
  game.Wait(2);
  TapAwayTaskPopups(game);
  CloseStartWindow(game);
  TapAwayTaskPopups(game);
  game.Away(60);
  game.WaitUntil("the reward phase", [&] {
    return activities.Bundle(actId) && activities.Bundle(actId)->ActivityState == ActivityState::REWARD;
  });
  game.Wait(2);
  for (int tries = 0; tries < 3 && Open(UIDefine::UIActivityRewardView); ++tries) {
    UIManager::GetInstance().Close(UIDefine::UIActivityRewardView);
    game.Wait(1);
  }
}

// A level activity's reward window, from its gate, unless it is open.
void OpenTheRewardWindow(MapGame& game, int actId) {
  if (Open(UIDefine::UIActivityRewardView)) return;
  game.WaitUntil("the activity",
                 [&] { return GameServer::GetInstance().operationalActivities->Bundle(actId) != nullptr; });
  game.Wait(1);
  game.Tap("UIActivityGateView/ActivityGate_Tide/Btn");
  game.WaitUntil("the reward window", [] { return Open(UIDefine::UIActivityRewardView); });
  game.Wait(1);
}

constexpr char kBetReceive[] = "UIActivityRewardView/Panel/BettingPanel/CodeControl/Btns/Receive";

Ptr<ActivityBundle> TidePools() { return GameServer::GetInstance().operationalActivities->Bundle(kTidePools); }
// After a restart the activity comes back with the web service's list, unless its reward was taken, running again on a
// clock that starts anew, so the clock is moved on once more past its running phase.
void ListedAgain(MapGame& game) {
  for (int waited = 0; waited < 20 && !TidePools(); ++waited) game.Wait(0.5f);
  if (!TidePools()) return;
  if (TidePools()->ActivityState == ActivityState::START) {
    game.Away(60);
    game.WaitUntil("the reward phase", [] { return TidePools()->ActivityState != ActivityState::START; });
  }
  game.Wait(1);
}
// The tide pools' reward phase goes on, and their rewards have not been taken.
bool BetToTake() {
  const Ptr<ActivityBundle> bundle = TidePools();
  return bundle && bundle->ActivityState == ActivityState::REWARD && !bundle->ActivityData->hateReward;
}
// And no draw has been paid for.
bool BetUndrawn() { return BetToTake() && TidePools()->ActivityData->bettingCount == 0; }

// The bet's panel of the tide pools' reward window, from its gate. The make-up is offered first; with five stages
// reached, turning it down leads to the bet.
void OpenTheBet(MapGame& game) {
  OpenTheRewardWindow(game, kTidePools);
  if (game.Find("UIActivityRewardView/Panel/BettingPanel")->ActiveInHierarchy()) return;
  game.Tap("UIActivityRewardView/Panel/BuyPanel/CodeControl/Close");
  game.WaitUntil("the question", [] { return Open(UIDefine::UIPureTextPopUpView); });
  game.Wait(1);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/btn_OK");
  game.WaitUntil("the bet", [&] { return game.Find("UIActivityRewardView/Panel/BettingPanel")->ActiveInHierarchy(); });
  game.Wait(1);
}

// The bet's price popup, from the bet's button, unless it is open.
void AskTheBetsPrice(MapGame& game) {
  if (Open(UIDefine::UIPureTextPopUpView)) return;
  OpenTheBet(game);
  game.Tap("UIActivityRewardView/Panel/BettingPanel/CodeControl/Btns/Betting");
  game.WaitUntil("the price", [] { return Open(UIDefine::UIPureTextPopUpView); });
  game.Wait(1);
}

// The activity's own map, by its card in the map chooser, unless the player is there; the chain's popups and gifts
// that greet the player are put away.
void EnterActivityMap(MapGame& game, int actId) {
  if (GameControl::GetCurrentStateId() == GAME_STATE_ACTIVITYLEVEL) return;
  game.WaitUntil("the activity",
                 [&] { return GameServer::GetInstance().operationalActivities->Bundle(actId) != nullptr; });
  game.Wait(1);
  TapAwayTaskPopups(game);
  CloseStartWindow(game);
  TapAwayTaskPopups(game);
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  game.WaitUntil("the chooser", [] { return Open(UIDefine::UIEntranceView); });
  game.Wait(1);
  game.DragAt(Vec2{1500, 540}, Vec2{300, 540});
  game.Wait(1);
  game.Tap(
      Format("UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/Activity{0}/Bg/ButtonPanel/btn_Go", actId));
  game.WaitUntil("the activity's map", [] { return GameControl::GetCurrentStateId() == GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  for (int round = 0; round < 3; ++round) {
    TapAwayTaskPopups(game);
    game.Wait(1);
    if (Open(UIDefine::UINewActivityTaskGiftView)) {
      game.Tap("UINewActivityTaskGiftView/Panel/btn_Close");
      game.Wait(1);
    }
  }
}

// Three of a kind in a row, the third dragged onto the second.
void MergeRow(MapGame& game, int tableId, Cell row) {
  for (int i = 0; i < 3; ++i) game.Put(tableId, row + Cell(i, 0));
  game.Wait(1);
  game.Drag(row + Cell(2, 0), row + Cell(1, 0));
  game.Wait(1.5f);
  TapAwayTaskPopups(game);
}

int JarsBought(int bag) { return ActivityShopProxy::Current()->GetJarBuyTimes(kTidePools, bag); }
// Whether the shared popup still asks to confirm a price, rather than telling of something, such as a stage of an
// activity that the points just reached.
bool AsksToConfirmAPrice() {
  if (!Open(UIDefine::UIPureTextPopUpView)) return false;
  const auto asked =
      UIManager::GetInstance().GetPanelLastOpenModel(UIDefine::UIPureTextPopUpView).Cast<UIPureTextPopUpModel>();
  return !asked || asked->subType == UIPureTextPopUpModel::SubType::CONFIRM_BUY;
}

// The tide pools' points that a jar's card shows ("+30").
int JarPoints(int bag) { return TableRow("table_activity_shop2", bag).Int("ScoreNum"); }
constexpr int kFirstDiscountPack = 3111;  // two a day, for 40 diamonds
constexpr int kNextDiscountPack = 3112;   // one a day, paid in the sheet; a float of its goods drops on the map
constexpr int kNextPacksFloat = 50104;
int DiscountsBought(int goods) { return ActivityShopProxy::Current()->GetDiscountBuyTimes(kTidePools, goods); }
int MailWaiting(int levelId, int tableId) { return GameServer::GetInstance().mailPost->CountWaiting(levelId, tableId); }

constexpr int kHermitCrab = 50201;
constexpr int kGlassFloat = 50102;
constexpr int kTaskAward = 3111;  // the tide pools' task award, a drop
constexpr int kTaskAwardsTrunk = 20904;
constexpr int kMailBubble = 3;
constexpr Cell kLastCrabs{-1, -2};

// Nine of the tide pools' ten activity tasks done: the first two slots have no task left, and the third holds its
// last, a second merge of hermit crabs, with one done. Three hermit crabs stand in a row for that merge.
void NineActivityTasksDone(MapGame& game) {
  TidePools()->ActivityData->completeTaskCount = 9;
  TaskList& slots = GameServer::GetInstance().player->taskControl->GetLevelTaskDatas(kTidePoolsMap);
  for (const int slot : {0, 1}) slots[slot]->taskId = "-1";
  TaskModel& last = *slots[2];
  last.taskId = "91033";
  last.taskAimType = TaskAimType::Merged;
  last.taskOwnedNum = 1;
  last.taskStuta = TaskStuta::OnGoning;
  // Saved, as each of the nine was as it was done.
  GameServer::GetInstance().operationalActivities->SyncData();
  GameServer::GetInstance().player->taskControl->SyncData();
  StorageManager::GetInstance().SaveOriTogether({STORAGE_TABLE_TASK_CONTROL, STORAGE_TABLE_OPERATIONALACTIVITIES});
  for (int x = 0; x < 3; ++x) game.Put(kHermitCrab, kLastCrabs + Cell(x, 0));
  game.Wait(1);
}

// The merge that does the tenth task: the third hermit crab dragged onto the second, on the tide pools, where the
// crabs are put again if a restart finds them gone.
void TheTenthTasksMerge(MapGame& game) {
  EnterActivityMap(game, kTidePools);
  for (int x = 0; x < 3; ++x) {
    if (game.TableIdAt(kLastCrabs + Cell(x, 0)) == 0) game.Put(kHermitCrab, kLastCrabs + Cell(x, 0));
  }
  game.Wait(0.5f);
  game.Drag(kLastCrabs + Cell(2, 0), kLastCrabs + Cell(1, 0));
}

// On the way out of a quit, the player's tables reach the disk before the map's: two frames on, they are written
// alone.
void PlayersTablesFirst(MapGame& game) {
  game.Frames(2);
  Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
}

constexpr int kFirstTideTask = 91011;  // five taps on the tide chest

TaskModel& FirstTideSlot() {
  return *GameServer::GetInstance().player->taskControl->GetLevelTaskDatas(kTidePoolsMap)[0];
}
bool FirstTideTaskToClaim() {
  return FirstTideSlot().taskId == std::to_string(kFirstTideTask) && FirstTideSlot().taskStuta == TaskStuta::Completed;
}
// A trader's window, opened by itself as glass floats came from the chest, is put away.
void PutAwayTheTrade(MapGame& game) {
  if (!Open(UIDefine::UIActivityOrderConversionView)) return;
  game.Close(UIDefine::UIActivityOrderConversionView);
  game.Wait(1);
}
// The first task's popup, from its slot on the tide pools, unless it is open.
void OpenTheFirstTideTask(MapGame& game) {
  EnterActivityMap(game, kTidePools);
  if (Open(UIDefine::UITaskPopUpView)) return;
  PutAwayTheTrade(game);
  game.Tap("UITaskView/Task_0");
  game.WaitUntil("the task's popup", [] { return Open(UIDefine::UITaskPopUpView); });
  game.Wait(1);
}
// Back on the tide pools, the first task's popup opened again while the task still waits there as asked.
bool ReopenTheFirstTideTaskIf(MapGame& game, bool (*waits)()) {
  EnterActivityMap(game, kTidePools);
  if (!waits()) return false;
  OpenTheFirstTideTask(game);
  return true;
}

// The tide pools' tasks done, and their award where it waits: unrolled in the new homeland's mailbox, or, on the new
// homeland, in the mail bubble that it came in, which holds the award's trunk.
std::vector<int> TheTaskAward(MapGame&) {
  int award = GameServer::GetInstance().mailPost->CountDropsWaiting(HeroicInstanceLevelID, kTaskAward);
  if (GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE) {
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
      const Ptr<BubbleSpriteData> bubble = sprite->Record() ? sprite->Record().As<BubbleSpriteData>() : nullptr;
      if (!bubble || sprite->TableID() != kMailBubble) continue;
      award += std::ranges::any_of(bubble->ItemDataList,
                                   [](const Ptr<BubbleItemData>& item) { return item->ArticleId == kTaskAwardsTrunk; });
    }
  }
  return {TidePools() ? TidePools()->ActivityData->completeTaskCount : -1, award};
}

// The activity's shop, from its button on the activity's main screen.
void OpenActivityShop(MapGame& game, int actId, const char* shop, const char* button) {
  EnterActivityMap(game, actId);
  if (Open(shop)) return;
  game.Tap(Format("UIActivityMainView/Panel/RightDown/{0}", button));
  game.WaitUntil("the shop", [&] { return Open(shop); });
  game.Wait(1);
}

const NewActivityTaskShopItemData& FreeGift() {
  const NewActivityTaskControl& chains = FairChain();
  return Require(chains.ShopTable().GeteShopItemData(Require(chains.Chain(kFair)).gifts.At(1)->giftId));
}

// What the free gift at the chain's end adds to, slot by slot: the wallet or a stamina pool for a currency, the map's
// mailbox for an article (it is emptied when the map is next entered).
std::vector<int> FreeGiftSlots(MapGame&) {
  const NewActivityTaskShopItemData& gift = FreeGift();
  std::vector<int> figures;
  for (const NewActivityTaskShopItemRewardData& reward : gift.rewardDatas) {
    if (reward.TypeID <= 0) {
      figures.push_back(0);
    } else if (reward.TypeID == GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE) {
      figures.push_back(WorkerStamina());
    } else if (TableDatas::HasTokenID(reward.TypeID)) {
      figures.push_back(Coins(reward.TypeID));
    } else {
      figures.push_back(MailWaiting(reward.Target, reward.TypeID));
    }
  }
  return figures;
}

constexpr int kMiningOrders = 3601;
constexpr int kMoss = 23101;  // the first miner, whose first order pays 20701 twice and ten points
constexpr char kOrders[] = "UIActivityOrderStartView";

ActivityData& MiningRecord() {
  return *GameServer::GetInstance().operationalActivities->Bundle(kMiningOrders)->ActivityData;
}

Cell SpriteCell(int tableId) {
  const Ptr<BaseSprite> sprite = FirstOf(tableId);
  if (!sprite) throw Error(Format("no sprite {0} on the island", tableId));
  return GlobalGrid::ConvertWorldToCell(sprite->Position());
}

// Whether the first miner still asks for his first order, once the orders are known after a start.
bool TheFirstMinersFirstOrderOpen(MapGame& game) {
  game.WaitUntil("the orders",
                 [] { return GameServer::GetInstance().operationalActivities->Bundle(kMiningOrders) != nullptr; });
  for (const auto& [group, order] : MiningRecord().orderList) {
    if (order->orderPeopleId == kMoss) return order->orderIndex == 0;
  }
  return false;
}

// The first miner's order window, opened by a tap on the miner, with what the order asks for put on the top row.
void OpenTheFirstMinersOrder(MapGame& game) {
  if (Open(kOrders)) return;
  for (const auto& [group, order] : MiningRecord().orderList) {
    if (order->orderPeopleId != kMoss) continue;
    for (size_t i = 0; i < order->needId.size(); ++i) {
      const int lacking = order->needCount[i] - game.CountOf(order->needId[i]);
      for (int n = 0, x = -4; n < lacking; ++n) {
        while (game.TableIdAt({x, 4}) != 0) ++x;
        game.Put(order->needId[i], {x, 4});
      }
    }
  }
  game.Wait(1);
  game.Tap(SpriteCell(kMoss));
  game.WaitUntil("the miner's order", [] { return Open(kOrders); });
  game.Wait(1);
}

constexpr char kCasualStart[] = "UIActivityCasualStartView";
// At 100 points the next stage is 110, whose make-up costs a tenth of its 30 diamonds.
constexpr int kCasualMakeUpPrice = 2;
constexpr char kCasualReward[] = "UIActivityCasualRewardView";
constexpr char kHiddenRewards[] = "UIActivityCasualPointRewardView";

Ptr<ActivityBundle> Casual() { return GameServer::GetInstance().operationalActivities->Bundle(kCasual); }

// A point item of the casual activity collected on the island, as the map drops it for the activity's buff.
void CollectCasualPoints(int points) {
  DropEntityData drop(-1, SPRITE_SOURCE_CLICK_DROP, kAt, -1, -1);
  drop.DropItem(GAMEOBJECT_FIGURE_ACTIVITY_SCORE_CLICK, 0, points);
  drop.DropState(DropPlaceType::STANDARD, ARTICLE_STATE_STANDARD);
  drop.activityBuffId = Casual()->ActivityInfo->ActivityBuffType;
  drop.activityId = kCasual;
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

// The casual activity's start window, opened with the stages that the points just reached, put away with its Close.
void CloseCasualStart(MapGame& game) {
  game.WaitUntil("the casual window", [] { return Open(kCasualStart); });
  game.Wait(1);
  game.Tap("UIActivityCasualStartView/MainPanel/CodeControl/Close");
  game.WaitUntil("the casual window closes", [] { return !Open(kCasualStart); });
}

// The casual activity in its reward phase with the points given, its windows put away. After a restart it comes back
// running on a clock that starts anew, so the clock is moved on past its running phase again.
void CasualInItsRewardPhase(MapGame& game) {
  for (int waited = 0; waited < 20 && !Casual(); ++waited) game.Wait(0.5f);
  if (!Casual()) return;
  if (Casual()->ActivityState == ActivityState::START) {
    game.Away(60);
    game.WaitUntil("the reward phase", [] { return Casual()->ActivityState != ActivityState::START; });
  }
  game.Wait(2);
}

// The casual make-up's price popup, from the reward window (which greets the reward phase, or its gate opens it).
void AskTheCasualMakeUpsPrice(MapGame& game) {
  if (Open(UIDefine::UIPureTextPopUpView)) return;
  if (!Open(kCasualReward)) {
    game.Tap("UIActivityGateView/ActivityGate_Casual/Btn");
    game.WaitUntil("the reward window", [] { return Open(kCasualReward); });
  }
  game.Wait(1);
  game.Tap("UIActivityCasualRewardView/Panel/BuyPanel/Root/Buy");
  game.WaitUntil("the price", [] { return Open(UIDefine::UIPureTextPopUpView); });
  game.Wait(1);
}

bool CasualMakeUpToBuy() {
  const Ptr<ActivityBundle> bundle = Casual();
  return bundle && bundle->ActivityState == ActivityState::REWARD && !bundle->ActivityData->hateReward;
}

// The first stage of the casual activity's track, as the lists in force give it.
const PointItem& FirstCasualStage() { return *Require(Casual()->ActivityInfo->PointInfo()).items.front(); }

constexpr int kTulipsScore = 20;      // the home level's score of the tulip that wins the terrace
constexpr int kLevelUpsDiamonds = 5;  // the awards of the second home level
constexpr int kLevelUpsGold = 80;

int TulipTerracePasses() { return GameServer::GetInstance().player->levelControl->GetLevelPassCount(kTulipTerrace); }

// From the level's popup; a run already begun goes on where it was.
void EnterTheTulipTerrace(MapGame& game) {
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && Open(UIDefine::UILevelView); });
  game.Wait(1);
}

// The home level one up, as a merge's score raises it: its popup opens and holds the queue of popups.
void RaiseTheHomeLevel() {
  const ScoreSystemControl& levels = *GameServer::GetInstance().player->scoreSystem;
  const ScoreSystem& home = *levels.scoreSystem_HeroicInstance;
  const int needed =
      home.GetTargetLevelMinScore(levels.HeroicInstanceLevel() + 1) - Coins(ToNumber(CoinTypeEnum::Score_Heroic));
  if (needed > 0)
    CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, needed, MonitorOperation::Plus, BI::ObtainPath{0});
}

// The popups that hold or greet the player, put away as a player does, one at a time: the level-up with a tap, and
// what comes with it, the casual activity's window with its Close (its stages' rewards land then as shop bubbles),
// its hidden rewards by a tap beside them, and the new-homeland tasks' popups.
void PutAwayTheQueue(MapGame& game) {
  const std::pair<const char*, const char*> popups[] = {
      {UIDefine::UILevelUpView, "UILevelUpView/Panel"},
      {UIDefine::UINewRecipeView, "UINewRecipeView/BG"},
      {UIDefine::UINewClothView, "UINewClothView/Panel/Content/Close"},
      {UIDefine::UISystemOpenIconFlyView, "UISystemOpenIconFlyView/BG"},
      {UIDefine::UIIllustrationPopUpNewOneView, "UIIllustrationPopUpNewOneView/Panel"},
      {UIDefine::UITriggerPackView, "UITriggerPackView/Panel/btn_Close"},
      {UIDefine::UITriggerPackRefusePopUpView, "UITriggerPackRefusePopUpView/Panel/btn_OK"},
      {kCasualStart, "UIActivityCasualStartView/MainPanel/CodeControl/Close"}};
  game.WaitUntil("the activity", [] { return Casual() != nullptr; });
  for (int round = 0, quiet = 0; round < 16 && quiet < 2; ++round) {
    game.Wait(1.5f);
    TapAwayTaskPopups(game);
    ++quiet;
    // The goods fly to their bubble meanwhile.
    if (Open(UIDefine::UIShopBubbleView)) quiet = 0;
    for (const auto& [view, away] : popups) {
      if (!Open(view)) continue;
      game.Tap(away);
      quiet = 0;
      break;
    }
    if (Open(kHiddenRewards)) {
      game.Wait(1.5f);
      game.TapAt(platform::Screen::Size() * Vec2(0.05f, 0.5f));
      quiet = 0;
    }
  }
}

// A miner's order handed in with the order window's button: the articles it asks for are taken, and the order's
// award and its points are given, with the first stage of the miners' track that the points reach, whose prize goes
// to the shop bubble. A kill finds the order handed in and paid, or still to hand in. With ten points already, the
// order reaches no stage.
RewardPath MiningOrderHandedIn(std::string name, int pointsBefore, std::function<void(MapGame&)> toFlight) {
  return {
      .name = name,
      .setup = {.files = {ArrivalWindows()}, .offline = false},
      .prepare =
          [pointsBefore](MapGame& game) {
            PutOnTheCalendar(game, kMiningOrders, 6, 9998, 86400);
            MiningRecord().activityScore = pointsBefore;
            game.WaitUntil("the orders' window", [] { return Open(kOrders); });
            game.Wait(1);
            game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
            game.WaitUntil("the miner", [&] { return game.CountOf(kMoss) == 1; });
            OpenTheFirstMinersOrder(game);
          },
      .reward =
          [](MapGame& game) {
            if (!TheFirstMinersFirstOrderOpen(game)) return;
            OpenTheFirstMinersOrder(game);
            game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Exchange");
          },
      // After a restart the orders' window greets the player, and the island stands still until it is closed.
      .waiting =
          [](MapGame& game) {
            const bool open = TheFirstMinersFirstOrderOpen(game);
            game.Wait(1);
            if (Open(kOrders)) game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
            return open;
          },
      .tally =
          [](MapGame& game) {
            game.WaitUntil("the orders", [] {
              return GameServer::GetInstance().operationalActivities->Bundle(kMiningOrders) != nullptr;
            });
            return std::vector<int>{MiningRecord().activityScore, game.CountOf(20701), ShopBubbleGoods(game),
                                    game.CountOf(20401) + game.CountOf(20402)};
          },
      // The first order asks for three of its two articles.
      .paid =
          [pointsBefore](const std::vector<int>& before) {
            return std::vector<int>{before[0] + 10, before[1] + 2, before[2] + (pointsBefore < 10 ? 1 : 0),
                                    before[3] - 3};
          },
      .toFlight = std::move(toFlight),
      .settle = 8,
      .overAKill = true,
      .strictOverAKill = true,
  };
}

// The same order handed in while the orders have two minutes left to run and three to their close, the game stopped
// as the points come, before the stage's window has sent its prize, and started again an hour later, when the orders
// have closed and their record goes: the stage's prize comes to the shop bubble by itself, once. The miner's award
// stays on the island; what the miners and their order goods were is gone with the orders.
RewardPath MiningStageOwedWhenTheOrdersHaveClosed() {
  RewardPath path =
      MiningOrderHandedIn("TheMiningOrdersStageOwedWhenTheGameComesBackAfterTheirClose", 0, [](MapGame& game) {
        game.WaitUntil("the miner's points", [] { return MiningRecord().activityScore >= 10; }, 10);
        if (MiningRecord().tiersOwed.empty()) throw Error("the stage's window did not wait");
      });
  path.prepare = [](MapGame& game) {
    PutOnTheCalendar(game, kMiningOrders, 6, 9998, 3720, 3780);
    MiningRecord().activityScore = 0;
    game.WaitUntil("the orders' window", [] { return Open(kOrders); });
    game.Wait(1);
    game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
    game.WaitUntil("the miner", [&] { return game.CountOf(kMoss) == 1; });
    OpenTheFirstMinersOrder(game);
  };
  const auto running = [] { return GameServer::GetInstance().operationalActivities->Bundle(kMiningOrders) != nullptr; };
  // A level-up's popup, come as the order is handed in, holds the stage's window in the queue.
  path.reward = [running, reward = path.reward](MapGame& game) {
    if (!running() || !TheFirstMinersFirstOrderOpen(game)) return;
    reward(game);
    RaiseTheHomeLevel();
  };
  path.waiting = [running, waiting = path.waiting](MapGame& game) { return running() && waiting(game); };
  path.tally = [running](MapGame& game) {
    // Until the list has come, the record that a stopped game left is there with no bundle.
    game.WaitUntil("the orders' list", [&] {
      return running() || !GameServer::GetInstance().operationalActivities->SavedRecord(kMiningOrders);
    });
    // The level-up's popups put away, and the stage's window that waited behind them.
    const std::pair<const char*, const char*> popups[] = {
        {UIDefine::UILevelUpView, "UILevelUpView/Panel"},
        {UIDefine::UINewRecipeView, "UINewRecipeView/BG"},
        {UIDefine::UINewClothView, "UINewClothView/Panel/Content/Close"},
        {UIDefine::UISystemOpenIconFlyView, "UISystemOpenIconFlyView/BG"},
        {UIDefine::UITriggerPackView, "UITriggerPackView/Panel/btn_Close"},
        {UIDefine::UITriggerPackRefusePopUpView, "UITriggerPackRefusePopUpView/Panel/btn_OK"},
        {kOrders, "UIActivityOrderStartView/MainPanel/CodeControl/Close"}};
    for (int round = 0, quiet = 0; round < 16 && quiet < 2; ++round) {
      game.Wait(1.5f);
      TapAwayTaskPopups(game);
      ++quiet;
      if (Open(UIDefine::UIShopBubbleView)) quiet = 0;
      for (const auto& [view, away] : popups) {
        if (!Open(view)) continue;
        game.Tap(away);
        quiet = 0;
        break;
      }
    }
    // The first stage pays a 20704; the level-up's goods may come in a shop bubble too.
    return std::vector<int>{game.CountOf(20701), ShopBubbleGoodsOf(20704)};
  };
  path.paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 2, before[1] + 1}; };
  path.closedFor = 3600;
  return path;
}

// The casual activity's first stage reached by ten points collected on the island: its hidden reward, a hundred gold,
// is credited as its popup closes, which comes after the stage's window. The reward is the collection; the popup is
// then waited for and, by a second call or after a restart, closed by a tap beside it. The game is quit or killed
// while the popup is open or, with `inTheClose`, while it plays its closing; the kill comes once the player's tables
// have reached the disk, as on the way out of a quit, so that the points are kept.
int CasualPoints() { return Casual() ? Casual()->ActivityData->activityScore : -1; }

void WaitForTheHiddenRewards(MapGame& game) {
  if (Open(kHiddenRewards)) return;
  game.Wait(1);
  if (Open(kCasualStart)) CloseCasualStart(game);
  game.WaitUntil("the hidden rewards", [] { return Open(kHiddenRewards); });
  game.Wait(1.5f);
}

void TapBesideTheHiddenRewards(MapGame& game) { game.TapAt(platform::Screen::Size() * Vec2(0.05f, 0.5f)); }

RewardPath TheCasualActivitysHiddenRewardOverAQuit(std::string name, bool inTheClose) {
  return {
      .name = std::move(name),
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kCasual, 4, HeroicInstanceLevelID);
            // Its window greets its start.
            if (Open(kCasualStart)) CloseCasualStart(game);
          },
      .reward =
          [](MapGame& game) {
            if (CasualPoints() < 10) return CollectCasualPoints(10);
            WaitForTheHiddenRewards(game);
            TapBesideTheHiddenRewards(game);
          },
      // After a restart the activity comes back with the web service's list; the windows that greet it are put away,
      // and the popup that its record still owes opens after them.
      .waiting =
          [](MapGame& game) {
            game.WaitUntil("the casual activity", [] { return Casual() != nullptr; });
            game.Wait(2);
            TapAwayTaskPopups(game);
            if (Open(kCasualStart)) CloseCasualStart(game);
            game.Wait(1);
            return Open(kHiddenRewards) || CasualPoints() < 10;
          },
      .tally =
          [](MapGame& game) {
            game.WaitUntil("the casual activity", [] { return Casual() != nullptr; });
            return std::vector<int>{Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), CasualPoints()};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 100, before[1] + 10}; },
      .toFlight =
          [inTheClose](MapGame& game) {
            WaitForTheHiddenRewards(game);
            if (inTheClose) {
              TapBesideTheHiddenRewards(game);
              game.Frames(1);
              const Ptr<UIBaseView> popup = UIManager::GetInstance().GetPanelView(kHiddenRewards);
              if (!popup || popup->animationState != UIBaseView::AnimationState::Close)
                throw Error("the hidden rewards' popup is not playing its closing");
            }
            Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
          },
      .overAKill = true,
      .strictOverAKill = true,
  };
}

constexpr int kDriftwood = 50401;  // cleared without a worker; the cleared heap gives ten of the tide's points
const Cell kHeap{2, -5};
constexpr int kFirstTidePrize = 20401;  // two of them, at twenty points, sent to the new homeland's mailbox

// The first stage's prize where it goes: in the new homeland's mailbox, or, once the mailbox has been emptied there,
// on that map in its bubble, as the map's save holds it.
int TidePrizesAtHome() {
  int count = MailWaiting(HeroicInstanceLevelID, kFirstTidePrize);
  ILevelCacheProxy& levels = *GameServer::GetInstance().levelPersist;
  if (!levels.GetLevel(HeroicInstanceLevelID)) levels.LoadLevel(HeroicInstanceLevelID);
  const Ptr<Persistence::Level> home = levels.GetLevel(HeroicInstanceLevelID);
  if (!home || !home->isLoaded || !home->dataController) return count;
  const SpriteArchiveData& sprites = *home->dataController->data->spriteArchiveData;
  for (const Ptr<NormalArticleData>& article : sprites.NormalDataList) count += article->ID == kFirstTidePrize ? 1 : 0;
  for (const Ptr<BubbleSpriteData>& bubble : sprites.BubbleDataList) {
    for (const Ptr<BubbleItemData>& item : bubble->ItemDataList)
      count += item->ArticleId == kFirstTidePrize ? std::max(item->ProductCount, 1) : 0;
  }
  return count;
}

// Whether the heap's reap mark shows well inside the screen, clear of the main screen's side buttons.
bool HeapInSight() {
  const std::optional<Vec2> point = WidgetPoint(kHeap, HUDType::IconMark_Heroic, "");
  const Vec2 screen = platform::Screen::Size();
  return point && std::abs(point->x - screen.x / 2) < screen.x / 4 && std::abs(point->y - screen.y / 2) < screen.y / 4;
}

int TidePoolsPoints(MapGame& game) {
  game.WaitUntil("the tide pools", [] { return TidePools() != nullptr; });
  return TidePools()->ActivityData->activityScore;
}

// Whether the cleared heap on the tide pools' map still has its points to reap, on the map again after a restart.
bool HeapToReap(MapGame& game) {
  EnterActivityMap(game, kTidePools);
  return WidgetPoint(kHeap, HUDType::IconMark_Heroic, "").has_value();
}

// The tide pools' points reaped from a cleared driftwood heap on their own map, five short of the first stage: the
// points reach it while the tide pools run, and its prize goes to the new homeland's mailbox in a bubble.
RewardPath TheTidePoolsFirstStageReachedOnTheirMap(std::string name, std::function<void(MapGame&)> toFlight) {
  return {
      .name = std::move(name),
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            EnterActivityMap(game, kTidePools);
            Notify(MSG_ACTIVITY_GET_SCORE, kTidePools, 15, kHeap, Vec3(0));
            game.Put(kDriftwood, kHeap);
            game.Wait(1);
            game.Tap(kHeap);
            game.Wait(0.5f);
            TapWithoutWaiting(game, kHeap, HUDType::FellingPanel_Heroic, "btn_Harvest");
            game.WaitUntil(
                "the reap mark", [] { return WidgetPoint(kHeap, HUDType::IconMark_Heroic, "").has_value(); }, 10);
            game.Wait(1);
            TapAwayTaskPopups(game);
          },
      .reward =
          [](MapGame& game) {
            EnterActivityMap(game, kTidePools);
            // A restart shows another part of the map: the heap is brought into the middle, as a player pans to it.
            if (!HeapInSight()) {
              Notify(MSG_CAMERA_FOCUS_POSITION, GlobalGrid::ConvertCellToWorld(kHeap), false, false);
              game.Wait(1);
            }
            TapWithoutWaiting(game, kHeap, HUDType::IconMark_Heroic, "");
          },
      .waiting = [](MapGame& game) { return HeapToReap(game); },
      .tally = [](MapGame& game) { return std::vector<int>{TidePoolsPoints(game), TidePrizesAtHome()}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 10, before[1] + 2}; },
      .toFlight = std::move(toFlight),
      .settle = 5,
      .overAKill = true,
      .strictOverAKill = true,
  };
}

// A fair's first stage owed when the game stops with the stage's window waiting behind the level-up, the game back an
// hour later; the fair closes `close` seconds from now. `tally` and `paid` say what the stage's reward comes to.
RewardPath CasualStageOwedAnHourLater(std::string name, int close, decltype(RewardPath::tally) tally,
                                      decltype(RewardPath::paid) paid) {
  return {
      .name = std::move(name),
      .setup = {.offline = false},
      .prepare =
          [close](MapGame& game) {
            PutOnTheCalendar(game, kCasual, 4, HeroicInstanceLevelID, 3630, close);
            game.Wait(2);
            TapAwayTaskPopups(game);
            if (Open(kCasualStart)) CloseCasualStart(game);
            PutAwayTheQueue(game);
          },
      .reward =
          [](MapGame&) {
            if (!Casual() || Casual()->ActivityData->activityScore >= FirstCasualStage().Score) return;
            RaiseTheHomeLevel();
            CollectCasualPoints(FirstCasualStage().Score);
          },
      .waiting = [](MapGame&) { return Casual() && Casual()->ActivityData->activityScore < FirstCasualStage().Score; },
      .tally = std::move(tally),
      .paid = std::move(paid),
      .toFlight =
          [](MapGame& game) {
            game.Frames(2);
            if (!Open(UIDefine::UILevelUpView) || Open(kCasualStart)) throw Error("the stage's window did not wait");
            Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
          },
      .overAKill = true,
      .strictOverAKill = true,
      .closedFor = 3600,
  };
}

// The order window's panel of the open order.
constexpr char kOrderWindow[] = "UIOrderSystemView/Panel/Content/OrderPanel/Valid";

bool PorridgeIs(OrderState state) {
  const Ptr<OrderItemData> order = GameServer::GetInstance().orderSystem->GetOrder(kPorridge);
  return order && order->State == state;
}

// The bear comes, orders porridge and is tapped, and the porridge is cooked in its window with its two ingredients
// bought for a diamond each; the window stays open for the given seconds of cooking.
void CookTheBearsPorridge(MapGame& game, float cooking) {
  game.Put(kBear, kAt);
  game.Wait(2.5f);
  game.Tap(kAt);
  game.WaitUntil("the order's window", [] { return Open(UIDefine::UIOrderSystemView); });
  game.Wait(1);
  game.Tap(std::string(kOrderWindow) + "/CookBtn");
  game.Wait(0.5f);
  game.Tap("UIOrderSystemView/Panel/LackPanel/Panel/BuyFood");
  game.WaitUntil("the price", [] { return Open(UIDefine::UIPureTextPopUpView); });
  game.Wait(0.5f);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
  game.Wait(cooking);
}

// A button of the porridge's window, opened first where a restart has closed it while the porridge is in that state.
void TapInThePorridgesWindow(MapGame& game, OrderState state, const std::string& button) {
  if (!Open(UIDefine::UIOrderSystemView) && PorridgeIs(state)) {
    Notify(MSG_ORDER_OPEN_VIEW, kPorridge);
    game.WaitUntil("the order's window", [] { return Open(UIDefine::UIOrderSystemView); });
    game.Wait(0.5f);
  }
  game.Tap(std::string(kOrderWindow) + "/" + button);
}

// A daily task claimed in its window, with the day's task rows given: the day holds one task and the all-clear, whose
// award follows the claim; `paid` is what the claim and the all-clear add to the figure counted.
RewardPath DailyTaskPath(std::string name, std::string tasks, int64_t figure, int paid) {
  return {
      .name = std::move(name),
      .setup = {.rows = {{"table_system_open", "id,OpenExpression,ConditionOpen0\n105,0,0"},
                         {"table_baseconfig", "id,Parameter1\n121,2"},
                         {"table_task_everyday", std::move(tasks)}}},
      .prepare = OpenDailyWindowAfterOneTask,
      .reward = [](MapGame& game) { ClaimInDailyWindow(game, kDailyClaim); },
      .waiting =
          [](MapGame&) {
            const Ptr<Player>& player = GameServer::GetInstance().player;
            return player && player->dailyTaskControl->HasCanReceivedTask();
          },
      .tally = [figure](MapGame& game) { return std::vector<int>{game.Coins(figure)}; },
      .paid = [paid](const std::vector<int>& before) { return std::vector<int>{before[0] + paid}; },
      .overAKill = true,
      .writtenAtOnce = true,
  };
}

std::vector<RewardPath> Paths() {
  std::vector<RewardPath> paths;
  // Diamonds for money, paid in the pretend store's sheet.
  paths.push_back({
      .name = "ADiamondPackPaidInThePretendSheet",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            OpenShopOn(game, 1);
            game.Tap(ShopBuyButton(1, 101));
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPretendStoreView); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 80}; },
  });
  // The helping hand, which running out of the workers' stamina offers, paid in the pretend sheet.
  paths.push_back({
      .name = "AHelpingHandPaidInThePretendSheet",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            game.WaitUntil("the player's layer", [] {
              return !UISystemShopControl::GetInstance()
                          .UISystemShopUserLayerData()
                          .CurrentUserLayer_PackIDs_TriggerPack()
                          .empty();
            });
            WorkerPhysicalControl& workers = *GameServer::GetInstance().player->workerPhysicalControl;
            workers.WorkerPhysicalOperation(workers._WorkerPhysical(), MonitorOperation::Minus, BI::ObtainPath::GM);
            workers.WorkerPhysicalOperation(1, MonitorOperation::Minus, BI::ObtainPath::GM);
            game.WaitUntil("the pack's window", [] { return Open(UIDefine::UITriggerPackView); });
            game.Wait(1);
            game.Tap("UITriggerPackView/Panel/btn_Buy");
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPretendStoreView); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 100}; },
  });
  // The second day of the three-days value pack, collected in its window the day after the purchase.
  paths.push_back({
      .name = "TheThreeDaysPacksSecondDay",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            PayProxy::PayCoin(ToNumber(PayType::USD), 0, "fern.pack.threedays", BI::ObtainPath::空);
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
            game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
            game.Wait(1);
            if (Open(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
            game.Away(86400);
            const Ptr<UIThreeDaysValuePackModel> model = Make<UIThreeDaysValuePackModel>();
            model->levelIDOfPackLocated = HeroicInstanceLevelID;
            UIManager::GetInstance().Open(UIDefine::UIThreeDaysValuePackView, model);
            game.WaitUntil("the window", [] { return Open(UIDefine::UIThreeDaysValuePackView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIThreeDaysValuePackView/Panel/btn_Collect"); },
      .waiting =
          [](MapGame&) {
            return GameServer::GetInstance().player->systemShopProxy->systemShop_ThreeDaysValuePack->CanCollectAnyOne();
          },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 200}; },
      .writtenAtOnce = true,
  });
  // A gift pack of the mystery shop, opened in its window and paid in the pretend sheet.
  paths.push_back({
      .name = "AGiftPackPaidInThePretendSheet",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            const Ptr<UIGiftPackModel> model = Make<UIGiftPackModel>();
            model->SystemShopID = 131;
            UIManager::GetInstance().Open(UIDefine::UIGiftPackView, model);
            game.WaitUntil("the window", [] { return Open(UIDefine::UIGiftPackView); });
            game.Wait(1);
            game.Tap("UIGiftPackView/Panel/UIBuyButton");
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPretendStoreView); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 200}; },
  });
  // The permanent three packs' bargain of the day, the third card, paid in the pretend sheet.
  paths.push_back({
      .name = "ThePermanentThreePacksBargain",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            game.WaitUntil("the player's layer", [] {
              return !UISystemShopControl::GetInstance()
                          .UISystemShopUserLayerData()
                          .CurrentUserLayer_PackIDs_TriggerPack()
                          .empty();
            });
            bool notified = false;
            GameServer::GetInstance().player->systemShopProxy->systemShop_PermanentThreePacks->SystemStart(notified);
            const Ptr<UIpermanentThreePacksModel> model = Make<UIpermanentThreePacksModel>();
            model->levelID = HeroicInstanceLevelID;
            UIManager::GetInstance().Open(UIDefine::UIPermanentThreePacksView, model);
            game.WaitUntil("the window", [] { return Open(UIDefine::UIPermanentThreePacksView); });
            game.Wait(1);
            for (int n = 0; n < 2; ++n) {
              game.Tap("UIPermanentThreePacksView/Panel/Arrow_r");
              game.Wait(1);
            }
            game.Tap("UIPermanentThreePacksView/Panel/2_125/UIBuyButton");
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPretendStoreView); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 150}; },
  });
  // The three-for-one offer's free fourth pack, taken in its window once its three packs were bought in the pretend
  // sheet: its diamonds.
  paths.push_back({
      .name = "TheThreeForOneOffersFreePack",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            WaitForThePacksLayer(game);
            Notify(MSG_SYSTEM_OPEN, 107, TimeHelper::GetTimeStamp(false));
            game.WaitUntil("the offer's window", [] { return Open(UIDefine::UIBuyThreeGetOneFreePackView); }, 5);
            game.Wait(1);
            for (int card = 0; card < 3; ++card) {
              game.Tap(ThreeForOneCard(card));
              game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); }, 5);
              game.Wait(1);
              game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
              game.Wait(1);
              if (Open(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
              game.Wait(0.5f);
            }
            if (!ThreeForOneFreePackWaits()) throw Error("the free pack is not there to take");
          },
      .reward =
          [](MapGame& game) {
            if (!Open(UIDefine::UIBuyThreeGetOneFreePackView)) {
              game.Tap("UIHeroInstanceView/btn_ThreeOnePack");
              game.WaitUntil("the offer's window", [] { return Open(UIDefine::UIBuyThreeGetOneFreePackView); }, 5);
              game.Wait(1);
            }
            game.Tap(ThreeForOneCard(3));
          },
      .waiting = [](MapGame&) { return ThreeForOneFreePackWaits(); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 500}; },
      .writtenAtOnce = true,
  });
  // The special offer's free first step, taken in its window; its goods come through the reward window.
  paths.push_back({
      .name = "TheSpecialOffersFreeStep",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            UIManager::GetInstance().Open(UIDefine::UISpecialOfferView, Make<UIModel>());
            game.WaitUntil("the window", [] { return Open(UIDefine::UISpecialOfferView); });
            game.Wait(1);
          },
      .reward =
          [](MapGame& game) {
            if (Open(UIDefine::UIRenovationTaskRewardView)) game.Tap("UIRenovationTaskRewardView/BG");
            if (!Open(UIDefine::UISpecialOfferView)) {
              UIManager::GetInstance().Open(UIDefine::UISpecialOfferView, Make<UIModel>());
              game.WaitUntil("the window", [] { return Open(UIDefine::UISpecialOfferView); });
              game.Wait(1);
            }
            game.Tap("UISpecialOfferView/Panel/Scroll View/Viewport/Content/Step_1/Content/btn_Free");
          },
      .waiting =
          [](MapGame&) {
            return GameServer::GetInstance().player->systemShopProxy->systemShop_SpecialOfferPack->Data().CurrentID ==
                   1;
          },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 50}; },
      .settle = 5,
  });
  // Coins bought with diamonds fly into a shop bubble, which lands as the shop closes.
  paths.push_back({
      .name = "GoodsBoughtWithDiamondsInTheShop",
      .prepare =
          [](MapGame& game) {
            OpenShopOn(game, kGoodsPage);
            game.Tap(ShopBuyButton(kGoodsPage, kCoinStacks));
            game.Wait(1);
          },
      .reward =
          [](MapGame& game) {
            game.Tap("UIPureTextPopUpView/UIBuyButton");
            game.Wait(1);
            game.Tap("UIShopView_new/Panel/Bg/btn_Close");
          },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPureTextPopUpView); },
      .tally =
          [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND), ShopBubbleGoods(game)}; },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] - TableRow("table_shop_new", kCoinStacks).Int("InitialPrice"),
                                    before[1] + 1};
          },
      .savedSoon = true,
  });
  // A crate paid for with an advert watched on its screen flies into a shop bubble, and two coin stacks bought
  // after it, in the same visit to the shop or in the next once the crate's bubble has landed, go into a bubble too:
  // the crate is counted against the day's three only with its goods in the map's save, and neither purchase takes the
  // other's place.
  for (const bool landedBetween : {false, true})
    paths.push_back({
        .name = landedBetween ? "AnAdvertsCrateLandedThenTwoCoinStacksInTheShop"
                              : "AnAdvertsCrateThenTwoCoinStacksInTheShop",
        .prepare =
            [](MapGame& game) {
              OpenShopOn(game, kGoodsPage);
              game.WaitUntil("the advert's button", [&] { return game.Find(kCrateAdvert)->ActiveInHierarchy(); });
            },
        .reward =
            [landedBetween](MapGame& game) {
              platform::Settings::Set("adverts.pretend", "screen");
              if (!Open(UIDefine::UIShopView_new)) OpenShopOn(game, kGoodsPage);
              game.Tap(kCrateAdvert);
              game.WaitUntil("the advert's screen", [] { return Open(UIDefine::UIPretendAdvertView); }, 5);
              game.Wait(1);
              game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
              game.Wait(2);
              if (landedBetween) {
                game.Tap("UIShopView_new/Panel/Bg/btn_Close");
                game.Wait(5);
                OpenShopOn(game, kGoodsPage);
              }
              game.Tap(ShopBuyButton(kGoodsPage, kCoinStacks));
              game.Wait(1);
              game.Tap("UIPureTextPopUpView/UIBuyButton");
              game.Wait(1);
              game.Tap("UIShopView_new/Panel/Bg/btn_Close");
            },
        .waiting = [](MapGame&) { return CratesLeft() == 3; },
        .tally =
            [](MapGame& game) {
              return std::vector<int>{CratesLeft(), ShopBubbleGoodsOf(kCrate), ShopBubbleGoodsOf(kCoinStack),
                                      game.Coins(GAMEOBJECT_FIGURE_DIAMOND)};
            },
        .paid =
            [](const std::vector<int>& before) {
              return std::vector<int>{before[0] - 1, before[1] + 1, before[2] + 2,
                                      before[3] - TableRow("table_shop_new", kCoinStacks).Int("InitialPrice")};
            },
        .settle = 5,
        .overAKill = true,
        .savedSoon = true,
    });
  // The crate alone, the game killed a tenth of a second after the advert is watched to its end, with the shop still
  // open: the player has sat through the advert, so the restart finds the crate paid and counted, never neither.
  paths.push_back({
      .name = "AnAdvertsCrateKilledAsTheAdvertEnds",
      .prepare =
          [](MapGame& game) {
            OpenShopOn(game, kGoodsPage);
            game.WaitUntil("the advert's button", [&] { return game.Find(kCrateAdvert)->ActiveInHierarchy(); });
          },
      .reward =
          [](MapGame& game) {
            platform::Settings::Set("adverts.pretend", "screen");
            if (!Open(UIDefine::UIShopView_new)) OpenShopOn(game, kGoodsPage);
            game.Tap(kCrateAdvert);
            game.WaitUntil("the advert's screen", [] { return Open(UIDefine::UIPretendAdvertView); }, 5);
            game.Wait(1);
            game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
          },
      .waiting = [](MapGame&) { return CratesLeft() == 3; },
      .tally = [](MapGame&) { return std::vector<int>{CratesLeft(), ShopBubbleGoodsOf(kCrate)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 1, before[1] + 1}; },
      .toFlight = [](MapGame& game) { game.Wait(0.1f); },
      .settle = 5,
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The lucky trio's gift, once its three goods are bought, flies into a shop bubble as it is taken.
  paths.push_back({
      .name = "TheLuckyTriosGift",
      .prepare =
          [](MapGame& game) {
            ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
            StorageList<int> trio;
            StorageList<int> gifts;
            shop.KaraFunction->GetKaraData(trio, gifts);
            for (const int goods : trio) shop.ReduceGoodsRemainingCount(goods, 1);
            OpenShopOn(game, kLuckyTrioPage);
          },
      .reward =
          [](MapGame& game) {
            if (!Open(UIDefine::UIShopView_new)) OpenShopOn(game, kLuckyTrioPage);
            game.Tap(Format("UIShopView_new/Panel/Bg/Pages/KaraPanel/{0}/Content/btn_Collect", kLuckyGift));
            game.Wait(1);
            game.Tap("UIShopView_new/Panel/Bg/btn_Close");
          },
      .waiting =
          [](MapGame&) {
            ShopControl_new& shop = *GameServer::GetInstance().player->shopControl_new;
            return shop.KaraFunction->GetKaraGiftStatus().second == KaraGiftStatus::CanCollect;
          },
      .tally = [](MapGame& game) { return std::vector<int>{ShopBubbleGoods(game)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; },
      .savedSoon = true,
  });
  paths.push_back({
      .name = "TheMarkOfARipeCrop",
      .prepare =
          [](MapGame& game) {
            game.Put(kWheat, kAt);
            game.Wait(1);
          },
      .reward = [](MapGame& game) { TapWithoutWaiting(game, kAt, HUDType::IconMark_Heroic, ""); },
      .waiting = [](MapGame&) { return WidgetPoint(kAt, HUDType::IconMark_Heroic, "").has_value(); },
      .tally = [](MapGame& game) { return std::vector<int>{game.CountOf(kStrawBale)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; },
  });
  paths.push_back({
      .name = "TheMarkOfAFelledStep",
      .prepare =
          [](MapGame& game) {
            game.Put(kPine, kAt);
            game.Wait(1);
            game.Tap(kAt);
            game.Wait(0.5f);
            TapWithoutWaiting(game, kAt, HUDType::FellingPanel_Heroic, "btn_Harvest");
            game.Wait(61);
          },
      .reward = [](MapGame& game) { TapWithoutWaiting(game, kAt, HUDType::IconMark_Heroic, ""); },
      .waiting = [](MapGame&) { return WidgetPoint(kAt, HUDType::IconMark_Heroic, "").has_value(); },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.CountOf(kTimber), game.Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1] + 5}; },
      .savedSoon = true,
  });
  paths.push_back({
      .name = "DiamondsThatHurryABuild",
      .prepare =
          [](MapGame& game) {
            game.Put(kPlot, kAt);
            game.Wait(1);
            TapWithoutWaiting(game, kAt, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
            game.Wait(1);
            game.Tap(kAt);
            game.WaitUntil("the speed-up popup",
                           [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UISpeedUpPopUpView); });
            game.Wait(1);
          },
      .reward =
          [](MapGame& game) {
            if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UISpeedUpPopUpView) && game.TableIdAt(kAt) == kPlot) {
              game.Tap(kAt);
              game.WaitUntil("the speed-up popup",
                             [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UISpeedUpPopUpView); });
              game.Wait(1);
            }
            game.Tap("UISpeedUpPopUpView/Panel/BtnGroup_0/UIBuyButton");
          },
      .waiting = [](MapGame& game) { return game.TableIdAt(kAt) == kPlot; },
      // The price is what the popup offered, and it is counted with the diamonds.
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.CountOf(kCottage), game.Coins(GAMEOBJECT_FIGURE_DIAMOND), OfferedDiamonds()};
          },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] + 1, before[1] - before[2], before[2]};
          },
      .price = 2,
  });
  paths.push_back({
      .name = "APurpleBall",
      .prepare =
          [](MapGame& game) {
            const Ptr<PurpleBallSpriteData> ball = Make<PurpleBallSpriteData>();
            ball->SetDataValue(kScoreBall, GlobalGrid::ConvertCellToWorld(kAt), true);
            ball->ItemType = GAMEOBJECT_FIGURE_GOLD;
            ball->ProductCount = 7;
            Notify(MSG_CREATE_SPRITE, ball, nullptr);
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap(kAt); },
      .waiting = [](MapGame& game) { return game.CountOf(kScoreBall) == 1; },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_GOLD)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 7}; },
  });
  paths.push_back({
      .name = "AFlotage",
      .setup = {.rows = {{"table_drop",
                          "id,DropId,RespositoriesPriority,ArticleId,RandomMin,RandomMax\n901,901,1,20102,1,1"}}},
      .prepare =
          [](MapGame& game) {
            const Vec3 at = GlobalGrid::ConvertCellToWorld(kAt);
            const Ptr<FlotageSpriteData> flotage = Make<FlotageSpriteData>();
            flotage->SetDataValue(kBottle, at, true);
            flotage->Pathcs = CoordinateSystem::World;
            flotage->StartPosition.Value = at;
            flotage->EndPostion.Value = at + Vec3(0.5f, 0, 0);
            flotage->Speed = 0.01f;
            flotage->DropId = 901;
            flotage->DropType = MapEventDropType::Drop;
            Notify(MSG_CREATE_SPRITE, flotage, nullptr);
            game.Wait(0.5f);
          },
      .reward = [](MapGame& game) { game.Tap(kAt); },
      .waiting = [](MapGame& game) { return game.CountOf(kBottle) == 1; },
      .tally = [](MapGame& game) { return std::vector<int>{game.CountOf(kSprig)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; },
      // A flotage is never saved, so it is quit once it has let its drop go.
      .toFlight =
          [](MapGame& game) {
            game.WaitUntil("the flotage's drop", [&] { return game.CountOf(kBottle) == 0; }, 5);
            game.Frames(1);
          },
      .savedSoon = true,
  });
  paths.push_back({
      .name = "DiamondsThatOpenABigBubble",
      .prepare =
          [](MapGame& game) {
            const Ptr<NormalArticleData> record = Make<NormalArticleData>();
            record->SetDataValue(kSprig, GlobalGrid::ConvertCellToWorld(kAt), true);
            record->articleStateType = ARTICLE_STATE_BUBBLE_BIG;
            record->bubbleBigId = 1;
            Notify(MSG_CREATE_SPRITE, record, nullptr);
            game.Wait(1);
          },
      .reward =
          [](MapGame& game) {
            if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UICommonPopUpView) && InBigBubble(game)) {
              game.Tap(kAt);
              game.WaitUntil("the unlock popup",
                             [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UICommonPopUpView); });
              game.Wait(1);
            }
            game.Tap("UICommonPopUpView/BtnGroup/UIBuyButton");
          },
      .waiting = InBigBubble,
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND), game.CountOf(kSprig), InBigBubble(game)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 5, before[1], 0}; },
  });
  paths.push_back({
      .name = "DiamondsThatUpgradeAShrine",
      .prepare =
          [](MapGame& game) {
            game.Put(kShrine, kAt);
            game.Wait(0.5f);
          },
      .reward =
          [](MapGame& game) {
            if (!UIManager::GetInstance().PanelIsOpen(kUpgradePopup) && game.TableIdAt(kAt) == kShrine) {
              game.Tap(kAt);
              game.Wait(0.5f);
              TapWithoutWaiting(game, kAt, HUDType::UpGrade, "");
              game.WaitUntil("the upgrade popup", [] { return UIManager::GetInstance().PanelIsOpen(kUpgradePopup); });
              game.Wait(1);
            }
            game.Tap(std::string(kUpgradePopup) + "/Panel/BtnGroup/btn_Buy");
          },
      .waiting = [](MapGame& game) { return game.TableIdAt(kAt) == kShrine; },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND), game.CountOf(kGrandShrine),
                                    game.CountOf(kSeedling)};
          },
      .paid =
          [](const std::vector<int>& before) { return std::vector<int>{before[0] - 10, before[1] + 1, before[2] + 2}; },
  });
  // On an activity map the rain owl comes for its price in diamonds (the test's map stands in for one).
  paths.push_back({
      .name = "AHeroInvitedIntoAnActivityLevel",
      .setup = {.rows = {{"table_hero", "id,invitation,price\n1,1,40"},
                         {"table_level", Format("id,Type\n{0},{1}", HeroicInstanceLevelID, GAME_LEVEL_TYPE_ACTIVITY)}}},
      .prepare = [](MapGame&) {},
      .reward =
          [](MapGame& game) {
            if (!UIManager::GetInstance().PanelIsOpen(kInvitation)) {
              UIManager::GetInstance().Open(kInvitation);
              game.Wait(1);
            }
            game.Tap(std::string(kInvitation) + "/Panel/Scroll View/Content/0/Open/InviteButton");
          },
      .waiting = [](MapGame& game) { return game.CountOf(kRainOwl) == 0; },
      .tally =
          [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND), game.CountOf(kRainOwl)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 40, before[1] + 1}; },
  });
  // The owl's upgrade, once its receipts are handed in and the perch is raising it, is finished at once for the price
  // that the hero panel asks in diamonds: the perch becomes the roost.
  paths.push_back({
      .name = "AHerosUpgradeFinishedForDiamonds",
      .prepare =
          [](MapGame& game) {
            game.Put(kPerch, kAt);
            game.Wait(2);
            PutAwayNewFinds(game);
            for (int x = -3; x <= -2; ++x) game.Put(20104, {x, 3});
            for (int x = -3; x <= -1; ++x) game.Put(20203, {x, -3});
            game.Put(20303, {3, -3});
            game.Wait(1);
            PutAwayNewFinds(game);
            OpenHeroUpgrade(game);
            game.Tap(std::string(kHeroPanel) + "Upgrade/Content/Panel/Receipts/CommitAll");
            game.WaitUntil("the receipts handed in", [] { return !Open(UIDefine::UIHeroView); });
            game.Wait(20);  // the owl walks to its perch, which starts to raise it
            OpenHeroUpgrade(game);
          },
      .reward =
          [](MapGame& game) {
            if (!Open(UIDefine::UIHeroView) && game.TableIdAt(kAt) == kPerch) OpenHeroUpgrade(game);
            game.Tap(std::string(kHeroPanel) + "Upgrade/Content/Panel/Upgrading/Btns/UpgradeBtn");
            game.WaitUntil("the price asked", [] { return Open(kBuyPopup); });
            game.Wait(0.5f);
            game.Tap(std::string(kBuyPopup) + "/BtnGroup/UIBuyButton");
          },
      .waiting = [](MapGame& game) { return game.TableIdAt(kAt) == kPerch; },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.CountOf(kRoost), game.Coins(GAMEOBJECT_FIGURE_DIAMOND), HeroUpgradePrice()};
          },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] + 1, before[1] - before[2], before[2]};
          },
      .price = 2,
  });
  // More seats for the pets' backpack cost their price in diamonds once; every map has a backpack, the test's too.
  paths.push_back({
      .name = "MoreSeatsForThePetsBackpack",
      .prepare = [](MapGame&) {},
      .reward =
          [](MapGame& game) {
            // Opened as a full backpack opens it, until the seats are bought; a second tap lands on the closing popup.
            const bool unpaid = GameServer::GetInstance().petBackPackProxy->BackpackTotalGridCount() == 24;
            if (unpaid && !UIManager::GetInstance().PanelIsOpen(UIDefine::UIPetsBackpackBuySeatsView)) {
              UIManager::GetInstance().Open(UIDefine::UIPetsBackpackBuySeatsView);
              game.Wait(1);
            }
            game.Tap("UIPetsBackpackBuySeatsView/Panel/Bg/UIBuyButton");
          },
      .waiting = [](MapGame&) { return GameServer::GetInstance().petBackPackProxy->BackpackTotalGridCount() == 24; },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND),
                                    GameServer::GetInstance().petBackPackProxy->BackpackTotalGridCount()};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 10, before[1] + 4}; },
  });
  // The supply article's experience counts as it is tapped, and its picture then flies into the miracle.
  paths.push_back({
      .name = "ASupplyArticleForAMiracle",
      .setup = {.rows = {{"table_sprite", "id\n29969\n29970"},
                         {"table_article", Format("id,Image,ArticleFunction,StraUpRule,StraUpExp,StraUpRegainTime\n"
                                                  "29970,article_20103,{0},9,0,30\n29969,article_20104,{1},-1,7,0",
                                                  ARTICLE_FUNCTION_MIRACLE, ARTICLE_FUNCTION_SUPPLY_MIRACLE_STAR_UP)},
                         {"table_merge", "id,ChainGroupID\n29969,299\n29970,299"},
                         {"table_article_levelup", "id,StraUpRule,StraNum,StarUpExp\n901,9,0,100\n902,9,1,0"}}},
      .prepare =
          [](MapGame& game) {
            game.Put(kMiracle, {0, 0});
            game.Put(kSupply, {2, 0});
            game.Wait(0.5f);
          },
      .reward = [](MapGame& game) { game.Tap(Cell(2, 0)); },
      .waiting = [](MapGame& game) { return game.CountOf(kSupply) == 1; },
      .tally =
          [](MapGame& game) {
            const Ptr<NormalArticle> miracle = game.ArticleAt({0, 0});
            return std::vector<int>{miracle ? miracle->ArticleData().levelEmpirical : -1, game.CountOf(kSupply)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 7, before[1] - 1}; },
  });
  // The first balloons come at half price: 5 of the 10 diamonds.
  paths.push_back({
      .name = "ABalloonBoughtForDiamonds",
      .prepare =
          [](MapGame& game) {
            const Ptr<AirBalloonSpriteData> balloon = Make<AirBalloonSpriteData>();
            balloon->SetDataValue(kBalloon, GlobalGrid::ConvertCellToWorld({0, 2}), true);
            balloon->ArticleId = kSprig;
            Notify(MSG_CREATE_SPRITE, balloon, nullptr);
            game.Wait(0.5f);
          },
      // A tap on the balloon offers it, whether or not it has been paid for.
      .reward =
          [](MapGame& game) {
            const Ptr<BaseSprite> balloon = FirstOf(kBalloon);
            if (!UIManager::GetInstance().PanelIsOpen(UIDefine::UICommonPopUpView) && balloon) {
              balloon->OnClick();
              for (int frame = 0; frame < 30 && !UIManager::GetInstance().PanelIsOpen(UIDefine::UICommonPopUpView);
                   ++frame) {
                game.Frames(1);
              }
              game.Wait(1);
            }
            game.Tap(std::string(kBuyPopup) + "/BtnGroup/UIBuyButton");
          },
      .waiting = [](MapGame&) { return BalloonForSale(); },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND), game.CountOf(kSprig),
                                    game.CountOf(kBalloon)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 5, before[1] + 1, 0}; },
      // The balloon opens and lets its article go.
      .toFlight = [](MapGame& game) { game.Wait(0.4f); },
      .overAKill = true,
      .strictOverAKill = true,
      .savedSoon = true,
  });
  // A key frees the bird in the cage, which goes; the bird shows itself and tells its story.
  paths.push_back({
      .name = "ACaptiveSetFree",
      .setup = {.rows = {{"table_sprite", "id\n29985\n29986\n29987"},
                         {"table_article", Format("id,Image,ArticleFunction,UnlockID,ShowID\n"
                                                  "29985,article_20103,{0},29986,-1\n"
                                                  "29986,article_20101,0,-1,-1\n"
                                                  "29987,article_20102,{1},-1,29985",
                                                  ARTICLE_FUNCTION_RESCUE, ARTICLE_FUNCTION_BE_RESCUE)},
                         {"table_baseconfig", "id,Parameter1\n29987,990001"}}},
      .prepare =
          [](MapGame& game) {
            game.Put(kKey, {-3, 0});
            game.Put(kCage, kAt);
            game.Put(kBird, {3, 0});
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap(kAt); },
      .waiting =
          [](MapGame& game) {
            const Ptr<NormalArticle> cage = game.ArticleAt(kAt);
            return cage && cage->TableID() == kCage && !cage->ArticleData().rescueClick;
          },
      .tally =
          [](MapGame& game) {
            const Ptr<NormalArticle> bird = game.ArticleAt({3, 0});
            return std::vector<int>{game.CountOf(kCage), bird ? bird->ArticleData().beRescue : -1};
          },
      .paid = [](const std::vector<int>&) { return std::vector<int>{0, 1}; },
      // The cage has gone and the bird has just shown itself.
      .toFlight =
          [](MapGame& game) {
            game.WaitUntil("the cage's end", [&] { return game.CountOf(kCage) == 0; }, 8);
            game.Frames(1);
          },
      .settle = 8,
  });
  // In this season the sapling offers to become a tree, and becomes one once its mark is tapped.
  paths.push_back({
      .name = "ASubstituteTakenByItsMark",
      .setup = {.rows = {{"table_sprite", "id\n29995\n29996"},
                         {"table_article", Format("id,Image,ArticleFunction\n29995,article_20101,{0}\n"
                                                  "29996,article_20103,0",
                                                  ARTICLE_FUNCTION_SUBSTITUTE)},
                         {"table_article_replace",
                          "id,ArticleId,Position,Season0,Season1,Season2,Season3,SeasonMode\n"
                          "1,29995,-1,-1,-1,29996,-1,2"},
                         {"table_baseconfig", "id,Parameter1,Parameter2\n2001,2,-1"}}},
      .prepare =
          [](MapGame& game) {
            game.Put(kSapling, kAt);
            game.Wait(1);
          },
      // Once the mark has gone, the second tap lands on the article under it.
      .reward =
          [](MapGame& game) {
            const std::optional<Vec2> mark = WidgetPoint(kAt, HUDType::IconMark_Heroic, "");
            if (mark) return game.TapAt(*mark);
            game.Tap(kAt);
          },
      .waiting = [](MapGame&) { return WidgetPoint(kAt, HUDType::IconMark_Heroic, "").has_value(); },
      .tally = [](MapGame& game) { return std::vector<int>{game.CountOf(kSapling), game.CountOf(kTree)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 1, before[1] + 1}; },
  });
  // A nest shakes off the one seedling that rides on it.
  paths.push_back({
      .name = "AnAttachedArticleShakenOff",
      .setup = {.rows = {{"table_sprite", "id\n91392"},
                         {"table_article", "id,Image,ArticleFunction\n91392,article_91401,2"}}},
      .prepare =
          [](MapGame& game) {
            const Ptr<NormalArticle> nest = game.Put(kNest, kAt).As<NormalArticle>();
            game.Wait(0.5f);
            nest->ArticleData().bodyArticleList = {kSeedling};
            nest->ArticleData().bodySourceTypeList = {0};
            game.Frames(1);
          },
      .reward = [](MapGame& game) { game.Tap(kAt); },
      .waiting =
          [](MapGame& game) {
            const Ptr<NormalArticle> nest = game.ArticleAt(kAt);
            return nest && !nest->ArticleData().bodyArticleList.empty();
          },
      .tally = [](MapGame& game) { return std::vector<int>{game.CountOf(kSeedling)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; },
  });
  // A super bubble comes to a free cell and pops by itself; the player taps it as it does.
  paths.push_back({
      .name = "ASuperBubble",
      .prepare =
          [](MapGame& game) {
            DropEntityData drop(-1, -1, Cell(0, 0), -1, -1);
            drop.DropItem(GAMEOBJECT_SPRITE_ARTICLE, kSprig, 1);
            drop.DropState(DropPlaceType::STANDARD, ARTICLE_STATE_BUBBLE);
            drop.bubbleId = kSuperBubble;
            Notify(MSG_DROP_BUBBLE_SUPER, drop);
            game.Frames(1);
          },
      .reward =
          [](MapGame& game) {
            const Ptr<BaseSprite> bubble = FirstOf(kSuperBubble);
            if (bubble) game.Tap(GlobalGrid::ConvertWorldToCell(bubble->Position()));
          },
      .waiting = [](MapGame&) { return SuperBubbleFull(); },
      .tally = [](MapGame& game) { return std::vector<int>{game.CountOf(kSprig)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; },
      .toFlight =
          [](MapGame& game) {
            game.WaitUntil("the pop", [] { return !SuperBubbleFull(); }, 5);
            game.Frames(1);
          },
      .settle = 6,
  });
  // The box gives out what it showed.
  paths.push_back({
      .name = "ATreasureBoxOpened",
      .prepare =
          [](MapGame& game) {
            game.Put(kBox, kAt);
            game.Wait(0.5f);
          },
      .reward =
          [](MapGame& game) {
            OpenFrom(game, kBox, kBoxPopup);
            game.Tap(std::string(kBoxPopup) + "/Panel/Bg/btn_Open");
          },
      .waiting = [](MapGame& game) { return game.TableIdAt(kAt) == kBox; },
      .tally = [](MapGame& game) { return std::vector<int>{game.CountOf(kBox), game.CountOf(kSeedling)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{0, before[1] + 3}; },
      .savedSoon = true,
  });
  // The first seedling's page in the collection book, opened by a tap on its card.
  paths.push_back({
      .name = "APageOfTheBook",
      .prepare =
          [](MapGame& game) {
            game.Put(kSeedling, kAt);
            game.Wait(0.5f);
          },
      .reward = [](MapGame& game) { TapWaitingCard(game); },
      .waiting = [](MapGame&) { return IllustrationRuntimeController::Get().GetIllustraction(201, 0).CanUnlock(); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 10}; },
  });
  // A cooked order, served by a tap on its customer, who drops the dish beside it.
  paths.push_back({
      .name = "AServedOrder",
      .prepare =
          [](MapGame& game) {
            game.Put(kBear, kAt);
            game.Wait(2);
            Notify(MSG_ORDER_OPER_FOOD, 117001, 1, FoodOper::GAIN);
            Notify(MSG_ORDER_OPER_FOOD, 117003, 1, FoodOper::GAIN);
            Notify(MSG_ORDER_STATE_CHANGE, kPorridge, OrderState::COOKING);
            game.Wait(32);
          },
      .reward = [](MapGame& game) { game.Tap(kAt); },
      .waiting =
          [](MapGame&) {
            const Ptr<OrderItemData> order = GameServer::GetInstance().orderSystem->GetOrder(kPorridge);
            return order && order->State == OrderState::COOKED;
          },
      .tally = [](MapGame& game) { return std::vector<int>{game.CountOf(kPorridge)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; },
      .savedSoon = true,
  });
  // The served dish pays the customer's coins when tapped.
  paths.push_back({
      .name = "AServedDish",
      .prepare =
          [](MapGame& game) {
            game.Put(kPorridge, kAt);
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap(kAt); },
      .waiting = [](MapGame& game) { return game.CountOf(kPorridge) > 0; },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 60}; },
      .savedSoon = true,
  });
  // A cooked order claimed in its window: the dish flies from the window to its customer. The order's record goes
  // with the dish, and with the two diamonds that bought the ingredients.
  paths.push_back({
      .name = "AnOrderClaimedInItsWindow",
      .prepare = [](MapGame& game) { CookTheBearsPorridge(game, 32); },
      .reward = [](MapGame& game) { TapInThePorridgesWindow(game, OrderState::COOKED, "ReceBtn"); },
      .waiting = [](MapGame&) { return PorridgeIs(OrderState::COOKED); },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.CountOf(kPorridge), game.Coins(GAMEOBJECT_FIGURE_DIAMOND)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1]}; },
      .toFlight = [](MapGame& game) { game.Wait(0.3f); },
      .overAKill = true,
      .strictOverAKill = true,
      .savedSoon = true,
      .writtenAtOnce = true,
  });
  // The cooking finished in the window for free, once little of it is left: the dish is cooked, and a kill does not
  // put it back on the stove.
  paths.push_back({
      .name = "AnOrderFinishedForFreeInItsWindow",
      .prepare = [](MapGame& game) { CookTheBearsPorridge(game, 6); },
      .reward = [](MapGame& game) { TapInThePorridgesWindow(game, OrderState::COOKING, "CostBtn"); },
      .waiting = [](MapGame&) { return PorridgeIs(OrderState::COOKING); },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{PorridgeIs(OrderState::COOKED), game.Coins(GAMEOBJECT_FIGURE_DIAMOND)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{1, before[1]}; },
      .toFlight = [](MapGame& game) { game.Wait(0.3f); },
      .overAKill = true,
      .strictOverAKill = true,
      .savedSoon = true,
      .writtenAtOnce = true,
  });
  // The new homeland's first task: three taps on a garden basket, and its popup pays when dismissed.
  paths.push_back({
      .name = "ANewHomelandTask",
      .prepare =
          [](MapGame& game) {
            game.Put(kBasket, kAt);
            game.Wait(1);
            for (int tap = 0; tap < 3; ++tap) {
              game.Tap(kAt);
              game.Wait(1);
            }
            game.WaitUntil("the task's popup", [] { return UIManager::GetInstance().PanelIsOpen(kTaskPopup); }, 5);
            game.Wait(1.5f);
          },
      .reward = [](MapGame& game) { game.Tap(std::string(kTaskPopup) + "/BG"); },
      .waiting = [](MapGame&) { return UIManager::GetInstance().PanelIsOpen(kTaskPopup); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 50}; },
      .overAKill = true,
  });
  // A dish cashed, then a task claimed, whose claim writes the wallet at once: the dish's coins go with it, and so must
  // the dish's leaving the map, or a kill brings the dish back beside its coins.
  paths.push_back({
      .name = "ADishCashedThenATaskClaimed",
      .prepare =
          [](MapGame& game) {
            game.Put(kPorridge, kDishAt);
            game.Put(kBasket, kAt);
            game.Wait(1);
            for (int tap = 0; tap < 2; ++tap) {
              game.Tap(kAt);
              game.Wait(1);
            }
          },
      // The dish, then the basket's third tap, which completes the task, and its popup.
      .reward =
          [](MapGame& game) {
            const auto popup = [] { return UIManager::GetInstance().PanelIsOpen(kTaskPopup); };
            if (game.TableIdAt(kDishAt) == kPorridge) game.Tap(kDishAt);
            game.Wait(1);
            if (!popup() && game.TableIdAt(kAt) == kBasket) game.Tap(kAt);
            for (int i = 0; i < 10 && !popup(); ++i) game.Wait(0.5f);
            game.Wait(1.5f);
            if (popup()) game.Tap(std::string(kTaskPopup) + "/BG");
          },
      .waiting =
          [](MapGame& game) { return game.CountOf(kPorridge) > 0 || UIManager::GetInstance().PanelIsOpen(kTaskPopup); },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 60 + 50}; },
      .toFlight = [](MapGame& game) { game.Frames(10); },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // A daily task that pays gold beans, with the all-clear's 100 after it.
  paths.push_back(DailyTaskPath("ADailyTaskClaimed",
                                "id,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,Num1\n"
                                "20002,7,1,30101,1,50\n20001,10004,-1,-1,1,0",
                                GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 50 + 100));
  // A daily task that pays stars and clover, as the day's gold does: the clover, which no screen counts, lands once.
  paths.push_back(
      DailyTaskPath("ADailyTaskPaidInCloverClaimed",
                    "id,TaskAim,TaskAimPara2,TaskAimPara3,TaskAimPara4,TaskAwardType1,Num1,TaskAwardType2,Num2\n"
                    "20002,7,1,30101,1,1014,10,1031,10\n20001,10004,-1,-1,1,1013,0,-1,0",
                    GAMEOBJECT_FIGURE_RENOVATION_CLOVER, 10));
  // A running monthly card's reward of the day.
  paths.push_back({
      .name = "AMonthlyCardsRewardOfTheDay",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            game.WaitUntil("a trusted clock", [] { return MonthCardControl::TrustedNow().has_value(); });
            MonthCards().BuyMonthlyCardSuccess(1);
            OpenMonthCards(game);
          },
      .reward =
          [](MapGame& game) {
            OpenMonthCards(game);
            game.Tap("UINewMonthlyCardView/Panel/img_Bg/Cards/Left/btn_Receive");
          },
      .waiting =
          [](MapGame& game) {
            game.WaitUntil("a trusted clock", [] { return MonthCardControl::TrustedNow().has_value(); });
            return MonthCards().MonthIsHasCanReceive();
          },
      .tally = [](MapGame&) { return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 20}; },
      .overAKill = true,
      .killedAsTheWalletIsWritten = true,
  });
  // The monthly card's day taken, then a task claimed, whose claim writes the wallet at once: the day's diamonds go
  // with it, and so must the card's mark that the day was taken, or a kill gives the day again.
  paths.push_back({
      .name = "TheMonthlyCardsDayThenATaskClaimed",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            game.WaitUntil("a trusted clock", [] { return MonthCardControl::TrustedNow().has_value(); });
            MonthCards().BuyMonthlyCardSuccess(1);
            game.Put(kBasket, kAt);
            game.Wait(1);
            for (int tap = 0; tap < 2; ++tap) {
              game.Tap(kAt);
              game.Wait(1);
            }
          },
      .reward =
          [](MapGame& game) {
            const auto popup = [] { return UIManager::GetInstance().PanelIsOpen(kTaskPopup); };
            if (MonthCards().MonthIsHasCanReceive()) {
              OpenMonthCards(game);
              game.Tap("UINewMonthlyCardView/Panel/img_Bg/Cards/Left/btn_Receive");
              game.Wait(1);
            }
            UIManager::GetInstance().CloseAll();
            game.Wait(1);
            if (!popup() && game.TableIdAt(kAt) == kBasket) game.Tap(kAt);
            for (int i = 0; i < 10 && !popup(); ++i) game.Wait(0.5f);
            game.Wait(1.5f);
            if (popup()) game.Tap(std::string(kTaskPopup) + "/BG");
          },
      .waiting =
          [](MapGame& game) {
            game.WaitUntil("a trusted clock", [] { return MonthCardControl::TrustedNow().has_value(); });
            return MonthCards().MonthIsHasCanReceive() || UIManager::GetInstance().PanelIsOpen(kTaskPopup);
          },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), game.Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 20, before[1] + 50}; },
      .toFlight = [](MapGame& game) { game.Frames(10); },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The check-in's day hands its good to the map's shop bubble, which lands as the window closes.
  paths.push_back({
      .name = "TheCheckInsFirstDay",
      .setup = {.offline = false, .checkIn = true},
      .prepare = [](MapGame& game) { OpenCheckIn(game); },
      .reward =
          [](MapGame& game) {
            OpenCheckIn(game);
            game.Tap("UICheckInView/btn_Receive");
            game.Wait(1);
            game.Tap("UICheckInView/btn_Close");
          },
      .waiting = [](MapGame&) { return FirstCheckInDayWaiting(); },
      // Day 1 is 100 gold, in a bubble on the map: what the bubble holds is counted, not only that it is there.
      .tally =
          [](MapGame& game) {
            return std::vector<int>{ShopBubbleGoods(game), FigureHeld(game, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1] + 100}; },
      .toFlight = [](MapGame& game) { game.Frames(10); },
      .overAKill = true,
      .handedOut = [] { return !FirstCheckInDayWaiting(); },
  });
  // The same day doubled by an advert watched to its end: the 200 gold come once, in one bubble, whether the game is
  // killed a tenth of a second after the advert ends, with the window still open, or once the window is closed. The
  // day is marked taken, and the bubble kept, by the time the player can see it paid.
  for (const bool asTheAdvertEnds : {false, true})
    paths.push_back({
        .name = asTheAdvertEnds ? "TheCheckInsFirstDayDoubledKilledAsTheAdvertEnds" : "TheCheckInsFirstDayDoubled",
        .setup = {.offline = false, .checkIn = true},
        .prepare =
            [](MapGame& game) {
              OpenCheckIn(game);
              game.WaitUntil("the Double button", [&] {
                const Ref<platform::Node> button = game.Find("UICheckInView/BtnPanel/UIVideoButton");
                return button && button->ActiveInHierarchy();
              });
            },
        .reward =
            [asTheAdvertEnds](MapGame& game) {
              platform::Settings::Set("adverts.pretend", "screen");
              OpenCheckIn(game);
              game.Wait(1);
              // Taken again after a kill that came once the advert was watched, the day is taken by its button, and
              // comes doubled.
              const Ref<platform::Node> doubled = game.Find("UICheckInView/BtnPanel/UIVideoButton");
              if (doubled && doubled->ActiveInHierarchy()) {
                game.Tap("UICheckInView/BtnPanel/UIVideoButton");
                game.WaitUntil("the advert's screen", [] { return Open(UIDefine::UIPretendAdvertView); }, 5);
                game.Wait(1);
                game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
                if (asTheAdvertEnds) return;
              } else {
                game.Tap("UICheckInView/btn_Receive");
              }
              game.Wait(1);
              game.Tap("UICheckInView/btn_Close");
            },
        .waiting = [](MapGame&) { return FirstCheckInDayWaiting(); },
        // Pending in the map's save or landed, the bubble is counted with what it holds.
        .tally =
            [](MapGame& game) {
              return std::vector<int>{ShopBubbleGoods(game), FigureHeld(game, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)};
            },
        .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1] + 200}; },
        .toFlight =
            [asTheAdvertEnds](MapGame& game) {
              if (asTheAdvertEnds) {
                game.Wait(0.1f);
              } else {
                game.Frames(10);
              }
            },
        .settle = 5,
        .overAKill = true,
        .strictOverAKill = true,
        .killedAsTheWalletIsWritten = true,
        .handedOut = [] { return !FirstCheckInDayWaiting(); },
        .savedSoon = true,
    });
  // The same day, its answer cut off after the web service handed it out: asked again under its claim, it comes once,
  // in the same run or after a restart.
  paths.push_back({
      .name = "TheCheckInsFirstDayWhoseAnswerIsLost",
      .setup = {.offline = false, .checkIn = true},
      .prepare = [](MapGame& game) { OpenCheckIn(game); },
      .reward =
          [](MapGame& game) {
            OpenCheckIn(game);
            WithTheAnswerLost(game, "checkinNew/doCheckinAndGetItem", [&] { game.Tap("UICheckInView/btn_Receive"); });
            game.Tap("UICheckInView/btn_Close");
          },
      .waiting = [](MapGame&) { return FirstCheckInDayWaiting(); },
      // Settled after a restart, the day comes by the map's mailbox: its 100 gold are counted in the bubble too.
      .tally =
          [](MapGame& game) {
            return std::vector<int>{ShopBubbleGoods(game), FigureHeld(game, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1] + 100}; },
      .settle = 9,
      .overAKill = true,
      .handedOut = [] { return !FirstCheckInDayWaiting(); },
  });
  // The golden track bought for 60 diamonds, its answer cut off after the web service sold it: asked again under its
  // claim, the price is charged once and today's golden day (200 gold) comes once, in the same run or after a restart.
  paths.push_back({
      .name = "TheGoldenTrackBoughtWhoseAnswerIsLost",
      .setup = {.offline = false, .checkIn = true},
      .prepare =
          [](MapGame& game) {
            CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath{0});
            OpenGoldenTrack(game);
          },
      .reward =
          [](MapGame& game) {
            OpenGoldenTrack(game);
            WithTheAnswerLost(game, "checkinNew/paid", [&] { game.Tap("UICheckInView/BoyPanel/UIBuyButton"); });
            game.Tap("UICheckInView/btn_Close");
          },
      .waiting = [](MapGame&) { return GoldenTrackUnbought(); },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND),
                                    FigureHeld(game, GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 60, before[1] + 200}; },
      .settle = 12,
      .overAKill = true,
      .handedOut = [] { return !GoldenTrackUnbought(); },
  });
  // A newbie task claimed in its tab; the chain opens at once and one tap does its task.
  paths.push_back({
      .name = "ANewbieTaskClaimed",
      .setup = {.rows = {{"table_system_open", "id,OpenExpression,ConditionOpen0\n218,0,0"},
                         {"table_task_newbietask",
                          "id,TaskSwPara1,TaskAim,TaskAimPara4,TaskdecKey,TaskTipsKey,TaskAward1,TaskAwardAmount1\n"
                          "39001,1,7,1,新手任务30001,新手任务说明30001,1013,30"}}},
      .prepare = OpenDailyWindowAfterOneTask,
      .reward = [](MapGame& game) { ClaimInDailyWindow(game, kNewbieClaim); },
      .waiting =
          [](MapGame&) {
            const Ptr<Player>& player = GameServer::GetInstance().player;
            return player && player->newbieTaskControl->NewBieHasCanReceived();
          },
      .tally = [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 30}; },
      .overAKill = true,
  });
  // A design task paid in clover: its reward popup credits the gold beans as its opening ends, and a reward still owed
  // is handed out again as the decoration mode opens.
  paths.push_back({
      .name = "ADesignTasksReward",
      .prepare =
          [](MapGame& game) {
            CoinHelper::OperationNumber(1031, 50, MonitorOperation::Plus, BI::ObtainPath{0});
            Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, 20);
            game.Wait(1);
          },
      .reward =
          [](MapGame&) {
            RenovationTaskControl& tasks = *GameServer::GetInstance().player->renovationTaskControl;
            if (tasks.RenovationTaskIsComplete(340101)) return tasks.SendAllReward();
            tasks.TaskComplete(340101, 10);
          },
      .waiting =
          [](MapGame&) {
            const auto& owed = GameServer::GetInstance().player->renovationTaskControl->RuntimeData().WaitSendRewardIds;
            return std::ranges::find(owed, 340101) != owed.end();
          },
      .tally = [](MapGame&) { return std::vector<int>{Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), Coins(1031)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 70, before[1] - 10}; },
      .killedAsTheWalletIsWritten = true,
  });
  paths.push_back({
      .name = "TheWelcomeMailsGoods",
      .setup = {.offline = false},
      .prepare = [](MapGame& game) { OpenMailbox(game); },
      .reward =
          [](MapGame& game) {
            OpenMailbox(game);
            game.Tap("UIMailView/btn_TakeItAll");
          },
      .waiting = [](MapGame&) { return MailGoodsWaiting(); },
      .tally = [](MapGame&) { return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), Coins(1013)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 20, before[1] + 200}; },
      // The goods are the player's once the web service has answered; the quit comes as they fly in.
      .toFlight =
          [](MapGame& game) {
            game.WaitUntil("the gifts",
                           [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMailRewardView); });
          },
      .overAKill = true,
      .handedOut = [] { return !MailGoodsWaiting(); },
  });
  // "Take it all" and the mail's own button, each with its answer cut off after the web service handed the goods out:
  // nothing is marked taken without its goods, which come once, in the same run or after a restart.
  for (const bool all : {true, false}) {
    paths.push_back({
        .name = all ? "TheWelcomeMailsGoodsWhoseAnswerIsLost" : "TheWelcomeMailsGoodsByItsButtonWhoseAnswerIsLost",
        .setup = {.offline = false},
        .prepare = [all](MapGame& game) { all ? OpenMailbox(game) : OpenTheWelcomeMail(game); },
        .reward =
            [all](MapGame& game) {
              if (all) {
                OpenMailbox(game);
                WithTheAnswerLost(game, "email/receiveAllItems", [&] { game.Tap("UIMailView/btn_TakeItAll"); });
              } else {
                OpenTheWelcomeMail(game);
                WithTheAnswerLost(game, "email/receiveItem", [&] { game.Tap("UIMailView/btn_Receive"); });
              }
            },
        .waiting = [](MapGame&) { return MailGoodsWaiting(); },
        .tally = [](MapGame&) { return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), Coins(1013)}; },
        .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 20, before[1] + 200}; },
        .settle = 9,
        .overAKill = true,
        .handedOut = [] { return !MailGoodsWaiting(); },
    });
  }
  // The energy that a level's begin button spends, once, with the run that it opens.
  paths.push_back({
      .name = "TheEnergyThatBeginsALevel",
      .prepare =
          [](MapGame& game) {
            UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UILevelMsgView/btn_Begin"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UILevelMsgView); },
      .tally =
          [](MapGame&) {
            const Player& player = *GameServer::GetInstance().player;
            return std::vector<int>{player.physical->Physical(),
                                    player.levelActivityControl->LevelActivityLevelIsOnGoing(kTulipTerrace) ? 1 : 0};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 2, 1}; },
  });
  // The merge that wins the tulip terrace, after the board's others: it makes the tulip whose home-level score, paid
  // after the win, raises the home level, whose popup grants its awards a second later. The game is quit or killed once
  // the level is won, before the awards come.
  paths.push_back({
      .name = "ALevelsWinningMergeWithItsScoreAndTheHomeLevelUp",
      .prepare =
          [](MapGame& game) {
            EnterTheTulipTerrace(game);
            // The board's merges before the tulip's are played first; their score comes before the tally.
            WinLevel(game, kTulipTerrace, LevelDrags::AllButTheLast);
            game.Wait(1);
            const ScoreSystemControl& levels = *GameServer::GetInstance().player->scoreSystem;
            const int short10 =
                levels.scoreSystem_HeroicInstance->GetTargetLevelMinScore(levels.HeroicInstanceLevel() + 1) -
                Coins(ToNumber(CoinTypeEnum::Score_Heroic)) - 10;
            if (short10 > 0)
              CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, short10, MonitorOperation::Plus,
                                          BI::ObtainPath{0});
            game.Wait(1);
          },
      .reward =
          [](MapGame& game) {
            if (GameControl::GetCurrentStateId() != GAME_STATE_LEVEL) EnterTheTulipTerrace(game);
            const auto [from, onto] = LastDrag(kTulipTerrace);
            game.Drag(from, onto);
          },
      .waiting = [](MapGame&) { return TulipTerracePasses() == 0; },
      .tally =
          [](MapGame&) {
            return std::vector<int>{Coins(ToNumber(CoinTypeEnum::Score_Heroic)),
                                    GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(),
                                    Coins(GAMEOBJECT_FIGURE_DIAMOND), Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT),
                                    TulipTerracePasses()};
          },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] + kTulipsScore, before[1] + 1, before[2] + kLevelUpsDiamonds,
                                    before[3] + kLevelUpsGold, before[4] + 1};
          },
      .toFlight =
          [](MapGame& game) {
            game.WaitUntil("the win", [] { return Open(UIDefine::UILevelCompleteView); });
            game.Frames(3);
          },
      .overAKill = true,
      .strictOverAKill = true,
      .killedAsTheWalletIsWritten = true,
  });
  // The same merge while a write asked before the drag (the map's auto-save, or play's after its rest) is still on its
  // way: it waits for the texts of a long list, whose last are ready as the merge is told, so that it goes out after
  // the win and before the win's own write. It must not take the winning merge's score and home level-up without the
  // win; the kill falls as it reaches the disk.
  {
    RewardPath queued = paths.back();
    queued.name = "ALevelsWinningMergeWhileAWriteIsOnItsWay";
    queued.reward = [win = queued.reward](MapGame& game) {
      StorageManager& storage = StorageManager::GetInstance();
      NVSTable::ConfigManualTables({"queued_before_the_win"});  // written only when asked, as the game's tables are
      const Ptr<NVSArrayNode> list = storage.LoadSync("queued_before_the_win")->AddArrayNode("list");
      // Far more than a drag's frames make ready, so that the write is still waiting when the merge comes.
      for (int i = 0; i < 40000; ++i) list->AddObjectNode()->AddBasicNode("n", i);
      storage.SaveOri("queued_before_the_win", true);
      storage.SaveMapAndPlayerOri(kTulipTerrace, true);
      static Subscriptions* const asking = new Subscriptions();
      static const Object owner;
      asking->Clear();
      asking->Add(MSG_SPRITE_MERGED, {&owner, [list](int, int, int, int, int) {
                                        asking->Clear();
                                        for (const Ptr<NVSNode>& item : list->Items()) {
                                          const auto& record = static_cast<const NVSCollectionNode&>(*item);
                                          if (!record.KeptText()) record.KeepText(NVSJSON::Serialize(record));
                                        }
                                      }});
      win(game);
    };
    queued.overAKill = false;
    paths.push_back(std::move(queued));
  }
  // A chest that has unlocked, taken from its slot on the chest screen: it waits in the homeland's mailbox and the
  // slot is empty, saved together.
  paths.push_back({
      .name = "AChestTakenFromItsSlot",
      .prepare =
          [](MapGame& game) {
            const auto crate = Make<TreasureBoxData>(kChestCrate, 900, 120, "", "", 600);
            crate->statu = TreasureBoxStatu::CanReceive;
            GameServer::GetInstance().player->epitaph->JudgeEpitaphHaveEmpty(crate);
            GameServer::GetInstance().player->SyncData();
            StorageManager::GetInstance().SaveOriTogether({STORAGE_TABLE_EPITAPH});
            game.Wait(0.5f);
          },
      .reward =
          [](MapGame& game) {
            OpenTheChestScreen(game);
            game.Tap(kChestTake);
          },
      .waiting = [](MapGame&) { return GameServer::GetInstance().player->epitaph->Datas()[0]->BoxId != 0; },
      .tally =
          [](MapGame&) {
            return std::vector<int>{GameServer::GetInstance().player->epitaph->HasEmptyNum(),
                                    GameServer::GetInstance().mailPost->CountWaiting(HomeLandLevelID, kChestCrate)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1] + 1}; },
      .overAKill = true,
  });
  // An unlocking chest bought out for the diamonds of its time left (3540 s at 120 s a diamond: 30), through the
  // purchase popup: paid once, mailed home once.
  paths.push_back({
      .name = "AChestBoughtOutForDiamonds",
      .prepare =
          [](MapGame& game) {
            GameServer::GetInstance().player->coin->OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 60, MonitorOperation::Plus,
                                                                  BI::ObtainPath::GM);
            const auto crate = Make<TreasureBoxData>(kChestCrate, 3600, 120, "", "", 600);
            GameServer::GetInstance().player->epitaph->JudgeEpitaphHaveEmpty(crate);
            crate->UnLockTime = TimeHelper::GetTimeStamp(false) + 3540;
            crate->statu = TreasureBoxStatu::Unlocking;
            GameServer::GetInstance().player->SyncData();
            StorageManager::GetInstance().SaveOriTogether({STORAGE_TABLE_EPITAPH, STORAGE_TABLE_COIN});
            game.Wait(0.5f);
          },
      .reward =
          [](MapGame& game) {
            OpenTheChestScreen(game);
            game.Tap(kChestPay);
            game.WaitUntil("the purchase popup", [] { return Open(UIDefine::UICommonPopUpView); });
            game.Wait(0.5f);
            game.Tap("UICommonPopUpView/BtnGroup/UIBuyButton");
          },
      .waiting = [](MapGame&) { return GameServer::GetInstance().player->epitaph->Datas()[0]->BoxId != 0; },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{GameServer::GetInstance().player->epitaph->HasEmptyNum(),
                                    GameServer::GetInstance().mailPost->CountWaiting(HomeLandLevelID, kChestCrate),
                                    game.Coins(GAMEOBJECT_FIGURE_DIAMOND)};
          },
      .paid =
          [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1] + 1, before[2] - 30}; },
      .overAKill = true,
  });
  // A won meadow level's reward pick: the tulip chosen for 15 diamonds, and done pays them first and mails the tulip
  // home, saved together.
  paths.push_back({
      .name = "TheRewardPickOfAWonLevel",
      .prepare =
          [](MapGame& game) {
            GameServer::GetInstance().player->coin->OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 40, MonitorOperation::Plus,
                                                                  BI::ObtainPath::GM);
            UIManager::GetInstance().Open(UIDefine::UIRewardView, Make<UIRewardModel>("201", 3));
            game.Wait(1.5f);
            const auto& view = *UIManager::GetInstance().GetPanelView<UIRewardView>(UIDefine::UIRewardView);
            for (const UILevelRewardItem* item : view.Items()) {
              if (item->Data()->articleId != kPickTulip) continue;
              game.Tap(std::string(kPickCards) + item->Root()->Name() + "/img_Bg/btn_ByDiamon");
              break;
            }
            game.Wait(1.5f);
          },
      .reward = [](MapGame& game) { game.Tap("UIRewardView/Panel/btn_Done"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIRewardView); },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND),
                                    GameServer::GetInstance().mailPost->CountWaiting(HomeLandLevelID, kPickTulip)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 15, before[1] + 1}; },
      .overAKill = true,
  });
  // An outpost's three star prizes, received by a tap on the level selection's treasure: they wait in the
  // homeland's mailbox, and the slots cool down.
  paths.push_back({
      .name = "TheStarPrizesOfAnOutpost",
      .prepare =
          [](MapGame& game) {
            GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
            for (const Ptr<UIOutpostRewardData>& slot : *PlayerHelper::outpost()->RewardDatas(1)) {
              slot->stuta = 0;
              slot->timerStamp = 0;
            }
            UIManager::GetInstance().Open(UIDefine::UISelectionLevelView, Make<UISelectionLevelModel>(1, false));
            game.Wait(3.5f);
          },
      .reward = [](MapGame& game) { game.Tap("UISelectionLevelView/RewardContent/btn_Reward"); },
      .waiting =
          [](MapGame&) {
            const auto& slots = *PlayerHelper::outpost()->RewardDatas(1);
            return std::ranges::any_of(slots, [](const Ptr<UIOutpostRewardData>& slot) { return slot->stuta == 0; });
          },
      .tally =
          [](MapGame&) {
            const auto& slots = *PlayerHelper::outpost()->RewardDatas(1);
            const int claimed = static_cast<int>(
                std::ranges::count_if(slots, [](const Ptr<UIOutpostRewardData>& slot) { return slot->stuta == 1; }));
            return std::vector<int>{claimed, GameServer::GetInstance().mailPost->IsMailThere(9999) ? 1 : 0};
          },
      .paid = [](const std::vector<int>&) { return std::vector<int>{3, 1}; },
      .overAKill = true,
  });
  // The stage rewards of a ranking activity, received by a tap on the bar of its list page: both reached stages at
  // once.
  paths.push_back({
      .name = "TheStagesOfARankingActivity",
      .prepare =
          [](MapGame& game) {
            OperationalActivities& activities = RunningSinceAnHourAgo(3201, 320100);
            const Ptr<ActivityBundle> bundle = activities.Bundle(3201);
            bundle->ActivityData->activityScore = 200;  // the stages of 50 and 150
            ScoreRankStorageProxy& store = *GameServer::GetInstance().player->scoreRankStorageProxy;
            store.GetEntity(3201).GroupIds = "72001:320100";
            ScoreRankServerData reply{.result = ScoreRankServerEntityData{.rankingList = std::vector<ScoreRank>{}}};
            store.AddServerData(3201, reply);
            const Ptr<UIActivityModel> model = Make<UIActivityModel>();
            model->activityBundle = bundle;
            UIManager::GetInstance().Open(UIDefine::UIScoreRankView, model);
            game.Wait(0.5f);
            UIManager::GetInstance()
                .GetPanelView(UIDefine::UIScoreRankView)
                .Cast<UIScoreRankView>()
                ->StateMachine()
                ->ChangeState(RankState::Join);
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIScoreRankView/Panel/BG/Join/RewardParent/ItemLayout/Item0"); },
      .waiting =
          [](MapGame&) {
            return Open(UIDefine::UIScoreRankView) &&
                   GameServer::GetInstance().player->scoreRankStorageProxy->GetEntity(3201).StageReceivedMax < 1;
          },
      .tally =
          [](MapGame&) {
            return std::vector<int>{
                GameServer::GetInstance().player->scoreRankStorageProxy->GetEntity(3201).StageReceivedMax};
          },
      .paid = [](const std::vector<int>&) { return std::vector<int>{1}; },
      .overAKill = true,
  });
  // An activity task's award, paid by its popup: the berry fair's merge of wild berries, done.
  paths.push_back({
      .name = "AnActivityTasksAward",
      .prepare =
          [](MapGame& game) {
            StartTheFair(game);
            TapAwayTaskPopups(game);
            Notify(MSG_NEWACTIVITY_TASK_NOTIFY_COMPLETETASK, 340202);
            game.WaitUntil("the task's popup", [] { return Open(UIDefine::UINewHomeCompleteTaskView); }, 10);
            game.Wait(1.5f);
          },
      .reward = [](MapGame& game) { game.Tap(std::string(UIDefine::UINewHomeCompleteTaskView) + "/BG"); },
      .waiting = [](MapGame&) { return FairChain().RewardOwed(340202); },
      .tally = [](MapGame&) { return std::vector<int>{Coins(1002)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 5}; },
  });
  // The star track of the level race, received by a tap in the race's window: both stages reached at once.
  paths.push_back({
      .name = "TheStarTrackOfTheLevelRace",
      .prepare =
          [](MapGame& game) {
            OperationalActivities& activities = RunningSinceAnHourAgo(3501, 350100);
            LevelActivityControl& race = EightRaceStars();  // the stages of 3 and 6
            race.RunTimeData().levelRankData->GetEntity(3501).GroupIds = "71010:350100";
            const Ptr<UIActivityModel> model = Make<UIActivityModel>();
            model->activityBundle = activities.Bundle(3501);
            UIManager::GetInstance().Open(UIDefine::UILevelActivityView, model);
            game.Wait(0.5f);
            const Ptr<UILevelActivityView> window =
                UIManager::GetInstance().GetPanelView(UIDefine::UILevelActivityView).Cast<UILevelActivityView>();
            LevelRankServerData reply{.result = LevelRankServerEntityData{.rankingList = std::vector<LevelRank>{}}};
            window->RankView().Controller().AddServerData(3501, reply);
            window->RankView().StateMachine()->ChangeState(RankState::Join);
            game.Wait(1);
          },
      .reward =
          [](MapGame& game) { game.Tap("UILevelActivityView/Panel/LevelRankView/Join/RewardParent/ItemLayout/Item0"); },
      .waiting =
          [](MapGame&) {
            return Open(UIDefine::UILevelActivityView) && GameServer::GetInstance()
                                                                  .player->levelActivityControl->RunTimeData()
                                                                  .levelRankData->GetEntity(3501)
                                                                  .StageReceivedMax < 1;
          },
      .tally =
          [](MapGame&) {
            return std::vector<int>{GameServer::GetInstance()
                                        .player->levelActivityControl->RunTimeData()
                                        .levelRankData->GetEntity(3501)
                                        .StageReceivedMax};
          },
      .paid = [](const std::vector<int>&) { return std::vector<int>{1}; },
      .overAKill = true,
  });
  // The level race's prize for the final place, handed over as its popup opens in the reward phase: one bubble, saved
  // with the mark that it was taken.
  paths.push_back({
      .name = "TheFinalPrizeOfTheLevelRace",
      .setup = {.files = {ArrivalWindows({3501})}},
      .prepare =
          [](MapGame& game) {
            OperationalActivities& activities = RunningSinceAnHourAgo(3501, 350100);
            LevelActivityControl& race = EightRaceStars();
            activities.Bundle(3501)->ActivityState = ActivityState::REWARD;
            LevelRankEntityData& entry = race.RunTimeData().levelRankData->GetEntity(3501);
            entry.GroupIds = "71010:350100";
            entry.Join = true;
            entry.Rank = 2;
            race.SyncAndMarkRace();
            game.Wait(1);
          },
      .reward =
          [](MapGame&) {
            // As the race's list page opens it in the reward phase.
            LevelActivityControl& race = *GameServer::GetInstance().player->levelActivityControl;
            const Ptr<UILevelRankModel> model = Make<UILevelRankModel>();
            model->activityBundle = GameServer::GetInstance().operationalActivities->Bundle(3501);
            model->groupId = 71010;
            model->entityData = &race.RunTimeData().levelRankData->GetEntity(3501);
            UIManager::GetInstance().Open(UIDefine::UILevelRankRewardView, model);
          },
      .waiting =
          [](MapGame&) {
            return !GameServer::GetInstance()
                        .player->levelActivityControl->RunTimeData()
                        .levelRankData->GetEntity(3501)
                        .RewardReceive;
          },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{GameServer::GetInstance()
                                            .player->levelActivityControl->RunTimeData()
                                            .levelRankData->GetEntity(3501)
                                            .RewardReceive
                                        ? 1
                                        : 0,
                                    game.CountOf(kShopBubble)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{1, before[1] + 1}; },
      // The map's auto-save writes the map's table before the player's: killed between the two, the bubble must not
      // come back beside a reward still to take.
      .toFlight =
          [](MapGame& game) {
            game.Frames(2);
            Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
          },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The stamina shop's free first gift pack. Without gold, the second tap finds the pack's buy button, which refuses.
  paths.push_back({
      .name = "TheStaminaShopsFreeGift",
      .prepare =
          [](MapGame& game) {
            CoinHelper::OperationNumber(1013, Coins(1013), MonitorOperation::Minus, BI::ObtainPath{0});
            OpenStaminaShop(game);
          },
      .reward =
          [](MapGame& game) {
            OpenStaminaShop(game);
            game.Tap("UIWorkerPhysicalShopView/Panel/img_Bg/Cards/GiftPackCard/btn_Free");
          },
      .waiting = [](MapGame&) { return !StaminaShop()._IsFirstBuyed(); },
      .tally = [](MapGame&) { return std::vector<int>{WorkerStamina(), Coins(1013)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 50, before[1]}; },
      .savedSoon = true,
  });
  // The survey's diamonds, collected after its page was opened.
  paths.push_back({
      .name = "TheSurveysDiamonds",
      .setup = {.rows = {{"table_baseconfig", "id,Parameter6\n214,https://survey.example/fernhollow"}}},
      .prepare = [](MapGame& game) { OpenSurvey(game); },
      .reward =
          [](MapGame& game) {
            OpenSurvey(game);
            game.Tap("UIQuestionnaireView/btn_Collect");
          },
      .waiting = [](MapGame&) { return !GameServer::GetInstance().player->userDataProxy->HasAnsweredQuestionnaire(); },
      .tally = [](MapGame&) { return std::vector<int>{Coins(1002)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 50}; },
  });
  // The stamina wheel's first spin: its stamina is the player's at the tap, and shows once the wheel stops.
  paths.push_back({
      .name = "TheStaminaWheelsFirstSpin",
      .prepare = [](MapGame& game) { OpenStaminaWheel(game); },
      .reward =
          [](MapGame& game) {
            OpenStaminaWheel(game);
            game.Tap("UIDialView/Panel/Dial/btn_Start");
          },
      .waiting = [](MapGame&) { return !StaminaShop()._IsFirstPlayed(); },
      .tally =
          [](MapGame&) {
            const WorkerPhysicalControl& energy = *GameServer::GetInstance().player->workerPhysicalControl;
            return std::vector<int>{energy._WorkerPhysical(), energy._TodayHaveAccessPhysicalForDial()};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 50, before[1] + 50}; },
      .settle = 7,
      .savedSoon = true,
      .writtenAtOnce = true,
  });
  // The season pass's golden track, bought in the pretend store from the pass window's offer.
  paths.push_back({
      .name = "ThePassGoldenTrackPaidInThePretendSheet",
      .setup = kPassOpen,
      .prepare =
          [](MapGame& game) {
            OpenPassWindow(game, 0, false);
            game.Tap("UIPassStartView/GetVip/Get");
            game.WaitUntil("the offer", [] { return Open(UIDefine::UIPassPayView); });
            game.Wait(1);
            game.Tap("UIPassPayView/UIBuyButton");
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPretendStoreView); },
      .tally =
          [](MapGame& game) {
            game.WaitUntil("the season", [] { return Pass().HasPass(); });
            return std::vector<int>{Pass().IsVip() ? 1 : 0};
          },
      .paid = [](const std::vector<int>&) { return std::vector<int>{1}; },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // A step of the pass's free track that pays gold, claimed in the pass window.
  paths.push_back({
      .name = "APassStepsGold",
      .setup = kPassOpen,
      .prepare = [](MapGame& game) { OpenPassWindow(game, 100, false); },
      .reward =
          [](MapGame& game) {
            OpenPassWindow(game, 100, false);
            TapOnThePassTrack(game, "PassReward1/Free");
          },
      .waiting = [](MapGame& game) { return !PassRecordOnceTaken(game).rewardRecords[0]->freeGet; },
      .tally = [](MapGame&) { return std::vector<int>{Coins(1013)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 50}; },
      // Another claim saves the wallet with its own record, as the daily tasks' do, before any save point comes.
      .toFlight =
          [](MapGame& game) {
            game.Frames(2);
            GameServer::GetInstance().player->SyncData();
            StorageManager::GetInstance().SaveOriTogether({STORAGE_TABLE_COIN});
          },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // Steps of the pass's free and golden tracks that give articles, as a shop bubble that lands as the window closes.
  paths.push_back({
      .name = "APassStepsArticlesInABubble",
      .setup = kPassOpen,
      .prepare = [](MapGame& game) { OpenPassWindow(game, 200, true); },
      .reward =
          [](MapGame& game) {
            OpenPassWindow(game, 200, true);
            TapOnThePassTrack(game, "PassReward2/Vip");
            game.Tap("UIPassStartView/CommonPanel/CodeControl/Close");
          },
      .waiting = [](MapGame& game) { return !PassRecordOnceTaken(game).rewardRecords[1]->vipGet; },
      .tally = [](MapGame& game) { return std::vector<int>{ShopBubbleGoods(game)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; },
      // On the way out of a quit, the player's tables reach the disk before the map's.
      .toFlight = PlayersTablesFirst,
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The golden track's stamina of the day.
  paths.push_back({
      .name = "ThePassDailyStamina",
      .setup = kPassOpen,
      .prepare =
          [](MapGame& game) {
            // Room under the cap for the day's stamina, short of running out.
            WorkerPhysicalControl& workers = *GameServer::GetInstance().player->workerPhysicalControl;
            workers.WorkerPhysicalOperation(30, MonitorOperation::Minus, BI::ObtainPath::GM);
            OpenPassWindow(game, 0, true);
          },
      .reward =
          [](MapGame& game) {
            OpenPassWindow(game, 0, true);
            game.Tap("UIPassStartView/Power/Receive");
          },
      .waiting =
          [](MapGame& game) { return Pass().CurPassBundle()->TimeStamp >= PassRecordOnceTaken(game).powerTimeStamp; },
      .tally = [](MapGame&) { return std::vector<int>{WorkerStamina()}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 20}; },
      // Another claim saves the wallet with its own record, as the daily tasks' do, before any save point comes.
      .toFlight =
          [](MapGame& game) {
            game.Frames(2);
            GameServer::GetInstance().player->SyncData();
            StorageManager::GetInstance().SaveOriTogether({STORAGE_TABLE_COIN});
          },
      .overAKill = true,
      .strictOverAKill = true,
      .writtenAtOnce = true,
  });
  // A level of the pass for diamonds, confirmed in the shared popup.
  paths.push_back({
      .name = "APassLevelForDiamonds",
      .setup = kPassOpen,
      .prepare =
          [](MapGame& game) {
            OpenPassWindow(game, 0, false);
            game.Tap("UIPassStartView/CommonPanel/CodeControl/BuyLevel");
            game.Wait(0.5f);
            game.Tap("UIPassStartView/Level1/CostBtn");
            game.WaitUntil("the confirmation", [] { return Open(UIDefine::UIPureTextPopUpView); });
            game.Wait(0.5f);
          },
      .reward = [](MapGame& game) { game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPureTextPopUpView); },
      .tally =
          [](MapGame& game) {
            game.WaitUntil("the season", [] { return Pass().HasPass(); });
            return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), PassRecord().passScore};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 20, before[1] + 100}; },
      // Another claim saves the wallet with its own record, as the daily tasks' do, before any save point comes.
      .toFlight =
          [](MapGame& game) {
            game.Frames(2);
            GameServer::GetInstance().player->SyncData();
            StorageManager::GetInstance().SaveOriTogether({STORAGE_TABLE_COIN});
          },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The pass's final prize, the fox's scarf, for a holder of the golden track at the top of the track.
  paths.push_back({
      .name = "ThePassFinalPrize",
      .setup = kPassOpen,
      .prepare = [](MapGame& game) { OpenPassWindow(game, PassPoints(game, -1), true); },
      .reward =
          [](MapGame& game) {
            OpenPassWindow(game, PassPoints(game, -1), true);
            TapOnThePassTrack(game, "Final");
          },
      .waiting = [](MapGame& game) { return !PassRecordOnceTaken(game).finalGet; },
      .tally =
          [](MapGame& game) {
            game.WaitUntil("the season", [] { return Pass().HasPass(); });
            const PassInfo& info = *Pass().CurPassBundle()->PassInfo;
            const Ptr<SpineOrderEntityData> fox = PlayerSpineOrders()->GetData(info.UltimatePrizeSkinId, false);
            return std::vector<int>{PassRecord().finalGet ? 1 : 0, fox && fox->Owns(info.Parameter1) ? 1 : 0};
          },
      .paid = [](const std::vector<int>&) { return std::vector<int>{1, 1}; },
      .overAKill = true,
      .strictOverAKill = true,
      .writtenAtOnce = true,
  });
  // The buff steps of the pass: the tenth's shorter stamina wait on the free track, the twentieth's shorter orders on
  // the golden one.
  for (const auto& [name, level, row] :
       {std::tuple{"APassStepsStaminaBuff", 10, "Free"}, std::tuple{"APassStepsOrderBuff", 20, "Vip"}}) {
    const int index = level - 1;
    const bool golden = std::string_view(row) == "Vip";
    const std::string cell = Format("PassReward{0}/{1}", level, row);
    const auto buff = [level](const PassData& record) { return level == 10 ? record.phyBuff : record.orderBuff; };
    paths.push_back({
        .name = name,
        .setup = kPassOpen,
        .prepare = [index, golden](MapGame& game) { OpenPassWindow(game, PassPoints(game, index), golden); },
        .reward =
            [index, golden, cell](MapGame& game) {
              OpenPassWindow(game, PassPoints(game, index), golden);
              TapOnThePassTrack(game, cell);
            },
        .waiting =
            [index, golden](MapGame& game) {
              const RewardRecord& taken = *PassRecordOnceTaken(game).rewardRecords[index];
              return !(golden ? taken.vipGet : taken.freeGet);
            },
        .tally =
            [buff](MapGame& game) {
              game.WaitUntil("the season", [] { return Pass().HasPass(); });
              return std::vector<int>{buff(PassRecord())};
            },
        .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 5}; },
        .overAKill = true,
        .strictOverAKill = true,
    });
  }
  // The points of the pass's daily and weekly merge tasks, paid by the merge that reaches the target.
  for (const auto& [name, kind, points] : {std::tuple{"ThePassDailyMergeTasksPoints", PassTaskType::DAY, 30},
                                           std::tuple{"ThePassWeeklyMergeTasksPoints", PassTaskType::WEEK, 250}}) {
    paths.push_back({
        .name = name,
        .setup = kPassOpen,
        .prepare =
            [kind](MapGame& game) {
              game.WaitUntil("the season", [] { return Pass().HasPass(); });
              const std::string task = PassMergeTask(kind);
              const int target = TableRow("table_pass_task", task).Int("TaskAimPara4");
              GameServer::GetInstance().player->passTaskControl->AddTaskProgressGM(task, target - 1);
              game.Wait(1);
            },
        .reward = [](MapGame& game) { TheLastMerge(game); },
        .waiting =
            [kind](MapGame& game) {
              PassRecordOnceTaken(game);
              return PassTask(PassMergeTask(kind)).taskStuta != TaskStuta::Completed;
            },
        .tally =
            [](MapGame& game) {
              game.WaitUntil("the season", [] { return Pass().HasPass(); });
              return std::vector<int>{PassRecord().passScore};
            },
        .paid = [points](const std::vector<int>& before) { return std::vector<int>{before[0] + points}; },
        .toFlight = [](MapGame& game) { game.Wait(1.5f); },
        .overAKill = true,
        .strictOverAKill = true,
    });
  }
  // A jar of the tide pools' mystery jar for diamonds, confirmed in the shared popup: its message bottle drops on the
  // map and the thirty points that its card shows go to the activity's bar, written with the take.
  paths.push_back({
      .name = "AMysteryJarForDiamonds",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            GameServer::GetInstance().player->coin->OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 100,
                                                                  MonitorOperation::Plus, BI::ObtainPath::GM, false);
            OpenActivityShop(game, kTidePools, UIDefine::UIMysteryJarView, "btn_MysteryJar");
            game.Tap("UIMysteryJarView/Panel/ItemContent/Item_1/img_FrontSide/UIBuyButton");
            game.WaitUntil("the confirmation", [] { return Open(UIDefine::UIPureTextPopUpView); });
            game.Wait(0.5f);
          },
      .reward = [](MapGame& game) { game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton"); },
      .waiting =
          [](MapGame& game) {
            EnterActivityMap(game, kTidePools);
            return AsksToConfirmAPrice();
          },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), game.CountOf(kTideBottle), JarsBought(310202),
                                    TidePoolsPoints()};
          },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] - 30, before[1] + 1, before[2] + 1, before[3] + JarPoints(310202)};
          },
      .writtenAtOnce = true,
  });
  // The tide pools' jar for money, paid in the pretend sheet: its tide chest drops on the map and its card's points
  // go to the activity's bar, written with the purchase's record.
  paths.push_back({
      .name = "AMysteryJarPaidInThePretendSheet",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            OpenActivityShop(game, kTidePools, UIDefine::UIMysteryJarView, "btn_MysteryJar");
            game.Tap("UIMysteryJarView/Panel/ItemContent/Item_3/img_FrontSide/UIBuyButton");
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting =
          [](MapGame& game) {
            EnterActivityMap(game, kTidePools);
            return Open(UIDefine::UIPretendStoreView);
          },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.CountOf(kTideChest), JarsBought(310204), TidePoolsPoints()};
          },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] + 1, before[1] + 1, before[2] + JarPoints(310204)};
          },
      .overAKill = true,
  });
  // The tide pools' discount pack of the day for diamonds, confirmed in the shared popup: two message bottles and two
  // starfish drop on the map.
  paths.push_back({
      .name = "TheDiscountShopsPackForDiamonds",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            GameServer::GetInstance().player->coin->OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 100,
                                                                  MonitorOperation::Plus, BI::ObtainPath::GM, false);
            OpenActivityShop(game, kTidePools, UIDefine::UIDiscountShopView, "btn_DiscountShop");
            game.Tap("UIDiscountShopView/Panel/UIBuyButton");
            game.WaitUntil("the confirmation", [] { return Open(UIDefine::UIPureTextPopUpView); });
            game.Wait(0.5f);
          },
      .reward = [](MapGame& game) { game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton"); },
      .waiting =
          [](MapGame& game) {
            EnterActivityMap(game, kTidePools);
            return Open(UIDefine::UIPureTextPopUpView);
          },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), game.CountOf(kTideBottle),
                                    game.CountOf(kStarfish), DiscountsBought(3111)};
          },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] - 40, before[1] + 2, before[2] + 2, before[3] + 1};
          },
      .overAKill = true,
      .writtenAtOnce = true,
  });
  // The tide pools' second discount pack, shown once the first has been bought as often as it may be a day, bought in
  // the pretend sheet: the pack shown is the one sold, not the first again for its diamonds. Paid in cash, it
  // charges no diamonds.
  paths.push_back({
      .name = "TheDiscountShopsNextPackOnceTheFirstIsSoldOut",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            GameServer::GetInstance().player->coin->OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 100,
                                                                  MonitorOperation::Plus, BI::ObtainPath::GM, false);
            OpenActivityShop(game, kTidePools, UIDefine::UIDiscountShopView, "btn_DiscountShop");
            // The window stays open behind the trade that the goods bring up, and shows the pack to buy next.
            for (int bought = 0; bought < 2; ++bought) {
              // Each good that lands may bring the trade up again.
              for (int good = 0; good < 4; ++good) PutAwayTheTrade(game);
              if (!Open(UIDefine::UIDiscountShopView)) throw Error("the window closed behind the purchase");
              game.Tap("UIDiscountShopView/Panel/UIBuyButton");
              game.WaitUntil("the confirmation", [] { return Open(UIDefine::UIPureTextPopUpView); });
              game.Wait(0.5f);
              game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
              game.Wait(1.5f);
            }
            if (DiscountsBought(kFirstDiscountPack) != 2) throw Error("the first pack was not bought twice");
            for (int good = 0; good < 4; ++good) PutAwayTheTrade(game);
            game.Tap("UIDiscountShopView/Panel/UIBuyButton");
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting =
          [](MapGame& game) {
            EnterActivityMap(game, kTidePools);
            return Open(UIDefine::UIPretendStoreView);
          },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{DiscountsBought(kFirstDiscountPack), DiscountsBought(kNextDiscountPack),
                                    game.CountOf(kNextPacksFloat), Coins(GAMEOBJECT_FIGURE_DIAMOND)};
          },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0], before[1] + 1, before[2] + 1, before[3]};
          },
      .overAKill = true,
  });
  // The tide pools' first super points pack, paid in the pretend sheet: its two message bottles and two starfish on the
  // map and the fifty points that its card shows on the activity's bar, written with the purchase's record.
  paths.push_back({
      .name = "TheSuperPointsPackForMoneyWithItsPoints",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            OpenActivityShop(game, kTidePools, UIDefine::UISuperPointsPackView, "btn_SuperPointsPack");
            game.Tap(SuperPointsCard(0));
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); }, 5);
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting =
          [](MapGame& game) {
            EnterActivityMap(game, kTidePools);
            return Open(UIDefine::UIPretendStoreView);
          },
      .tally =
          [](MapGame& game) { return std::vector<int>{game.CountOf(50103), game.CountOf(50202), TidePoolsPoints()}; },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] + 2, before[1] + 2,
                                    before[2] + TableRow("table_activity_shop3", 310301).Int("ScoreTips")};
          },
      .overAKill = true,
  });
  // The tide pools' super points packs: once the three for money have been bought in the pretend sheet, the fourth is
  // taken free, its shell and its sea glass on the map (the rest goes to the homeland's mailbox).
  paths.push_back({
      .name = "TheSuperPointsPacksFreeFourth",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            OpenActivityShop(game, kTidePools, UIDefine::UISuperPointsPackView, "btn_SuperPointsPack");
            for (int card = 0; card < 3; ++card) {
              for (int good = 0; good < 3; ++good) PutAwayTheTrade(game);
              if (!Open(UIDefine::UISuperPointsPackView)) throw Error("the window closed behind the purchase");
              game.Tap(SuperPointsCard(card));
              game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); }, 5);
              game.Wait(1);
              game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
              game.Wait(1);
              // The goods may finish a task, whose popup comes over the purchase's notice, and the points may reach
              // a stage of the activity, whose notice comes with it.
              for (int notice = 0; notice < 3; ++notice) {
                TapAwayTaskPopups(game);
                if (Open(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
                game.Wait(1);
              }
              TapAwayTaskPopups(game);
            }
            for (int good = 0; good < 3; ++good) PutAwayTheTrade(game);
            if (!SuperPointsFreePackWaits()) throw Error("the free pack is not there to take");
          },
      .reward =
          [](MapGame& game) {
            OpenActivityShop(game, kTidePools, UIDefine::UISuperPointsPackView, "btn_SuperPointsPack");
            game.Tap(SuperPointsCard(3));
          },
      .waiting =
          [](MapGame& game) {
            EnterActivityMap(game, kTidePools);
            return SuperPointsFreePackWaits();
          },
      .tally =
          [](MapGame& game) { return std::vector<int>{game.CountOf(50105), game.CountOf(50205), TidePoolsPoints()}; },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] + 1, before[1] + 1,
                                    before[2] + TableRow("table_activity_shop3", 310304).Int("ScoreTips")};
          },
      .writtenAtOnce = true,
  });
  // The tide pools' first activity task, claimed in its popup: its glass float drops on the map and the slot moves on
  // to its next task, saved together.
  paths.push_back({
      .name = "AnActivityTaskClaimedOnTheTidePools",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            EnterActivityMap(game, kTidePools);
            const Cell chest = SpriteCell(kTideChest);
            for (int tap = 0; tap < 5; ++tap) {
              PutAwayTheTrade(game);
              game.Tap(chest);
              game.Wait(0.6f);
            }
            game.Wait(1);
            TapAwayTaskPopups(game);
            OpenTheFirstTideTask(game);
          },
      .reward = [](MapGame& game) { game.Tap("UITaskPopUpView/btn_Receive"); },
      .waiting = [](MapGame& game) { return ReopenTheFirstTideTaskIf(game, FirstTideTaskToClaim); },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.CountOf(kGlassFloat), FirstTideSlot().taskId == "91012" ? 1 : 0};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, 1}; },
      .toFlight = PlayersTablesFirst,
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The tide pools' first activity task skipped in its popup for its ten diamonds, before it is done: the diamonds go
  // once, its reward comes once and its slot moves on once. Killed as the player's tables reach the disk before the
  // map's, as on the way out of a quit.
  paths.push_back({
      .name = "AnActivityTaskSkippedForDiamondsOnTheTidePools",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            OpenTheFirstTideTask(game);
          },
      .reward = [](MapGame& game) { game.Tap("UITaskPopUpView/btn_Buy"); },
      .waiting =
          [](MapGame& game) {
            return ReopenTheFirstTideTaskIf(game,
                                            [] { return FirstTideSlot().taskId == std::to_string(kFirstTideTask); });
          },
      .tally =
          [](MapGame& game) {
            return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND), game.CountOf(kGlassFloat),
                                    FirstTideSlot().taskId == "91012" ? 1 : 0};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 10, before[1] + 1, 1}; },
      .toFlight = PlayersTablesFirst,
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The tide pools' tenth activity task, done by the merge that it asks for: the activity's task award waits once in
  // the new homeland's mailbox, to come in a mail bubble when the new homeland is next entered. Killed once the task
  // is done, as the player's tables reach the disk before the map's, as on the way out of a quit.
  paths.push_back({
      .name = "TheTenthActivityTasksAwardMail",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kTidePools, 1, kTidePoolsMap);
            EnterActivityMap(game, kTidePools);
            NineActivityTasksDone(game);
          },
      .reward = TheTenthTasksMerge,
      .waiting =
          [](MapGame& game) {
            for (int waited = 0; waited < 20 && !TidePools(); ++waited) game.Wait(0.5f);
            return TidePools() && TidePools()->ActivityData->completeTaskCount < 10;
          },
      .tally = TheTaskAward,
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1, before[1] + 1}; },
      // Once the merge has done the task.
      .toFlight =
          [](MapGame& game) {
            game.WaitUntil("the tenth task", [] { return TidePools()->ActivityData->completeTaskCount == 10; }, 5);
            Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
          },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The free gift at the end of the berry fair's task chain, claimed in the gift window.
  paths.push_back({
      .name = "TheActivityTaskChainsFreeGift",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kFair, 4, kBerryGrove);
            EnterActivityMap(game, kFair);
            // The arrival was met at the start; three merges in the grove do the rest.
            MergeRow(game, kWildBerry, {-2, 1});
            MergeRow(game, kBerryCluster, {-2, -2});
            MergeRow(game, kBee, {-2, 3});
            game.WaitUntil("the gifts", [] { return Open(UIDefine::UINewActivityTaskGiftView); }, 10);
            game.Wait(1.5f);
          },
      .reward =
          [](MapGame& game) {
            EnterActivityMap(game, kFair);
            if (!Open(UIDefine::UINewActivityTaskGiftView)) {
              UIManager::GetInstance().Open(UIDefine::UINewActivityTaskGiftView);
              game.WaitUntil("the gifts", [] { return Open(UIDefine::UINewActivityTaskGiftView); });
              game.Wait(1);
            }
            game.Tap("UINewActivityTaskGiftView/Panel/LeftPanel/btn_Claim");
          },
      .waiting = [](MapGame&) { return !Require(FairChain().Chain(kFair)).gifts.At(1)->isReceived; },
      .tally = [](MapGame& game) { return FreeGiftSlots(game); },
      .paid =
          [](const std::vector<int>& before) {
            std::vector<int> after = before;
            const NewActivityTaskShopItemData& gift = FreeGift();
            for (size_t slot = 0; slot < after.size(); ++slot) after[slot] += gift.rewardDatas[slot].Quantity;
            return after;
          },
      .overAKill = true,
  });
  // The casual activity's better track, bought from its window and paid in the pretend sheet: the better rewards of
  // the stages that its points reached already drop in bubbles.
  paths.push_back({
      .name = "TheCasualActivitysBetterTrackPaidInThePretendSheet",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kCasual, 4, HeroicInstanceLevelID);
            GameServer::GetInstance().operationalActivities->Bundle(kCasual)->ActivityData->activityScore = 35;
            // Its window greets its start; else its gate opens it.
            game.Wait(1);
            if (!Open(UIDefine::UIActivityCasualStartView)) game.Tap("UIActivityGateView/ActivityGate_Casual/Btn");
            game.WaitUntil("its window", [] { return Open(UIDefine::UIActivityCasualStartView); });
            game.Wait(1);
            game.Tap("UIActivityCasualStartView/MainPanel/CodeControl/Bar/Buy");
            game.Wait(0.5f);
            game.Tap("UIActivityCasualStartView/BuyPanel/Root/Buy");
            game.WaitUntil("the sheet", [] { return Open(UIDefine::UIPretendStoreView); });
            game.Wait(1);
          },
      .reward = [](MapGame& game) { game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay"); },
      .waiting = [](MapGame&) { return Open(UIDefine::UIPretendStoreView); },
      .tally =
          [](MapGame& game) {
            game.WaitUntil("the activity",
                           [] { return GameServer::GetInstance().operationalActivities->Bundle(kCasual) != nullptr; });
            const bool vip = GameServer::GetInstance().operationalActivities->Bundle(kCasual)->ActivityData->isVip;
            return std::vector<int>{vip ? 1 : 0, game.CountOf(kShopBubble)};
          },
      .paid =
          [](const std::vector<int>& before) {
            const ActivityBundle& bundle = *GameServer::GetInstance().operationalActivities->Bundle(kCasual);
            const int reached = static_cast<int>(std::ranges::count_if(
                Require(bundle.ActivityInfo->VipPointInfo()).items,
                [&](const Ptr<PointItem>& step) { return step->Score <= bundle.ActivityData->activityScore; }));
            return std::vector<int>{1, before[1] + reached};
          },
      .overAKill = true,
  });
  // The level activity's double-or-nothing bet, paid in its price popup: the stake is taken and a draw is made. At 250
  // points the player has five stages, so turning the make-up down leads to the bet, whose first draw costs 10.
  paths.push_back({
      .name = "TheLevelActivitysBetPaidInItsPricePopup",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            InTheRewardPhase(game, kTidePools, 1, kTidePoolsMap, 250);
            AskTheBetsPrice(game);
          },
      .reward =
          [](MapGame& game) {
            if (BetUndrawn()) AskTheBetsPrice(game);
            game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
          },
      .waiting =
          [](MapGame& game) {
            ListedAgain(game);
            return BetUndrawn();
          },
      .tally =
          [](MapGame&) {
            const Ptr<ActivityBundle> bundle = GameServer::GetInstance().operationalActivities->Bundle(kTidePools);
            return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), bundle ? bundle->ActivityData->bettingCount : -1};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 10, before[1] + 1}; },
      // Another claim saves the wallet with its own record, as the daily tasks' do, before any save point comes.
      .toFlight =
          [](MapGame& game) {
            game.Frames(2);
            GameServer::GetInstance().player->SyncData();
            StorageManager::GetInstance().SaveOriTogether({STORAGE_TABLE_COIN});
          },
      .settle = 7,
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The bet played through and taken: its stake paid in the price popup, the draw watched to its end, then Receive.
  // Each drawn stage's reward is given once more, as a shop bubble on the island it goes to; a kill on the way finds
  // the stake and the doubled goods both there, or neither, with the bet still to be taken.
  paths.push_back({
      .name = "TheLevelActivitysBetTakenInItsRewardWindow",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            InTheRewardPhase(game, kTidePools, 1, kTidePoolsMap, 250);
            OpenTheBet(game);
          },
      .reward =
          [](MapGame& game) {
            if (BetUndrawn()) {
              AskTheBetsPrice(game);
              game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
              game.Wait(1);
              game.WaitUntil("the draw", [&] { return game.Find(kBetReceive)->ActiveInHierarchy(); }, 10);
              game.Wait(0.5f);
            }
            if (!Open(UIDefine::UIActivityRewardView) && BetToTake()) OpenTheBet(game);
            game.Tap(kBetReceive);
          },
      .waiting =
          [](MapGame& game) {
            ListedAgain(game);
            return BetToTake();
          },
      .tally = [](MapGame& game) { return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), ShopBubbleGoods(game)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 10, before[1] + 3}; },
      // On the way out of a quit, the player's tables reach the disk before the map's.
      .toFlight = PlayersTablesFirst,
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The level activity's make-up of the points to the next stage, bought in its reward window for diamonds: the
  // stage's reward drops as a shop bubble. At 180 of the 240 points the make-up costs a quarter of the stage's 30.
  paths.push_back({
      .name = "TheLevelActivitysMakeUpBoughtInItsRewardWindow",
      .setup = {.offline = false},
      .prepare = [](MapGame& game) { InTheRewardPhase(game, kTidePools, 1, kTidePoolsMap, 180); },
      .reward =
          [](MapGame& game) {
            if (!Open(UIDefine::UIPureTextPopUpView)) {
              OpenTheRewardWindow(game, kTidePools);
              game.Tap("UIActivityRewardView/Panel/BuyPanel/CodeControl/Play");
              game.WaitUntil("the price", [] { return Open(UIDefine::UIPureTextPopUpView); });
              game.Wait(1);
            }
            game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
          },
      .waiting =
          [](MapGame&) {
            const Ptr<ActivityBundle> bundle = GameServer::GetInstance().operationalActivities->Bundle(kTidePools);
            return bundle && bundle->ActivityState == ActivityState::REWARD && !bundle->ActivityData->repurchase;
          },
      .tally =
          [](MapGame& game) { return std::vector<int>{game.Coins(GAMEOBJECT_FIGURE_DIAMOND), ShopBubbleGoods(game)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] - 7, before[1] + 1}; },
      .overAKill = true,
  });
  // The casual activity's hidden reward of the stage that its points reach, credited as its popup closes: the first
  // stage's is a hundred gold. The game is quit or killed just after.
  paths.push_back({
      .name = "TheCasualActivitysHiddenRewardPaidAsItsPopupCloses",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kCasual, 4, HeroicInstanceLevelID);
            // Its window greets its start.
            if (Open(kCasualStart)) CloseCasualStart(game);
            CollectCasualPoints(10);
            CloseCasualStart(game);
            game.WaitUntil("the hidden rewards", [] { return Open(kHiddenRewards); });
            game.Wait(1.5f);
          },
      // A tap beside the popup, on its background.
      .reward = [](MapGame& game) { game.TapAt(platform::Screen::Size() * Vec2(0.05f, 0.5f)); },
      .waiting = [](MapGame&) { return Open(kHiddenRewards); },
      .tally = [](MapGame&) { return std::vector<int>{Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}; },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{before[0] + 100}; },
      // The popup credits as it hides, once its closing has played.
      .toFlight =
          [](MapGame& game) {
            game.WaitUntil("the popup closes", [] { return !Open(kHiddenRewards); });
            game.Wait(1);
          },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The casual activity's make-up of the points to the next stage, bought in its reward window for diamonds: the
  // stage's reward is given as a shop bubble, and the activity's reward closes.
  paths.push_back({
      .name = "TheCasualActivitysMakeUpBoughtInItsRewardWindow",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            PutOnTheCalendar(game, kCasual, 4, HeroicInstanceLevelID, 3630);
            Casual()->ActivityData->activityScore = 100;
            game.Wait(2);
            TapAwayTaskPopups(game);
            if (Open(kCasualStart)) CloseCasualStart(game);
            CasualInItsRewardPhase(game);
            AskTheCasualMakeUpsPrice(game);
          },
      .reward =
          [](MapGame& game) {
            if (!CasualMakeUpToBuy()) return;
            AskTheCasualMakeUpsPrice(game);
            game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
          },
      .waiting =
          [](MapGame& game) {
            CasualInItsRewardPhase(game);
            return CasualMakeUpToBuy();
          },
      .tally = [](MapGame& game) { return std::vector<int>{Coins(GAMEOBJECT_FIGURE_DIAMOND), ShopBubbleGoods(game)}; },
      .paid =
          [](const std::vector<int>& before) {
            return std::vector<int>{before[0] - kCasualMakeUpPrice, before[1] + 1};
          },
      .toFlight = PlayersTablesFirst,
      .overAKill = true,
      .strictOverAKill = true,
  });
  // A merge that raises the home level and gives the casual activity the points of its first stage: the stage's
  // window waits behind the level-up's popup to land the stage's reward as a shop bubble. The game is quit while it
  // waits, or killed once the player's tables have reached the disk and the map's not yet.
  paths.push_back({
      .name = "TheCasualActivitysStageRewardWaitingBehindAnotherPopup",
      .setup = {.offline = false},
      .prepare =
          [](MapGame& game) {
            RunOnTheCalendar(game, kCasual, 4, HeroicInstanceLevelID);
            if (Open(kCasualStart)) CloseCasualStart(game);
            PutAwayTheQueue(game);
          },
      .reward =
          [](MapGame&) {
            if (Casual()->ActivityData->activityScore >= FirstCasualStage().Score) return;
            RaiseTheHomeLevel();
            CollectCasualPoints(FirstCasualStage().Score);
          },
      .waiting = [](MapGame&) { return Casual() && Casual()->ActivityData->activityScore < FirstCasualStage().Score; },
      .tally =
          [](MapGame& game) {
            PutAwayTheQueue(game);
            return std::vector<int>{Casual()->ActivityData->activityScore >= FirstCasualStage().Score ? 1 : 0,
                                    ShopBubbleGoodsOf(FirstCasualStage().TypeId)};
          },
      .paid = [](const std::vector<int>& before) { return std::vector<int>{1, before[1] + 1}; },
      .toFlight =
          [](MapGame& game) {
            game.Frames(2);
            if (!Open(UIDefine::UILevelUpView) || Open(kCasualStart)) throw Error("the stage's window did not wait");
            Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
          },
      .overAKill = true,
      .strictOverAKill = true,
  });
  // The same stage owed when the game stops, but the game comes back only an hour later, past the fair's running phase:
  // no start window opens then, and the stage's reward lands by itself as a shop bubble, once.
  paths.push_back(CasualStageOwedAnHourLater(
      "TheCasualActivitysStageOwedWhenTheGameComesBackPastItsRunningPhase", 90000,
      [](MapGame& game) {
        // The fair's row comes with the web service's list.
        game.WaitUntil("the fair's row", [] { return ActivityConfig::activityInfos.Contains(kCasual); });
        const ActivityInfo& fair = *ActivityConfig::activityInfos.At(kCasual);
        const PointItem& first = *Require(fair.PointInfo()).items.front();
        // Past its running phase the fair has no bundle here, and nothing waits in the queue for it.
        if (Casual()) PutAwayTheQueue(game);
        game.Wait(2);
        const Ptr<ActivityData> record = GameServer::GetInstance().operationalActivities->SavedRecord(kCasual);
        return std::vector<int>{record && record->activityScore >= first.Score ? 1 : 0,
                                ShopBubbleGoodsOf(first.TypeId)};
      },
      [](const std::vector<int>& before) { return std::vector<int>{1, before[1] + 1}; }));
  // The same, with the game back only after the fair has closed: its record goes, and the stage's reward lands first,
  // once.
  paths.push_back(CasualStageOwedAnHourLater(
      "TheCasualActivitysStageOwedWhenTheGameComesBackAfterItsClose", 3690,
      [](MapGame& game) {
        game.WaitUntil("the fair's row", [] { return ActivityConfig::activityInfos.Contains(kCasual); });
        const PointItem& first = *Require(ActivityConfig::activityInfos.At(kCasual)->PointInfo()).items.front();
        // Until the list has come, the record that a stopped game left is there with no bundle.
        game.WaitUntil("the fair's list", [] {
          return Casual() || !GameServer::GetInstance().operationalActivities->SavedRecord(kCasual);
        });
        if (Casual()) PutAwayTheQueue(game);
        game.Wait(2);
        return std::vector<int>{ShopBubbleGoodsOf(first.TypeId)};
      },
      [](const std::vector<int>& before) { return std::vector<int>{before[0] + 1}; }));
  // A miner's order handed in, killed as the player's tables reach the disk before the map's, while the articles fly
  // to the miner; as the points come, before the stage's window has sent its prize; and, with no stage reached, once
  // the award and its points have come.
  paths.push_back(MiningOrderHandedIn("TheMiningOrdersFirstStageReachedByAnOrderHandedIn", 0, [](MapGame& game) {
    game.Frames(2);
    Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
  }));
  paths.push_back(MiningOrderHandedIn("TheMiningOrdersStagePrizeOwedWhenThePointsCome", 0, [](MapGame& game) {
    game.WaitUntil("the miner's points", [] { return MiningRecord().activityScore >= 10; }, 10);
  }));
  paths.push_back(MiningStageOwedWhenTheOrdersHaveClosed());
  paths.push_back(MiningOrderHandedIn("TheMiningOrdersAwardPaidByTheMiner", 10, [](MapGame& game) {
    game.WaitUntil("the miner's points", [] { return MiningRecord().activityScore >= 20; }, 10);
    Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
  }));
  // The casual activity's hidden reward, whose popup is open, or closing, when the game stops.
  paths.push_back(TheCasualActivitysHiddenRewardOverAQuit("TheCasualActivitysHiddenRewardWhileItsPopupIsOpen", false));
  paths.push_back(
      TheCasualActivitysHiddenRewardOverAQuit("TheCasualActivitysHiddenRewardWhileItsPopupPlaysItsClose", true));
  // The level activity's points reaped on its map, killed as they come, before any save point, and killed as the
  // first write of the activity's record after the reap reaches the disk, the quit's where nothing writes it sooner:
  // the stage's prize must have gone with it.
  paths.push_back(TheTidePoolsFirstStageReachedOnTheirMap(
      "TheLevelActivitysStagePrizeWhenThePointsCome",
      [](MapGame& game) { game.WaitUntil("the points", [&] { return TidePoolsPoints(game) >= 25; }, 10); }));
  {
    RewardPath written = TheTidePoolsFirstStageReachedOnTheirMap(
        "TheLevelActivitysStagePrizeKilledAsItsRecordIsFirstWritten",
        [](MapGame& game) { game.WaitUntil("the points", [&] { return TidePoolsPoints(game) >= 25; }, 10); });
    written.overAKill = false;
    written.killedAsTheWalletIsWritten = true;
    written.killedAsWritten = STORAGE_TABLE_OPERATIONALACTIVITIES;
    paths.push_back(std::move(written));
  }
  return paths;
}

class RewardsOnce : public testing::TestWithParam<RewardPath> {};

// Plays the path up to its tap in a run that `playOn` ends with a kill, after a save just before the tap where
// `savedFirst`, and gives back the tally that the run wrote down before the tap (empty if it was killed sooner).
std::vector<int> TallyBeforeAKill(const RewardPath& path, const MapSetup& setup, bool savedFirst,
                                  const std::function<void(MapGame&)>& playOn) {
  const std::filesystem::path kept = setup.dataFolder / "before.txt";
  KilledIn([&] {
    MapGame game(setup);
    path.prepare(game);
    if (savedFirst) {
      Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
      Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    }
    std::ofstream file(kept);
    for (const int figure : path.tally(game)) file << figure << '\n';
    file.close();
    playOn(game);
    kill(getpid(), SIGKILL);
  });
  std::vector<int> before;
  std::ifstream file(kept);
  for (int figure = 0; file >> figure;) before.push_back(figure);
  return before;
}

TEST_P(RewardsOnce, ADoubleTapPaysOnce) {
  const RewardPath& path = GetParam();
  MapGame game(path.setup);
  path.prepare(game);
  const std::vector<int> before = path.tally(game);
  path.reward(game);
  // The second tap lands where the first did, whatever has come up there since.
  try {
    path.reward(game);
  } catch (const Error&) {
  }
  game.Wait(path.settle);
  EXPECT_EQ(path.tally(game), path.paid(before));
  EXPECT_FALSE(path.waiting(game));
}

// The game is closed while the reward is on its way. After a restart it has been paid, or it is still there to take,
// and taking it pays it once.
TEST_P(RewardsOnce, AQuitWhileTheRewardFliesPaysItOnce) {
  const RewardPath& path = GetParam();
  MapSetup setup = path.setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path kept = setup.dataFolder / "before.txt";
  InAnotherRun([&] {
    MapGame game(setup);
    path.prepare(game);
    std::ofstream file(kept);
    for (const int figure : path.tally(game)) file << figure << '\n';
    file.close();
    path.reward(game);
    path.toFlight(game);
    game.Quit();
  });
  if (path.closedFor > 0) Playtest::StayClosed(setup.dataFolder, path.closedFor);
  std::vector<int> before;
  std::ifstream file(kept);
  for (int figure = 0; file >> figure;) before.push_back(figure);
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(1);
    const bool retaken = path.waiting(game);
    if (retaken) path.reward(game);
    game.Wait(path.settle);
    std::vector<int> after = path.tally(game);
    if (path.price >= 0) (retaken ? before[path.price] : after[path.price]) = (retaken ? after : before)[path.price];
    EXPECT_EQ(after, path.paid(before));
    EXPECT_FALSE(path.waiting(game));
  });
}

// The same, killed without warning: what the grant saved is all a restart finds. It finds the reward paid once, or
// waiting, or, where nothing of it had been saved, neither paid nor charged (unless the path is strict, see above).
TEST_P(RewardsOnce, AKillWhileTheRewardFliesPaysItOnce) {
  const RewardPath& path = GetParam();
  if (!path.overAKill) GTEST_SKIP() << "paid at the next save point";
  MapSetup setup = path.setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  std::vector<int> before = TallyBeforeAKill(path, setup, path.strictOverAKill, [&](MapGame& game) {
    path.reward(game);
    path.toFlight(game);
  });
  if (path.closedFor > 0) Playtest::StayClosed(setup.dataFolder, path.closedFor);
  ASSERT_FALSE(before.empty()) << "the run was killed before the tap";
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(1);
    const bool retaken = path.waiting(game);
    if (retaken) path.reward(game);
    game.Wait(path.settle);
    std::vector<int> after = path.tally(game);
    if (path.price >= 0) (retaken ? before[path.price] : after[path.price]) = (retaken ? after : before)[path.price];
    // A purchase whose payment was not yet saved either is undone whole, or is paid once. A grant that the web service
    // handed out is the player's, even when its answer died with the game.
    const bool handedOut = path.handedOut && path.handedOut();
    if (after != before || path.strictOverAKill || handedOut) EXPECT_EQ(after, path.paid(before));
    EXPECT_FALSE(path.waiting(game));
  });
}

// Killed as the first write of the wallet after the tap reaches the disk (the quit's, where nothing writes it sooner),
// after a save just before the tap: a restart finds the reward paid once, with the mark that it was taken, or still
// there to take and then paid once.
TEST_P(RewardsOnce, AKillAsTheWalletIsWrittenPaysItOnce) {
  const RewardPath& path = GetParam();
  if (!path.killedAsTheWalletIsWritten) GTEST_SKIP() << "written at once, or not played so";
  MapSetup setup = path.setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  const std::vector<int> before = TallyBeforeAKill(path, setup, true, [&](MapGame& game) {
    const std::string wallet = StorageManager::GetInstance().GetTable(path.killedAsWritten);
    const Object owner;
    NVStorageDB::OnSaved().Add({&owner, [wallet](const std::vector<std::string>& tables) {
                                  if (std::ranges::find(tables, wallet) != tables.end()) kill(getpid(), SIGKILL);
                                }});
    path.reward(game);
    path.toFlight(game);
    game.Quit();
  });
  ASSERT_FALSE(before.empty()) << "the run was killed before the tap";
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(1);
    if (path.waiting(game)) path.reward(game);
    game.Wait(path.settle);
    EXPECT_EQ(path.tally(game), path.paid(before));
    EXPECT_FALSE(path.waiting(game));
  });
}

// Killed a moment after the reward has landed, with the next auto-save still far off: a restart finds it paid, with
// whatever it cost.
TEST_P(RewardsOnce, AKillOnceTheRewardHasLandedFindsItPaid) {
  const RewardPath& path = GetParam();
  if (!path.savedSoon) GTEST_SKIP() << "paid at the next save point, or written at once";
  MapSetup setup = path.setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  const std::vector<int> before = TallyBeforeAKill(path, setup, true, [&](MapGame& game) {
    path.reward(game);
    path.toFlight(game);
    game.Wait(path.settle);
    game.Frames(2);
  });
  ASSERT_FALSE(before.empty()) << "the run was killed before the tap";
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(1);
    EXPECT_FALSE(path.waiting(game)) << "the reward is to be taken again";
    EXPECT_EQ(path.tally(game), path.paid(before));
  });
}

// Killed on the frame after the tap, as the player sees the reward paid: a restart finds it paid once, with what it
// cost, and no longer offered.
TEST_P(RewardsOnce, AKillOnTheFrameAfterTheTapFindsItPaid) {
  const RewardPath& path = GetParam();
  if (!path.writtenAtOnce) GTEST_SKIP() << "not written in the frame of the tap";
  MapSetup setup = path.setup;
  setup.dataFolder = platform::Files::MakeTemporaryFolder();
  const std::vector<int> before = TallyBeforeAKill(path, setup, true, [&](MapGame& game) {
    path.reward(game);
    game.Frames(1);
  });
  ASSERT_FALSE(before.empty()) << "the run was killed before the tap";
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(1);
    EXPECT_FALSE(path.waiting(game)) << "the reward is to be taken again";
    game.Wait(path.settle);
    EXPECT_EQ(path.tally(game), path.paid(before));
  });
}

INSTANTIATE_TEST_SUITE_P(RewardPaths, RewardsOnce, testing::ValuesIn(Paths()),
                         [](const testing::TestParamInfo<RewardPath>& info) { return info.param.name; });

}  // namespace
}  // namespace fern
