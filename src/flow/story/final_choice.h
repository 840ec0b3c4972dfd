#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Stores the three final choices, and opens the good or the bad answer if the final story bar has gone far
/// enough its way.
class finalchoice : public Component {
 public:
  int a = 0;  ///< The final story bar, as it stood at the start.
  Ref<Object> goodlock, badlock;

  void start() override;
  void update() override;

  // The good, the default and the bad answer to the first, the second and the third choice.
  void Finalgood() { choose(2, "G"); }
  void Finaldef() { choose(2, "D"); }
  void Finalbad() { choose(2, "B"); }
  void Finalgoodpart2() { choose(3, "G"); }
  void Finaldefpart2() { choose(3, "D"); }
  void Finalbadpart2() { choose(3, "B"); }
  void Finalgoodpart3() { choose(4, "G"); }
  void Finaldefpart3() { choose(4, "D"); }
  void Finalbadpart3() { choose(4, "B"); }

  EXPOSE(a, goodlock, badlock, Finalgood, Finaldef, Finalbad, Finalgoodpart2, Finaldefpart2, Finalbadpart2,
         Finalgoodpart3, Finaldefpart3, Finalbadpart3)

 private:
  static void choose(int path, std::string_view letter);
};

/// Shows what came of the final choices. Only the first has an outcome of its own for the default answer.
class finalchoiceresult : public Component {
 public:
  Ref<Object> good, def, bad;  ///< The outcomes of the first choice,
  Ref<Object> good2, bad2;     ///< of the second,
  Ref<Object> good1, bad1;     ///< and of the third.

  void update() override;
  /// Shows the outcome of the second choice.
  void PART3();
  /// Shows the outcome of the third.
  void PART4();

  EXPOSE(good, def, bad, good2, bad2, good1, bad1, PART3, PART4)
};

}  // namespace shabgard
