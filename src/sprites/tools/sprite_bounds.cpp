/*
 * Lays out a grid of cells and shows a picture or a skeleton figure in them, fitted into a box.
 * Loading a cell only fills its record; a later show call makes the nodes, writes the measured
 * size and pivot into that record and fits the nodes by it. Refresh repeats the fitting alone, so
 * bounds changed in the record since then take effect without a new measurement. The picture and
 * figure controllers of a cell share the record, and its image type decides which of them acts.
 * The grid owner sets positions, sizes and the selection tint.
 */
#include "sprites/tools/sprite_bounds.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "base/numbers.h"
#include "core/logger.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/skeleton_graphic.h"
#include "sprites/graphics/sprite_bounds_helper.h"

namespace fern {

using platform::Node;
using platform::RectLayout;

namespace {

// The clear area that shows the box the picture is fitted into.
const Ptr<platform::Picture>& AreaTexture() {
  // Made on the first call and shared by the areas of all cells. Its 100 by 100 pixels do not set
  // the area's size, which ResetSize takes from the measured bounds.
  static const Ptr<platform::Picture> texture =
      platform::Picture::FromBitmap("AreaTexture", platform::Bitmap(100, 100));
  return texture;
}

// The area starts hidden and nothing here turns it on. The lookup at the end relies on AddChild
// having given the node its RectLayout.
Ref<RectLayout> AddArea(SpriteBounds& cell) {
  const Ref<Node> area = Node::Create("AreaGo");
  cell.SpriteBoundsUIController().AddChild(area);
  area->AddComponent<platform::Image>()->SetSprite(AreaTexture());
  area->SetActive(false);
  return area->GetComponent<RectLayout>();
}

Vec2 Box(const SpriteBoundsDataConfig& config) {
  return {static_cast<float>(config._bgWidth), static_cast<float>(config._bgHeight)};
}

}  // namespace

// Callers fetch the child's RectLayout afterwards without a check, so it must be added here when
// it is missing. Scale and position are set after the parent, so that the child starts at scale 1
// and at its anchor.
void SpriteBoundsUIController::AddChild(const Ref<Node>& childGo) const {
  childGo->SetParent(&spriteBounds->GetNode(), false);
  childGo->SetLocalScale(Vec3(1));
  childGo->GetOrAddComponent<RectLayout>()->SetAnchoredPosition({});
}

// Reads the box from the record, so after ReSize this is the call that brings the cell's own
// rectangle into line with it.
void SpriteBoundsUIController::ResetBGSize() const {
  const SpriteBoundsDataConfig& config = spriteBounds->dataConfig;
  spriteBounds->Rect().SetSize(Box(config));
}

// Walks a copy of the child list from last to first, because destroying a child changes the node's
// own list.
void SpriteBoundsUIController::Clear() const {
  const std::vector<Ref<Node>> children = spriteBounds->GetNode().ChildList();
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->DestroyImmediate();
}

// The parent and the direction are not used: the nodes go under the cell itself. Nodes from an
// earlier call stay until Clear removes them.
void SpriteBoundsImageController::Show(const Ref<Node>&, const SpriteMountTableData& tableData, int) {
  areaRect = AddArea(*spriteBounds);
  resName = tableData._spriteMountInfo._resName;
  const Ref<Node> child = Node::Create(resName);
  spriteBounds->SpriteBoundsUIController().AddChild(child);
  rect = child->GetComponent<RectLayout>();
  const Ref<platform::Image> image = child->AddComponent<platform::Image>();
  const Ptr<platform::Picture> picture = BenchPicture(resName);
  image->SetSprite(picture);
  image->SetNativeSize();
  // Without a picture the record keeps the bounds it had, and ResetSize then fits by those.
  if (picture) SetSpriteData(*picture);
  ResetSize();
}

// Replaces whatever bounds the record held. The casts cut off fractions, so a width of 120.7 is
// stored as 120, while the pivot stays a float.
void SpriteBoundsImageController::SetSpriteData(const platform::Picture& sprite) const {
  SpriteBoundsItem& bounds = spriteBounds->dataConfig._spriteMountData.spriteBoundsItem;
  bounds.width = static_cast<int>(sprite.Size().x);
  bounds.hight = static_cast<int>(sprite.Size().y);
  bounds.pivotX = sprite.pivot.x;
  bounds.pivotY = sprite.pivot.y;
}

// Does nothing before the first Show. The area and the picture get the same bounds and the same
// box, which keeps the area on the picture.
void SpriteBoundsImageController::ResetSize() const {
  if (!areaRect) return;
  const SpriteBoundsDataConfig& config = spriteBounds->dataConfig;
  const SpriteBoundsItem* bounds = &config._spriteMountData.spriteBoundsItem;
  SpriteBoundsHelper::SetImage(&areaRect->GetNode(), bounds, {}, Box(config));
  if (rect) SpriteBoundsHelper::SetImage(&rect->GetNode(), bounds, {}, Box(config));
}

void SpriteBoundsSpineController::Show(const Ref<Node>&, const SpriteMountTableData& tableData, int dir) {
  areaRect = AddArea(*spriteBounds);
  spineResData = tableData.GetResourceData(dir);
  // With no figure for this direction, the hidden area has been added but nothing is drawn or
  // measured.
  if (!spineResData) return;
  go = Node::Create(spineResData->resName);
  spriteBounds->SpriteBoundsUIController().AddChild(go);
  rect = go->GetComponent<RectLayout>();
  const Ref<platform::SkeletonGraphic> graphic = go->AddComponent<platform::SkeletonGraphic>();
  const auto data = ResourceManager::GetInstance().LoadAssets<platform::SkeletonData>(spineResData->resName);
  // After a failed load go still holds a node whose graphic has no data, which is why SetAnimation
  // tests the data and not just the node.
  if (!data) {
    Logger::LogError("resName not find resources: " + spineResData->resName);
    return;
  }
  // The order matters from here: the data gives the figure its shape, the rectangle is matched to
  // that shape, the record is filled from the rectangle, and the fitting reads the record.
  graphic->GetSkeleton().SetData(data);
  SpriteBoundsHelper::MatchRectWithSkeleton(go);
  SetSpriteData(*rect);
  ResetSize();
}

void SpriteBoundsSpineController::SetSpriteData(const RectLayout& measured) const {
  SpriteBoundsItem& bounds = spriteBounds->dataConfig._spriteMountData.spriteBoundsItem;
  bounds.width = static_cast<int>(measured.Size().x);
  bounds.hight = static_cast<int>(measured.Size().y);
  bounds.pivotX = measured.Pivot().x;
  bounds.pivotY = measured.Pivot().y;
}

// The area is placed here from the calculated offset and size, while SetSpine fits the figure from
// the same bounds and box. The pivot comes straight from the record.
void SpriteBoundsSpineController::ResetSize() const {
  if (!areaRect) return;
  const SpriteBoundsDataConfig& config = spriteBounds->dataConfig;
  const SpriteBoundsItem& bounds = config._spriteMountData.spriteBoundsItem;
  const PositionInfo info = SpriteBoundsHelper::CalculateSpine(&bounds, Box(config));
  areaRect->SetAnchoredPosition(info.offset);
  areaRect->SetSize(info.size);
  areaRect->SetPivot({bounds.pivotX, bounds.pivotY});
  if (go) SpriteBoundsHelper::SetSpine(go, &bounds, {}, Box(config));
}

// An animation for which the loaded data gives no duration is ignored, and whatever was playing
// goes on.
void SpriteBoundsSpineController::SetAnimation(std::string_view animName, bool isloop) const {
  if (!go) return;
  if (const Ref<platform::SkeletonGraphic> graphic = go->GetComponent<platform::SkeletonGraphic>()) {
    if (graphic->GetSkeleton().Data() && graphic->GetSkeleton().Data()->Duration(animName)) {
      graphic->GetSkeleton().SetAnimation(animName, isloop);
    }
  }
}

// Both controllers are bound to the same cell, so they read and write one record. The cell is held
// by reference and owns this object, so the two end together.
SpriteBoundsGraphController::SpriteBoundsGraphController(SpriteBounds& cell) : spriteBounds(cell) {
  image.Init(cell);
  spine.Init(cell);
}

// Draws the record's resource as a picture whatever its image type says.
void SpriteBoundsGraphController::ShowImage() {
  image.Show(&spriteBounds.GetNode(), spriteBounds.dataConfig._spriteMountTableData, 0);
}

void SpriteBoundsGraphController::ShowTable(int dir) {
  const SpriteMountTableData& table = spriteBounds.dataConfig._spriteMountTableData;
  if (table._spriteMountInfo._imageType == SpriteMountImageType::SPINE) {
    spine.Show(&spriteBounds.GetNode(), table, dir);
  } else {
    image.Show(&spriteBounds.GetNode(), table, dir);
  }
}

// Shows first, because a figure gets a new node on each show and the animation has to be set on
// that one.
void SpriteBoundsGraphController::Play(int direction, std::string_view animationName, bool isLoop) {
  ShowTable(direction);
  spine.SetAnimation(animationName, isLoop);
}

// Goes by the type now in the record, not by what is on screen. After LoadImage on a cell that
// shows a figure, the call reaches the picture controller, which does nothing if it has never
// shown anything.
void SpriteBoundsGraphController::Refresh() {
  if (spriteBounds.dataConfig._spriteMountTableData._spriteMountInfo._imageType == SpriteMountImageType::SPINE) {
    spine.ResetSize();
  } else {
    image.ResetSize();
  }
}

// Made on first use and never reset, so the returned reference holds for as long as the cell does.
SpriteBoundsGraphController& SpriteBounds::SpriteMountGraphController() {
  if (!graphController) graphController.emplace(*this);
  return *graphController;
}

SpriteBoundsUIController& SpriteBounds::SpriteBoundsUIController() {
  if (!uiController) uiController.emplace().Init(*this);
  return *uiController;
}

// Adds the component if the node lacks it, as Image does, so even these const getters can change
// the node.
RectLayout& SpriteBounds::Rect() const { return *GetNode().GetOrAddComponent<RectLayout>(); }

platform::Image& SpriteBounds::Image() const { return *GetNode().GetOrAddComponent<platform::Image>(); }

// Tints the cell's own background, not the picture inside it; white takes the tint away.
void SpriteBounds::Select(bool value) const {
  Image().SetColor(value ? Color::FromBytes(93, 188, 143, 255) : Color::White());
}

void SpriteBounds::SetSprite(const Ptr<platform::Picture>& sprite) const {
  Image().SetSprite(sprite);
  Image().SetMode(platform::ImageMode::Sliced);
}

// Changes the box in the record only. The picture follows on the next Refresh, and the cell's
// rectangle on ResetBGSize.
void SpriteBounds::ReSize(int width, int height) {
  dataConfig._bgWidth = width;
  dataConfig._bgHeight = height;
}

// Table id 1001 and file name "cat" give the node name "1001_cat".
void SpriteBounds::ReName() const {
  GetNode().SetName(Format("{0}_{1}", dataConfig.tableId, dataConfig.configFileName));
}

// Fills the record and draws nothing; ShowImage has to follow.
void SpriteBounds::LoadImage(std::string_view imageName) {
  SpriteMountInfo& bench = dataConfig._spriteMountTableData._spriteMountInfo;
  bench._resName = imageName;
  bench._imageType = SpriteMountImageType::IMAGE;
  bench._direction = 1;
  // The record keeps its own name, without a folder or an extension.
  std::string_view name = dataConfig.configFileName;
  // The folder is cut first, so that a dot in it is not taken for the extension: "a.b/cat" becomes
  // "cat", and "a.b/cat.v2.png" becomes "cat.v2".
  if (const size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  dataConfig.configFileName = name;
  ReName();
}

// The lookup must come first, since it fills the resource name that becomes the file name, which
// in turn goes into the node's name.
void SpriteBounds::LoadTable(int tableId) {
  dataConfig._spriteMountTableData.Sprite(tableId, dataConfig._skin);
  dataConfig.configFileName = dataConfig._spriteMountTableData._spriteMountInfo._resName;
  ReName();
}

void SpriteBoundsController::Create() {
  Instance = this;
  if (!platform::Scene::Find(UIRoot)) {
    // The new canvas is given the very name that Find looks for, so later calls find it and do not
    // make a second one. It has to exist before AddItem asks for its layer.
    if (const Ref<Node> root = ResourceManager::GetInstance().Instantiate(UIRoot)) root->SetName(UIRoot);
  }
  _spriteBoundsList.push_back(AddItem());
  ReLayout();
  // Applies the selection again so that the new cell is tinted rightly: with the default index of
  // 0, the first cell starts selected.
  Select(_selectIndex);
}

// Only a layer that was found is remembered, so a missing canvas or layer is looked for again on
// the next call.
Ref<Node> SpriteBoundsController::NormalLayerNode() {
  if (!_normalLayer) {
    if (const Ref<Node> root = platform::Scene::Find(UIRoot)) _normalLayer = root->FindDescendant(NormalLayer);
  }
  return _normalLayer;
}

// The size set here is a start; the ReLayout that follows in Create sets position, size and the
// record's box.
Ref<SpriteBounds> SpriteBoundsController::AddItem() {
  const Ref<Node> cell = Node::Create("SpriteBounds", NormalLayerNode());
  cell->SetLocalScale(Vec3(1));
  cell->SetLocalPosition({});
  cell->AddComponent<RectLayout>()->SetSize({static_cast<float>(_width), static_cast<float>(_height)});
  cell->AddComponent<platform::Image>();
  return cell->AddComponent<SpriteBounds>();
}

// For an odd total of 3 the indices 0, 1, 2 give -1, 0, 1. For an even total of 4 half a step is
// added, and they give -1.5, -0.5, 0.5, 1.5.
float SpriteBoundsController::Offset(int value, int total) {
  if (total % 2 != 0) return static_cast<float>(value - total / 2);
  return static_cast<float>(value) - (static_cast<float>(total / 2) - 0.5f);
}

// Cells that are gone are dropped first so that they take up no place. _col must be above 0, as it
// is a divisor.
void SpriteBoundsController::ReLayout() {
  std::erase_if(_spriteBoundsList, [](const Ref<SpriteBounds>& cell) { return !cell; });
  const int count = static_cast<int>(_spriteBoundsList.size());
  // Rounds up: 4 cells in 3 columns make (4 + 2) / 3 = 2 rows. With cells of 300 and a space of
  // 10, the fourth cell then lies at x -310 and y -155, as rows run downwards.
  const int rows = (count + _col - 1) / _col;
  for (int i = 0; i < count; ++i) {
    SpriteBounds& cell = *_spriteBoundsList[i];
    const Vec2 at{Offset(i % _col, _col) * static_cast<float>(_width + _space),
                  -Offset(i / _col, rows) * static_cast<float>(_height + _space)};
    cell.Rect().SetAnchoredPosition(at);
    cell.Rect().SetSize({static_cast<float>(_width), static_cast<float>(_height)});
    // Overwrites the box in the record, but a picture already shown is not fitted again until
    // Refresh.
    cell.ReSize(_width, _height);
  }
}

// An index outside the list is kept as given and leaves no cell tinted.
void SpriteBoundsController::Select(int index) {
  _selectIndex = index;
  for (int i = 0; i < std::ssize(_spriteBoundsList); ++i) {
    if (_spriteBoundsList[i]) _spriteBoundsList[i]->Select(i == index);
  }
}

void SpriteBoundsController::DelSelect() {
  if (_selectIndex < 0 || _selectIndex >= std::ssize(_spriteBoundsList)) return;
  // The reference is copied before the erase, as the list entry goes away while the node has still
  // to be destroyed.
  const Ref<SpriteBounds> selected = _spriteBoundsList[_selectIndex];
  _spriteBoundsList.erase(_spriteBoundsList.begin() + _selectIndex);
  if (selected) selected->GetNode().DestroyImmediate();
  _selectIndex = 0;
  Select(0);
  ReLayout();
}

// A newer bench may have taken over Instance in its Create, and must not lose it when this one
// goes.
void SpriteBoundsController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace fern
