#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Image;

/// The tab bar of the customisation screens: it shows one panel at a time and tints that panel's tab. The
/// tabs are named for beard, hair, ears, nose, eyebrows, eyes, cape, magic stones, magical sword and three
/// kinds of weapon, but a screen puts in each place what it likes, and leaves out those that it does not
/// need.
class CH_CUSTOM : public Component {
 public:
  std::string PL_AN = "F";  ///< "T": the tabs set the preview's pose.
  Flag gunsmith;            ///< The bar has the three weapon tabs too.
  Ref<Animator> PLAYER;     ///< The hero preview.
  Ref<Image> RISH_BTN, HAIR_BTN, GOSH_BTN, DAMAGH_BTN, ABRO_BTN, CHESHM_BTN, CAPE_BTN, MAGICSTONE_BTN, MS_BTN,
      DMP_BTN, PIS_BTN, SHAM_BTN;
  Ref<Object> RISHPANEL, HAIRPANEL, GOSHPANEL, DAMAGHPANEL, ABROPANEL, CHESHMPANEL, CAPEPANEL,
      MAGICSTONEPANEL, MSPANEL, DMPANEL, PISPANEL, SHAMPANEL;

  void RISHBTNSELECT() { selectPosed(RISHPANEL); }
  void HAIRBTNSELECT() { selectPosed(HAIRPANEL); }
  void GOSHBTNSELECT() { selectPosed(GOSHPANEL); }
  /// The one tab on which the preview raises his shield.
  void DAMAGHBTNSELECT();
  void ABROBTNSELECT() { selectPosed(ABROPANEL); }
  void CHESHMBTNSELECT() { selectPosed(CHESHMPANEL); }
  void CAPEBTNSELECT() { select(CAPEPANEL); }
  void MAGICSTONEBTNSELECT() { select(MAGICSTONEPANEL); }
  void MAGICALSWORDBTNSELECT() { select(MSPANEL); }
  void PANELCHANGETOCAPE() { selectPosed(CAPEPANEL); }
  void PANELCHANGETOARMOR() { selectPosed(RISHPANEL); }
  void DMPBTNSELECT() { select(DMPANEL); }
  void PISBTNSELECT() { select(PISPANEL); }
  void SHAMBTNSELECT() { select(SHAMPANEL); }
  /// Puts the preview at ease, whatever `PL_AN` says.
  void vaznan();

  void start() override;

  EXPOSE(PL_AN, gunsmith, PLAYER, RISH_BTN, HAIR_BTN, GOSH_BTN, DAMAGH_BTN, ABRO_BTN, CHESHM_BTN, CAPE_BTN,
         MAGICSTONE_BTN, MS_BTN, DMP_BTN, PIS_BTN, SHAM_BTN, RISHPANEL, HAIRPANEL, GOSHPANEL, DAMAGHPANEL,
         ABROPANEL, CHESHMPANEL, CAPEPANEL, MAGICSTONEPANEL, MSPANEL, DMPANEL, PISPANEL, SHAMPANEL,
         RISHBTNSELECT, HAIRBTNSELECT, GOSHBTNSELECT, DAMAGHBTNSELECT, ABROBTNSELECT, CHESHMBTNSELECT,
         CAPEBTNSELECT, MAGICSTONEBTNSELECT, MAGICALSWORDBTNSELECT, PANELCHANGETOCAPE, PANELCHANGETOARMOR,
         DMPBTNSELECT, PISBTNSELECT, SHAMBTNSELECT, vaznan)

 private:
  bool posesPreview() const { return PL_AN == "T"; }
  /// `panel` is one of the fields, which is how its tab is known.
  void select(const Ref<Object>& panel);
  void selectPosed(const Ref<Object>& panel);
};

}  // namespace shabgard
