#pragma once

#include <string_view>

#include "platform/scene/node.h"

// Searching and tidying the scene's tree.
namespace fern::TransformHelper {

// By name or path, anywhere below: a node's own children come before anything deeper. An empty name is the node itself.
Ref<platform::Node> GetChild(const Ref<platform::Node>& node, std::string_view name);
// Among the node's own children.
Ref<platform::Node> GetChildByTag(const Ref<platform::Node>& node, std::string_view tag);
// GetChild of the part, then of the child below it.
Ref<platform::Node> GetBodyParts(const Ref<platform::Node>& node, std::string_view partName,
                                 std::string_view childName = {});

void ChangeLayer(const Ref<platform::Node>& node, int layer, bool changeChildren);

void DestroyChild(const Ref<platform::Node>& node, std::string_view name);
// The children leave the node at once, and are destroyed at the end of the frame or now.
void DestroyAllChild(const Ref<platform::Node>& node);
void DestroyAllChildImmediate(const Ref<platform::Node>& node);

}  // namespace fern::TransformHelper
