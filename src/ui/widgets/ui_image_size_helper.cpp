/*
 * Turns an item id into something visible in a box. AppearanceOf reads the tables to decide
 * between a loose picture, a picture in an atlas and a skeletal figure, and SetImageSize passes
 * the result to the matching setter. Both kinds of picture end in ShowFitted, which applies the
 * measures; a figure is built as a new node and scaled with FitFactor. The setters throw when art
 * is missing, and SetImageSize is where that is caught and logged, so a direct caller of a setter
 * must expect the error.
 */
#include "ui/widgets/ui_image_size_helper.h"
#include "platform/widgets/skeleton_graphic.h"

#include "assets/resource_manager.h"
#include "base/errors.h"
#include "base/parse.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "platform/draw/picture.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "sprites/graphics/sprite_bounds_helper.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using platform::Picture;
using Image = UIImageSizeHelper::Image;
using Holder = UIImageSizeHelper::Holder;

constexpr int kSkeletalImageType = 1;
constexpr int kSingleFacing = 2;

// What an item looks like, by the tables.
struct Appearance {
  // A Picture is loaded by name alone, an AtlasPicture by name and atlas, and a Figure as a
  // skeleton; only the second fills the atlas field.
  enum class Kind { Picture, AtlasPicture, Figure };

  Kind kind;
  MaybeText name;
  MaybeText atlas = {};
};

Appearance AppearanceOf(int id) {
  using enum Appearance::Kind;
  // The type is read only for an id that has a sprite row; for others 0 stands in, so that nothing
  // is parsed from a row that does not exist.
  switch (TableDatas::HasSpriteID(id) ? ParseLong(TableDatas::GetDataSprite(id, "Type")) : 0) {
    case GameConstants::GAMEOBJECT_SPRITE_THUNDER: return {Picture, TableDatas::GetDataThunder(id, "CommonImage")};
    case GameConstants::GAMEOBJECT_SPRITE_BUBBLE: return {Picture, TableDatas::GetDataBubble(id, "StandbyImage")};
    case GameConstants::GAMEOBJECT_SPRITE_ARTICLE:
    case GameConstants::GAMEOBJECT_CLOUD:
      // Articles and clouds may be either kind, so their ImageType column decides: 1 makes a
      // figure, anything else a picture.
      return {ParseInt(TableDatas::GetDataSprite(id, "ImageType")) == kSkeletalImageType ? Figure : Picture,
              TableDatas::GetDataArticle(id, "Image")};
    case GameConstants::GAMEOBJECT_SPRITE_BIOLOGY: return {Figure, TableDatas::GetDataCreature(id, "Res")};
    default:
      return {AtlasPicture, TableDatas::GetDataArticleUIShow(id, "Image"),
              TableDatas::GetDataArticleUIShow(id, "AtlasName")};
  }
}

// The smaller ratio wins, so the whole thing fits without being stretched: a size of 200 by 100 in
// a box of 100 by 100 gives min(0.5, 1) = 0.5. An empty size gives 1 rather than a division by
// zero.
float FitFactor(Vec2 size, Vec2 box) { return size.x > 0 && size.y > 0 ? std::min(box.x / size.x, box.y / size.y) : 1; }

// By the measures that the art records for the picture, which its authors may have adjusted, else by its own.
void ShowFitted(platform::Image& image, const Ptr<Picture>& picture, std::string_view name, Vec3 position, Vec2 box) {
  if (!picture) throw KeyError(Format("There is no picture \"{0}\"", name));
  image.SetSprite(picture);
  Require(platform::RectLayout::Of(image.GetNode()));
  const SpriteMountData* record =
      DataCenter::spriteMountConfig ? DataCenter::spriteMountConfig->GetData(name) : nullptr;
  // The picture's own bounds are used only when the config is not loaded or has no record under
  // this name.
  const std::optional<SpriteBoundsItem> own = SpriteBoundsHelper::SpriteToBounds(picture);
  SpriteBoundsHelper::SetImage(&image.GetNode(), record ? &record->spriteBoundsItem : &*own, position, box);
}

}  // namespace

void UIImageSizeHelper::SetImageSize(int ID, const Image& img, Vec3 localPosition, Vec2 targetSize, const Holder& obj,
                                     bool spinePause) {
  try {
    const Appearance look = AppearanceOf(ID);
    const bool figure = look.kind == Appearance::Kind::Figure;
    // Image and holder are switched in opposite ways, so a cell used again for another item does
    // not show its former picture beside a figure, or the reverse.
    if (img) img->GetNode().SetActive(!figure);
    UICommonTools::SetActive(obj, figure);
    const std::string name = OrEmpty(look.name);
    if (figure) return SetCreatureImage(ID, name, obj, localPosition, targetSize, spinePause);
    if (look.kind == Appearance::Kind::Picture) return SetAreticleImage(img, name, localPosition, targetSize);
    SetTextureImage(img, name, OrEmpty(look.atlas), localPosition, targetSize);
    // An image that never had a picture would show as a white square.
    if (img && !img->Sprite()) img->GetNode().SetActive(false);
  } catch (const Error& error) {
    // The image was switched on before loading began, so it must be hidden here or it would show
    // whatever it held before.
    if (img) img->GetNode().SetActive(false);
    Logger::LogError(error.what());
    Logger::LogError(Logger::StrConcat("最大可能为没有美术资源或者是没配置图片数据！！！！:", ID));
  }
}

void UIImageSizeHelper::SetImageSize(int ID, int64_t type, const Image& img, Vec3 localPosition, Vec2 targetSize,
                                     const Holder& obj, bool spinePause) {
  // The token's icon replaces the id that was passed in: a TokenIcon of "1234" shows item 1234.
  // Text that is no number becomes 0.
  if (TableDatas::HasTokenID(type)) ID = TryParseInt(TableDatas::GetDataToken(type, "TokenIcon")).value_or(0);
  SetImageSize(ID, img, localPosition, targetSize, obj, spinePause);
}

void UIImageSizeHelper::SetAreticleImage(const Image& img, std::string_view fileName, Vec3 localPosition,
                                         Vec2 targetSize) {
  if (!img) return;
  ShowFitted(*img, ResourceManager::GetInstance().LoadAssets<Picture>(fileName), fileName, localPosition, targetSize);
}

void UIImageSizeHelper::SetTextureImage(const Image& img, std::string_view fileName, std::string_view atlasName,
                                        Vec3 localPosition, Vec2 targetSize) {
  // Both names are needed to find a picture in an atlas; without them the image is left untouched
  // and nothing is thrown.
  if (!img || fileName.empty() || atlasName.empty()) return;
  ShowFitted(*img, ResourceManager::GetInstance().LoadSpriteImage(atlasName, fileName), fileName, localPosition,
             targetSize);
}

void UIImageSizeHelper::SetCreatureImage(int ID, std::string_view resName, const Holder& parent, Vec3 localPosition,
                                         Vec2 targetSize, bool spinePause) {
  if (!parent) return;
  // The holder is emptied entirely, not just of earlier figures, so it must hold nothing else of
  // worth. This comes before loading, so a missing skeleton leaves it empty.
  for (const Holder& old : parent->ChildList()) old->DestroyImmediate();
  const bool singleFacing = ParseInt(TableDatas::GetDataSprite(ID, "Direction")) == kSingleFacing;
  // A Direction of 2 means one skeleton without a facing in its name: "fox" then loads
  // fox_SkeletonData, otherwise fox_front_SkeletonData.
  const std::string name = Format(singleFacing ? "{0}_SkeletonData" : "{0}_front_SkeletonData", resName);
  const auto data = ResourceManager::GetInstance().LoadAssets<platform::SkeletonData>(name);
  if (!data) throw KeyError(Format("There is no skeleton \"{0}\"", name));

  const Holder node = platform::Node::Create(resName, parent);
  platform::Skeleton& figure = node->AddComponent<platform::SkeletonGraphic>()->GetSkeleton();
  figure.SetData(data);
  // Asked first, because a skeleton need not have an animation of this name.
  if (data->Duration("idle")) figure.SetAnimation("idle", true);
  // A time scale of 0 holds the figure still, though its animation is set.
  figure.timeScale = spinePause ? 0 : 1;
  // Measured only now, since the bounds depend on the skeleton data set above.
  const float factor = FitFactor(figure.Bounds().Size(), targetSize);
  node->SetLocalScale(Vec3(factor));
  // The figure's origin need not be its middle, so the scaled offset of its centre is taken off.
  // With a centre of (0, 50), a factor of 0.5 and a position of (10, 20), the node goes to (10,
  // -5), which puts the centre at (10, 20).
  platform::RectLayout::Of(*node)->SetAnchoredPosition(Vec2(localPosition) - figure.Bounds().Center() * factor);
}

}  // namespace fern
