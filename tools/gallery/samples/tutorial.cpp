#include "gallery/gallery.h"
#include "platform/motion/tween.h"
#include "tutorial/tutorial_help.h"
#include "tutorial/tutorial_step.h"
#include "tutorial/views/ui_tutorial_model.h"
#include "tutorial/views/ui_tutorial_trigger_model.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

// A step of the shipped guides, shown as the engine shows it.
Ptr<UITutorialModel> Shown(int stepId, ContentType kind) {
  const auto model = Make<UITutorialModel>();
  model->contentType = kind;
  model->tutorialStep = TutorialHelp::GetTutorialData(stepId);
  return model;
}

}  // namespace

void AddTutorialSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UITutorialView, [] { return Shown(10101, ContentType::IMAGE_TEXT); });
  gallery.Add("UITutorialView.picture", [] { return Shown(10102, ContentType::IMAGE_TEXT); });
  // The rule again where it is played: the tide pools, the berry fair and the old homeland.
  gallery.Add("UITutorialView.tide", [] { return Shown(11001, ContentType::IMAGE_TEXT); });
  gallery.Add("UITutorialView.grove", [] { return Shown(11201, ContentType::IMAGE_TEXT); });
  gallery.Add("UITutorialView.homeland", [] { return Shown(11401, ContentType::IMAGE_TEXT); });
  // The hand between two points of the meadow, with Hazel's line in a corner.
  gallery.Add("UITutorialView.hand", [] {
    const Ptr<UITutorialModel> model = Shown(10104, ContentType::WAIT_MERGE);
    auto& merge = static_cast<WaitMerge&>(*model->tutorialStep);
    merge.ScreneStartPos = {1150, 420, 0};
    merge.ScreneEndPos = {900, 380, 0};
    return model;
  });
  // The book's guide as the book opens: its button is shown in the frame in which the guide points at it, and the
  // spotlight and the hint beside it must find where the button will stand.
  gallery
      .Add("UITutorialView.button",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
             // Once the main screen has slid into place.
             platform::DelayedCall(0.4f, {&views, [] {
                                            UIManager& later = UIManager::GetInstance();
                                            later.GetPanelView(UIDefine::UIHeroInstanceView)->Show("btn_Prop");
                                            later.Open(UIDefine::UITutorialView, Shown(10301, ContentType::CLICK_AREA));
                                          }});
           })
      .seconds = 1.2f;
  gallery
      .Add(UIDefine::UITutorialTriggerView,
           [] {
             const auto model = Make<UITutorialTriggerModel>();
             model->curLevel = 2;
             UIManager::GetInstance().Open(UIDefine::UITutorialTriggerView, model);
           })
      .closesAtOnce = true;
}

}  // namespace fern
