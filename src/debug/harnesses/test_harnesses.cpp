/*
 * Implements the single harnesses, which mostly turn a typed letter into a bus message, a window
 * or a direct call on a game service, with fixed ids as arguments. Some act once at their start
 * instead, or prepare there what their keys then use. Positions come from the middle of the screen
 * through the main camera. Several first check that the row they name exists, and log a warning
 * when it does not. They keep little state of their own: a list of ids with its count, the article
 * under test, a sprite's id.
 */
#include <charconv>
#include <string>

#include "activities/activity_config.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/activity_order_spine.h"
#include "ai/renovation/article_double_click_biology_dynamic_ai.h"
#include "articles/miracle/star_level_up_relation.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_to_price.h"
#include "debug/harnesses/test_harness.h"
#include "heroes/pets/pet_back_pack_types.h"
#include "homeland/messages.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "hud/messages.h"
#include "illustration/messages.h"
#include "illustration/views/ui_illustration_pop_up_new_one_model.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "platform/app/log.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/widgets/text.h"
#include "ranking/level_rank_data.h"
#include "ranking/rank_reward_acceptance.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/life/sprite_accelerate_elapse_time.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern::console {

namespace {

using platform::Log;

// Divides in floating point, so an odd width keeps its half: 1125 gives 562.5.
Vec2 ScreenMiddle() { return Vec2(platform::Screen::Width() / 2.f, platform::Screen::Height() / 2.f); }

// The world under the middle of the screen, at this distance in front of the main camera.
Vec3 WorldAtMiddle(float depth) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 middle = ScreenMiddle();
  // Without a main camera the world's origin stands in, so a drop still gets a position.
  return camera ? camera->ScreenToWorldPoint(Vec3(middle.x, middle.y, depth)) : Vec3(0);
}

// The type is looked up in the sprite table by the same id, with 0 as the fallback.
int64_t SpriteType(int tableId) { return TableRow("table_sprite", tableId).Long("Type", 0); }

void SendDrop(DropEntityData drop) { Notify(MSG_DROP_ITEM_EVENT, std::move(drop)); }

// The harnesses name fixed rows; on content that lacks one, the harness says so and does nothing.
bool Known(std::string_view table, int id, std::string_view harness) {
  if (TableRow(table, id)) return true;
  Log::Warning(Format("{0}: {1} has no row {2}", harness, table, id));
  return false;
}

}  // namespace

// The pets' backpack: six of the articles that carry it, seven of each.

void PetsBackPackTest::Start() {
  // Takes the id of every article as text. It appends, so a second start would list them all
  // again.
  for (const TableRow& row : TableRow::All("table_article")) idList.emplace_back(row.IdText());
}

void PetsBackPackTest::Update() {
  if (KeyDown('A')) DropBackpacks();
}

// The counter counts articles and not drops: the method leaves after the sixth one found, so a
// press sends at most 6 * 7 = 42 drops. Articles without the backpack do not count.
void PetsBackPackTest::DropBackpacks() {
  int counted = 0;
  for (const TableRow& row : TableRow::All("table_article")) {
    // The field is a set of bits, so an article that has other functions as well is still found.
    if ((row.Long("ArticleFunction", 0) & GameConstants::ARTICLE_FUNCTION_PETS_BACKPACK) == 0) continue;
    for (int drop = 0; drop < 7; ++drop) DropArticle(row.Id());
    if (++counted >= 6) return;
  }
}

void PetsBackPackTest::DropArticle(int articleId) {
  // Worked out anew for each drop, so it follows the camera as it stands at that moment.
  const Cell cell = MapTransfer::ConvertWorldToCell(WorldAtMiddle(10));
  DropEntityData drop(-1, -1, cell, -1, -1);
  drop.DropItem(SpriteType(articleId), articleId, 1);
  SendDrop(drop);
}

// The count is never set back here, so the limit spans all calls: of 45 ids the first call takes
// 30, and later calls leave the other 15 in the list.
void PetsBackPackTest::DropIdList() {
  while (!idList.empty() && dropCount < 30) {
    // Must be a copy, since erasing the front would leave a reference to it dangling.
    const std::string id = idList.front();
    idList.erase(idList.begin());
    // Counted before the text is parsed, so an id that is not a number uses up one of the thirty
    // as well.
    ++dropCount;
    Log::Error("Drop:" + id);
    if (const std::optional<int> number = TryParseInt(id)) DropArticle(*number);
  }
}

void PetsBackPackTest::LogSeatPrices() {
  for (const int seats : {24, 60, 68, 80, 84, 90, 100, 110, 119, 120, 125, 139, 140, 145, 159, 160, 175}) {
    // A new object for each size, so that no price rests on the one before it.
    PetsBackpackSeatsPrice price;
    price.Calculate(seats);
    Log::Error(Format("格子:{0}  price:{1}", seats, price.Price()));
  }
}

// The test tweens, on an article of its own.

void SpriteTweenTest::Start() {
  constexpr int kArticle = 108004;
  if (!Known("table_sprite", kArticle, "SpriteTweenTest")) return;
  const auto record = Make<NormalArticleData>();
  record->SetDataValue(kArticle, Vec3(0), true);
  Notify(MSG_CREATE_SPRITE, Ptr<BaseSpriteData>(record), Ptr<SpriteSequenceAniData>());
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  // The message's sender gets no article back, so it is searched for by its id. The loop does not
  // stop at a match: if several articles have this id, the last one is kept, and with none the
  // harness stays idle.
  for (const Ptr<NormalArticle>& article : sprites->GetAllNormalArticle()) {
    if (article->ArticleData().ID == kArticle) sprite = article;
  }
}

void SpriteTweenTest::Update() {
  // Empty when the row or the sprite proxy was lacking at the start, or when no article was found.
  if (!sprite) return;
  if (KeyDown('K') && sprite->Tween()) sprite->Tween()->TryPlayScaleTest();
  if (KeyDown('L') && sprite->Tween()) sprite->Tween()->TryPlayScaleLoopTest();
  if (KeyDown('I')) sprite->SetTfLogicScale(Vec3(1));
  // The article passes its own id again, so just the name of the picture changes.
  if (KeyDown('C')) sprite->ChangeSpriteGraphic(sprite->ArticleData().ID, "sc_obj_yotsunoha_level02");
  if (KeyDown('V')) sprite->ChangeSpriteGraphic(sprite->ArticleData().ID, "sc_obj_woodtreasurebox_level05");
}

// The decoration characters' answer to a double click.

void DynamicAITest::Update() {
  ArticleDoubleClickBiologyDynamicAI& ai = ArticleDoubleClickBiologyDynamicAI::GetInstance();
  if (KeyDown('D')) ai.ReceiveSpriteDoubleClick(2, 1, 2000);
  // The configuration comes back as text and goes to the log.
  if (KeyDown('A')) Log::Error("AIConfig:" + ai.AIConfig(1000, 100));
}

// New members of the book, and a sprite's widgets.

void UIIllustrationTest::Update() {
  // J, K, L and O each end the update, so one group at most is shown in a frame, and T or Y typed
  // in that same frame is not looked at.
  if (KeyDown('J')) return DropItem(132505);
  if (KeyDown('K')) {
    for (const int id : {132305, 132401}) DropItem(id);
    return;
  }
  if (KeyDown('L')) {
    for (const int id : {132205, 132301, 132201}) DropItem(id);
    return;
  }
  if (KeyDown('O')) {
    for (const int id : {132105, 132101, 133205}) DropItem(id);
    return;
  }
  // Both messages go to the id in SpriteID, which is 0 until someone sets it.
  if (KeyDown('T')) Notify(MSG_HUD_NOTIFYHUD_ALL_HIDE_ON_SPRITE, SpriteID);
  if (KeyDown('Y')) Notify(MSG_HUD_NOTIFYHUD_ALL_SHOW_ON_SPRITE, SpriteID);
}

// Works only for a row whose PopupWindow is 1; a row without that value falls back to 0 and is
// passed over. The reward message goes out before the popup is opened, and the dialog, if there is
// one, is opened after the popup.
void UIIllustrationTest::DropItem(int id) {
  const TableRow row("table_merge", id);
  if (row.Int("PopupWindow", 0) != 1) return;
  Notify(MSG_ILLUSTRACTION_GET_REWARD, id);
  auto popup = Make<UIIllustrationPopUpNewOneModel>();
  popup->IllustrationID = id;
  popup->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIIllustrationPopUpNewOneView, popup);
  // The fallback is -1, so plot 0 counts as a real one and opens the dialog.
  if (const int plot = row.Int("WindowPlot", -1); plot >= 0) {
    UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>(std::to_string(plot), true));
  }
}

// An item flying to the world map's button.

void UIFlyItemTest::Update() {
  constexpr char kTarget[] = "btn_WorldMap";
  if (KeyDown('A')) {
    // This key gives the start as a world position, and the next one as a map cell; both name the
    // same button as the target.
    Notify(MSG_UI_FLY_ITEM_FROM_WORLD_TO_UI, 10001, int64_t{1}, 1, Action<UIAnimationOutput>(), WorldAtMiddle(0),
           std::string(kTarget), 1.0f);
  }
  if (KeyDown('D')) {
    Notify(MSG_UI_FLY_ITEM, 10001, int64_t{1}, 1, Action<UIAnimationOutput>(),
           MapTransfer::ConvertScreenToCell(ScreenMiddle()), std::string(kTarget), 1.0f);
  }
}

void TestAccelerate::Update() {
  if (KeyDown('A')) SpriteAccelerateElapseTime::Accelerate(200);
}

void TestAirBalloon::Update() {
  if (!KeyDown('A')) return;
  constexpr int kBalloon = 30101;
  // Checked before anything is sent, so content without this balloon gets a warning and no drop.
  if (!Known("table_bubbleball", kBalloon, "TestAirBalloon")) return;
  DropEntityData drop(-1, -1, Cell(0, 0), -1, -1);
  // The item carries only the type, with -1 for its table id; which balloon it is travels in the
  // field set on the next line.
  drop.DropItem(GameConstants::GAMEOBJECT_AIR_BALLOON, -1, 1);
  drop.bubbleBollId = kBalloon;
  SendDrop(drop);
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // Counted after the message has been sent; without a sprite proxy it logs 0.
  Log::Error(std::to_string(sprites ? sprites->GetCount(kBalloon) : 0));
}

// The level race's screens.

void TestLevelActivity::Start() { LevelRankServerDataTool::CreateTestData(); }

void TestLevelActivity::Update() {
  constexpr int kActivity = 7101;
  // Shared by S and D, so neither level window is opened for a level that the table lacks.
  const auto openLevel = [](int levelId) {
    if (Known("table_level", levelId, "TestLevelActivity"))
      UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(levelId));
  };
  if (KeyDown('S')) openLevel(7113);
  if (KeyDown('D')) openLevel(7105);
  if (KeyDown('W')) Notify(MSG_ACTIVITY_CHANGE_STATE, kActivity, ActivityState::START);
  if (KeyDown('A') && Known("table_activity", kActivity, "TestLevelActivity")) {
    auto window = Make<UIActivityModel>();
    // The window gets a bundle put together here, with the activity's id and the started state, so
    // opening it does not look up a running activity in this method. W above announces the same
    // state for the same id.
    window->activityBundle = Make<ActivityBundle>();
    window->activityBundle->ActivityData = Make<ActivityData>();
    window->activityBundle->ActivityData->activityId = kActivity;
    window->activityBundle->ActivityState = ActivityState::START;
    UIManager::GetInstance().Open(UIDefine::UILevelActivityView, window);
  }
}

void TestLevelRank::Update() {
  if (!KeyDown('A')) return;
  std::vector<DropEntityData> list;
  RankRewardController::ReceiveNumber(71010109, 21, -1, list);
}

// Shop bubbles and a bubble of items, at the middle of the screen.

void TestTOBubble::Update() {
  constexpr int kItem = 147004;
  constexpr int kTargetLevel = 9997;
  // Tested ahead of the keys, because both of them use this item.
  if (!Known("table_sprite", kItem, "TestTOBubble")) return;
  if (KeyDown('A')) {
    const Vec3 here = WorldAtMiddle(0);
    // The same point is passed for both positions.
    Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, kItem, int64_t{1}, 1, kTargetLevel, here, here);
  }
  if (KeyDown('D')) {
    BubbleItem item;
    item.tableId = kItem;
    item.count = 1;
    item.itemType = 1;
    item.articleState = 1;
    item.bubbleBigId = 0;
    item.toLevelId = kTargetLevel;
    item.sourceType = 0;
    const Ref<platform::Camera> camera = platform::Camera::Main();
    // Viewport coordinates run from 0 to 1, so 0.5 and 0.5 are the middle at any resolution.
    const Vec3 middle = camera ? camera->ViewportToWorldPoint(Vec3(0.5f, 0.5f, 0)) : Vec3(0);
    // The vector holds three equal copies of the item.
    Notify(MSG_DROP_BUBBLE_ITEM, 10, std::vector<BubbleItem>(3, item), middle);
  }
}

void PuddleOpreationSystemTest::Update() {
  if (KeyDown('T')) {
    Notify(MSG_RENOVATION_CAST_SIGNAL, std::string("null"), static_cast<SignalType>(15), std::string("1020011"),
           std::string("-1"), std::string("-1"));
  }
  if (KeyDown('Y')) Notify(MSG_RENOVATION_AVATAR_CONFIRM, 5, 1010051, -1);
}

// Those that act once, as they start.

void TableTest::Start() {
  ttList.push_back(nullptr);
  ttList.push_back(nullptr);
  for (const std::unique_ptr<TTT>& entry : ttList) {
    // An entry may be null, so it is tested before it counts.
    if (entry) Log::Error("=================");
  }
  ActivityOrderGroupTable::GetInstance().GetActivityOrderSpineActivity(1, 1);
}

// Logs running totals, not the cost of each level: needs of 10, 20 and 30 would show as 10, 30 and
// 60. A missing value adds 0.
void TestUpLevel::Start() {
  int sum = 0;
  for (int i = 1; i <= 6; ++i) {
    sum += TableRow("table_article_levelup", i).Int("StarUpExp", 0);
    Log::Error(Format("{0}   exp:{1}", i, sum));
  }
  const Ptr<TableCacheProxy>& tables = GameServer::GetInstance().tableCacheProxy;
  // Empty when there is no table cache or when the cache has no relation; both end the method
  // after the totals are logged.
  const Ptr<IStarLevelUpRelation> relation = tables ? tables->StarLevelUpRelation() : nullptr;
  if (!relation) return;
  float fraction = 0;
  // Kept as a statement of its own, so that the call has finished with the fraction before the
  // next line reads it.
  const int level = relation->EmpiricalToLevel(10400891, 18550, fraction);
  Log::Error(Format("{0}    {1}", level, fraction));
}

void TimeToPriceTest::Start() {
  // The fraction as the shortest text that reads back to the same single-precision number.
  char fraction[32];
  // to_chars writes no terminating zero, so the end of the text must be taken from the returned
  // pointer. The value here comes out as 0.016666668.
  const auto written = std::to_chars(fraction, fraction + sizeof fraction, 1.0f / 60);
  Log::Error(Format("{0}     {1}", TimeToPrice::PriceDiamond(86155), std::string_view(fraction, written.ptr)));
}

void TestSchedule::Update() {
  // The label is handed in from outside, and without it there is nowhere to write.
  if (!label) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->scheduleDataController) {
    // Cleared, so that no earlier progress stays on the screen once there is no player or
    // schedule.
    label->SetText("");
    return;
  }
  label->SetText(Format("当前进度:{0}", player->scheduleDataController->CurrentSchedule()));
}

}  // namespace fern::console
