#include <tuple>
#include <utility>

#include "base/format.h"
#include "config/localization.h"
#include "gallery/gallery.h"
#include "merge/views/ui_details_bar_view.h"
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
  // The pets' island on entry: how pets merge, how they are fed, and the backpack.
  gallery.Add("UITutorialView.pets", [] { return Shown(12001, ContentType::IMAGE_TEXT); });
  gallery.Add("UITutorialView.pets_feeding", [] { return Shown(12002, ContentType::IMAGE_TEXT); });
  gallery.Add("UITutorialView.pets_backpack", [] { return Shown(12003, ContentType::IMAGE_TEXT); });
  gallery.Add("UITutorialView.pets_fed", [] { return Shown(12204, ContentType::IMAGE_TEXT); });
  // The hand between two points of the meadow, with Hazel's line in a corner.
  gallery.Add("UITutorialView.hand", [] {
    const Ptr<UITutorialModel> model = Shown(10104, ContentType::WAIT_MERGE);
    auto& merge = static_cast<WaitMerge&>(*model->tutorialStep);
    merge.ScreneStartPos = {1150, 420, 0};
    merge.ScreneEndPos = {900, 380, 0};
    return model;
  });
  // The small portrait of the first merge and of the first served dish, over the main screen: it keeps off the
  // buttons at the screen's edges.
  for (const auto& [name, step, kind] : {std::tuple{"UITutorialView.handOverButtons", 10104, ContentType::WAIT_MERGE},
                                         std::tuple{"UITutorialView.served", 36803, ContentType::WAIT_CLICK}}) {
    gallery
        .Add(name,
             [step, kind] {
               UIManager& views = UIManager::GetInstance();
               views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
               platform::DelayedCall(0.4f, {&views, [step, kind] {
                                              const Ptr<UITutorialModel> model = Shown(step, kind);
                                              if (const auto merge = model->tutorialStep.As<WaitMerge>()) {
                                                merge->ScreneStartPos = {1150, 420, 0};
                                                merge->ScreneEndPos = {900, 380, 0};
                                              }
                                              UIManager::GetInstance().Open(UIDefine::UITutorialView, model);
                                            }});
             })
        .seconds = 1.2f;
  }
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
  // The first tap on an article: the fold button of the bar that names it, lit, with the hint beside it; then the bar
  // unfolded and lit, with the hint above it.
  for (const auto& [name, step] :
       {std::pair{"UITutorialView.details_button", 10501}, std::pair{"UITutorialView.details_bar", 10502}}) {
    gallery
        .Add(name,
             [step] {
               UIManager& views = UIManager::GetInstance();
               views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
               views.Open(UIDefine::UIDetailsBarView, Make<UILevelModel>(9998));
               if (step == 10502) {
                 auto& bar = *views.GetPanelView<UIDetailsBarView>(UIDefine::UIDetailsBarView);
                 bar.OnFlexBtnClickFunc();
                 const auto seedling = Make<UIDetailsModelData>();
                 seedling->Type = UIDetailsModelData::DetailBarType::ARTICLE;
                 seedling->LevelName = Format("Lv.1-{0}", Localization::GetInstance().Format("article_name_20101"));
                 seedling->Description = Localization::GetInstance().Format("article_about_20101");
                 seedling->operationType = UIDetailsModelData::OperationType::SOLD;
                 seedling->Price = 1;
                 seedling->quality = 1;
                 bar.ShowData(seedling);
               }
               platform::DelayedCall(0.6f, {&views, [step] {
                                              UIManager::GetInstance().Open(UIDefine::UITutorialView,
                                                                            Shown(step, ContentType::CLICK_AREA));
                                            }});
             })
        .seconds = 1.4f;
  }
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
