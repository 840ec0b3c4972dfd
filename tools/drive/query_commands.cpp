// The commands that look at the game and its content.

#include <algorithm>
#include <cmath>
#include <ostream>

#include "drive/controls.h"
#include "drive/driver.h"
#include "drive/values.h"
#include "platform/content/files.h"
#include "platform/core/strings.h"
#include "platform/render/screen.h"
#include "platform/scene/loading/blueprint.h"

namespace shabgard {
namespace {

// Applies to values of kind Number; other values compared as numbers must match exactly.
constexpr double kFloatTolerance = 0.001;

/// Below, at or above zero as `value` is less than, equal to or greater than `literal`.
int compare(const Value& value, const std::string& literal) {
  // Scene names are compared without regard to case.
  if (value.name == "scene") return toLower(value.text).compare(toLower(literal));
  if (value.kind == Value::Kind::Text) return value.text.compare(literal);
  // Both sides are read by the script's own rules for numbers, so a literal such as "+5" works and
  // "five" ends the script with a failure.
  const double difference = Line(value.text).number("a number") - Line(literal).number("a number");
  const double tolerance = value.kind == Value::Kind::Number ? kFloatTolerance : 0;
  // The tolerance counts for every comparison, not only "==". A Number of 1.0005 against 1 is
  // equal, so ">" fails while ">=" and "<=" hold.
  return std::abs(difference) <= tolerance ? 0 : difference < 0 ? -1 : 1;
}

// Only the sign of `order` matters, as comparing strings may give any number below or above zero.
bool satisfies(int order, const std::string& comparison) {
  if (comparison == "==") return order == 0;
  if (comparison == "!=") return order != 0;
  if (comparison == "<") return order < 0;
  if (comparison == "<=") return order <= 0;
  if (comparison == ">") return order > 0;
  if (comparison == ">=") return order >= 0;
  throw ScriptFailure("one of == != < <= > >=", quote(comparison));
}

std::vector<std::string> shipped(std::string_view folder) {
  return listContent(folder, ".yaml", Content::Shipped);
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string sceneName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void Driver::print(Line& line) { output_ << readValue(line).text << '\n'; }

void Driver::expectText(Line& line) {
  const std::string& wanted = line.text("a text");
  // The whole text of a label has to match, not a part of it.
  const std::vector<std::string> texts = visibleTexts();
  if (std::ranges::find(texts, wanted) == texts.end())
    throw ScriptFailure("the text " + quote(wanted), "none like it");
}

void Driver::expect(Line& line) {
  // Has to come before readValue, which would take the keyword for the start of a value.
  if (line.accept("text")) return expectText(line);
  const Value value = readValue(line);
  const std::string& comparison = line.text("a comparison");
  const std::string& literal = line.text("a value to compare with");
  if (satisfies(compare(value, literal), comparison)) return;
  // Quotes in the failure tell a text from a number: a text shows as "3" in quotes, a number as
  // plain 3.
  const auto shown = [&](const std::string& text) {
    return value.kind == Value::Kind::Text ? quote(text) : text;
  };
  throw ScriptFailure(concat(value.name, " ", comparison, " ", shown(literal)), shown(value.text));
}

void Driver::list(Line& line) {
  if (line.accept("scenes")) {
    for (const std::string& path : shipped("scenes")) output_ << sceneName(path) << '\n';
  } else if (line.accept("templates")) {
    for (const std::string& name : shipped("templates")) output_ << name << '\n';
  } else if (line.accept("components")) {
    for (const auto& type : componentTypes().all()) output_ << type->name << '\n';
  } else if (line.accept("texts")) {
    for (std::string text : visibleTexts()) {
      // Keeps each text on one line of output. The loop ends because what it puts in holds no line
      // break itself.
      for (size_t at; (at = text.find('\n')) != text.npos;) text.replace(at, 1, "\\n");
      output_ << text << '\n';
    }
  } else if (line.accept("buttons")) {
    for (const std::string& path : pressableControls()) output_ << path << '\n';
  } else {
    // A keyword that does not match is not taken, so the unknown word is still there to be named.
    // If there is none, text() throws its own failure first.
    throw ScriptFailure("scenes, templates, components, texts or buttons", quote(line.text("what to list")));
  }
}

void Driver::where(Line& line) {
  const std::string& component = typeNamed(line.text("a component")).name;
  // Searches the shipped content, not the running world, so it finds components in scenes that
  // were never loaded and ignores what a script has spawned.
  for (const std::string& path : shipped("scenes")) {
    if (Blueprint::ofScene(path).holds(component)) output_ << "scene " << sceneName(path) << '\n';
  }
  for (const std::string& name : shipped("templates")) {
    if (Blueprint::ofTemplate(Node(name)).holds(component)) output_ << "template " << name << '\n';
  }
}

void Driver::describe(Line& line) {
  const ComponentType& type = typeNamed(line.text("a component"));
  for (const Field& field : type.fields) output_ << "field " << field.name << '\n';
  for (const Operation& operation : type.operations) output_ << "operation " << operation.name << '\n';
}

void Driver::shot(Line& line) {
  // No frame is run here, so a script that wants the game to move on before the picture has to
  // wait first.
  const std::string& file = line.text("a file's name");
  if (!screen().shot(file)) throw ScriptFailure("a file that can be written", quote(file));
}

}  // namespace shabgard
