/*
 * Checks the level and scenery files below "levels" and copies them unchanged into the data
 * folder. A file that cannot be parsed is reported and left out, while one that names a missing
 * picture or template is reported and still written. Pictures and templates are looked up in what
 * is already packed, so the steps that write them must run before this one.
 */
#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_set.h"
#include "map/asset/level_reader.h"
#include "pack/pack_context.h"
#include "pack/steps.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/atlas.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"

namespace fern::pack {
namespace {

using platform::AssetStore;

void CheckLevel(PackContext& context, const SourceFile& file) {
  const Ptr<LevelConfiguration> level = ReadLevel(file.name, file.Read());
  const Ptr<platform::Atlas> atlas = platform::Atlas::Find(kTileAtlas);
  OrderedSet<std::string> seen;
  for (const LayerSkinData& layer : level->map.layers) {
    for (const TileSkinData& tile : layer.tileSkins) {
      // A name is reported once per level, however many tiles use it. If the atlas itself is not
      // found, each distinct name of the level is reported.
      if (!seen.Add(tile.spriteName) || (atlas && atlas->PictureNames().Contains(tile.spriteName))) continue;
      context.Error(file, 0, Format("The atlas {0} has no picture '{1}'", kTileAtlas, tile.spriteName));
    }
  }
}

void CheckScenery(PackContext& context, const SourceFile& file) {
  const Ptr<PatchData> scenery = ReadScenery(file.name, file.Read());
  for (const PatchItem& item : scenery->items) {
    if (!AssetStore::Load<platform::Picture>(item.res))
      context.Error(file, 0, Format("There is no picture '{0}'", item.res));
  }
  for (const ParticalItem& item : scenery->items2) {
    if (!AssetStore::Load<platform::Node>(item.res))
      context.Error(file, 0, Format("There is no template '{0}'", item.res));
  }
}

}  // namespace

void PackLevels(PackContext& context) {
  for (const SourceFile& file : context.Sources("levels")) {
    try {
      if (file.name.ends_with(kSceneryExtension)) {
        CheckScenery(context, file);
      } else {
        CheckLevel(context, file);
      }
      context.Write(file.name, file.Read());
    } catch (const ParseError& error) {
      context.Error(error.what());
    }
  }
}

}  // namespace fern::pack
