/*
 * Picks the timelines out of the XML sources, checks that what they refer to exists, and writes
 * each as its own file. PackTimelines reads and names a timeline, CheckTimeline tests its signals,
 * clips and track kinds, and only then is the element written. A fault is reported at the line of
 * its element, and the next timeline is still tried.
 */
#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "app/game_setup.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/parse.h"
#include "pack/pack_context.h"
#include "pack/sheet.h"
#include "pack/steps.h"
#include "platform/assets/asset_store.h"
#include "platform/engine.h"
#include "platform/motion/clip.h"
#include "platform/timeline/timeline.h"
#include "platform/timeline/timeline_behaviour.h"

namespace fern::pack {
namespace {

using platform::Timeline;

constexpr std::string_view kSignalTable = "table_story_signal";

int LineOf(const pugi::xml_node& element, std::string_view text) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, element.offset_debug()), '\n'));
}

// The ids of the signal table, once the tables are packed.
OrderedSet<int> SignalIds() {
  OrderedSet<int> ids;
  const std::vector<std::vector<std::string>> lines = ReadPackedTable(kSignalTable);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (const std::optional<int> id = lines[i].empty() ? std::nullopt : TryParseInt(lines[i][0])) ids.Add(*id);
  }
  return ids;
}

// Throws ParseError for what the player could not play as written.
void CheckTimeline(const Timeline& timeline, const OrderedSet<int>& signals) {
  // The name becomes part of the output path, where a slash would point to another folder.
  if (timeline.name.find_first_of("/\\") != timeline.name.npos) {
    throw ParseError(Format("the timeline name '{0}' holds a slash", timeline.name));
  }
  for (const Timeline::Marker& marker : timeline.markers) {
    if (!signals.Contains(marker.id)) {
      throw ParseError(Format("the signal {0} at {1} s is no row of {2}", marker.id, marker.time, kSignalTable));
    }
  }
  for (const Timeline::Track& track : timeline.tracks) {
    for (const Timeline::Section& section : track.sections) {
      // An animation section needs a clip that loads, and an activation section needs nothing
      // more. Sections of other kinds need a known kind and settings that it takes.
      if (track.kind == Timeline::kAnimation) {
        if (!platform::AssetStore::Load<platform::Clip>(section.clip)) {
          throw ParseError(
              Format("the track '{0}' plays the clip '{1}', which does not exist", track.name, section.clip));
        }
      } else if (track.kind != Timeline::kActivation) {
        if (!platform::TimelineKinds::Has(track.kind)) {
          throw ParseError(Format("the track '{0}' is of the kind '{1}', which does not exist; the kinds are {2}",
                                  track.name, track.kind, Join(platform::TimelineKinds::Kinds(), ", ")));
        }
        // Made only for the errors it may throw; the result is dropped.
        platform::TimelineKinds::Make(track.kind, section.settings);
      }
    }
  }
}

}  // namespace

// Every timeline in the XML files, as one ".timeline" file each. Runs after the clips and the tables, which it names.
void PackTimelines(PackContext& context) {
  platform::InstallEngine();
  RegisterGameComponents();
  const OrderedSet<int> signals = SignalIds();
  OrderedMap<std::string, int> taken;  // the content layer of each name, in lower case as the asset store sees it
  for (const SourceFile& file : context.Sources("", ".xml")) {
    const std::string text = file.Read();
    pugi::xml_document document;
    // The plain search spares parsing the XML files that hold no timelines.
    if (!ContainsText(text, "<timelines") || !document.load_buffer(text.data(), text.size())) continue;
    for (const pugi::xml_node element : document.child("timelines").children()) {
      if (element.type() != pugi::node_element) continue;
      try {
        const Ptr<Timeline> timeline = Timeline::Read(element);
        // A name may come back in another layer, where the later file is written to the same path.
        // Twice in one layer is a fault. The -1 stands for a name not yet taken.
        if (taken.GetOr(ToLower(timeline->name), -1) == file.layer) {
          throw ParseError(Format("there is another timeline named '{0}'", timeline->name));
        }
        // Taken before the check, so that a twin is still reported when the first timeline turns
        // out faulty.
        taken.Set(ToLower(timeline->name), file.layer);
        CheckTimeline(*timeline, signals);
        std::ostringstream xml;
        // The source element itself is written, without added indents or line breaks, not a form
        // made from the Timeline object.
        element.print(xml, "", pugi::format_raw);
        context.Write("timelines/" + timeline->name + ".timeline", xml.str());
      } catch (const Error& error) {
        context.Error(file, LineOf(element, text), error.what());
      }
    }
  }
}

}  // namespace fern::pack
