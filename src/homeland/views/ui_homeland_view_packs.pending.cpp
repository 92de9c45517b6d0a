// The offer packs' buttons of the homeland: the packs' own feature opens their screens, and it is still to come, so
// the buttons stay hidden and lead nowhere.
#include "homeland/views/ui_homeland_view.h"

namespace fern {

bool UIHomelandPresenter::PacksAreBuilt() { return false; }
void UIHomelandPresenter::RequestGiftData() {}

void UIHomelandPresenter::OnNewbieBtnClick() {}
void UIHomelandPresenter::OnLuckyRainbow_0BtnClick() {}
void UIHomelandPresenter::OnLuckyRainbow_1BtnClick() {}
void UIHomelandPresenter::OnGiftPack_0BtnClick() {}
void UIHomelandPresenter::OnGiftPack_1BtnClick() {}
void UIHomelandPresenter::OnThreeOnePackBtnClick() {}
void UIHomelandPresenter::OnThreeDaysValuePackBtnClick() {}
void UIHomelandPresenter::OnMysteryJarBtnClick() {}

}  // namespace fern
