/*
 * Defines a notice factory that ignores its arguments and returns null.
 */
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

Ptr<UIPureTextPopUpModel> UIPureTextPopUpModel::Notice(std::string, std::string, Action<bool>, SubType) {
  return nullptr;
}

}  // namespace fern
