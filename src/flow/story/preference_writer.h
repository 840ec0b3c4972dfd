#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Writes a key that only a scene knows of: a story choice, a find, a reward.
class PREFS_SAVER : public Component {
 public:
  std::string prefsname;   ///< The key.
  std::string prefsvalue;  ///< What `prefsave` writes.
  std::string model;       ///< The trait bar of `addProggression`: "m" mind, "h" heart, "a" anger.

  void prefsave();
  void prefsaveInt(int value);
  void prefsaveFloat(float value);
  void Barmodel(const std::string& bar) { model = bar; }
  /// Adds to the trait bar; the next dialogue brings it back within its ends.
  void addProggression(int amount);
  EXPOSE(prefsname, prefsvalue, model, prefsave, prefsaveInt, prefsaveFloat, Barmodel, addProggression)
};

}  // namespace shabgard
