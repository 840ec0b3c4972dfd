#pragma once

#include "flow/story/cast.h"
#include "platform/audio/clip.h"

namespace shabgard {

class Animator;
class Sound;

/// Fills the two ways in which people speak inside a level: the one-line bar, and the panel on which two
/// speakers have a line each. Both can be voiced.
class DIAL_INGAME_MNG : public Component {
 public:
  Ref<Sound> baseaud;      ///< Plays the voices; the one on this object.
  List<Clip> ingamevoice;  ///< The bar's voices by line, or none.
  List<Clip> panelvoice;   ///< The panel's.
  Flag onstart;            ///< The panel opens by itself.
  Ref<Animator> an;
  Ref<Object> baseobj;             ///< The bar.
  Ref<Object> bigobj;              ///< The panel.
  Ref<Text> basetxt;               ///< The bar's line.
  Ref<Text> basename0, basename1;  ///< The panel's two names,
  Ref<Text> basematn0, basematn1;  ///< and its two lines.
  List<std::string> matn;          ///< The lines of the bar.
  List<CastMember> name0, name1;   ///< Who speaks on each page of the panel,
  List<std::string> matn0, matn1;  ///< and what.

  void start() override;

  /// Shows a page of the panel.
  void ACTIVETXTBIG(int page);
  /// Shows a line on the bar.
  void ACTIVETXT(int line);
  /// Turns the panel to a page.
  Routine GoNext(int page);
  /// Closes the panel.
  void GoEnd();
  void onstartchoose() { onstart = false; }

  EXPOSE(baseaud, ingamevoice, panelvoice, onstart, an, baseobj, bigobj, basetxt, basename0, basename1,
         basematn0, basematn1, matn, name0, name1, matn0, matn1, ACTIVETXTBIG, ACTIVETXT, GoNext, GoEnd,
         onstartchoose)

 private:
  void speak(const List<Clip>& voices, int line);
};

}  // namespace shabgard
