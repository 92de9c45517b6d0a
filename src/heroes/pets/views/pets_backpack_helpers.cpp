/*
 * Drives the visible side of storing: icons that fly to the backpack, the short notice after a
 * landing, the greying of articles that cannot be stored, the entry button's clips and the
 * forwarding of card drags. The fly controller clones an icon per stored article, moves it on each
 * Update and drops it once it reports its end; the completion callback runs from within that move.
 * The notice counts down on its own Update and then calls back with the table id. Greying is
 * applied on Open and on each sprite birth after Init, and undone on Close.
 */
#include "heroes/pets/views/pets_backpack_helpers.h"

#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/articles/article_style.h"
#include "platform/draw/camera.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "sprites/article_sprite.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {

namespace {

using namespace GameConstants;

const Ref<platform::Camera>& UICamera() { return UIManager::GetInstance().UICamera(); }

// Turns a screen point into a canvas position but keeps the caller's depth, so an icon stays on
// its own plane.
Vec3 CanvasPoint(Vec2 screen, float depth) {
  const Ref<platform::Camera>& camera = UICamera();
  Vec3 world = camera ? camera->ScreenToWorldPoint({screen, 0}) : Vec3(screen, 0);
  world.z = depth;
  return world;
}

// The canvas's own unit: what a hundred pixels of the reference screen come to on it, so that a step of 0.3 covers
// the same share of the screen at any size.
float CanvasUnit() {
  const Ref<platform::Camera>& camera = UICamera();
  if (!camera) return 100;
  return glm::length(camera->ScreenToWorldPoint({100, 0, 0}) - camera->ScreenToWorldPoint({0, 0, 0}));
}

Vec2 MainScreenPoint(Vec3 world) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

}  // namespace

PetBackpackFlyItem::PetBackpackFlyItem(int tableId, const Ref<platform::Node>& item, Action<int> completeEvent)
    : _itemTr(item), _tableId(tableId), _completeEvent(std::move(completeEvent)) {
  SetImage();
  _backpackFlyType = BackpackFlyType::Fly;
}

// The picture is fitted to the size of BG, or to 100 by 100 when BG has no layout; without an Icon
// node nothing is set.
void PetBackpackFlyItem::SetImage() {
  const Ref<platform::Node> bg = _itemTr ? _itemTr->Find("BG") : nullptr;
  const Ref<platform::Node> icon = bg ? bg->Find("Icon") : nullptr;
  if (!icon) return;
  const auto box = bg->GetComponent<platform::RectLayout>();
  UIImageSizeHelper::SetImageSize(_tableId, icon->GetComponent<platform::Image>(), {0, 0, 0},
                                  box ? box->Size() : Vec2(100, 100), bg->Find("Spine"));
}

// Must run before the first Updata, which relies on the direction, step and destination set here.
// The item node must not be null.
void PetBackpackFlyItem::SetDestination(Vec2 start, Vec2 arrival) {
  const float depth = _itemTr->Position().z;
  const Vec3 from = CanvasPoint(start, depth);
  _destination = CanvasPoint(arrival, depth);
  const Vec3 difference = _destination - from;
  // Equal start and arrival would divide by zero; the zero direction leaves the icon in place and
  // the first Updata ends the flight.
  _moveDir = glm::length(difference) > 0 ? difference / glm::length(difference) : Vec3(0);
  // The step is per Updata call and takes no account of elapsed time.
  _speed = 0.3f * CanvasUnit();
  _itemTr->SetPosition(from);
}

void PetBackpackFlyItem::Updata() {
  if (_backpackFlyType != BackpackFlyType::Fly) return;
  const Vec3 position = _itemTr->Position() + _moveDir * _speed;
  _itemTr->SetPosition(position);
  // Two steps of tolerance keep a step from jumping past the arrival unnoticed. With a step of 30
  // and 200 to go, the distance runs 170, 140, 110, 80, 50, and the fifth call ends the flight as
  // 50 is within 60.
  if (glm::length(Vec2(position) - Vec2(_destination)) <= 2 * _speed) {
    // Marked as ended before calling back, so the callback already sees End() as true and later
    // calls do nothing.
    _backpackFlyType = BackpackFlyType::End;
    if (_completeEvent) _completeEvent(_tableId);
  }
}

void PetBackpackFlyItem::Release() {
  if (_itemTr) _itemTr->Destroy();
  // With the reference gone, a second Release does nothing.
  _itemTr = nullptr;
}

// The sprite must still be in the proxy when this is called, as its position is the start. If it
// or the FlyItem node is missing, no icon flies and the callback is never called.
void PetsBackPackFlyController::AddItem(int spriteId, int tableId, Action<int> callback) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite<BaseSprite>(spriteId) : nullptr;
  const Ref<platform::Node> flyItem = _flyParent ? _flyParent->Find("FlyItem") : nullptr;
  if (!sprite || !flyItem) return;
  // The start is seen through the map's camera and the arrival through the UI camera; both become
  // screen points before SetDestination brings them onto the canvas.
  const Vec2 start = MainScreenPoint(sprite->Position());
  const Ref<platform::Camera>& camera = UICamera();
  const Vec2 arrival = camera ? Vec2(camera->WorldToScreenPoint(flyItem->Position())) : Vec2(flyItem->Position());
  const Ref<platform::Node> icon = flyItem->Clone(_flyParent);
  icon->SetLocalScale({1, 1, 1});
  icon->SetLocalRotation({});
  icon->SetActive(true);
  auto item = std::make_unique<PetBackpackFlyItem>(tableId, icon, std::move(callback));
  item->SetDestination(start, arrival);
  _flyList.push_back(std::move(item));
}

void PetsBackPackFlyController::Update() {
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (int index = int(_flyList.size()) - 1; index >= 0; --index) {
    _flyList[index]->Updata();
    if (!_flyList[index]->End()) continue;
    _flyList[index]->Release();
    _flyList.erase(_flyList.begin() + index);
  }
}

void PetsBackPackFlyController::Release() {
  for (const auto& item : _flyList) item->Release();
  _flyList.clear();
}

PetsBackpackShowComplete::PetsBackpackShowComplete(const Ref<platform::Node>& tips, Action<int> completeEvent)
    : _completeTips(tips) {
  if (_completeTips) _completeTips->SetActive(false);
  _completeEvent = std::move(completeEvent);
}

void PetsBackpackShowComplete::Show(bool show) {
  // Kept even when there is no tips node, so the countdown and the callback still work without a
  // picture.
  _show = show;
  if (_completeTips && _completeTips->ActiveSelf() != show) _completeTips->SetActive(show);
}

void PetsBackpackShowComplete::ShowComplete(int tableId) {
  // Another landing during the second starts it again and replaces the id, so the callback then
  // gets the later one.
  _showTime = 1;
  _tableId = tableId;
  Show(true);
}

void PetsBackpackShowComplete::Update(float deltaTime) {
  if (!_show) return;
  _showTime -= deltaTime;
  if (_showTime > 0) return;
  // Hidden before calling back, so a callback that starts a new notice does not have it switched
  // off straight after.
  Show(false);
  _completeEvent(_tableId);
}

void PetsBackpackOpenClose::Init() {
  // A repeated Init would otherwise subscribe twice and handle each birth twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_SPRITE_BORNING, {this, &PetsBackpackOpenClose::SpriteBorning});
}

bool PetsBackpackOpenClose::EnableBackpack(const BaseSprite& sprite) {
  if (!(sprite.SpriteType() & GAMEOBJECT_SPRITE_ARTICLE)) return false;
  // ArticleFunction is a set of bits; a missing value counts as 0 and so as not storable.
  return TableRow("table_article", sprite.TableID()).Long("ArticleFunction", 0) & ARTICLE_FUNCTION_PETS_BACKPACK;
}

void PetsBackpackOpenClose::BackpackDisableBaseSprite(BaseSprite& sprite) {
  if (EnableBackpack(sprite)) return;
  auto* article = dynamic_cast<ArticleSprite*>(&sprite);
  if (article && article->style) article->style->TempStyle(ArticleStyle::EStyle::CantBackback);
}

void PetsBackpackOpenClose::Open() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) BackpackDisableBaseSprite(*sprite);
}

void PetsBackpackOpenClose::SpriteBorning(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite<BaseSprite>(spriteId) : nullptr) {
    BackpackDisableBaseSprite(*sprite);
  }
}

void PetsBackpackOpenClose::Close() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
    auto* article = dynamic_cast<ArticleSprite*>(sprite.Get());
    // The same test as when greying, so the style of storable articles is left alone.
    if (article && article->style && !EnableBackpack(*article)) article->style->ResetStyle();
  }
}

// The names are built once from the node's name: a node called Tip gives Tip_open and Tip_close.
// Without a node Play returns before using them.
BackPackAnimation::BackPackAnimation(const Ref<platform::Node>& tips)
    : _tips(tips),
      _openName(Format("{0}_open", tips ? tips->Name() : "")),
      _closeName(Format("{0}_close", tips ? tips->Name() : "")) {}

void BackPackAnimation::Play(const std::string& clip) {
  if (!_tips) return;
  if (const auto player = _tips->GetComponent<platform::ClipPlayer>()) {
    _tips->SetActive(true);
    player->Play(clip);
  }
}

// The three handlers pass on the phase and the screen position; a card that set no event ignores
// the drag.
void BackpackDrag::OnBeginDrag(platform::PointerEvent& pointer) {
  if (_dragEvent) _dragEvent(PetBackPeckHandleType::BeginDrag, pointer.position);
}

void BackpackDrag::OnDrag(platform::PointerEvent& pointer) {
  if (_dragEvent) _dragEvent(PetBackPeckHandleType::Drag, pointer.position);
}

void BackpackDrag::OnEndDrag(platform::PointerEvent& pointer) {
  if (_dragEvent) _dragEvent(PetBackPeckHandleType::EndDrag, pointer.position);
}

}  // namespace fern
