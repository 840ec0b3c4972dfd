/*
 * Turns content into material handles: a map becomes an unnamed finish of its own, a name leads to
 * one entry, loaded at first use and then shared, and an empty node gives the empty handle.
 */
#include "platform/render/material.h"

#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

constexpr std::string_view kFolder = "tables/materials";

Node entryNamed(const Node& name) {
  std::vector<std::string> valid;
  for (const std::string& file : listContent(kFolder, ".yaml")) {
    const Node table = loadContent(concat(kFolder, "/", file, ".yaml"));
    for (const auto& [key, entry] : table.entries()) {
      if (valid.emplace_back(concat(file, "/", key)) == name.text()) return entry;
    }
  }
  name.unknownName("material", name.text(), valid);
}

}  // namespace

const Finish Material::kPlain{};

Material Material::named(std::string_view name) { return fromContent(Node(std::string(name))); }

Material Material::fromContent(const Node& node) {
  Material material;
  if (node.isMap()) material.own() = node.as<Finish>();
  if (node.isMap() || !node || node.text().empty()) return material;

  Material& known = Materials::current().named_[node.text()];
  if (!known) known.data_ = std::make_shared<Data>(Data{node.text(), entryNamed(node).as<Finish>()});
  return known;
}

// Writes to an empty handle land in a throwaway finish, which keeps kPlain as it is.
Finish& Material::shared() const {
  static Finish discarded;
  return data_ ? data_->finish : discarded;
}

Finish& Material::own() {
  // Materials holds each named one too, so the count is at least 2 and the holder gets a copy,
  // name included. An empty handle counts 0 and gets new data.
  if (data_.use_count() != 1) data_ = std::make_shared<Data>(Data{std::string(name()), **this});
  return data_->finish;
}

}  // namespace shabgard
