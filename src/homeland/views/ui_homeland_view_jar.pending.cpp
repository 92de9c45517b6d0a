// The mystery jar's button of the homeland belongs to the activities' shops, which are still to come: it stays hidden
// and leads nowhere.
#include "homeland/views/ui_homeland_view.h"

namespace fern {

void UIHomelandPresenter::OnMysteryJarBtnClick() {}

}  // namespace fern
