#pragma once

// Readers of what the player chose earlier. Each acts when it starts.

#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

class Text;

/// Fires the events that put a level in the state that the choices about the crew have left.
class npc_event : public Component {
 public:
  int a = 0;         ///< How often Ladan was trusted.
  Event ladanevent;  ///< She was trusted more than once.
  Event yazdanevent, yazdanshotevent;
  Event samannotdeadevent, samandeadevent;
  Event pooriadeadevent, pooriaevent;
  Event raminleaveevent, raminstayevent, raminkillevent;

  void start() override;
  /// Fires at most one event for each of them.
  void Onstart();

  EXPOSE(a, ladanevent, yazdanevent, yazdanshotevent, samannotdeadevent, samandeadevent, pooriadeadevent,
         pooriaevent, raminleaveevent, raminstayevent, raminkillevent, Onstart)
};

/// Fires one of two events, by whether a string key holds a value.
class IfChosen : public Component {
 public:
  StringKey key;
  std::string value;
  Event then, otherwise;

  void start() override;

  EXPOSE(key, value, then, otherwise)
};

/// Fires if a number has reached a minimum.
class ENDINGEVENT : public Component {
 public:
  std::string Type;  ///< The int key.
  int min = 0;
  Event thishappend;

  void start() override;

  EXPOSE(Type, min, thishappend)
};

/// Picks one of its texts by a story path.
class TEXTSHOWER : public Component {
 public:
  List<std::string> textdone;  ///< The texts.
  Ref<Text> textplace;
  int textshower = 0;   ///< The pick by `PATH3`: good, bad.
  int textshower1 = 0;  ///< By `PATH8`: good, "R", bad.
  int textshower2 = 0;  ///< By `PATH6`: good, bad.
  std::string a = "t";  ///< Which of the three counts: "t", "f" or "k".

  void start() override;

  EXPOSE(textdone, textplace, textshower, textshower1, textshower2, a)
};

}  // namespace shabgard
