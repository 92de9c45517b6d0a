/*
 * Draws the lines of a conversation, with up to four portraits, a board text and a middle text.
 * OnOpen starts the presenter, which calls ShowContent for each line, and taps on the mask go
 * straight back to it. OnHide releases the request that was kept on opening.
 */
#include "ui/popups/ui_dialog_box_view.h"

#include <cmath>

#include "assets/resource_manager.h"
#include "base/parse.h"
#include "homeland/messages.h"
#include "platform/widgets/image.h"
#include "ui/popups/ui_dialog_box_model.h"
#include "ui/popups/ui_dialog_box_presenter.h"

namespace fern {
namespace {

using platform::Image;

constexpr Color kListenerTint = Color::FromBytes(150, 150, 150);

}  // namespace

void UIDialogBoxView::OnCtor() { presenter = MakePresenter<UIDialogBoxPresenter>(); }

void UIDialogBoxView::OnLoaded() { OnClick("Mask", {presenter.Get(), &UIDialogBoxPresenter::OnBtnClickNext}); }

void UIDialogBoxView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIDialogBoxModel>();
  if (!model) return;
  // Kept before Begin, which closes the box at once if the first id has no row; OnHide must find
  // the request by then.
  if (model->inProcess) cachedRequest = model;
  presenter->Begin(ParseInt(model->startId), model->told);
}

// The exchange empties the field, so a request is ended only once.
void UIDialogBoxView::OnHide() { EndPopupProcess(std::exchange(cachedRequest, nullptr)); }

void UIDialogBoxView::ShowContent(const DialogParam& line) const {
  // An index outside 0 to 3, such as -1, highlights nobody.
  for (int i = 0; i < kPortraitCount; ++i) ShowPortrait(i, line.portraits[i], i == line.portraitIndex);
  Show("Mask/BG", !line.textKey.empty());
  SetLocalized("Mask/BG/Board/Text", line.textKey);
  SetLocalized("Mask/MiddleText", line.textKey2);
  if (line.taskCard != -1) Notify(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD, line.taskCard);
  const auto mask = Get<Image>("Mask");
  // Only the opacity changes; the mask keeps its colour.
  mask->SetColor(mask->GetColor().WithAlpha(line.blackScreen));
}

void UIDialogBoxView::ShowPortrait(int index, const Portrait& portrait, bool highlight) const {
  const UIElement part = Part(Format("Mask/Portraits/Portrait{0}", index));
  part.Show("", !portrait.res.empty());
  if (portrait.res.empty()) return;

  const auto image = part.Get<Image>("Image");
  if (const auto picture = ResourceManager::GetInstance().LoadSpriteImage("Npc_new", portrait.res)) {
    image->SetSprite(picture);
    image->SetNativeSize();
    Vec3 scale = image->GetNode().LocalScale();
    // The sign is set outright, not toggled, so drawing the same portrait again does not turn it
    // back: -1.5 unflipped becomes 1.5.
    scale.x = std::copysign(scale.x, portrait.flip ? -1.0f : 1.0f);
    image->GetNode().SetLocalScale(scale);
  }
  image->SetColor(highlight ? Color::White() : kListenerTint);
  part.SetLocalized("NameBg/Name", portrait.nameKey);
  part.Show("NameBg", highlight);
  // The last sibling is drawn over the others, which puts the speaker in front.
  if (highlight) part.Root()->SetAsLastSibling();
}

}  // namespace fern
