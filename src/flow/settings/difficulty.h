#pragma once

#include "keys/codes.h"
#include "platform/content/codes.h"
#include "platform/scene/component.h"

namespace shabgard {

/// The difficulty screen's buttons and the horde type; in a level, the mark for finishing it the hard way.
class Difficulty : public Component {
 public:
  std::string levelname;  ///< The key of this level's hard-finish mark, as "lvl7".

  void Easy() { choose(codes::kEasy); }
  void Normal() { choose(codes::kNormal); }
  void Hard() { choose(codes::kHard); }
  void Veryhard() { choose(codes::kVeryHard); }
  void VeryhardX() { choose(codes::kNightmare); }
  /// "def" or "rush".
  void HordType(const Code<"horde type">& type) { prefs().set(keys::hordeType, type); }
  /// The level has been finished: marks it on the two difficulties that earn a mark.
  void veryhardtick();

  EXPOSE(levelname, Easy, Normal, Hard, Veryhard, VeryhardX, HordType, veryhardtick)

 private:
  void choose(std::string_view code) { prefs().set(keys::difficulty, code); }
};

}  // namespace shabgard
