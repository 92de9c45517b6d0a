/*
 * Shows the population held in the cloud row it receives, as a bare number and inside the tip
 * text. If the argument is not a cloud model, the texts stay as they were.
 */
#include "newhome/views/ui_heroic_instance_entrance_details_view.h"

#include "map/clouds/cloud_show_system.h"

namespace fern {

void UIHeroicInstanceEntranceDetailsView::OnCtor() {
  presenter = MakePresenter<UIHeroicInstanceEntranceDetailsPresenter>();
}

// The texts are set at each opening, in the language of that moment.
void UIHeroicInstanceEntranceDetailsView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIModel_CloudShowSystem> model = args.As<UIModel_CloudShowSystem>();
  if (!model) return;
  const int population = model->row.hideConditionArgs1;
  Part("btn_Num").SetText("text", population);
  Part("TipsPanel_0").SetLocalized("text_TipsDesc", "新家园弹窗描述文字101", population);
  // Both panels hold the same three messages under the same names; the title further down belongs
  // to TipsPanel_1 alone.
  for (const UIElement panel : {Part("MsgContent"), Part("TipsPanel_1")}) {
    panel.SetLocalized("text_Msg_0", "新家园玩法描述文字101");
    panel.SetLocalized("text_Msg_1", "新家园玩法描述文字102");
    panel.SetLocalized("text_Msg_2", "新家园玩法描述文字103");
  }
  Part("TipsPanel_1").SetLocalized("text_Tittle", "新家园玩法弹窗标题");
}

}  // namespace fern
