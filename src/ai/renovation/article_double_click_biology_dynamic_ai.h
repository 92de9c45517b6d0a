#pragma once

#include <string>

#include "core/singleton.h"

namespace fern {

// How the decoration characters answer a double click on a furnishing.
class ArticleDoubleClickBiologyDynamicAI : public SingletonObject<ArticleDoubleClickBiologyDynamicAI> {
 public:
  // The tree with which a character answers the last double click on a furnishing, or empty. Each answer is given
  // once.
  std::string AIConfig(int articleTableId, int creatureTableID);
  void ChangeUser() override;
};

}  // namespace fern
