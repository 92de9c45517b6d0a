/*
 * Creates the holders of the packed configurations and routes each file to the one its name
 * selects. Init must run before Load, which goes through the handles without testing them.
 */
#include "config/data_center.h"

#include "ai/tree/behavior_data.h"
#include "base/errors.h"
#include "base/format.h"
#include "config/config_files.h"
#include "heroes/collect_tendency_config.h"
#include "specials/rain/output_rain_config.h"
#include "sprites/graphics/sprite_mount_config.h"

namespace fern {

void DataCenter::Init() {
  behaviorData = Make<BehaviorData>();
  spriteMountConfig = Make<SpriteMountConfig>();
  outputRainConfig = Make<OutputRainConfig>();
  collectTendencyConfig = Make<CollectTendencyConfig>();
}

void DataCenter::Load(std::string_view fileName, std::string_view bytes) {
  try {
    // The four names differ, so at most one holder gets the bytes; a name that fits none is passed
    // over.
    if (fileName == ConfigFiles::kBehaviorTrees) behaviorData->LoadData(bytes);
    if (fileName == ConfigFiles::kSpriteMounts) spriteMountConfig->LoadData(bytes);
    if (fileName == ConfigFiles::kWeatherRain) outputRainConfig->LoadData(bytes);
    if (fileName == ConfigFiles::kCollectTendencies) collectTendencyConfig->LoadData(bytes);
  } catch (const std::exception& error) {
    // Whatever std::exception a holder throws leaves here as one type, with the file's name in
    // front of the reason.
    throw ParseError(Format("{0} is damaged: {1}", fileName, error.what()));
  }
}

}  // namespace fern
