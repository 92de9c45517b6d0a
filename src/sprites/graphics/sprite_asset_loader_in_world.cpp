/*
 * Puts the picture for a table id on a world renderer, as a flat image or as a skeleton in a child
 * node. LoadSpriteAsset clears what was there, and LoadById then finds the id's table and kind and
 * calls one of the three setters. Called directly, the setters do not clear: the image ones
 * replace the picture but leave child nodes standing, and SetCreatureImage adds one more child.
 */
#include "sprites/graphics/sprite_asset_loader_in_world.h"

#include <exception>

#include "assets/resource_manager.h"
#include "base/numbers.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "sprites/graphics/skeletal/spine_normal_controller.h"
#include "sprites/graphics/sprite_bounds_helper.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"
#include "sprites/graphics/sprite_mount_config.h"

namespace fern {

using namespace GameConstants;

namespace {

// Skeleton figures are children of the renderer's node, so dropping the picture alone would leave
// the old figure standing. Other children of that node are destroyed too. The renderer must not be
// null, which the caller checks.
void Clear(const SpriteAssetLoader_InWorld::Renderer& renderer) {
  renderer->SetPicture(nullptr);
  for (const Ref<platform::Node>& child : renderer->GetNode().ChildList()) child->Destroy();
}

// Tries the id as a token, then as a sprite, and otherwise looks it up in the table at the end.
// The layer, order and pause reach skeletons only; a flat picture keeps the sorting its renderer
// has.
void LoadById(int id, const SpriteAssetLoader_InWorld::Renderer& renderer, Vec3 localPosition, Vec2 targetSize,
              std::string_view layerName, int orderInLayer, bool spinePause) {
  using Loader = SpriteAssetLoader_InWorld;
  if (TableDatas::HasId("table_token", id)) {
    // A token is shown by its icon, whose id goes straight to the last table without being tried
    // as a sprite. Token 7 with TokenIcon 120 is thus drawn from row 120 of table_article_uishow.
    id = TableRow("table_token", id).Int("TokenIcon", 0);
  } else if (TableDatas::HasId("table_sprite", id)) {
    const TableRow sprite("table_sprite", id);
    const Ref<platform::Node> parent = &renderer->GetNode();
    switch (sprite.Long("Type")) {
      case GAMEOBJECT_SPRITE_THUNDER:
        Loader::SetAreticleImage(renderer, TableRow("table_weather_thunder", id).Text("CommonImage"), localPosition,
                                 targetSize);
        return;
      case GAMEOBJECT_SPRITE_BUBBLE:
        Loader::SetAreticleImage(renderer, TableRow("table_bubble", id).Text("StandbyImage"), localPosition,
                                 targetSize);
        return;
      case GAMEOBJECT_SPRITE_ARTICLE:
      case GAMEOBJECT_CLOUD: {
        const std::string image = TableRow("table_article", id).Text("Image");
        // The same Image text names a skeleton or a flat picture, depending on ImageType.
        if (sprite.Int("ImageType") == SPRITE_GRAPHICTYPE_SPINE) {
          Loader::SetCreatureImage(id, image, parent, localPosition, targetSize, layerName, orderInLayer, spinePause);
        } else {
          Loader::SetAreticleImage(renderer, image, localPosition, targetSize);
        }
        return;
      }
      case GAMEOBJECT_SPRITE_BIOLOGY:
        Loader::SetCreatureImage(id, TableRow("table_creature", id).Text("Res"), parent, localPosition, targetSize,
                                 layerName, orderInLayer, spinePause);
        return;
      // Other kinds of sprite use their own id in the last table.
      default: break;
    }
  }
  const TableRow shown("table_article_uishow", id);
  Loader::SetTextureImage(renderer, shown.Text("Image"), shown.Text("AtlasName"), localPosition, targetSize);
}

}  // namespace

void SpriteAssetLoader_InWorld::LoadSpriteAsset(int ID, const Renderer& renderer, Vec3 localPosition, Vec2 targetSize,
                                                std::string_view layerName, int orderInLayer, bool spinePause) {
  if (!renderer) return;
  try {
    // Done before the lookup, so an id that cannot be loaded does not leave the previous picture
    // in place.
    Clear(renderer);
    LoadById(ID, renderer, localPosition, targetSize, layerName, orderInLayer, spinePause);
  } catch (const std::exception& error) {
    Logger::LogError(error.what());
    // The text says that most likely the art is missing or the picture is not configured, and ends
    // with the id. The error goes no further, so the caller is not told that loading failed.
    Logger::LogError(Format("最大可能为没有美术资源或者是没配置图片数据！！！！:{0}", ID));
  }
}

void SpriteAssetLoader_InWorld::SetAreticleImage(const Renderer& renderer, std::string_view fileName,
                                                 Vec3 localPosition, Vec2 targetSize) {
  if (!renderer) return;
  const Ptr<platform::Picture> picture = ResourceManager::GetInstance().LoadAssets<platform::Picture>(fileName);
  renderer->SetPicture(picture);
  SpriteBoundsHelper::SetSpriteRender(&renderer->GetNode(), picture, localPosition, targetSize);
}

void SpriteAssetLoader_InWorld::SetTextureImage(const Renderer& renderer, std::string_view fileName,
                                                std::string_view atlasName, Vec3 localPosition, Vec2 targetSize) {
  // An empty name leaves the renderer as it is, which after LoadSpriteAsset means without a
  // picture.
  if (!renderer || fileName.empty() || atlasName.empty()) return;
  const Ptr<platform::Picture> picture = ResourceManager::GetInstance().LoadSpriteImage(atlasName, fileName);
  renderer->SetPicture(picture);
  SpriteBoundsHelper::SetSpriteRender(&renderer->GetNode(), picture, localPosition, targetSize);
}

// The id is used to read the sprite's direction type, so it needs a row in table_sprite; LoadById
// has checked that before it calls. The controller is not handed back, so clip, pause and layer
// are all set here.
void SpriteAssetLoader_InWorld::SetCreatureImage(int ID, std::string_view resName, const Ref<platform::Node>& parent,
                                                 Vec3 localPosition, Vec2 targetSize, std::string_view layerName,
                                                 int orderInLayer, bool spinePause) {
  if (!parent) return;
  const int dirType = TableRow("table_sprite", ID).Int("Direction");
  // The holder takes the position and size, while the skeleton's own node stays at the holder's
  // origin.
  const Ref<platform::Node> holder = platform::Node::Create(resName, parent);
  // The figure lives under the renderer's node until the next picture there clears it.
  const auto controller = Make<SpineNormalController>();
  controller->LoadResources(
      SpriteGraphicStrategyFactory::GetResName(resName, SPRITE_GRAPHICTYPE_SPINE, dirType, SPRITE_DIRECTION_DOWN),
      holder);
  controller->SetAnimation("idle", true);
  // A paused figure still has its clip set, since pausing only stops the time scale.
  controller->SetPause(spinePause);
  // Without a layer name the order is ignored too, and the renderer keeps its own sorting.
  if (!layerName.empty()) controller->SetSortingLayer(layerName, orderInLayer);
  // Looked up by the plain resource name, not by the full skeleton name built above. Without an
  // entry the figure still shows, but is neither moved to the position nor fitted to the target
  // size.
  if (const SpriteMountData* mount = DataCenter::spriteMountConfig->GetData(resName)) {
    SpriteBoundsHelper::SetSpine(holder, &mount->spriteBoundsItem, localPosition, targetSize);
  } else {
    Logger::LogError(Format("MountData is null:{0}", resName));
  }
}

}  // namespace fern
