#pragma once

#include <string>

#include "base/geometry.h"
#include "core/bus/subscriptions.h"

namespace fern {

class BaseSprite;
class SceneManager;

// Answers a task's "find" button: points the camera and an arrow at something on the open map that fits.
class UIFocusTools : public Object {
 public:
  // What the id of a request stands for.
  enum class Request { Article = 1, Kind = 2, Chain = 3, LockedPlot = 4, CloudSave = 5, Function = 7, Flotage = 9 };
  // Added to an article's or a kind's request, it asks for what waits of it under the clouds of a shore still to
  // open: a task's Go asks that last, once nothing on the map answered, nor anything growing back.
  static constexpr int kUnderTheClouds = 100;

  explicit UIFocusTools(const Ptr<SceneManager>& scene);

  // The parameter of a request for a kind lists tags, such as "1&4". The callback hears whether anything was found.
  void OnFocus(int type, int64_t id, const std::string& parameter, const Action<bool>& callback);
  void Release();

 private:
  bool Focus(Request request, int64_t id, const std::string& parameter) const;
  bool FocusLockedPlot() const;
  // Of the articles that a level places under the clouds of a locked plot, the first that fits an article's or a
  // kind's request.
  bool FocusUnderTheClouds(Request request, int64_t id, const std::string& parameter) const;
  Vec2 InsideTheMap(Vec2 point) const;
  bool FloatsOverTheMap(const BaseSprite& sprite) const;

  Ref<SceneManager> m_sceneManager;
  Subscriptions subscriptions;
};

}  // namespace fern
