#pragma once

#include <optional>

#include "platform/widgets/widget.h"

namespace fern::platform {

// Overrides what layout would make of its node.
class LayoutElement : public Widget {
 public:
  // In place of the node's own size, or its content's. Nothing lifts the override.
  std::optional<float> PreferredWidth() const { return preferredWidth; }
  std::optional<float> PreferredHeight() const { return preferredHeight; }
  // No wider than this, where it is set.
  std::optional<float> MaxWidth() const { return maxWidth; }
  void SetMaxWidth(std::optional<float> value) { maxWidth = value; }
  // The node's share of the room left over in its row or column.
  float Grow() const { return grow; }
  // The parent's group passes the node over.
  bool IgnoresLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool value);

  // A size as the overrides and limits leave it.
  float Adjust(Axis axis, float size) const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<float> preferredWidth, preferredHeight;
  std::optional<float> minWidth, minHeight, maxWidth, maxHeight;
  float grow = 0;
  bool ignoreLayout = false;
};

}  // namespace fern::platform
