#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The weight panel: sums what the hero wears and carries into his armour total, his equipment weight and
/// the run speed that this weight allows, and explains the result.
class Armor_Vazn : public Component {
 public:
  Flag UIWEP;  ///< While cleared, the open panel hides `pl_or_showcase`.

  // What the last reckoning read and found.
  float a0 = 0, a = 0, b = 0, c = 0, d = 0, e = 0;  ///< Weights: cape, body, trousers, gloves, boots, helmet.
  float b0 = 0, c0 = 0, f = 0;                      ///< Weights: main gun, pistol, sword.
  float d0 = 0;                                     ///< What the first magic stone adds to the weight.
  float g = 0;                                      ///< The equipment weight.
  float h = 0, j = 0;                               ///< When heavy: the speed lost, and the run speed.
  float i = 0, k = 0;                               ///< Otherwise: the speed gained, and the run speed.
  float l = 0, m = 0, n = 0, o = 0, p = 0, q = 0;   ///< Armour: trousers, boots, gloves, cape, body, helmet.
  float r = 0;                                      ///< The armour total.

  Ref<Image> vaznicon;             ///< Tinted by how heavy the equipment is.
  Ref<Text> vazn_txt, textuivazn;  ///< The weight, inside the panel and outside it.
  Ref<Text> vazntext;              ///< How the weight acts on speed.
  Ref<Text> vazntext2, vazn_txt1;  ///< The caption of the change in speed, and its amount.
  Ref<Object> pl_or_showcase;      ///< The hero preview.
  Ref<Object> vaznpanel;

  /// Reckons, shows and stores the three stats.
  void onstart();
  /// Brings the hero preview back.
  void deact();

  void start() override { onstart(); }
  /// Another screen may have changed the equipment since; it has stored the stats too.
  void enable() override { reckon(); }

  EXPOSE(UIWEP, a0, a, b0, b, c0, c, d0, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, vaznicon, vazn_txt,
         vazntext, vazntext2, vazn_txt1, textuivazn, pl_or_showcase, vaznpanel, onstart, deact)

 private:
  void reckon();
  void sumEquipment();
  void explainSpeed();
};

/// Has the scene's weight panel, if there is one, store the stats anew.
void reweighEquipment();

}  // namespace shabgard
