#pragma once

#include <map>

#include "platform/scene/component.h"

namespace shabgard {

/// The checkpoint holder, on the object tagged "GM": it remembers where the hero resumes, across the
/// reloads of a level. The first one to start is kept, and later ones remove themselves.
class CHECKPOINTMNG : public Component {
 public:
  static inline Ref<CHECKPOINTMNG> instance;
  Vec2 lastcheckpoinpos;  ///< The checkpoint touched last; until then the level's start.
  /// The conversations of this play that are over, each with the answer that was given in it.
  std::map<std::string, int> told;

  void start() override;
  /// Forgets the checkpoint, on leaving the level.
  void destroyer();
  EXPOSE(lastcheckpoinpos, destroyer)
};

}  // namespace shabgard
