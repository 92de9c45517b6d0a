/*
 * Serves the console's map inspector: a press describes the cell under the finger on a text line,
 * and two buttons drop what the id field names. The view that is open owns the inspector, and
 * others reach it through the static lookup. The text line and the field may both be absent, and
 * each is tested before use.
 */
#include "debug/test_drop.h"

#include <cstdio>
#include <optional>
#include <string>

#include "base/format.h"
#include "config/table_row.h"
#include "debug/console_command_dispatcher.h"
#include "debug/views/test_ui.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/draw/camera.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern::console {

namespace {

// Rounds to one place, so 2.34 gives "2.3"; a text longer than 31 characters is cut off.
std::string Fixed1(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

TestDrop::TestDrop(const Ref<platform::Text>& info, const Ref<platform::TextField>& id)
    : tileInfoText(info), idField(id) {}

TestDrop::~TestDrop() = default;

// Null while the console is closed or its view is of another type, so callers must test the
// result. The pointer is borrowed from the view and should not be kept.
TestDrop* TestDrop::Find() {
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::TestUI)) return nullptr;
  auto* host = dynamic_cast<TestUI*>(views.GetPanelView(UIDefine::TestUI).Get());
  return host ? host->Inspector() : nullptr;
}

// Each part copes with a missing source. A cell (3, 5) without model or article reads "(3, 5), ,
// 没有物品, group: ", followed by the world position on a second line.
void TestDrop::OnPress(TreasureProxy& occupancy, const MapTransfer& /*map*/, Vec2 screen) {
  const Cell cell = MapTransfer::ConvertScreenToCell(screen);
  const Ptr<NormalArticle> article = occupancy.GetNormalArticle(cell);
  const CellProxy* model = occupancy.GetModel(cell);
  std::string text = Format("({0}, {1}), ", cell.x, cell.y);
  text += model ? EnumName(model->State()) : std::string();
  text += ", ";
  text += article ? Format("[{0} -> {1}]", article->SpriteID(), article->ArticleData().ID) : std::string("没有物品");
  text += ", group: ";
  text += model ? std::to_string(model->config.groupId) : std::string();
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec3 world = camera ? camera->ScreenToWorldPoint(Vec3(screen.x, screen.y, 0)) : Vec3(0);
  text += Format("\n({0}, {1}, {2})", Fixed1(world.x), Fixed1(world.y), Fixed1(world.z));
  if (tileInfoText) tileInfoText->SetText(text);
}

// Sends the number as the id of a drop, whereas OnArticle below takes it as the id of an article.
// An absent field or a text that is no number sends nothing.
void TestDrop::OnClick() {
  const std::optional<int> id = idField ? ConsoleCommandDispatcher::TryNumber(idField->GetText()) : std::nullopt;
  if (!id) return;
  Notify(MSG_DROP, DropInputDropData(-1, 1, Cell(0, 0), -1, -1, *id));
}

void TestDrop::OnArticle() {
  const std::optional<int> id = idField ? ConsoleCommandDispatcher::TryNumber(idField->GetText()) : std::nullopt;
  if (!id) return;
  DropEntityData drop(-1, 1, Cell(0, 0), -1, -1);
  // The drop needs the type beside the id, so it is read from the sprite table; an id without one
  // goes out with type 0.
  drop.DropItem(TableRow("table_sprite", *id).Long("Type", 0), *id, 1);
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

}  // namespace fern::console
