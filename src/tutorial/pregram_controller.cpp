/*
 * Darkens the map for a tutorial and lifts chosen sprites, with their showing widgets, above the
 * curtain by changing sorting layers. The controller answers two messages by building Groups; in
 * each, an Actor does the lifting and a Stage borrows cell marks from a pool and keeps them under
 * the sprite. Two static maps, shared by all groups, remember the layers that sprites and widgets
 * had before, so groups that overlap still give back the right one. Update has to run regularly
 * for the marks to follow, and groups must be released before they are destroyed, since their
 * destructors neither restore layers nor return marks.
 */
#include "tutorial/pregram_controller.h"

#include "config/levels/guide_layer_config.h"
#include "core/game_server.h"
#include "hud/core/hud_view_base.h"
#include "hud/hud_manager.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "persistence/identity_builder.h"
#include "platform/draw/material.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "sprites/article_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"

namespace fern {
namespace {

using platform::Node;

constexpr const char* kMarkLayer = "ForwardLayer1";
constexpr const char* kCurtainLayer = "ForwardLayer2";
// Lifting works through the sorting layer alone, so this layer has to sort in front of
// kCurtainLayer for a lifted sprite to stay bright.
constexpr const char* kLiftedLayer = "ForwardLayer3";
constexpr int kPropIdKind = 6;

Ptr<BaseSprite> FindSprite(int id) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite<BaseSprite>(id) : nullptr;
}

Ptr<NormalArticle> ArticleOn(Cell cell) {
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  return occupancy ? occupancy->GetNormalArticle(cell) : nullptr;
}

// The layer and order that each lifted sprite had before the first group lifted it, and how many groups hold it
// lifted. A sprite that two groups bind, or whose group moves on to another article, goes back to what it had.
struct Lifted {
  std::string layer;
  int order = 0;
  int holders = 0;
};
OrderedMap<int, Lifted>& LiftedSprites() {
  static OrderedMap<int, Lifted> lifted;
  return lifted;
}
OrderedMap<const HUDViewBase*, Lifted>& LiftedWidgets() {
  static OrderedMap<const HUDViewBase*, Lifted> lifted;
  return lifted;
}

}  // namespace

// The curtain.

Curtain::Curtain() {
  _entity = Node::Create("Curtain");
  const Ref<platform::SpriteRenderer> renderer = _entity->AddComponent<platform::SpriteRenderer>();
  // A plain white picture of one unit, scaled over the whole map.
  renderer->SetPicture(platform::Picture::Find("tutorial_curtain"));
  renderer->color = Color(0, 0, 0, 0.5f);
  renderer->SetSortingLayerName(kCurtainLayer);
  renderer->material = Make<platform::Material>("Tovrel/Sprites/Curtain");
  _entity->SetLocalScale({10000, 10000, 1});
  _entity->SetPosition({0, 0, 0});
  _entity->SetActive(false);
}

void Curtain::Show(bool shown) const {
  if (_entity) _entity->SetActive(shown);
}

void Curtain::Release() {
  if (_entity) _entity->Destroy();
  // With the reference cleared, a later Show does nothing.
  _entity = nullptr;
}

// The marks.

StageSupervisor::StageSupervisor() {
  _group = Node::Create("Supervisor");
  _group->SetPosition({0, 0, 0});
  _template = Node::Create("template");
  const Ref<platform::SpriteRenderer> renderer = _template->AddComponent<platform::SpriteRenderer>();
  renderer->SetPicture(platform::Picture::Find("tutorial_cell_mark"));
  renderer->SetSortingLayerName(kMarkLayer);
  renderer->material = Make<platform::Material>("Tovrel/Sprites/Stage");
  // Each mark covers exactly one cell, which is why a larger article needs several of them.
  renderer->SetSize(MapTransfer::CellSize());
  AdjustToRoot(*_template);
}

void StageSupervisor::AdjustToRoot(Node& mark) const {
  mark.SetParent(_group);
  // Unused marks are parked at InvalidValue. The template is never deactivated, so this position
  // is all that keeps it away from the map.
  mark.SetPosition(PropertyFactory::InvalidValue);
}

Ref<Node> StageSupervisor::GenerateOne() {
  const Ref<Node> mark = _template->Clone(_group);
  AdjustToRoot(*mark);
  return mark;
}

Ref<Node> StageSupervisor::Get() {
  Ref<Node> mark;
  // Pooled references may have become empty, so those are dropped until a usable one turns up. A
  // pool of one empty reference and one mark takes two pops; a pool with none left falls through
  // to a new clone.
  while (!mark && !_stageRepertory.empty()) {
    mark = _stageRepertory.front();
    _stageRepertory.pop_front();
  }
  if (!mark) mark = GenerateOne();
  mark->SetActive(true);
  return mark;
}

void StageSupervisor::Return(const Ref<Node>& mark) {
  if (!mark) return;
  mark->SetPosition(PropertyFactory::InvalidValue);
  mark->SetActive(false);
  _stageRepertory.push_back(mark);
}

// Get must not be called after this: the pool is empty and there is no template left to clone.
void StageSupervisor::Release() {
  _stageRepertory.clear();
  if (_group) _group->Destroy();
  _group = nullptr;
  _template = nullptr;
}

// The properties that place marks.

namespace {

class BaseProperty : public ImplProperty {
 public:
  explicit BaseProperty(int owner) : ownerID(owner) {}

 protected:
  Ptr<BaseSprite> GetOwnerSpriteObj() const { return FindSprite(ownerID); }
  bool IsValidSprite() const {
    const Ptr<BaseSprite> sprite = GetOwnerSpriteObj();
    return sprite && sprite->SpriteSceneObject();
  }

  int ownerID;
};

class NormalProperty : public BaseProperty {
 public:
  using BaseProperty::BaseProperty;

  void ManufactureResources(StageSupervisor& supervisor) override { _property = supervisor.Get(); }
  // A sprite without a scene object parks the mark at InvalidValue instead of leaving it on the
  // map.
  void AdjustPosition() override {
    UpdatePosition(IsValidSprite() ? GetOwnerSpriteObj()->SpriteSceneObject()->Position()
                                   : PropertyFactory::InvalidValue);
  }
  void UpdatePosition(Vec3 position) override {
    if (_property) _property->SetPosition(position);
  }
  void Release(StageSupervisor& supervisor) override {
    supervisor.Return(_property);
    _property = nullptr;
  }

 private:
  Ref<Node> _property;
};

class ArticleMultipleProperty : public BaseProperty {
 public:
  using BaseProperty::BaseProperty;

  void ManufactureResources(StageSupervisor& supervisor) override {
    if (!IsValidSprite()) return;
    // The cast needs no check because the factory makes this class only for a NormalArticle.
    const Ptr<NormalArticle> article = GetOwnerSpriteObj().As<NormalArticle>();
    _propertyRoot = Node::Create("Property");
    // The root starts where the sprite is, so the marks attached to it later keep their offsets
    // from the sprite. Started elsewhere, the first UpdatePosition would shift them all off their
    // cells.
    _propertyRoot->SetPosition(article->SpriteSceneObject()->Position());
    _properties.reserve(4);
    const RectInt bound = article->Bound();
    // One mark for each cell of the bound: an article of 2 by 2 takes four, one of 3 by 2 takes
    // six.
    for (int i = 0; i < bound.width * bound.height; ++i) _properties.push_back(supervisor.Get());
  }
  void AdjustPosition() override {
    if (!IsValidSprite() || !_propertyRoot) return;
    const Ptr<NormalArticle> article = GetOwnerSpriteObj().As<NormalArticle>();
    size_t k = 0;
    for (const Cell cell : article->Bound()) {
      if (k >= _properties.size()) break;
      const Ref<Node>& mark = _properties[k++];
      mark->SetPosition(MapTransfer::ConvertCellToWorld(cell));
      mark->SetParent(_propertyRoot, true);
    }
  }
  void UpdatePosition(Vec3 position) override {
    if (_propertyRoot) _propertyRoot->SetPosition(position);
  }
  void Release(StageSupervisor& supervisor) override {
    for (const Ref<Node>& mark : _properties) {
      if (!mark) continue;
      // The marks go back to the pool and outlive the root, so they have to leave it before it is
      // destroyed.
      mark->SetParent(nullptr, true);
      supervisor.Return(mark);
    }
    if (_propertyRoot) _propertyRoot->Destroy();
    _propertyRoot = nullptr;
    _properties.clear();
  }

 private:
  std::vector<Ref<Node>> _properties;
  Ref<Node> _propertyRoot;
};

}  // namespace

std::unique_ptr<ImplProperty> PropertyFactory::ProducePropertyEntityBySpriteType(int spriteId) {
  const Ptr<NormalArticle> article = FindSprite(spriteId).As<NormalArticle>();
  // Other sprites get no marks, so a highlighted sprite that is not an article is lifted without
  // them.
  if (!article) return nullptr;
  if (article->size == Cell(1, 1)) return std::make_unique<NormalProperty>(spriteId);
  return std::make_unique<ArticleMultipleProperty>(spriteId);
}

// The actor.

Actor::Actor(bool withWidgets) : _hud(Prop::ShallGenerate(withWidgets)) {}
// The header only declares Prop ahead of Actor, and unique_ptr needs the complete type to delete
// it, so the destructor is defined here.
Actor::~Actor() = default;

void Actor::BindTarget(int id) {
  // A group whose cell now holds another article lets the first one go before lifting the new one.
  if (_lifted && id != _id) UnBind();
  _id = id;
  const Ptr<BaseSprite> sprite = FindSprite(id);
  if (!sprite || !sprite->Graphic()) return;
  if (!_lifted) {
    Lifted* lifted = LiftedSprites().Find(id);
    if (!lifted) {
      // A drop just come down stands in front of everything for a moment: what is kept to give back is its place
      // among the others, or it would stay over the tall things behind it once the tutorial lets it go.
      if (const Ptr<ArticleSprite> article = sprite.As<ArticleSprite>()) article->StandAmongTheOthers();
      lifted = &LiftedSprites().Add(id, {std::string(sprite->Graphic()->GetSortingLayer().value_or("")),
                                         sprite->Graphic()->GetSortingLayerOrder()});
    }
    // Each lifted actor counts once. If the highlight and a guide cell both bind one sprite, the
    // second finds the record, raises holders to 2 and reads the original layer from it, not
    // kLiftedLayer. The first UnBind lowers it to 1 and leaves the sprite lifted; the second
    // reaches 0 and restores it.
    ++lifted->holders;
    // Copied into the actor because UnBind removes the shared record before it puts the layer
    // back.
    _layer = lifted->layer;
    _order = lifted->order;
    _lifted = true;
  }
  sprite->Graphic()->SetSortingLayer(kLiftedLayer);
  if (_hud) _hud->BindTarget(id);
}

void Actor::UnBind() {
  // A repeated UnBind stops here, or it would lower the count a second time and take away another
  // group's hold.
  if (!_lifted) return;
  _lifted = false;
  Lifted* lifted = LiftedSprites().Find(_id);
  const bool last = !lifted || --lifted->holders <= 0;
  // Done before the sprite is looked up, so a sprite that no longer exists leaves no record
  // behind.
  if (last) LiftedSprites().Remove(_id);
  const Ptr<BaseSprite> sprite = FindSprite(_id);
  if (!sprite || !sprite->Graphic()) return;
  if (last) sprite->Graphic()->SetSortingLayer(_layer, _order);
  if (_hud) _hud->UnBind();
}

// The widgets.

std::unique_ptr<Prop> Prop::ShallGenerate(bool generate) { return generate ? std::make_unique<Prop>() : nullptr; }

void Prop::BindTarget(int id) {
  _id = id;
  for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(id)) {
    const Ptr<HUDViewBase> layered = widget.As<HUDViewBase>();
    // Widgets hidden at this moment are left out and keep their own layer.
    if (!layered || !layered->IsShowing()) continue;
    Lifted* lifted = LiftedWidgets().Find(layered.Get());
    // The order stays 0 because a widget is given back its layer only.
    if (!lifted) lifted = &LiftedWidgets().Add(layered.Get(), {layered->GetSortingLayer(), 0});
    ++lifted->holders;
    _props.Add(IdentityBuilder::GetInstance().DistributionRuntimeID(kPropIdKind), {layered, lifted->layer});
    layered->SetSortingLayer(kLiftedLayer);
  }
}

void Prop::UnBind() {
  for (const int key : _props.Keys()) {
    PropProperties& record = _props.At(key);
    if (!record.comp) continue;
    Lifted* lifted = LiftedWidgets().Find(record.comp.Get());
    // Another group still holds this widget, so it stays lifted until the last one lets go.
    if (lifted && --lifted->holders > 0) continue;
    LiftedWidgets().Remove(record.comp.Get());
    record.comp->SetSortingLayer(record.layer);
  }
}

void Prop::Release() {
  UnBind();
  _props.Clear();
}

// The stage.

void Stage::BindTarget(int id) {
  _id = id;
  if (!FindSprite(id) || _property) return;
  _isBinding = true;
  _property = PropertyFactory::ProducePropertyEntityBySpriteType(id);
  // The stage counts as bound even without marks, so Update has to test both conditions.
  if (!_property) return;
  _property->ManufactureResources(*_supervisor);
  _property->AdjustPosition();
}

void Stage::Update() {
  if (!_isBinding || !_property) return;
  const Ptr<BaseSprite> sprite = FindSprite(_id);
  // When the sprite or its scene object is gone, the marks stay where they last were until
  // Release.
  if (sprite && sprite->SpriteSceneObject()) _property->UpdatePosition(sprite->SpriteSceneObject()->Position());
}

void Stage::Release() {
  _isBinding = false;
  if (_property) _property->Release(*_supervisor);
  _property = nullptr;
}

// The group.

Group::Group(StageSupervisor& supervisor) : _actor(true), _stage(supervisor) {}

Group::Group(StageSupervisor& supervisor, Cell cell) : _actor(true), _stage(supervisor), _bindCell(true), _cell(cell) {}

void Group::BindTarget(int id) {
  _actor.BindTarget(id);
  _stage.BindTarget(id);
}

void Group::UnBind() {
  _actor.UnBind();
  _stage.UnBind();
}

void Group::Release() {
  _actor.UnBind();
  // Stage's UnBind only stops the following; its Release is what hands the marks back to the pool.
  _stage.Release();
}

void Group::Update() {
  if (_bindCell) {
    const Ptr<NormalArticle> article = ArticleOn(_cell);
    // An article that moves onto the cell, say by a merge, takes over the lift; an empty cell
    // leaves the last one lifted. The id test matters because binding the same id again would
    // record its widgets anew at each update.
    if (article && article->SpriteID() != _actor.Id()) _actor.BindTarget(article->SpriteID());
  }
  _stage.Update();
}

// The controller.

PregramController::PregramController()
    : _curtain(std::make_unique<Curtain>()), _stageSupervisor(std::make_unique<StageSupervisor>()) {
  subscriptions.Add(MSG_TUTORIAL_OPER_SCENE_HIGHLIGHT, {this, &PregramController::OnOperSceneHighLight});
  subscriptions.Add(MSG_TUTORIAL_OPER_SCENE_FLAG, {this, &PregramController::OnOperSceneFlag});
}

PregramController::~PregramController() = default;

void PregramController::Update() {
  for (const std::unique_ptr<ImplIndividual>& individual : _individuals) individual->Update();
}

void PregramController::Release() {
  subscriptions.Clear();
  if (_curtain) _curtain->Release();
  if (_stageSupervisor) _stageSupervisor->Release();
}

void PregramController::SetEnableTutorial(bool value) {
  if (_enableTutorial && value) Reset();
  _enableTutorial = value;
}

void PregramController::Reset() {
  // Release comes before clear, as destroying a group would leave its sprites lifted and its marks
  // out of the pool.
  for (const std::unique_ptr<ImplIndividual>& individual : _individuals) individual->Release();
  _individuals.clear();
}

void PregramController::OnOperSceneFlag(bool enableTutorial) {
  Notify(MSG_CHOOSETARGET_TRY_RELEASE_TARGET);
  // Switching on twice in a row drops the old groups first. When the scene was off, groups are
  // kept, so a highlight that arrived just before the flag survives it.
  if (_enableTutorial && enableTutorial) Reset();
  _enableTutorial = enableTutorial;
  _curtain->Show(enableTutorial);
  if (!enableTutorial) {
    Reset();
    return;
  }
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const GuideLayer* layer = map ? map->GetGuideLayer(map->GuideLayerId()) : nullptr;
  if (!layer) return;
  for (const Cell cell : layer->coordinates) {
    const Ptr<NormalArticle> article = ArticleOn(cell);
    // A cell that is empty now gets no group, so an article that lands there later is not lifted
    // by this pass.
    if (!article) continue;
    auto group = std::make_unique<Group>(*_stageSupervisor, cell);
    group->BindTarget(article->SpriteID());
    _individuals.push_back(std::move(group));
  }
}

// This group has no guide cell, so it stays with its sprite until the next Reset.
void PregramController::OnOperSceneHighLight(int sprID) {
  auto group = std::make_unique<Group>(*_stageSupervisor);
  group->BindTarget(sprID);
  _individuals.push_back(std::move(group));
}

}  // namespace fern
