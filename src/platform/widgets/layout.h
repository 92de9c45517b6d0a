#pragma once

#include "platform/widgets/widget.h"

// Groups and fitted sizes are worked out once a frame, before drawing, or on demand.
namespace fern::platform {

// Lays out the node and everything below it, active or not, together with the groups that it sits in.
void LayOutNow(Node& node);
// Does all the layout that is waiting for the end of the frame.
void FlushLayout();
// Notes that the node's content or size has changed.
void RequestLayout(Node& node);

// The size that a group gives the node before it shares out spare room.
float PreferredSize(const RectLayout& rect, Axis axis);

}  // namespace fern::platform
