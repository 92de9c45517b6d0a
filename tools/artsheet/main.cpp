// Draws packed pictures side by side with their names and pivots: artsheet OUT.png [PREFIX...]

#include <algorithm>
#include <iostream>

#include "base/lists.h"
#include "base/numbers.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/atlas.h"
#include "platform/draw/camera.h"
#include "platform/draw/picture.h"
#include "platform/draw/register_drawing.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/draw/window.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/world_text.h"

using namespace fern;
using namespace fern::platform;

namespace {

// The distance between the middles of neighbouring pictures, in world units. With pictures of at
// most 2.1, half a unit stays free between them for the label.
constexpr float kSlot = 2.6f;
constexpr float kLargestPicture = 2.1f;

// Without prefixes every name is taken. An atlas is judged by its own name and then gives all its
// pictures, so a prefix that fits only a picture inside it finds nothing. A name that turns up
// twice is kept once.
OrderedSet<std::string> ChooseNames(const std::vector<std::string>& prefixes) {
  const auto wanted = [&](const std::string& name) {
    return prefixes.empty() ||
           std::ranges::any_of(prefixes, [&](const auto& prefix) { return name.starts_with(prefix); });
  };
  OrderedSet<std::string> names;
  for (const std::string& file : AssetStore::ListFiles("")) {
    const std::filesystem::path path(file);
    const std::string name = path.stem();
    if (!wanted(name)) continue;
    if (path.extension() == ".picture") names.Add(name);
    if (path.extension() != ".atlas") continue;
    for (const std::string& picture : Atlas::Find(name)->PictureNames()) names.Add(picture);
  }
  return names;
}

template <class T>
Ref<T> AddAt(Vec2 position, float scale, int order) {
  const Ref<Node> node = Node::Create("Item");
  node->SetPosition(Vec3(position, 0));
  node->SetLocalScale(Vec3(scale));
  const Ref<T> renderer = node->AddComponent<T>();
  renderer->sortingOrder = order;
  return renderer;
}

void Show(const Ptr<Picture>& picture, Vec2 slot) {
  const Rect bounds = picture->Bounds();
  // Shrinks but never enlarges: a longest side of 4.2 gives 0.5, and one of 1 stays as it is.
  const float scale = std::min(1.0f, kLargestPicture / std::max(bounds.width, bounds.height));
  // The node's position is the pivot, so the scaled offset of the middle is taken off to centre
  // the picture in its slot.
  const Vec2 pivot = slot - bounds.Center() * scale;
  AddAt<SpriteRenderer>(pivot, scale, 0)->SetPicture(picture);

  // Drawn over the picture at scale 1, so the mark has the same size however far the picture was
  // shrunk.
  const Ref<SpriteRenderer> mark = AddAt<SpriteRenderer>(pivot, 1, 1);
  mark->SetPicture(Picture::White());
  mark->color = {1, 0, 0.5f, 1};

  const Ref<WorldText> label = AddAt<WorldText>(slot - Vec2(0, 1.2f), 1, 1);
  label->SetText(picture->Name());
  label->EditStyle().size = 22;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) throw std::invalid_argument("usage: artsheet OUT.png [PREFIX...]");
  RegisterDrawing();
  const std::vector<std::string> names = ChooseNames({argv + 2, argv + argc}).Items();
  // Aims at 1.6 columns to a row: 40 names give the root of 25, so 5 rows, and then 8 columns.
  const int rows = std::max(2, CeilToInt(std::sqrt(Count(names) / 1.6f)));
  const int columns = std::max(1, (Count(names) + rows - 1) / rows);
  for (int i = 0; i < Count(names); ++i) {
    // Fills from the top left, centred on the origin: with 8 columns and 5 rows the first picture
    // stands at (-3.5, 2) times 2.6, or (-9.1, 5.2).
    Show(Picture::Find(names[i]), Vec2(i % columns - (columns - 1) / 2.0f, (rows - 1) / 2.0f - i / columns) * kSlot);
  }

  const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
  // Half the height of the view: 5 rows need 6.5, and 0.1 is left as a margin.
  camera->orthographicSize = rows * kSlot / 2 + 0.1f;
  camera->backgroundColor = Color::FromBytes(96, 125, 139);
  Window::SaveScreenshot(argv[1]);
  Scene::Clear();
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
