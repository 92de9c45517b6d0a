/*
 * Keeps a list of samples, each a name with a closure that puts one screen up, and tells which
 * match some words and which views or widget templates have none. Adding a sample only stores its
 * closure; views, copies and models are made when `open` runs. What template and widget samples
 * make hangs under one stage node and goes when that is emptied, while views belong to the manager
 * and are closed there.
 */
#include "gallery/gallery.h"

#include <algorithm>

#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_kind.h"
#include "platform/scene/scene.h"
#include "platform/widgets/rect_layout.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_manager.h"

namespace fern {

using platform::Node;

namespace {

// Stands in for the manager, which owns the widgets of a real map.
struct HUDKeeper : platform::Component {
  // Holds the view after `open` has returned, when the closure's own pointer to it is gone.
  Ptr<HUDBase> view;
};

}  // namespace

Gallery::Sample& Gallery::Add(std::string_view name) {
  return AddView(name, [] { return nullptr; });
}

Gallery::Sample& Gallery::AddView(std::string_view name, std::function<Ptr<IUIModel>()> makeModel) {
  // The samples are in a deque, so the reference handed back stays good when later ones are added.
  Sample& sample = samples.emplace_back(std::string(name));
  // The closure has its own copy of the name, as Matching hands out copies of the sample. The
  // variant is dropped: `UILoginView.platforms` opens `UILoginView`.
  sample.open = [view = sample.ViewName(), makeModel] {
    const Ptr<IUIModel> model = makeModel();
    if (const auto cacheable = model.As<UIModel>()) cacheable->toCache = false;
    UIManager::GetInstance().Open(view, model);
  };
  return sample;
}

Gallery::Sample& Gallery::AddTemplate(std::string_view name, std::function<void(const UIElement&)> fill) {
  Sample& sample = samples.emplace_back(std::string(name));
  sample.codeless = true;
  sample.open = [templateName = sample.ViewName(), fill] {
    const UIElement copy(platform::Scene::Instantiate(templateName, Stage()));
    if (fill) fill(copy);
  };
  return sample;
}

Gallery::Sample& Gallery::AddHUD(HUDType type, std::function<void(HUDModel&)> fill, std::string_view variant) {
  // `open` keeps this as a view of the text, not a copy, so the kind's template name must last as
  // long as the samples.
  const std::string_view name = HUDKind::Of(type).templateName;
  Sample& sample = samples.emplace_back(variant.empty() ? std::string(name) : Format("{0}.{1}", name, variant));
  sample.open = [type, name, fill] {
    const auto model = Make<HUDModel>(type);
    if (fill) fill(*model);
    const Ref<Node> meadow = Meadow();
    const Ptr<HUDBase> view = meadow->AddComponent<HUDKeeper>()->view = HUDKind::MakeView(type);
    view->Init(platform::Scene::Instantiate(name, meadow));
    view->Refresh(model);
  };
  return sample;
}

std::vector<Gallery::Sample> Gallery::Matching(const std::vector<std::string>& words) const {
  std::vector<Sample> matching;
  for (const Sample& sample : samples) {
    const auto inName = [&](const std::string& word) { return ContainsText(ToLower(sample.name), ToLower(word)); };
    if (words.empty() || std::ranges::any_of(words, inName)) matching.push_back(sample);
  }
  return matching;
}

std::vector<std::string> Gallery::UnsampledViews() const {
  std::vector<std::string> views = UIManager::GetInstance().RegisteredViewNames();
  // A variant counts for its view, and a second sample of the same view finds nothing left to
  // erase.
  for (const Sample& sample : samples) std::erase(views, sample.ViewName());
  return views;
}

std::vector<std::string> Gallery::UnsampledHUDs() const {
  std::vector<std::string> templates;
  for (const HUDType type : HUDKind::RegisteredTypes()) {
    const std::string name(HUDKind::Of(type).templateName);
    // Kinds may share a template, which is then listed once.
    if (std::ranges::find(templates, name) == templates.end()) templates.push_back(name);
  }
  for (const Sample& sample : samples) std::erase(templates, sample.ViewName());
  return templates;
}

Ref<Node> Gallery::Stage() {
  const Ref<Node> layer = UIManager::GetInstance().UIRoot()->Find("MainLayer");
  if (const Ref<Node> stage = layer->Find("GalleryStage")) return stage;
  const Ref<Node> stage = Node::Create("GalleryStage", layer);
  stage->AddComponent<platform::RectLayout>()->Stretch();
  return stage;
}

int Gallery::OnTheMap(int tableId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // With no sprite proxy the list is empty, which gives -1 just as a kind that isn't on the map
  // does.
  const auto found = sprites ? sprites->GetSprites<BaseSprite>(tableId) : std::vector<Ptr<BaseSprite>>();
  return found.empty() ? -1 : found.front()->SpriteID();
}

Ref<Node> Gallery::Meadow() { return platform::Scene::Instantiate("KitMeadow", Stage())->Find("Origin"); }

}  // namespace fern
