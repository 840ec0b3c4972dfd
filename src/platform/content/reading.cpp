/*
 * Turns the text or list of a node into a plain value and ends in the node's `fail` when the form
 * is wrong. `readValue` tries these overloads after `fromContent` and before enums and lists.
 * Vectors, colours and curves lead back into it through `as`, so their parts are checked by the
 * same number readers.
 */
#include "platform/content/reading.h"

#include <algorithm>
#include <charconv>

#include "platform/core/strings.h"

namespace shabgard {

void readBasic(const Node& node, int& value) {
  const auto number = parseInt(node.text());
  if (!number) node.fail(concat("expected a whole number, found '", node.text(), "'"));
  value = *number;
}

void readBasic(const Node& node, float& value) {
  const auto number = parseFloat(node.text());
  if (!number) node.fail(concat("expected a number, found '", node.text(), "'"));
  value = *number;
}

void readBasic(const Node& node, bool& value) {
  value = node.text() == "true";
  if (!value && node.text() != "false")
    node.fail(concat("expected true or false, found '", node.text(), "'"));
}

void readBasic(const Node& node, std::string& value) { value = node.text(); }
void readBasic(const Node& node, Node& value) { value = node; }

void readBasic(const Node& node, Vec2& value) {
  if (node.isText()) {
    value.x = value.y = node.as<float>();
    return;
  }
  if (node.items().size() != 2) node.fail("expected [x, y]");
  value = {node.items()[0].as<float>(), node.items()[1].as<float>()};
}

void readBasic(const Node& node, Color& value) {
  if (node.isList()) {
    const auto parts = node.as<std::vector<float>>();
    if (parts.size() != 3 && parts.size() != 4) node.fail("expected [r, g, b] or [r, g, b, a]");
    value = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
    return;
  }
  // Six digits get full opacity: "#2ec4b6" becomes "#2ec4b6ff", so the shift leaves 2ec4b6 and the
  // low byte 255 gives alpha 1.
  const std::string digits = node.text().size() == 7 ? node.text() + "ff" : node.text();
  const char* end = digits.data() + digits.size();
  unsigned rgba = 0;
  if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, rgba, 16).ptr != end) {
    node.fail(concat("expected a colour such as \"#2ec4b6\", found '", node.text(), "'"));
  }
  value = Color::hex(static_cast<int>(rgba >> 8)).withAlpha((rgba & 255) / 255.f);
}

void readBasic(const Node& node, Curve& value) {
  value.points = node.as<std::vector<Vec2>>();
  // Neighbours with equal x pass, and so does an empty list.
  if (!std::ranges::is_sorted(value.points, {}, &Vec2::x)) node.fail("a curve's points must rise in x");
}

// `readValue` casts this position straight to the enum, so `names` must follow the enum's values,
// counted from 0.
int readChoice(const Node& node, const std::vector<std::string>& names) {
  const auto choice = std::ranges::find(names, node.text());
  if (choice == names.end()) node.unknownName("choice", node.text(), names);
  return static_cast<int>(choice - names.begin());
}

}  // namespace shabgard
