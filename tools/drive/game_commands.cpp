// The commands that change the game's state directly.

#include <cmath>

#include "drive/driver.h"
#include "drive/values.h"
#include "platform/clock/wall_clock.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/scene/loading/blueprint.h"
#include "platform/scene/loading/builder.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr Vec2 kUsualSpawnOffset{30, 0};

Vec2 heroPosition() {
  // An object tagged "Player" goes before one tagged "dead"; with neither, the default position
  // serves.
  for (const char* tag : {"Player", "dead"}) {
    if (const Object* hero = findByTag(tag)) return hero->position();
  }
  return {};
}

}  // namespace

void Driver::scene(Line& line) {
  const std::string& name = line.text("a scene's name");
  // Checked before loading, so a wrong name fails with the current scene still in place.
  if (!scenes().has(name)) throw ScriptFailure("a scene named " + quote(name), "none");
  scenes().load(name);
  engine_.switchScene();
  frames(2);
}

void Driver::spawn(Line& line) {
  auto copy = build(Blueprint::ofTemplate(Node(line.text("a template's name"))), Outsiders::LeftEmpty);
  Vec2 offset = kUsualSpawnOffset;
  // The braces guarantee that DX is read before DY. Giving DX alone fails here, before the copy is
  // added to the world.
  if (!line.atEnd()) offset = {static_cast<float>(line.number("DX")), static_cast<float>(line.number("DY"))};
  copy->setPosition(heroPosition() + offset);
  world().add(std::move(copy));
  frames(2);
}

void Driver::show(Line& line) {
  // The parents are shown too, as an object below an inactive one would still not be found on the
  // screen.
  Object* object = &componentNamed(line.text("a component")).object();
  for (; object; object = object->parent()) object->show();
  frames(2);
}

void Driver::wait(Line& line) {
  // Part of a frame counts as a whole one, but a rounding error must not add another. At 100
  // frames a second, 0.07 seconds comes to 7.000000000000001, which would round up to 8 without
  // this; 0.075 seconds still gives 8.
  constexpr double kRounding = 1e-6;
  frames(static_cast<int>(std::ceil(line.number("seconds") * framesPerSecond_ - kRounding)));
}

void Driver::clock(Line& line) { wallClock().skip(line.number("+SECONDS")); }

void Driver::pref(Line& line) {
  // All three words are taken before the kind is looked at, so a missing value is reported ahead
  // of an unknown kind, and neither stores anything.
  const std::string& kind = line.text("int, float or string");
  const std::string& key = line.text("a key");
  const Node value(line.text("a value"));
  if (kind == "int") return prefs().set(IntKey(key), value.as<int>());
  if (kind == "float") return prefs().set(FloatKey(key), value.as<float>());
  if (kind == "string") return prefs().set(StringKey(key), value.text());
  throw ScriptFailure("int, float or string", quote(kind));
}

void Driver::set(Line& line) {
  const MemberPath path(line.text("Class.field"));
  writeValue(path, line.text("a value"));
}

void Driver::call(Line& line) {
  const MemberPath path(line.text("Class.operation"));
  // Takes all the words that are left, in order, so the check for leftover words cannot fail after
  // a call.
  std::vector<Node> arguments;
  while (!line.atEnd()) arguments.emplace_back(line.text("an argument"));
  path.component.componentType().operation(path.member, Node()).call(path.component, arguments);
}

}  // namespace shabgard
