/*
 * Keeps a floating balloon's record, pictures and pick boxes in step, while the behavior tree
 * named by AIConfig decides what it does. Init stores the resting point of a new balloon and then
 * hangs the carried picture under it; LoadResourceOver dresses the balloon's own graphic.
 * Positions are in world units, but the record's StartPosition is in screen pixels, so Init and
 * OnDrag convert with WorldToScreen. Drags reach the tree through its IsDrag parameter.
 */
#include "specials/air_balloon/air_balloon_article.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"
#include "specials/carried_reward.h"
#include "sprites/animation/animation_controller.h"
#include "sprites/data/air_balloon_sprite_data.h"
#include "sprites/graphics/skeletal/spine_strategy.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

using namespace GameConstants;

TableRow BalloonRow(int id) { return TableRow("table_bubbleball", id); }

constexpr float kUnitsPerPixel = 0.01f;

}  // namespace

// Without a main camera the numbers pass through unchanged, so pixels come back as if they were
// world units. The camera's depth is dropped: z is 0 either way.
Vec3 AirBalloonArticle::ScreenToWorld(Vec2 screen) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  Vec3 world = camera ? camera->ScreenToWorldPoint(Vec3(screen, 0)) : Vec3(screen, 0);
  world.z = 0;
  return world;
}

Vec2 AirBalloonArticle::WorldToScreen(Vec3 world) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

Ptr<AirBalloonSpriteData> AirBalloonArticle::BalloonData() const { return Record().As<AirBalloonSpriteData>(); }

AirBalloonType AirBalloonArticle::Kind() const { return BalloonRow(TableID()).Enum("Type", AirBalloonType::Normal); }

void AirBalloonArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  const Ptr<AirBalloonSpriteData> record = data.As<AirBalloonSpriteData>();
  Require(record.Get());
  // Read before the base Init, so that the test below sees the flag as the record came in.
  const bool isNew = record->IsNewData;
  AirySpriteAbs::Init(spriteId, spriteType, data, isInitLevel);
  // A new balloon comes to rest half a screen below where it appears.
  if (isNew) {
    const Vec2 born = WorldToScreen(Position());
    // Kept in pixels, as the flight phases read it: on a screen 2000 high, a balloon born at y
    // 1500 rests at 500.
    record->StartPosition.Value = Vec3(born.x, born.y - platform::Screen::Height() / 2.f, 0);
    SoundManager::GetInstance().PlayOneshotSound(BalloonRow(record->ID).Get("JarbornSound"));
  }
  LoadItem();
  NumberGenerated(*record);
}

// A number above 0 is kept, so a reloaded balloon does not use up a second one. With no statistics
// at hand the record stays unnumbered and the count is untouched.
void AirBalloonArticle::NumberGenerated(AirBalloonSpriteData& record) {
  if (record.NumberGenerated > 0) return;
  const Ptr<StatisticProxy> statistics = PlayerHelper::statistics();
  if (!statistics) return;
  record.NumberGenerated = ++statistics->data->airBalloonGenerateCount;
}

void AirBalloonArticle::LoadItem() {
  // A gift bag takes its picture from the balloon's own row, a Normal balloon from the article
  // that it sells; another kind would carry no picture.
  switch (Kind()) {
    case AirBalloonType::GiftBag: LoadChild(0, 2, BalloonRow(TableID()).Text("ShopBubble")); break;
    case AirBalloonType::Normal: {
      const int article = BalloonData()->ArticleId;
      const TableRow sprite("table_sprite", article);
      LoadChild(sprite.Int("ImageType", 0), sprite.Int("Direction", 2),
                TableRow("table_article", article).Text("Image"));
      break;
    }
  }
}

void AirBalloonArticle::LoadChild(int imageType, int direction, const std::string& resName) {
  if (resName.empty()) return;
  SpriteChildLook look;
  look.imageType = imageType;
  look.direction = direction;
  look.localPos = GetSpriteMount("low");
  const Ptr<SpriteChild> child = AddChild(resName, resName, look);
  // With no carried picture there is nothing more to pick, so no second box is made.
  if (!child) return;
  SetChildBounds(child->Transform(), look.localPos, resName);
  child->Display();
  if (!sceneObject) return;
  // Enabled, as the balloon's own box is when its picture loads, and then switched with it.
  if (!childCollider) childCollider = sceneObject->AddComponent<platform::BoxCollider>();
  // A later call moves and resizes the one box rather than adding another: 180 pixels at 0.01 make
  // 1.8 units a side.
  childCollider->SetOffset(Vec2(look.localPos));
  childCollider->SetSize(childSize * kUnitsPerPixel);
}

// Both boxes switch together; otherwise the carried picture would still take a finger while the
// balloon does not. The second box is null until LoadChild has made it.
void AirBalloonArticle::SetEnableCollider(bool value) {
  AirySpriteAbs::SetEnableCollider(value);
  if (childCollider) childCollider->SetEnabled(value);
}

void AirBalloonArticle::SetChildBounds(const Ref<platform::Node>& transform, Vec3 localPosition,
                                       const std::string& resName) const {
  FitCarriedPicture(transform, localPosition, resName, childSize);
}

std::string AirBalloonArticle::GetResName() const { return BalloonRow(TableID()).Text("Image"); }

void AirBalloonArticle::LoadResourceOver() {
  AirySpriteAbs::LoadResourceOver();
  Graphic()->SetSortingLayer("FlyObjectLayer");
  // Only a balloon drawn as a skeleton gets a controller here; for others charact stays null and
  // DoAnimation does nothing.
  if (TableRow("table_sprite", TableID()).Int("ImageType", 0) == 1) {
    charact = Make<BaseAnimationController>(Graphic()->Strategy().As<SpineStrategy>());
  }
  if (charact) charact->SetAnimation(ECharacterAnimations::Run);
  const TableRow row = BalloonRow(TableID());
  if (const std::string effect = row.Text("StandbyEffect"); !effect.empty()) {
    AddEffect(effect, row.Text("StandbyEffectLocation"));
  }
}

void AirBalloonArticle::DoAnimation(ECharacterAnimations type) {
  if (charact) charact->SetAnimation(type);
}

// While it sinks in, and once it has gone, it cannot be moved.
void AirBalloonArticle::OnDrag(Vec3 position) {
  const Ptr<AirBalloonSpriteData> record = BalloonData();
  if (!IsValidHandle(ARTICLE_PROSSESS) || static_cast<int>(record->MoveState) <= 0) return;
  LogicPosition().position.SetData(position);
  // The flight phases take their resting point from here when they are entered, so without this
  // the balloon would bob and drift at its old height.
  record->StartPosition.Value = Vec3(WorldToScreen(position), 0);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsDrag, true);
}

// Takes back the flag that OnDrag set, so that the tree does not go on treating the balloon as
// held.
void AirBalloonArticle::OnDropBehind(Cell cellCoordinate, int dropSpriteID) {
  AirySpriteAbs::OnDropBehind(cellCoordinate, dropSpriteID);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsDrag, false);
}

bool AirBalloonArticle::CanRunningBT() { return GetBTBase() && GetStateID() == SpriteStateConstants::StateID_Living; }

std::string AirBalloonArticle::AIConfig() const { return "air_balloon_tree"; }

int64_t AirBalloonArticle::GameSpriteType() const { return GAMEOBJECT_AIR_BALLOON; }

int64_t AirBalloonArticle::FunctionType() const { return 0x7FFFFFFFFFFFFFFF; }

}  // namespace fern
