#pragma once

#include "base/color.h"
#include "platform/widgets/widget.h"

namespace fern::platform {

class Material;
struct Look;

// A widget that draws something, in a colour and with a material.
class Graphic : public Widget {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // None draws plainly.
  const Ptr<Material>& GetMaterial() const { return material; }
  void SetMaterial(const Ptr<Material>& value) { material = value; }
  // Whether touches land on it, however transparent it is.
  bool HitTestable() const { return hit; }
  void SetHitTestable(bool value) { hit = value; }

  void Paint(DrawList& list, const PaintState& state) final;
  bool CatchesHits() const override { return hit; }
  void Describe(Fields& fields) override;

 protected:
  // In the node's own space; the colour and the look already take in the groups above.
  virtual void Draw(DrawList& list, Color tint, const Look& look) = 0;
  // With true, it shows only outside the masks round it.
  virtual bool DrawsOutsideMasks() const { return false; }

 private:
  Color color;
  Ptr<Material> material;
  bool hit = true;
};

}  // namespace fern::platform
