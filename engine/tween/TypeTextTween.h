#pragma once
// Types a text in, one character (UTF-8 code point) at a time. With rich text the tags
// do not count as characters and appear whole, so a half-typed text keeps its colours.

#include "engine/tween/TextTarget.h"
#include "engine/tween/TweenNode.h"

#include <string>
#include <vector>

namespace engine {

class TypeTextTween final : public TweenNode {
  public:
    TypeTextTween(TextTarget* text, std::string fullText, bool richText);

    size_t characterCount() const { return visibleEnds_.size(); }
    /// The text with its first `characters` visible characters.
    std::string Prefix(size_t characters) const;

  protected:
    void Apply(float eased) override;

  private:
    TextTarget* text_;  ///< alive while the target Ref is (checked before every apply)
    std::string full_;
    std::vector<size_t> visibleEnds_;  ///< byte offset just past each visible character
    size_t lastShown_ = static_cast<size_t>(-1);
};

}  // namespace engine
