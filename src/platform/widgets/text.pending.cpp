/*
 * Gives Text an empty cache and hooks that draw nothing, describe nothing, catch no hits and leave
 * the preferred size unset.
 */
#include "platform/widgets/text.h"

namespace fern {

struct platform::Text::Cache {};

platform::Text::~Text() = default;

int platform::Text::LinkAt(Vec2, const Camera*) const { return 0; }

std::optional<float> platform::Text::PreferredSize(Axis) const { return {}; }

bool platform::Text::CatchesHits() const { return false; }

void platform::Text::Describe(Fields&) {}

void platform::Text::Draw(DrawList&, Color, const Look&) {}

void platform::Text::OnFieldsSet() {}

}  // namespace fern
