/*
 * Turns a name from a script into a point on the screen, and lists what a script could name there.
 * Everything starts from one walk over the active objects, depth first from the world's tops, with
 * a different test for each purpose. A control counts as reachable if a finger gets to it once the
 * lists around it are scrolled. Trying this moves the lists and puts them back, while aiming
 * leaves them scrolled, so the point it returns fits the screen as it stands then.
 */
#include "drive/controls.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/scroll.h"
#include "platform/ui/text.h"
#include "platform/ui/touch/hit_test.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {
namespace {

using Objects = std::vector<const Object*>;

/// The active objects that pass `test`, in the order of the scene.
template <class Test>
void gather(const std::vector<std::unique_ptr<Object>>& objects, const Test& test, Objects& found) {
  for (const auto& object : objects) {
    // Skips the whole branch, so a child of an inactive object is not found even if its own test
    // would pass.
    if (!object->active()) continue;
    if (test(*object)) found.push_back(object.get());
    gather(object->children(), test, found);
  }
}

template <class Test>
Objects activeObjects(const Test& test) {
  Objects found;
  gather(world().tops(), test, found);
  return found;
}

/// Later siblings of one name are told apart as "Row[2]", so that each path names one object.
std::string uniquePath(const Object& object) {
  // The rank counts earlier siblings of the same name, inactive ones too, so hiding a row does not
  // rename those after it. Among Row, Gap, Row the last one gets rank 2 and the path ends in
  // "Row[2]".
  const Object* parent = object.parent();
  int rank = 1;
  for (const auto& sibling : parent ? parent->children() : world().tops()) {
    if (sibling.get() == &object) break;
    rank += sibling->name() == object.name();
  }
  return concat(parent ? uniquePath(*parent) + "/" : "", object.name(),
                rank > 1 ? concat("[", rank, "]") : "");
}

bool fitsPath(const Object& object, std::vector<std::string_view> names) {
  // Without this check a child of the named object would fit as well, as the climb below may skip
  // names. For Menu/Play, the object Menu/Panel/Play matches Play, passes over Panel and matches
  // Menu. A rank such as "[2]" is not understood here but compared as part of the name.
  if (object.name() != names.back()) return false;
  for (const Object* step = &object; step && !names.empty(); step = step->parent()) {
    if (step->name() == names.back()) names.pop_back();
  }
  return names.empty();
}

/// Covers and lists take touches, but there is nothing to press on them.
bool isControl(const Object& object) {
  return std::ranges::any_of(targetsOn(object), [](const PointerTarget* target) {
    return !dynamic_cast<const Cover*>(target) && !dynamic_cast<const Scroll*>(target);
  });
}

/// The control that a label belongs to, or else the label.
const Object* controlOf(const Object* label) {
  for (const Object* object = label; object; object = object->parent()) {
    if (isControl(*object)) return object;
    // A cover or a list ends the climb, so that a label on it is not taken for part of a button
    // further out.
    if (!targetsOn(*object).empty()) break;
  }
  return label;
}

void scrollIntoView(const Object& control) {
  // Goes from the innermost list outwards, so each outer list is asked after the inner ones have
  // moved the control.
  for (const Object* outer = control.parent(); outer; outer = outer->parent()) {
    if (Scroll* list = outer->get<Scroll>()) list->reveal(control);
  }
}

/// Leaves the lists as they were.
bool reachableByScrolling(const Object* control) {
  std::vector<std::pair<Scroll*, Vec2>> before;
  // Every list is noted, not only those around the control, before anything scrolls.
  for (Scroll* list : all<Scroll>()) before.emplace_back(list, list->offset);
  scrollIntoView(*control);
  const bool reached = touches().reaches(*control);
  for (const auto& [list, offset] : before) list->offset = offset;
  return reached;
}

Objects objectsNamed(const Word& target) {
  Objects found;
  if (target.quoted) {
    found = activeObjects([&](const Object& object) {
      const Text* text = enabledOn<Text>(object);
      return text && text->text == target.text;
    });
    // Two labels on one button give that button twice, which only makes aimAt try it again.
    std::ranges::transform(found, found.begin(), controlOf);
  }
  // A quoted word that matches no text comes here too and is tried as a path. A full path goes
  // before a shortened one, so an exact name is not mixed with looser matches.
  if (found.empty()) {
    found = activeObjects([&](const Object& object) {
      // A full path contains the object's name, so the quick search spares building the path of
      // most objects that cannot match.
      return target.text.find(object.name()) != std::string::npos && uniquePath(object) == target.text;
    });
  }
  if (found.empty()) {
    const auto names = split(target.text, '/');
    found = activeObjects([&](const Object& object) { return fitsPath(object, names); });
  }
  return found;
}

}  // namespace

Vec2 aimAt(const Word& target) {
  const Vec2 screen = touches().screenSize();
  Objects found = objectsNamed(target);
  // Controls out of reach stay behind the others as a last resort, and each group keeps the order
  // of the scene.
  std::stable_partition(found.begin(), found.end(), reachableByScrolling);
  for (const Object* control : found) {
    scrollIntoView(*control);
    // Measured only after scrolling, which may have moved the control. One whose middle is clipped
    // away is passed over for the next.
    const auto placed = placeOnScreen(*control, screen);
    if (placed && placed->clip.contains(placed->frame.origin)) return placed->frame.origin;
  }
  throw ScriptFailure(concat(quote(target.text), " on the screen"),
                      found.empty() ? "none shown" : "it out of view");
}

std::vector<std::string> pressableControls() {
  std::vector<std::string> paths;
  for (const Object* control : activeObjects(isControl)) {
    // A button that is not interactive is left out, but a control without a button needs only to
    // be reachable.
    const Button* button = enabledOn<Button>(*control);
    if ((!button || button->interactive) && reachableByScrolling(control))
      paths.push_back(uniquePath(*control));
  }
  return paths;
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const Object* label : activeObjects(enabledOn<Text>)) texts.push_back(label->get<Text>()->text);
  std::erase(texts, "");
  return texts;
}

}  // namespace shabgard
