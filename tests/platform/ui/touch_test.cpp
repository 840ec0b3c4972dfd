
/*
 * Feeds finger and key events, or script lines that act like a player, to the on-screen controls
 * and checks what the game gets from them. The helpers push one event and then run one frame, so a
 * press and its release never share a frame. Results are read from the controls, from the input
 * state or from a Probe that counts calls.
 */
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/touch/touches.h"
#include "support/probe.h"

namespace shabgard {
namespace {

using enum InputEvent::Kind;

class UiTouch : public ProbeTest {
 protected:
  // With the screen as large as the canvas, one pixel is one canvas unit, so finger positions
  // compare directly with the sizes in the scenes.
  UiTouch() { touches().setScreenSize(kCanvasSize); }

  /// One event and one frame. `at` counts from the middle of the screen.
  void finger(InputEvent::Kind kind, Vec2 at, int id = 1) {
    input().push({.kind = kind, .finger = id, .at = at + kCanvasSize / 2});
    frames(1);
  }
  void key(InputEvent::Kind kind, Key key) {
    input().push({.kind = kind, .key = key});
    frames(1);
  }
};

TEST_F(UiTouch, AButtonClicksOnlyWhenReachedAndLiftedOn) {
  const Object& screen = place(R"(
    Canvas: {}
    Probe: {}
    children:
      - {name: Buy, Rect: {size: 100, reach: 20}, Image: {}, Button: {click: [Probe.count], key: Back}}
      - {name: Lock, active: false, Cover: {}})");
  const int& clicks = screen.get<Probe>()->number;
  // The button ends 50 from its middle and its reach adds 20, so 65 still hits. This click and the
  // back key make two.
  finger(FingerDown, {65, 0});
  finger(FingerUp, {65, 0});
  play("key back");
  EXPECT_EQ(clicks, 2);

  finger(FingerDown, {});
  finger(FingerUp, {400, 0});
  // While the cover is shown, neither a tap nor the button's own key may get through, and the
  // count stays at 2.
  screen.child("Lock")->show();
  play("tap Buy\nkey back");
  EXPECT_EQ(play("list buttons"), "");
  screen.child("Lock")->hide();
  play(
      "set Button.interactive false\ntap Buy\nset Button.interactive true\nset Image.touchable false\ntap "
      "Buy");
  play("set Image.touchable true\nhold Buy");
  // Hiding a button while it is held must cancel the press, so the release does not click.
  screen.child("Buy")->hide();
  play("release");
  EXPECT_EQ(clicks, 2);
  EXPECT_ANY_THROW(play("tap Buy"));
}

TEST_F(UiTouch, EachFingerStaysWithItsControl) {
  const Object& screen = place(R"(
    Canvas: {}
    children:
      - {name: Stick, at: [-500, 0], Rect: {size: 200}, Joystick: {}}
      - {name: Fire, at: [500, 0], Rect: {size: 200}, VirtualButton: {name: Fire}})");
  const Joystick& stick = *screen.getInChildren<Joystick>();
  finger(FingerDown, {-450, 0}, 1);
  // The finger is 50 from the stick's middle, half of its 100 radius.
  EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
  // The finger slides onto the fire button but still belongs to the stick, which stops at 1; the
  // button must not react.
  finger(FingerMove, {500, 0}, 1);
  EXPECT_FLOAT_EQ(stick.horizontal(), 1);
  EXPECT_FALSE(input().held("Fire"));

  finger(FingerDown, {500, 0}, 2);
  EXPECT_TRUE(input().pressed("Fire"));
  // Finger 1 lifts over the fire button, which finger 2 is holding, so only the stick lets go.
  finger(FingerUp, {500, 0}, 1);
  EXPECT_FALSE(stick.aim);
  EXPECT_TRUE(input().held("Fire"));
  screen.child("Fire")->hide();
  // A control hidden while held has to release its button, or it would stay held with nothing left
  // to lift from.
  frames(1);
  EXPECT_FALSE(input().held("Fire"));
}

TEST_F(UiTouch, AClickedVirtualButtonIsSeenInExactlyOneFrame) {
  input().click("Jump");
  // The click is made between frames and must wait for the next one, or code running in that frame
  // could miss it.
  EXPECT_FALSE(input().pressed("Jump"));
  frames(1);
  EXPECT_TRUE(input().pressed("Jump"));
  frames(1);
  EXPECT_FALSE(input().pressed("Jump"));
}

TEST_F(UiTouch, AimHandlersIgnoreTheAxisAndDimTheStick) {
  const Object& object = *place(R"(
    Canvas: {}
    children: [{Rect: {size: 200}, Image: {}, Joystick: {axis: horizontal, keys: [A, D, S, W]}}])")
                              .children()[0];
  Joystick& stick = *object.get<Joystick>();
  finger(FingerDown, {0, 50});
  EXPECT_EQ(stick.vertical(), 0);
  finger(FingerUp, {});
  key(KeyDown, Key::A);
  EXPECT_EQ(stick.horizontal(), -1);
  key(KeyUp, Key::A);
  EXPECT_FALSE(stick.aim);

  stick.aimHandlers = true;
  finger(FingerDown, {0, 50});
  // The stick is limited to the horizontal axis, and the same touch gave 0 above; with aim
  // handlers on, the limit no longer applies.
  EXPECT_FLOAT_EQ(stick.vertical(), 0.5f);
  EXPECT_TRUE(stick.aim);
  finger(FingerUp, {0, 50});
  EXPECT_EQ(stick.vertical(), 0);
  EXPECT_FLOAT_EQ(object.get<Image>()->color.a, 75 / 255.0f);
}

TEST_F(UiTouch, ADragOnAButtonScrollsItsListWhichGlidesOnAndClips) {
  const Object& screen = place(R"(
    Canvas: {}
    Probe: {}
    children:
      - Rect: {size: 400}
        Scroll: {}
        Stack: {gap: 0}
        children:
          - {repeat: 50, Rect: {size: [fill, 100]}, Text: {text: row $(i)}, Button: {click: [Probe.add $(n)]}})");
  const Scroll& list = *screen.getInChildren<Scroll>();
  // The list's lower edge is at -200, so this touch falls on the clipped part of a row and must
  // not click it.
  finger(FingerDown, {0, -210});
  finger(FingerUp, {0, -210});
  finger(FingerDown, {0, 10});
  for (const float y : {40.f, 70.f, 100.f}) finger(FingerMove, {0, y});
  finger(FingerUp, {0, 100});
  frames(30);
  // The finger itself moved only 90, so an offset above 200 shows that the list went on gliding
  // after it lifted.
  EXPECT_GT(list.offset.y, 200);
  EXPECT_EQ(screen.get<Probe>()->number, 0);

  play("tap \"row 49\"");
  EXPECT_EQ(screen.get<Probe>()->number, 50);
  // Reaching the last row scrolls to the end: 50 rows of 100 less the 400 in view.
  EXPECT_FLOAT_EQ(list.offset.y, 4600);
}

TEST_F(UiTouch, ALongPressComesOnceAndASliderGrowsLeftward) {
  place(R"(
    Canvas: {}
    Probe: {}
    children:
      - {name: Card, Rect: {anchor: top, size: 200}, Pointer: {longPress: [Probe.count]}}
      - {Rect: {size: [400, 100]}, Slider: {max: 8, changed: [Probe.amount = @]}})");
  play("tap Card\nhold Card\nwait 2\nrelease\nexpect Probe.number == 1");
  // Counted from the right end the finger is 300 along a slider of 400, which gives 300 / 400 * 8
  // = 6; counted from the left it would be 2.
  finger(FingerDown, {-100, 0});
  play("expect Probe.amount == 6");
}

TEST_F(UiTouch, AnInputTakesPersianLettersMasksThemAndKeepsKeysFromTheGame) {
  place("{Canvas: {}, children: [{name: Secret, Input: {masked: true, limit: 4}, Text: {}}]}");
  // The word has five letters and the limit keeps four; backspace then leaves three, shown as
  // three dots.
  play("tap Secret\ntype \"شبگرد\"");
  key(KeyDown, Key::Backspace);
  play("expect Input.text == \"شبگ\"\nexpect text \"•••\"");
  key(KeyDown, Key::R);
  EXPECT_FALSE(input().keyPressed(Key::R));
  // Enter ends the typing, so later text has no input to go to.
  key(KeyDown, Key::Enter);
  EXPECT_ANY_THROW(play("type \"x\""));
}

}  // namespace
}  // namespace shabgard
