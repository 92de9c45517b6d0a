#include <gtest/gtest.h>

#include <string>

#include "base/object.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "illustration/views/ui_illustration_detail_view.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kRoot[] = "UIIllustrationDetailView/Panel/Bg/";

// The popup for an article, by its id, as the book's tips table lists it or doesn't: its heads shown, its own name on
// the left, and nothing logged or thrown on the way.
TEST(IllustrationDetails, AnArticleWithOrWithoutATipsRowOpensWithItsOwnNameAndOnlyTheOperationsItHas) {
  struct Case {
    int article;
    int operations;
  };
  // 20702 (a coin) has a tips row with two operations; 21005 (the Hatchling) and 20101 have none at all.
  Playtest game;
  game.Start();
  game.Wait(1);
  UIManager& views = UIManager::GetInstance();
  for (const Case& c : {Case{20702, 2}, Case{21005, 0}, Case{20101, 0}}) {
    SCOPED_TRACE(c.article);
    const auto model = Make<UIIllustrationDetailModel>();
    model->ArticleID = c.article;
    views.Open(UIDefine::UIIllustrationDetailView, model);
    game.Wait(0.5f);
    for (int k = 0; k < 3; ++k) {
      const std::string head = std::string(kRoot) + "RightInfo/" + std::to_string(k) + "/TitleBg";
      EXPECT_EQ(game.Find(head)->ActiveInHierarchy(), k < c.operations) << head;
    }
    const std::string name =
        game.Find(std::string(kRoot) + "LeftInfo/NameBg/Name")->GetComponent<platform::Text>()->GetText();
    EXPECT_EQ(name, Localize(TableRow("table_article", c.article).Text("Namekey")));
    EXPECT_FALSE(name.empty());
    views.Close(UIDefine::UIIllustrationDetailView, false);
    game.Wait(0.5f);
  }
}

}  // namespace
}  // namespace fern
