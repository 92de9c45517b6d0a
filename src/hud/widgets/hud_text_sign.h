#pragma once

#include <string>

#include "base/routine.h"
#include "hud/core/hud_view_base.h"

namespace fern {

namespace platform {
class WorldText;
}

// A word that stands at a place of the map for two seconds: a merge's praise, a book's news. Each is used once. The
// same words rising again at the place where they still stand are drawn once.
class HUDTextSign : public HUDViewBase {
 public:
  // Whether it draws these words now.
  bool Shows(const std::string& words) const;
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;

 private:
  Routine HideFunc();

  Ref<platform::WorldText> text;
  Ref<RunningRoutine> hiding;
};

// A short text on a plate, over a cell: what a dead cell needs.
class HUDTextWithBg : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  // An empty key leaves the text as it was.
  void SetText(std::string_view descKey);

 private:
  Ref<platform::WorldText> m_textDesc;
};

}  // namespace fern
