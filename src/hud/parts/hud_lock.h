#pragma once

#include <array>
#include <optional>
#include <string>
#include "base/object.h"

namespace fern {

class ObjectToggle;
namespace platform {
class Node;
class SpriteRenderer;
class WorldText;
}  // namespace platform

// One row of a locked plot's panel: something that the player still needs. Its node is a <hudlock> of the kit.
class HUDLock {
 public:
  // One condition, as shown.
  struct Data {
    // Its row: 0 for an article, 1 for a level, 2 for an amount; -1 when there is nothing to show.
    int Type() const;

    bool enabled = false;  // the condition is met
    std::string spriteName;
    std::string progress;
    std::string level;
  };
  static constexpr int kRowCount = 3;
  using Rows = std::array<HUDLock, kRowCount>;
  using RowData = std::array<std::optional<Data>, kRowCount>;

  // Fills a panel's rows from its plot's conditions: all of those for the preview, the first unmet one for the unlock.
  struct Helper {
    static void RefreshPreviewHUD(const Rows& locks, int groupId);
    static void RefreshUnlockHUD(const Rows& locks, int groupId);
    static RowData GetPreviewData(int groupId);
    static RowData GetUnlockData(int groupId);
    static void RefreshHUDLocks(const Rows& locks, const RowData& data);
  };

  HUDLock() = default;
  explicit HUDLock(const Ref<platform::Node>& row);

  // Without data the row is hidden.
  void Set(const std::optional<Data>& data) const;

 private:
  Ref<platform::Node> go;
  Ref<ObjectToggle> toggle;  // on for a condition that is met
  Ref<platform::SpriteRenderer> icon;
  Ref<platform::WorldText> progressText;
  Ref<platform::WorldText> levelText;
};

}  // namespace fern
