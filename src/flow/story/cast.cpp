/*
 * Finds cast members by id and puts them on a portrait. present() sets the name and replaces the
 * figure; setSpeaking() then lights or dims the stand and drives the talking animation.
 */
#include "flow/story/cast.h"

#include "platform/animation/animator.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/render/drawable.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr Color kListening = Color::hex(0x74749c);

}  // namespace

CastMember CastMember::fromContent(const Node& id) {
  if (id.text().empty()) return {};
  const Node cast = loadContent("tables/story/cast.yaml");
  std::vector<std::string> known;
  for (const Node& row : cast.items()) {
    known.push_back(row["id"].text());
    if (known.back() != id.text()) continue;
    return {id.text(), row["title"].text(), row["color"].as<Color>(), row["figure"].valueOr(std::string())};
  }
  // Reached only when no row matched, so `known` holds every id in the table.
  id.unknownName("member of the cast", id.text(), known);
}

void Portrait::enable() { present(who); }

void Portrait::present(const CastMember& member) {
  // enable() passes `who` itself, so the figure must be tested too: without one the portrait is
  // still to be built.
  if (figure_ && member.id == who.id) return;
  who = member;
  name->setText(who.title);
  name->color = who.color;
  figure_->hide();
  figure_->destroy();
  figure_ = nullptr;
  if (stand && !who.figure.empty()) figure_ = Template::named(who.figure).spawnIn(stand->object());
  figure_->setScale({1, 1});  // The tall and the short are framed alike.
}

void Portrait::setSpeaking(bool speaking) {
  stand->color = speaking ? Color() : kListening;
  // The blank member that an empty id yields has no title, and so gets no plate even while
  // speaking.
  plate->setActive(speaking && !who.title.empty());
  if (auto* animator = figure_->get<Animator>()) animator->setBool("talking", speaking);
}

}  // namespace shabgard
