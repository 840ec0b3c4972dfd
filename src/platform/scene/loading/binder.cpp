/*
 * Indexes a tree of objects once, on construction, and answers searches by name and by component
 * type from that index. Objects are numbered parent first, so a subtree is a run of numbers and a
 * search in it is a scan of a sorted list. Objects added, moved or renamed afterwards are not
 * noticed.
 */
#include "platform/scene/loading/binder.h"

#include <algorithm>
#include <climits>

#include "platform/core/strings.h"
#include "platform/scene/component.h"

namespace shabgard {

Binder::Binder(Object& tree, Outsiders outsiders) : here_(&tree), outsiders_(outsiders) { enter(tree, 0); }

void Binder::enter(Object& object, int depth) {
  const int number = static_cast<int>(entries_.size());
  entries_.push_back({&object, depth, 0});
  numbers_[&object] = number;
  byName_[object.name()].push_back(number);
  for (const auto& component : object.components()) byType_[&component->componentType()].push_back(number);
  for (const auto& child : object.children()) enter(*child, depth + 1);
  // The end is known only once the children are in. With A holding B, then C under a root, the
  // numbers are root 0, A 1, B 2, C 3 and A's end is 3. The entry is reached by index because the
  // recursion may have reallocated the vector.
  entries_[number].end = static_cast<int>(entries_.size());
}

const Binder::Numbers& Binder::numbersOf(std::string_view pattern) const {
  // Names in the tree have their lists from enter. Anything else is matched against all entries
  // once, and the result is kept even when empty.
  const auto [entry, isNew] = byName_.try_emplace(std::string(pattern));
  for (int number = 0; isNew && number < std::ssize(entries_); ++number) {
    if (matchesPattern(entries_[number].object->name(), pattern)) entry->second.push_back(number);
  }
  return entry->second;
}

std::vector<Object*> Binder::shallowest(const Numbers& candidates, const Object& top, bool includeTop) const {
  // The object must have been in the tree on construction, or at() throws.
  const int number = numbers_.at(&top);
  std::vector<Object*> found;
  int depth = INT_MAX;
  auto candidate = std::ranges::lower_bound(candidates, includeTop ? number : number + 1);
  for (; candidate != candidates.end() && *candidate < entries_[number].end; ++candidate) {
    const Entry& entry = entries_[*candidate];
    // Candidates at depths 3, 2, 2 leave the two at depth 2: the first is dropped as soon as a
    // shallower one turns up.
    if (entry.depth < depth) found.clear();
    depth = std::min(depth, entry.depth);
    if (entry.depth == depth) found.push_back(entry.object);
  }
  return found;
}

std::vector<Object*> Binder::outward(const Numbers& candidates) const {
  for (const Object* scope = here_; scope; scope = scope->parent()) {
    if (auto found = shallowest(candidates, *scope, true); !found.empty()) return found;
  }
  return {};
}

std::vector<Object*> Binder::resolve(std::string_view path, const Node& where) const {
  const bool optional = path.ends_with('?');
  if (optional) path.remove_suffix(1);
  std::vector<Object*> found{here_};
  bool first = true;
  for (const std::string_view name : split(path, '/')) {
    const bool gathers = name.find('*') != name.npos;
    std::vector<Object*> next;
    for (Object* from : found) {
      std::vector<Object*> fits;
      if (name == ".") {
        fits = {from};
      } else if (name == "..") {
        if (from->parent()) fits = {from->parent()};
      } else if (!first) {
        fits = shallowest(numbersOf(name), *from, false);
      } else {
        // A pattern that the object's own name fits (Row* on Rows) still means what lies below it.
        if (gathers) fits = shallowest(numbersOf(name), *from, false);
        if (fits.empty()) fits = outward(numbersOf(name));
      }
      // A plain name must mean one object at each step; only a name with '*' may yield several.
      if (fits.size() > 1 && !gathers) {
        where.fail(concat("'", name, "' could be '", fits[0]->path(), "' or '", fits[1]->path(), "'"));
      }
      next.insert(next.end(), fits.begin(), fits.end());
    }
    // When an empty result is let through, the names that follow have nothing to start from, so
    // the whole path resolves to nothing.
    if (next.empty() && !optional && outsiders_ == Outsiders::Refused) failUnknown(name, where);
    found = std::move(next);
    first = false;
  }
  return found;
}

Component* Binder::nearest(const ComponentType& type) const {
  const auto holders = byType_.find(&type);
  // With the current object in the tree, the walk outward ends at the root, which has every holder
  // in its range, so there is a front to take. Among equally near holders the first in tree order
  // wins, without the complaint that resolve makes.
  return holders == byType_.end() ? nullptr : outward(holders->second).front()->get(type);
}

void Binder::failUnknown(std::string_view name, const Node& where) const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.object->name());
  where.unknownName("object", name, names);
}

}  // namespace shabgard
