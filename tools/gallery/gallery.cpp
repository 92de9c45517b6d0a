#include "gallery/gallery.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_manager.h"

namespace fern {

using platform::Node;

Gallery::Sample& Gallery::Add(std::string_view name) {
  return AddView(name, [] { return nullptr; });
}

Gallery::Sample& Gallery::AddView(std::string_view name, std::function<Ptr<IUIModel>()> makeModel) {
  Sample& sample = samples.emplace_back(std::string(name));
  sample.open = [view = sample.ViewName(), makeModel] {
    const Ptr<IUIModel> model = makeModel();
    if (const auto cacheable = model.As<UIModel>()) cacheable->toCache = false;
    UIManager::GetInstance().Open(view, model);
  };
  return sample;
}

Gallery::Sample& Gallery::AddTemplate(std::string_view name, std::function<void(const UIElement&)> fill) {
  Sample& sample = samples.emplace_back(std::string(name));
  sample.open = [templateName = sample.ViewName(), fill] {
    const UIElement copy(platform::Scene::Instantiate(templateName, Stage()));
    if (fill) fill(copy);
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
  for (const Sample& sample : samples) std::erase(views, sample.ViewName());
  return views;
}

Ref<Node> Gallery::Stage() {
  const Ref<Node> layer = UIManager::GetInstance().UIRoot()->Find("MainLayer");
  if (const Ref<Node> stage = layer->Find("GalleryStage")) return stage;
  const Ref<Node> stage = Node::Create("GalleryStage", layer);
  stage->AddComponent<platform::RectLayout>()->Stretch();
  return stage;
}

}  // namespace fern
