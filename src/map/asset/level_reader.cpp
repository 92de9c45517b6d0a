/*
 * Turns the text of a level or its scenery into the objects that the asset store hands out. For a
 * level, ReadLine gathers grid rows, paints cells from one-character legend lines, and takes a
 * longer keyword as the end of the grid. Cells, sprites and tiles wait in maps keyed by cell until
 * Assemble writes them into the asset in a fixed order. A layer must be declared before the
 * legends that name it, and a path after its event. Scenery needs no such state, as one line there
 * makes one item.
 */
#include "map/asset/level_reader.h"

#include <filesystem>

#include "base/format.h"
#include "base/lists.h"
#include "map/asset/directive.h"
#include "map/global_grid.h"
#include "platform/assets/asset_store.h"

namespace fern {
namespace {

constexpr char kNothing = '.';

// Hands each line that is not blank or a comment to the reader, and says where a fault lies.
template <class Reader>
void ForEachLine(std::string_view fileName, std::string_view text, Reader read) {
  // Skipped lines are counted too, so that the number in an error matches the file. A comment
  // needs its '#' in the first column; after a space, the line is taken for a grid row in a level.
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++number;
    try {
      if (!Trim(line).empty() && !line.starts_with('#')) read(line);
    } catch (const ParseError& error) {
      throw ParseError(Format("{0}:{1}: {2}", fileName, number, error.what()));
    }
  }
}

// Picks one of "a|b|c" by the cell, so that the ground looks varied and is the same every time.
std::string ChooseVariant(std::string_view choices, Cell cell) {
  const std::vector<std::string_view> variants = Split(choices, '|');
  const uint64_t mixed = std::hash<Cell>()(cell) * 0x9E3779B97F4A7C15ULL;
  // The shift by 40 leaves the upper 24 bits of the product, and the remainder turns them into an
  // index below the number of variants. Overflow in the unsigned products just wraps.
  return std::string(variants[((mixed ^ mixed >> 29) * 0xBF58476D1CE4E5B9ULL >> 40) % variants.size()]);
}

LevelEventData ReadEvent(Directive& line) {
  LevelEventData event;
  line.Read("type", event.eventType);
  line.Read("id", event.eventId);
  line.Read("most", event.upperBounds);
  line.Read("start", event.startPosition);
  line.Read("minDelay", event.minDelayTime);
  line.Read("maxDelay", event.maxDelayTime);
  line.Read("minSpawn", event.minSpawnTime);
  line.Read("maxSpawn", event.maxSpawnTime);
  line.Read("running", event.runningTime);
  line.Read("coolDown", event.coolDownTime);
  line.Read("creature", event.creatureId);
  line.Read("precondition", event.precondition);
  line.Read("preconditionValue", event.preconditionValue);
  line.Read("ranks", event.userrank);
  line.Read("path", event.pathcs);
  line.Read("end", event.endPosition);
  line.Read("weight", event.mainPathWeight);
  line.Read("speed", event.speed);
  line.Read("line1", event.linePos1);
  line.Read("line2", event.linePos2);
  line.Read("biasUp", event.biasUp);
  line.Read("biasDown", event.biasDown);
  line.Read("pointWidth", event.pointWidth);
  line.Read("distance", event.moveDistance);
  line.Read("look", event.manifest);
  line.Read("article", event.articleId);
  line.Read("gives", event.dropType);
  line.Read("drop", event.dropId);
  line.Read("advert", event.adId);
  return event;
}

class LevelReader {
 public:
  Ptr<LevelConfiguration> Read(std::string_view fileName, std::string_view text) {
    asset->name = std::filesystem::path(fileName).stem();
    ForEachLine(fileName, text, [&](std::string_view line) { ReadLine(line); });
    // The text may end right after a legend, with no keyword to close the last grid, so that is
    // done here. Faults found at this point belong to no single line, and the message names just
    // the file.
    try {
      FinishGrid();
      if (cells.Empty()) throw ParseError("The level has no cells");
    } catch (const ParseError& error) {
      throw ParseError(Format("{0}: {1}", fileName, error.what()));
    }
    Assemble();
    return asset;
  }

 private:
  struct Layer {
    LayerSkinData skin;
    Vec3 offset;
    std::string rim;  // drawn under each cell that has no neighbour on the side `rimSide`
    Vec2 rimSide;
    OrderedMap<Cell, std::string> tiles;
  };

  void ReadLine(std::string_view text) {
    if (text.starts_with(' ')) return AddRow(text);
    Directive line(text);
    const std::string_view keyword = line.Word(0);
    // Returns before FinishGrid, because further legend lines still need the rows.
    if (keyword.size() == 1) return Paint(keyword[0], line);

    // Any longer keyword closes the grid above it. The word "grid" does nothing else, and serves
    // to part two grids that follow each other.
    FinishGrid();
    if (keyword == "camera") {
      line.Read("at", asset->level.cameraPosition);
      line.Read("size", asset->level.cameraSize);
      line.Read("min", asset->map.minBoundary);
      line.Read("max", asset->map.maxBoundary);
    } else if (keyword == "drop") {
      line.Read("at", asset->level.dropPosition);
      line.Read("radius", asset->level.dropRadius);
    } else if (keyword == "layer") {
      ReadLayer(line);
    } else if (keyword == "event") {
      asset->level.events.push_back(ReadEvent(line));
    } else if (keyword == "path") {
      ReadPath(line);
    } else if (keyword != "grid") {
      throw ParseError(Format("'{0}' is no keyword", keyword));
    }
    line.Finish();
  }

  void ReadLayer(Directive& line) {
    Layer& layer = layers.GetOrAdd(std::string(line.Word(1)));
    layer.skin.layerId = line.Word(2);
    line.Read("order", layer.skin.order);
    line.Read("offset", layer.offset);
    line.Read("rim", layer.rim);
    line.Read("side", layer.rimSide);
  }

  void ReadPath(Directive& line) {
    if (asset->level.events.empty()) throw ParseError("A path follows its event");
    LevelEventPath& path = asset->level.events.back().extraPaths.emplace_back();
    line.Read("plot", path.groupId);
    line.Read("weight", path.weight);
    line.Read("start", path.start);
    line.Read("end", path.end);
  }

  void AddRow(std::string_view text) {
    const std::string row = ReplaceAll(Trim(text), " ", "");
    // The first row of the level sets the width for later rows and grids. Spaces inside a row are
    // dropped, so "a a ." is three cells wide.
    int& width = asset->map.xSize;
    if (width == 0) width = Count(row);
    if (Count(row) != width) throw ParseError(Format("This row has {0} cells, not {1}", row.size(), width));
    rows.push_back(row);
  }

  // Applies a legend line to every cell of the grid above that shows its symbol.
  void Paint(char symbol, const Directive& entry) {
    MapData& map = asset->map;
    // The first legend line fixes the height at the number of rows gathered so far, so the whole
    // grid must stand above it.
    if (map.ySize == 0) map.ySize = Count(rows);
    if (rows.empty() || Count(rows) != map.ySize) throw ParseError("The grid above has another height than the first");
    explained += symbol;

    // Puts the middle of the grid near the map's origin, with the last row of text lowest. In a
    // grid of 6 by 4, the place (0, 0) reads the first symbol of rows[3] and paints cell (-3, -2).
    const Cell lowest = -Cell(map.xSize, map.ySize) / 2;
    for (const Cell at : RectInt{0, 0, map.xSize, map.ySize}) {
      if (rows[map.ySize - 1 - at.y][at.x] == symbol) PaintCell(lowest + at, entry);
    }
  }

  // Takes the entry by value, since reading works on the directive itself and the next cell has to
  // start from an untouched one.
  void PaintCell(Cell at, Directive entry) {
    if (groundDone && !cells.Contains(at)) throw ParseError(Format("There is no ground at {0}", at));
    CellData& cell = cells.GetOrAdd(at);
    cell.coordinate = {at, 0};
    entry.Read("plot", cell.groupId);
    entry.Read("state", cell.state);
    entry.Read("cure", cell.infectedCure);
    entry.Read("immune", cell.cantBeInfected);
    entry.Read("inlay", cell.embedArticleId);
    entry.Read("opens", cell.embedParameter);
    entry.Read("guide", cell.guideLayer);

    SpriteData sprite{cell.coordinate};
    if (entry.Read("bubble", sprite.bubbleType)) sprite.articleState = ArticleState::Bubble;
    entry.Read("drop", sprite.dropId);
    // Reading stands before the bubble test, so that a bubble's article is read as well. A drop
    // alone makes no sprite.
    if (entry.Read("article", sprite.articleId) || sprite.articleState == ArticleState::Bubble) sprites.Set(at, sprite);

    // A layer's name is itself a key of the legend line, so a layer declared further down is not
    // looked up.
    for (auto& [name, layer] : layers) {
      if (std::string choices; entry.Read(name, choices)) layer.tiles.Set(at, ChooseVariant(choices, at));
    }
    entry.Finish();
  }

  void FinishGrid() {
    for (const std::string& row : rows) {
      // Each grid has its own legend, and a symbol that it does not name is an error rather than
      // an empty cell.
      const size_t stray = row.find_first_not_of(explained + kNothing);
      if (stray != row.npos) throw ParseError(Format("The legend above does not explain '{0}'", row[stray]));
    }
    // Set once a grid with rows is closed, so that every legend line of the first grid can still
    // make cells.
    groundDone |= !rows.empty();
    rows.clear();
    explained.clear();
  }

  // Cells are listed row by row from the lowest, whatever the order of the legend.
  void Assemble() {
    MapData& map = asset->map;
    const Cell size(map.xSize, map.ySize);
    for (const Cell at : RectInt::At(-size / 2, size)) {
      if (!cells.Contains(at)) continue;
      map.cells.push_back(cells.At(at));
      if (const SpriteData* sprite = sprites.Find(at)) asset->sprites.push_back(*sprite);
      for (auto& [name, layer] : layers) {
        // With a side of (0, -1), a cell is on the rim when there is no cell just below it. A
        // picture painted for the cell itself wins over the rim.
        const bool onRim = !layer.rim.empty() && !cells.Contains(at + Cell(layer.rimSide));
        const std::string picture = layer.tiles.GetOr(at, onRim ? ChooseVariant(layer.rim, at) : "");
        if (!picture.empty()) layer.skin.tileSkins.push_back({{at, 0}, layer.offset, picture});
      }
    }
    // The skins are copied, so this has to wait until their tiles are complete.
    for (const auto& [name, layer] : layers) map.layers.push_back(layer.skin);
  }

  Ptr<LevelConfiguration> asset = Make<LevelConfiguration>();
  OrderedMap<std::string, Layer> layers;
  OrderedMap<Cell, CellData> cells;
  OrderedMap<Cell, SpriteData> sprites;

  // The grid being read. Only the first one makes cells.
  std::vector<std::string> rows;
  std::string explained;
  bool groundDone = false;
};

template <class Item>
Item ReadPlacement(Directive& line) {
  Item item{std::string(line.Word(1))};
  line.Read("at", item.position);
  // The two positions add up: with a cell given, "at" is an offset from that cell's middle. Cell
  // (3, 2) is converted as (3.5, 2.5).
  if (Vec2 cell; line.Read("cell", cell)) item.position += GlobalGrid::ConvertCellInterpolatedToWorld(cell + 0.5f);
  line.Read("scale", item.localScale);
  return item;
}

}  // namespace

Ptr<LevelConfiguration> ReadLevel(std::string_view fileName, std::string_view text) {
  return LevelReader().Read(fileName, text);
}

Ptr<PatchData> ReadScenery(std::string_view fileName, std::string_view text) {
  const Ptr<PatchData> patch = Make<PatchData>();
  ForEachLine(fileName, text, [&](std::string_view lineText) {
    Directive line(lineText);
    if (line.Word(0) == "picture") {
      PatchItem& item = patch->items.emplace_back(ReadPlacement<PatchItem>(line));
      item.sortingLayerId = line.Word(2);
      line.Read("order", item.sortingOrder);
    } else if (line.Word(0) == "effect") {
      patch->items2.push_back(ReadPlacement<ParticalItem>(line));
    } else {
      throw ParseError(Format("'{0}' is no keyword", line.Word(0)));
    }
    line.Finish();
  });
  return patch;
}

void RegisterLevelLoaders() {
  using platform::AssetFile;
  platform::AssetStore::RegisterLoader<LevelConfiguration>(
      kLevelExtension, [](const AssetFile& file) -> Ptr<Object> { return ReadLevel(file.path, file.bytes); });
  platform::AssetStore::RegisterLoader<PatchData>(
      kSceneryExtension, [](const AssetFile& file) -> Ptr<Object> { return ReadScenery(file.path, file.bytes); });
}

}  // namespace fern
