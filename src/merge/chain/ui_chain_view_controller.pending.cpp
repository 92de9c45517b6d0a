/*
 * This controller subscribes to nothing and so opens no view.
 */
#include "merge/chain/ui_chain_view_controller.h"

namespace fern {

UIChainViewController::UIChainViewController() = default;

void UIChainViewController::Destroy() {}

}  // namespace fern
