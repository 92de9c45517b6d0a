#pragma once

#include "platform/scene/component.h"

namespace fern {

// A switch of two states, each shown by a node of its own: a tick for "done", a lock for "not yet".
class ObjectToggle : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  bool on() const { return _on; }
  void SetOn(bool value);

  Ref<platform::Node> onObj;
  Ref<platform::Node> offObj;

 private:
  bool _on = false;
};

}  // namespace fern
