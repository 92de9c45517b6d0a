/*
 * Feeds super bubbles to the map by two routes. An arriving drop is given a cell near the middle
 * of the view and sent on as an ordinary drop event. Sprites already made are announced by id and
 * wait in one of two queues, which Update drains by at most one id each per call. A new bubble
 * then gets a flag raised in its behaviour tree, while one from the save gets a cell search whose
 * answer goes to its own click function.
 */
#include "specials/bubbles/bubble_super_controller.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/bubble_click_function.h"
#include "specials/bubbles/messages.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kBirthInterval = 3;
constexpr float kScreenDepth = 10;
constexpr int kTestArticle = 10006;
constexpr int kTestBubble = 13;
constexpr int kTestCountDown = 100001;

Ptr<BubbleArticle> BubbleOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite<BubbleArticle>(spriteId) : nullptr;
}

bool TestKeyDown() {
  for (const char typed : platform::Input::TypedText()) {
    if (typed == 'a' || typed == 'A') return true;
  }
  return false;
}

}  // namespace

// The subscriptions point at this object and last until Release clears them.
BubbleSuperController::BubbleSuperController() {
  subscriptions.Add(MSG_DROP_BUBBLE_SUPER, {this, &BubbleSuperController::DropSuperBubble});
  subscriptions.Add(MSG_SPRITE_SUPPER_BUBBLE_ADD, {this, &BubbleSuperController::BubbleAdd});
}

void BubbleSuperController::Release() {
  // Unsubscribing comes first, so that no later message refills the queues emptied below.
  subscriptions.Clear();
  bubbleNewQueue.clear();
  bubbleNotNewQueue.clear();
}

void BubbleSuperController::Update() {
  // A free bubble on a key is for developers only.
  if (DEBUG_MODEL && TestKeyDown()) Test();
  ControllerNewBubble();
  ControllerNotNewBubble();
}

void BubbleSuperController::DropSuperBubble(const DropEntityData& arrived) {
  // A copy, because the source cell is rewritten before the drop is sent on.
  DropEntityData drop = arrived;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec3 middle(platform::Screen::Width() / 2.f, platform::Screen::Height() / 2.f, kScreenDepth);
  // On a 1920 by 1080 screen the point is (960, 540) at depth 10. Without a camera the search
  // starts from the world's origin.
  coordinate = MapTransfer::ConvertWorldToCell(camera ? camera->ScreenToWorldPoint(middle) : Vec3(0));
  // The answer must come during this call, as coordinate is read on the next line.
  SearchEmptyCell();
  drop.sourcePosition = coordinate;
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

void BubbleSuperController::SearchEmptyCell() {
  Notify(MSG_SEARCH_EMPTY_CELL, coordinate, Cell(1, 1),
         Action<bool, Cell>{this, &BubbleSuperController::SearchEmptyCellCallBack});
}

void BubbleSuperController::SearchEmptyCellCallBack(bool found, Cell cell) {
  // When nothing is found, coordinate keeps the cell that the search started from, and the drop
  // goes there.
  if (found) coordinate = cell;
}

void BubbleSuperController::BubbleAdd(int spriteId, bool isNew) {
  (isNew ? bubbleNewQueue : bubbleNotNewQueue).push_back(spriteId);
}

// An id whose bubble has gone uses up its turn all the same.
void BubbleSuperController::ControllerNewBubble() {
  // After a birth at 10 seconds, the next id waits at 12.9 and goes at 13. As lastCreateTime
  // starts at -3, the first birth need not wait even at time 0: 0 - (-3) is not below 3.
  if (GameUtils::GetTimer(true) - lastCreateTime < kBirthInterval || bubbleNewQueue.empty()) return;
  const int spriteId = bubbleNewQueue.front();
  bubbleNewQueue.pop_front();
  lastCreateTime = GameUtils::GetTimer(true);
  const Ptr<BubbleArticle> bubble = BubbleOf(spriteId);
  if (!bubble) return;
  // Raising the flag is all that happens here; BubbleActionSuperBirth does the showing and moving.
  if (BTConcrete* tree = bubble->GetBTBase()) tree->UpdateParameter(BTConstant::BubbleSuperBirth, true);
}

void BubbleSuperController::ControllerNotNewBubble() {
  if (bubbleNotNewQueue.empty()) return;
  const int spriteId = bubbleNotNewQueue.front();
  // The id leaves the queue before the checks, so a bubble that fails them is not tried again.
  bubbleNotNewQueue.pop_front();
  const Ptr<BubbleArticle> bubble = BubbleOf(spriteId);
  if (!bubble) return;
  const Ptr<BubbleClickFunction> function = bubble->GetFunction<BubbleClickFunction>(BUBBLE_FUNCTION_CLICK);
  const Ptr<BubbleSpriteData> record = bubble->BubbleData();
  if (!function || !record || record->ItemDataList.empty()) return;
  // The answer bypasses this controller, so coordinate, which DropSuperBubble uses, is left alone.
  function->SearchEmptyCell(record->ItemDataList.front().Get(),
                            {function.Get(), &BubbleClickFunction::SetSupperEntryLevelMove});
}

// Sends the same message as a real arrival, so DropSuperBubble replaces the cell (0, 0) given
// here.
void BubbleSuperController::Test() {
  DropEntityData drop(-1, -1, Cell(0, 0), -1, -1);
  drop.DropItem(GAMEOBJECT_SPRITE_ARTICLE, kTestArticle, 1);
  drop.DropState(DropPlaceType::STANDARD, ARTICLE_STATE_BUBBLE);
  drop.bubbleId = kTestBubble;
  drop.deathCountDown = kTestCountDown;
  Notify(MSG_DROP_BUBBLE_SUPER, drop);
}

}  // namespace fern
