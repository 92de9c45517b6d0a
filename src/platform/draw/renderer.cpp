/*
 * Keeps a flat list of the enabled renderers, which Within searches by rectangle. OnEnable appends
 * an entry and notes its place in listIndex, and Delist takes it out again. BoundsChanged only
 * marks an entry as stale, and the next Within that needs the bounds computes them. An entry's
 * place and its renderer's listIndex must always change together.
 */
#include "platform/draw/renderer.h"

#include "base/lists.h"
#include "platform/draw/affine.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern::platform {

namespace {

struct Listed {
  Renderer* renderer = nullptr;
  Rect bounds;
  bool stale = true;
  bool inCanvas = false;
};

// The hook may be unset, in which case no renderer counts as being in a canvas.
bool InCanvas(const Renderer& renderer) { return Renderer::drawnByCanvas && Renderer::drawnByCanvas(renderer); }

// Never freed, as renderers may outlive any static of this file.
std::vector<Listed>& EnabledRenderers() {
  static auto* renderers = new std::vector<Listed>;
  return *renderers;
}

}  // namespace

std::vector<Renderer*> Renderer::Within(const Rect& view) {
  std::vector<Renderer*> found;
  for (Listed& listed : EnabledRenderers()) {
    // Skipped before the bounds are refreshed, so a renderer in a canvas stays stale until it
    // leaves the canvas and a search needs it.
    if (listed.inCanvas) continue;
    if (listed.stale) {
      listed.bounds = listed.renderer->Bounds();
      listed.stale = false;
    }
    if (listed.bounds.Overlaps(view)) found.push_back(listed.renderer);
  }
  return found;
}

// The list holds plain pointers, so an entry must not outlive its renderer. After OnDisable this
// does nothing.
Renderer::~Renderer() { Delist(); }

void Renderer::Describe(Fields& fields) {
  Sortable::Describe(fields);
  fields("material", material);
  // Naming a shader makes a new material for this renderer alone, in place of a shared one.
  fields.Setter("shader", {this, [this](const FieldSource& source) { material = Make<Material>(source.Text()); }});
  fields.Copied(floats);
}

Rect Renderer::Bounds() const { return Affine::FromMatrix(GetNode().LocalToWorld()).Apply(LocalBounds()); }

float Renderer::GetFloat(std::string_view property) const {
  // The renderer's own value comes first, then the material's, and 0 when there is no material.
  return floats.GetOr(property, material ? material->GetFloat(property) : 0);
}

void Renderer::SetFloat(std::string_view property, float value) { floats.Set(std::string(property), value); }

Look Renderer::GetLook() const {
  // A copy, so the renderer's own floats never reach others that share the material.
  Look look = LookOf(material);
  if (!floats.Empty()) look.Apply(floats);
  return look;
}

void Renderer::BoundsChanged() {
  if (listIndex >= 0) EnabledRenderers()[listIndex].stale = true;
}

void Renderer::OnEnable() {
  // Taken before the append, when the count equals the index that the new entry will get.
  listIndex = Count(EnabledRenderers());
  EnabledRenderers().push_back({this, {}, true, InCanvas(*this)});
}

void Renderer::OnParentChanged() {
  if (listIndex >= 0) EnabledRenderers()[listIndex].inCanvas = InCanvas(*this);
}

void Renderer::OnDisable() { Delist(); }

void Renderer::Delist() {
  if (listIndex < 0) return;
  std::vector<Listed>& renderers = EnabledRenderers();
  // The last entry fills the gap, so removal moves just one: taking A from A, B, C leaves C, B,
  // and C is told its new index 0. When the renderer is itself the last, these lines write it onto
  // itself, which is why listIndex is set to -1 only at the end.
  renderers[listIndex] = renderers.back();
  renderers[listIndex].renderer->listIndex = listIndex;
  renderers.pop_back();
  listIndex = -1;
}

}  // namespace fern::platform
