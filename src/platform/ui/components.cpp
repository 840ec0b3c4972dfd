/*
 * Adds the interface's component types to the given registry, each under a written-out name.
 */
#include "platform/scene/registration.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout/layouts.h"
#include "platform/ui/slider.h"
#include "platform/ui/stage.h"
#include "platform/ui/text_input.h"

namespace shabgard {

// The strings are independent of the C++ names, so renaming a class leaves its registered name as
// it was. `Layout` is abstract and cannot be created; its concrete kinds `Stack` and `Grid` are
// added instead.
void addUiComponents(ComponentTypes& types) {
  types.add<Canvas>("Canvas");
  types.add<Rect>("Rect");
  types.add<Stack>("Stack");
  types.add<Grid>("Grid");
  types.add<Scroll>("Scroll");
  types.add<Image>("Image");
  types.add<Text>("Text");
  types.add<Stage>("Stage");
  types.add<Fade>("Fade");
  types.add<Appear>("Appear");
  types.add<Cover>("Cover");
  types.add<Button>("Button");
  types.add<Pointer>("Pointer");
  types.add<VirtualButton>("VirtualButton");
  types.add<Joystick>("Joystick");
  types.add<Slider>("Slider");
  types.add<Input>("Input");
}

}  // namespace shabgard
