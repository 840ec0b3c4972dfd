#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace shabgard {

class DrawGroup;
class Text;

/// Somebody who speaks in the story: a row of the table `story/cast`, which content names by its id.
struct CastMember {
  std::string id;     ///< Empty for nobody.
  std::string title;  ///< The name that the player reads.
  Color color;
  std::string figure;  ///< Its template; the narrator has none.

  static CastMember fromContent(const Node& id);
};

/// A portrait with a name, which can be handed from one member of the cast to another.
class Portrait : public Component {
 public:
  CastMember who;
  Ref<DrawGroup> stand;  ///< Takes the figure.
  Ref<Text> name;
  Ref<Object> plate;  ///< Shown while it is this one who speaks.

  void enable() override;
  void present(const CastMember& member);
  /// Lets the figure gesture, or dims it to listen.
  void setSpeaking(bool speaking);

  EXPOSE(who, stand, name, plate, present, setSpeaking)

 private:
  Ref<Object> figure_;
};

}  // namespace shabgard
