#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text_style.h"
#include "platform/widgets/graphic.h"

namespace fern::platform {

class TextLayout;

// A rich text set into its rect. Touches pass through it, unless it is told otherwise or its node handles clicks.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);

  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  void SetFont(const Ptr<Font>& font);
  float FontSize() const { return style.size; }
  void SetFontSize(float size);
  void SetCharacterSpacing(float spacing);
  void SetLineSpacing(float spacing);
  // The outline or shadow. While it is clear, the material's applies.
  const Underlay& GetUnderlay() const { return underlay; }
  void SetUnderlay(const Underlay& value) { underlay = value; }
  // With -1, all of them.
  void SetVisibleCharacters(int count) { visibleCharacters = count; }

  // On unbroken lines, and wrapped to the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  const TextLayout& Layout() const;
  // The index of the link under a point of the screen, or -1.
  int LinkAt(Vec2 screenPoint, const Camera* camera = nullptr) const;

  std::optional<float> PreferredSize(Axis axis) const override;
  bool CatchesHits() const override;
  void Describe(Fields& fields) override;

 protected:
  void Draw(DrawList& list, Color tint, const Look& look) override;
  void OnFieldsSet() override;

 private:
  struct Cache;

  template <class T>
  void Change(T& setting, const T& value);

  std::string text;
  TextStyle style;
  Underlay underlay{.dilate = 1};
  int visibleCharacters = -1;
  std::unique_ptr<Cache> cache;
};

}  // namespace fern::platform
