/*
 * Expands descriptions in content into plain trees of names, properties and children. An Expansion
 * works under one set of variables; using a template or repeating over rows creates another with
 * its own set, and the recursion between object, amend and forEachEntry walks the description. An
 * object starts as the result of its template, if it has one, and is then amended step by step, so
 * the order of the steps in amend decides what each of them can see.
 */
#include "platform/scene/loading/blueprint.h"

#include <algorithm>

#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/content/variables.h"
#include "platform/core/strings.h"
#include "platform/scene/character_map.h"

namespace shabgard {
namespace {

/// The keys that shape the tree; all others end up among a blueprint's properties.
constexpr std::string_view kDirectives[] = {"name", "use",    "with",     "params", "repeat", "where",
                                            "if",   "unless", "children", "inside", "place",  "without"};
// Recursion is recognised by depth alone: instance runs at depths 0 to 40 and fails at 41.
constexpr int kDeepestUse = 40;

bool isDirective(std::string_view key) {
  return std::ranges::find(kDirectives, key) != std::end(kDirectives);
}

/// Works out descriptions of objects under one set of variables.
class Expansion {
 public:
  Expansion(const Variables& variables, int depth) : variables_(variables), depth_(depth) {}

  /// One object: the template that it uses, with its own description laid over that.
  Blueprint object(const Node& description) const {
    Blueprint result;
    // A 'use' that works out to empty text means no template, so a variable can switch one off.
    if (const Node name = value(description["use"]); name && !name.text().empty()) {
      result = instance(name, value(description["with"]));
    }
    amend(result, description);
    return result;
  }

  Blueprint instance(const Node& name, const Node& arguments) const {
    if (depth_ > kDeepestUse) name.fail(concat("the template '", name.text(), "' uses itself"));
    const Node file = loadNamed("template", "templates", name);
    const Variables parameters = Variables::ofParameters(file["params"], arguments);
    // The template sees its own parameters and not the variables of its user; the arguments were
    // already worked out in the user's scope.
    Blueprint result = Expansion(parameters, depth_ + 1).object(file);
    // 'ui/Button' gives 'Button'. Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    if (!file.has("name")) result.name = name.text().substr(name.text().rfind('/') + 1);
    return result;
  }

 private:
  Node value(const Node& node) const { return variables_.substitute(node); }

  /// A structural value may be one variable; what is inside it is worked out later, object by object.
  Node structure(const Node& node) const { return node.isText() ? value(node) : node; }

  void amend(Blueprint& target, const Node& description) const {
    if (const Node name = value(description["name"])) target.name = name.text();
    // Removal comes before the description's own properties and children, so a description can
    // drop an inherited component and state it afresh under the same name.
    for (const Node& name : value(description["without"]).flattened()) remove(target, name);

    Node::Entries own;
    for (const auto& [key, property] : description.entries()) {
      if (isDirective(key)) continue;
      // A component's name may hold a variable; most hold none, and need no node made to find that out.
      const bool plain = key.find('$') == key.npos;
      own.emplace_back(plain ? key : value(Node(key, property.place())).text(), value(property));
    }
    target.properties = merged(target.properties, Node(std::move(own), description.place()));

    addChildren(target, description["children"]);
    // This follows addChildren so that a path can reach children that were only just added. What
    // 'place' adds comes later and is out of its reach.
    const Node inside = structure(description["inside"]);
    for (const auto& [path, change] : inside.entries()) {
      amendOrReplace(inner(target, value(Node(path, change.place()))), structure(change));
    }
    if (const Node& placement = description["place"]) placeFromMap(target, placement);
  }

  // Without 'use' the target is changed where it stands. With 'use' everything it had is discarded
  // and rebuilt from the description, and only its name survives, unless the description gives
  // one.
  void amendOrReplace(Blueprint& target, const Node& description) const {
    if (!description.has("use")) return amend(target, description);
    const std::string name = target.name;
    target = object(description);
    if (!description.has("name")) target.name = name;
  }

  /// A child that bears the name of an inherited one changes that one; any other is added.
  void addChildren(Blueprint& parent, const Node& children) const {
    // Counted before anything is added, so that only inherited children are matched by name. Two
    // new children of the same name, such as rows of a repeat, therefore both stay instead of the
    // second altering the first.
    const std::size_t inherited = parent.children.size();
    forEachEntry(children, [&](const Expansion& scope, const Node& description) {
      const Node name = scope.value(description["name"]);
      // Worked out anew for each entry, because the push_back below may move the children and
      // invalidate iterators.
      const auto end = parent.children.begin() + inherited;
      const auto same =
          name ? std::ranges::find(parent.children.begin(), end, name.text(), &Blueprint::name) : end;
      if (same != end) {
        scope.amendOrReplace(*same, description);
      } else {
        parent.children.push_back(scope.object(description));
      }
    });
  }

  /// Visits each description of a list once for every row that it repeats over, if its conditions hold.
  template <class Visit>
  void forEachEntry(const Node& list, const Visit& visit) const {
    for (const Node& entry : list.flattened()) {
      if (entry.isText()) {
        // An entry written as text has to be a variable that holds descriptions; they are visited
        // as if they stood here in the list.
        const Node passed = value(entry);
        if (passed.isText()) entry.fail("expected an object");
        forEachEntry(passed, visit);
      } else if (entry.has("repeat")) {
        for (const Variables& row : variables_.repetitions(entry)) {
          // The conditions are judged in the scope of the row, so they can differ from row to row.
          // The depth stays the same, since repeating does not nest templates.
          const Expansion scope(row, depth_);
          if (scope.wanted(entry)) visit(scope, entry);
        }
      } else if (wanted(entry)) {
        visit(*this, entry);
      }
    }
  }

  // Both conditions have to agree: 'if: t' with 'unless: f' is built, 'if: t' with 'unless: t' is
  // not.
  bool wanted(const Node& description) const {
    return (!description.has("if") || isTrue(value(description["if"]))) &&
           !isTrue(value(description["unless"]));
  }

  // Text is true unless it is one of these four spellings, so 'no' counts as true. An empty list
  // is false, while a map is true even when empty.
  static bool isTrue(const Node& node) {
    if (node.isText())
      return node.text() != "" && node.text() != "false" && node.text() != "f" && node.text() != "0";
    return node.isList() ? !node.items().empty() : node.isMap();
  }

  /// Adds a child at the foot of every cell of a map whose character is in the legend.
  void placeFromMap(Blueprint& parent, const Node& placement) const {
    placement.allowOnly({"map", "cell", "legend", "terrain"});
    const Node drawing = value(placement.required("map"));
    const auto map = drawing.as<CharacterMap>();
    const auto cell = value(placement.required("cell")).as<float>();
    const std::string terrain = value(placement["terrain"]).valueOr<std::string>("#=/\\");
    Node legend;
    for (const Node& part : placement["legend"].flattened()) {
      // Parts are laid over one another in order, so a mark in a later part replaces the same mark
      // in an earlier one.
      for (const Node& marks : structure(part).flattened()) legend = overlaid(legend, marks);
    }

    for (int column = 0; column < map.columns(); ++column) {
      for (int row = 0; row < map.rows(); ++row) {
        const char mark = map.at(column, row);
        const Node& entry = legend[std::string(1, mark)];
        // A mark without a legend entry is an error unless it is empty, the origin or terrain, so
        // a mistyped character does not vanish silently.
        if (!entry && mark != map.kEmpty && mark != map.kOrigin && terrain.find(mark) == terrain.npos) {
          drawing.fail(concat("the map's '", std::string(1, mark), "' is not in the legend"));
        }
        // Half a cell to the right of the corner: with a cell of 2 and a corner at (6, 4) the foot
        // is (7, 4).
        const Vec2 foot = map.corner(column, row, cell) + Vec2{cell / 2, 0};
        for (const Node& thing : entry.flattened()) {
          // A legend entry that is only text is short for a description whose 'use' is that text.
          const Node description =
              thing.isText() ? Node(Node::Entries{{"use", thing}}, thing.place()) : thing;
          forEachEntry(description, [&](const Expansion& scope, const Node& one) {
            parent.children.push_back(moved(scope.object(one), foot));
          });
        }
      }
    }
  }

  /// The marks of `later` hide those of `earlier` whole.
  static Node overlaid(const Node& earlier, const Node& later) {
    // Both entries of a repeated mark stay in the list. The later part goes in front, which relies
    // on a lookup by key returning the first match.
    Node::Entries entries = later.entries();
    entries.insert(entries.end(), earlier.entries().begin(), earlier.entries().end());
    return Node(std::move(entries), later.place());
  }

  static Blueprint moved(Blueprint object, Vec2 offset) {
    // The object's own position is kept as an offset: 'at' (0, 1) with a foot of (7, 4) becomes
    // (7, 5).
    const Vec2 at = object.properties["at"].valueOr(Vec2{}) + offset;
    const Node position(Node::Items{Node(toText(at.x)), Node(toText(at.y))});
    object.properties =
        merged(object.properties, Node(Node::Entries{{"at", position}}, object.properties.place()));
    return object;
  }

  /// Drops a component or a child.
  static void remove(Blueprint& target, const Node& name) {
    Node::Entries properties = target.properties.entries();
    // The name is tried on properties and children alike, and everything that bears it goes.
    // Matching nothing is an error, so a stale 'without' shows up when the template it refers to
    // changes.
    const auto dropped =
        std::erase_if(properties, [&](const auto& entry) { return entry.first == name.text(); }) +
        std::erase_if(target.children, [&](const auto& child) { return child.name == name.text(); });
    if (dropped == 0) name.fail(concat("there is no component or child '", name.text(), "' to do without"));
    target.properties = Node(std::move(properties), target.properties.place());
  }

  /// The object at a path; each name is looked for at any depth below the one before, shallowest first.
  static Blueprint& inner(Blueprint& outer, const Node& path) {
    Blueprint* found = &outer;
    for (const std::string_view name : split(path.text(), '/')) {
      std::vector<Blueprint*> queue{found};
      found = nullptr;
      // A breadth-first search by index, because the queue grows while it is walked. When nothing
      // is found it has taken in the whole subtree, which supplies the names for the error.
      for (std::size_t i = 0; i < queue.size() && !found; ++i) {
        for (Blueprint& child : queue[i]->children) {
          if (!found && child.name == name) found = &child;
          queue.push_back(&child);
        }
      }
      if (found) continue;
      std::vector<std::string> names;
      for (const Blueprint* seen : queue) names.push_back(seen->name);
      path.unknownName("object", name, names);
    }
    // This refers into a vector of children, so it holds only until that vector grows or is
    // replaced; amend uses it up before it looks for the next path.
    return *found;
  }

  // Borrowed, so the variables must outlive the expansion. Each scope is used up while its
  // parameters or its row are still alive.
  const Variables& variables_;
  int depth_;
};

}  // namespace

Blueprint Blueprint::of(const Node& description) {
  // No arguments are passed, so the description's parameters have only what 'params' itself gives
  // them.
  const Variables parameters = Variables::ofParameters(description["params"], {});
  return Expansion(parameters, 0).object(description);
}

Blueprint Blueprint::ofScene(const std::string& path) {
  Blueprint scene = of(loadContent(concat("scenes/", path, ".yaml")));
  // The first property found on the root is enough to fail, so a scene that loads has none there.
  for (const auto& [key, value] : scene.properties.entries()) {
    value.fail(concat("'", key, "' belongs on one of the scene's children, not on the scene"));
  }
  return scene;
}

// The temporary variables live until the end of this statement, which covers the whole expansion.
Blueprint Blueprint::ofTemplate(const Node& name) { return Expansion(Variables(), 0).instance(name, {}); }

// It asks for a key among the properties, so the name of a plain setting would be found as well.
bool Blueprint::holds(std::string_view component) const {
  return properties.has(component) ||
         std::ranges::any_of(children, [&](const Blueprint& child) { return child.holds(component); });
}

}  // namespace shabgard
