#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/strings.h"
#include "platform/scene/lookup.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/text/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/text.h"
#include "platform/ui/touch/hit_test.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

// The kit's smallest readable text and the smallest target a thumb hits, in canvas units.
constexpr float kSmallestText = 30;
constexpr float kSmallestTarget = 96;

/// Phone screens from the squarest to the widest that the canvas fits.
const struct {
  const char* shape;
  Vec2 pixels;
} kScreens[] = {{"16:9", {1280, 720}}, {"4:3", {960, 720}}, {"21:9", {1680, 720}}};

/// A text as it is drawn, after shrinking to fit, in canvas units; and a control's touch area.
struct Measured {
  float text = kSmallestText;
  Vec2 target{kSmallestTarget, kSmallestTarget};
};

Measured measure(const Placed& placed, float unit) {
  Measured measured;
  const float scale = std::sqrt(std::abs(placed.frame.determinant())) / unit;
  if (const Text* text = enabledOn<Text>(*placed.object); text && !trim(text->text).empty()) {
    measured.text = text->layOut(placed.size)->size * scale;
  }
  measured.target = (placed.size + Vec2{2, 2} * rectOf(*placed.object).reach) * scale;
  return measured;
}

/// Whether a letter of the text is drawn as the empty box of a font that lacks it.
bool hasMissingLetter(const Text& text, Vec2 box) {
  for (const ShapedLine& line : text.layOut(box)->lines) {
    for (const ShapedGlyph& glyph : line.glyphs) {
      if (glyph.glyph.index == 0 && glyph.advance > 0) return true;
    }
  }
  return false;
}

/// Each fault, with the shapes of screen that show it.
using Faults = std::map<std::string, std::set<std::string>>;

/// What is too small, dead or missing on the screen as it stands now: every shown text, also in rows scrolled
/// out of view, every picture in view, and every control that a finger can press, there or once scrolled to.
Faults faultsOnScreen() {
  Faults faults;
  for (const auto& [shape, pixels] : kScreens) {
    const float unit = canvasScale(pixels);
    const std::vector<Placed> screen = placeScreen(pixels);
    std::map<const Object*, const Placed*> inView;
    for (const Placed& placed : screen) inView[placed.object] = &placed;
    for (const Text* text : all<Text>()) {
      const auto placed = placeOnScreen(text->object(), pixels);
      if (!placed || placed->tint.a <= 0.01f) continue;
      if (hasMissingLetter(*text, placed->size)) {
        faults[concat(text->object().path(), ": \"", text->text, "\" has a letter that no font draws")]
            .insert(shape);
      }
      if (const float size = measure(*placed, unit).text; size < kSmallestText - 0.5f) {
        faults[concat(text->object().path(), ": \"", text->text, "\" at ",
                      static_cast<int>(std::lround(size)), " units in a box of ",
                      static_cast<int>(placed->size.x), " x ", static_cast<int>(placed->size.y))]
            .insert(shape);
      }
    }
    // An image that was given no picture and no colour stands in for art that is missing.
    for (const Placed& placed : screen) {
      const Image* image = enabledOn<Image>(*placed.object);
      if (!image || image->picture || placed.tint.a <= 0.01f || placed.clip.empty()) continue;
      if (image->color.a > 0.9f && image->color.r > 0.9f && image->color.g > 0.9f && image->color.b > 0.9f) {
        faults[concat(placed.object->path(), ": a white box")].insert(shape);
      }
    }
    std::set<const Object*> controls;
    for (const PointerTarget* target : all<PointerTarget>()) {
      if (target->enabled()) controls.insert(&target->object());
    }
    for (const Object* object : controls) {
      std::optional<Placed> placed;
      if (const auto seen = inView.find(object); seen == inView.end()) {
        placed = placeOnScreen(*object, pixels);
      } else if (controlAt(screen, seen->second->frame.origin) == seen->second) {
        placed = *seen->second;
      }
      if (!placed || placed->tint.a <= 0.01f) continue;
      if (const Button* button = enabledOn<Button>(*object);
          button && button->interactive && button->click.empty()) {
        faults[concat(object->path(), ": a button that does nothing")].insert(shape);
      }
      if (const Vec2 target = measure(*placed, unit).target;
          std::min(target.x, target.y) < kSmallestTarget - 0.5f) {
        faults[concat(object->path(), ": a target of ", static_cast<int>(std::lround(target.x)), " x ",
                      static_cast<int>(std::lround(target.y)), " units")]
            .insert(shape);
      }
    }
  }
  return faults;
}

/// The tabs that stand on the screen now.
std::vector<Button*> tabsShown() {
  std::vector<Button*> tabs;
  for (Button* button : all<Button>()) {
    const Image* image = button->object().get<Image>();
    if (image && image->picture.name() == "ui/kit/tab") tabs.push_back(button);
  }
  return tabs;
}

/// Gathers the faults of every screen looked at, and reports each once at the end.
class ScreenLook : public GameTest {
 protected:
  void look() {
    for (const auto& [fault, shapes] : faultsOnScreen()) faults_[fault].insert(shapes.begin(), shapes.end());
  }

  ~ScreenLook() override {
    for (const auto& [fault, shapes] : faults_) {
      std::string where;
      for (const std::string& shape : shapes) where += " " + shape;
      ADD_FAILURE() << fault << " at" << where;
    }
  }

 private:
  Faults faults_;
};

// Every page and screen that the menu's table leads to, as a player opens it.
TEST_F(ScreenLook, TextsTargetsAndButtonsAreSoundEverywhereInTheMenu) {
  play("scene menu\nwait 1");
  look();
  std::set<std::string> groups;
  for (const Node& row : loadContent("tables/flow/menu.yaml").items()) {
    const std::string place = row["in"].valueOr<std::string>("");
    if (!row["screen"] || place.empty()) continue;
    std::string way = "scene menu\n";
    if (place != "column" && place != "corner") {
      way += concat("tap Open", place, "\nwait 1\n");
      if (groups.insert(place).second) {
        play(way);
        look();
      }
    }
    play(concat(way, "tap Open", row.required("name").text(), "\nwait 1"));
    look();
    // Each tab, and the tabs that those show in turn.
    std::set<Button*> visited;
    for (bool more = true; more;) {
      more = false;
      for (Button* tab : tabsShown()) {
        if (!visited.insert(tab).second) continue;
        tab->activate();
        play("wait 0.6");
        look();
        more = true;
        break;
      }
    }
  }
}

// The first screen, the pack gate and the ending; the controls and counters of a level, its pause panel and
// the screens that this opens, and the camp's.
TEST_F(ScreenLook, TextsTargetsAndButtonsAreSoundOutsideTheMenu) {
  for (const char* scene : {"start", "buy", "ending"}) {
    play(concat("scene ", scene, "\nwait 1"));
    look();
  }
  for (const char* scene : {"lvl1", "base"}) {
    play(concat("scene ", scene, "\nwait 2"));
    look();
    play("tap PauseButton\nwait 0.6");
    look();
    for (const char* way : {"OpenSettings", "OpenHelp", "OpenChallenges", "OpenSkills"}) {
      play(concat("tap ", way, "\nwait 0.6"));
      look();
      play("key back\nwait 0.3");
    }
  }
  // The camp's buildings open as the hero walks up to them; here each is shown in turn.
  play("key back\nwait 0.3");
  for (const auto& building : findByName("CampScreens")->children()) {
    building->show();
    play("wait 3");  // the duel's cards are dealt by then
    look();
    building->hide();
  }
}

// The dialogs that the menu's screens open on a purchase, an error or a question, each shown over its screen.
TEST_F(ScreenLook, TextsTargetsAndButtonsAreSoundInTheMenusDialogs) {
  using Place = std::vector<size_t>;  // Child indices from a top object down, which a reload keeps.
  const auto objectAt = [](const Place& place) {
    Object* object = world().tops()[place[0]].get();
    for (size_t i = 1; i < place.size(); ++i) object = object->children()[place[i]].get();
    return object;
  };
  play("scene menu\nwait 1");
  std::vector<Place> dialogs;
  Place place;
  std::function<void(const Object&)> gather = [&](const Object& object) {
    if (object.get<Canvas>() && object.child("Window") && !object.activeSelf()) dialogs.push_back(place);
    for (size_t i = 0; i < object.children().size(); ++i) {
      place.push_back(i);
      gather(*object.children()[i]);
      place.pop_back();
    }
  };
  for (size_t i = 0; i < world().tops().size(); ++i) {
    place = {i};
    gather(*world().tops()[i]);
  }
  for (const Place& dialog : dialogs) {
    play("scene menu\nwait 0.5");
    for (Object* object = objectAt(dialog); object; object = object->parent()) object->show();
    play("wait 0.6");
    look();
  }
  EXPECT_GT(dialogs.size(), 10u);
}

}  // namespace
}  // namespace shabgard
