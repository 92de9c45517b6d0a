#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "platform/draw/material.h"
#include "platform/draw/sortable.h"

namespace fern::platform {

class DrawList;

// Something that cameras draw while it is enabled. Its bounds in the world are kept until it moves or changes, so one
// that is idle and out of view costs a single comparison a frame, and nothing at all without a window.
class Renderer : public Sortable {
 public:
  // The enabled renderers that reach into this part of the world, in no particular order.
  static std::vector<Renderer*> Within(const Rect& view);

  ~Renderer() override;
  void Describe(Fields& fields) override;

  // Round all that it draws, in its node's space and in the world.
  virtual Rect LocalBounds() const = 0;
  Rect Bounds() const;
  // The list's transform is the node's by the time this is called.
  virtual void Draw(DrawList& list) = 0;

  // Named values of this renderer alone, over those of its material.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  Look GetLook() const;

  Ptr<Material> material;  // none draws plainly

  // Set by the widgets, which this layer cannot see: whether a canvas round the renderer draws it in its place among
  // its widgets. The cameras then leave it to the canvas.
  static inline bool (*drawnByCanvas)(const Renderer&) = nullptr;

 protected:
  // The bounds of something that is never culled as a whole.
  static constexpr Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

  // Call it when LocalBounds has a new answer.
  void BoundsChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { BoundsChanged(); }
  void OnParentChanged() override;

 private:
  void Delist();

  OrderedMap<std::string, float> floats;
  int listIndex = -1;
};

}  // namespace fern::platform
