#pragma once

#include <string_view>
#include <vector>

#include "base/object.h"

namespace fern::platform {

class Component;
class Node;

// The one tree of living nodes, and the lists through which the frame loop reaches their components.
class Scene {
 public:
  static constexpr float kFixedStep = 0.02f;

  // The nodes that have no parent, oldest first.
  static const std::vector<Ptr<Node>>& Roots();
  // An active node anywhere, by name or by a path that begins with its name.
  static Ref<Node> Find(std::string_view path);
  // A copy of the named template. Throws KeyError when there is none.
  static Ref<Node> Instantiate(std::string_view templateName, const Ref<Node>& parent = nullptr);
  // Destroys every node at once.
  static void Clear();

  // For the frame loop.
  static void FixedUpdate(float delta);
  static void Update();
  static void LateUpdate();
  static void DestroyDoomed();
  static void SendFocus(bool focused);
  static void SendPause(bool paused);
  static void SendQuit();

 private:
  friend class Component;
  friend class Node;

  enum Step { kFixed, kUpdate, kLate, kStart, kStepCount };
  static constexpr unsigned char Bit(Step step) { return static_cast<unsigned char>(1 << step); }

  static Node& Top();
  static void Enlist(Component& component);
  static void Doom(Node& node);
  static void Doom(Component& component);
  static void RunStarts();
  static void RunStep(Step step, void (Component::*method)());
  static bool WantsStep(const Component& component, Step step);
  static std::vector<Ref<Component>> Running();
};

}  // namespace fern::platform
