#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace fern {

// Keeps its node's text in the player's language. A template adds it by giving the node a `key`.
class LocalizedText : public platform::Component {
 public:
  // With an empty key the text is left to the code.
  void SetKey(std::string_view value);
  void Describe(platform::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Translate();

  std::string key;
};

}  // namespace fern
