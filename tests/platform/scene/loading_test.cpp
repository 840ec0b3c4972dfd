/*
 * Places YAML and checks the objects that come of it: templates with parameters and overrides,
 * rows repeated over a table, maps with a legend, and the messages for faulty input. The expected
 * names and numbers depend on the probe templates and the fruit table in the content.
 */
#include <gmock/gmock.h>

#include "support/probe.h"

namespace shabgard {
namespace {

using testing::ElementsAre;
using Loading = ProbeTest;

std::vector<std::string> namesOf(const auto& objects) {
  std::vector<std::string> names;
  for (const auto& object : objects) names.push_back(object->name());
  return names;
}

TEST_F(Loading, APlacedTemplateTakesParametersAndOverrides) {
  Object& top = place(R"(
    children:
      - {name: A, use: probes/pair, with: {number: 4}, Probe: {words: x},
         children: [{name: Inner, Probe: {amount: 0.5}}, {name: Extra}]}
      - {name: B, use: probes/pair, inside: {Inner: {without: [Probe]}}, Probe: {partner: ~}})");
  EXPECT_EQ(probe("A").number, 4);
  EXPECT_EQ(probe("A").words, "x");
  // The template gives the inner probe twice the parameter, so the 4 passed in has to reach the
  // nested object too.
  EXPECT_EQ(probe("A").partner->number, 8);
  EXPECT_EQ(probe("A").partner->amount, 0.5f);
  // A child with a name that the template already has is merged into it; another name adds a
  // child.
  EXPECT_THAT(namesOf(top.child("A")->children()), ElementsAre("Inner", "Extra"));
  EXPECT_EQ(top.child("B/Inner")->get<Probe>(), nullptr);
}

TEST_F(Loading, RowsRepeatOverATableAndAreGatheredByPattern) {
  Object& rows = place(R"yaml(
    name: Rows
    Probe: {targets: Row*/Lock*, numbers: {repeat: fruit, each: $(price * 10 + i)}}
    children:
      - repeat: fruit
        where: {price: [3, 5]}
        name: Row$n
        children:
          - {name: Lock-$fruit, unless: $dried}
      - {repeat: fruit, where: {price: 5}, name: Dear$i})yaml");
  // $n counts the rows made, from 1, while $i is the place in the table, from 0: the only row at
  // price 5 is Dear1, not Dear0.
  EXPECT_THAT(namesOf(rows.children()), ElementsAre("Row1", "Row2", "Row3", "Dear1"));
  EXPECT_THAT(namesOf(probe("Rows").targets), ElementsAre("Lock-fig", "Lock-quince"));
  // The prices are 3, 5 and 3, so price * 10 + i gives 30 + 0, 50 + 1 and 30 + 2.
  EXPECT_THAT(probe("Rows").numbers, ElementsAre(30, 51, 32));
  EXPECT_THAT(place("Probe: {numbers: {repeat: 2, each: 7}}").get<Probe>()->numbers, ElementsAre(7, 7));
}

TEST_F(Loading, AMapPlacesItsLegendAroundTheOriginAcrossStrips) {
  Object& level = place(R"(
    place:
      cell: 4
      legend: [{p: {name: Hidden}}, {p: probes/pair, q: {name: Q, at: [1, 0]}}]
      map: |
        ..p
        @..
        ###
        ~~~
        .q
        ##)");
  // The legend gives p twice and the later entry wins, so no object named Hidden is placed.
  EXPECT_THAT(namesOf(level.children()), ElementsAre("pair", "Q"));
  // The p is two columns right of the '@' and one row above it, in cells of 4.
  EXPECT_EQ(level.child("pair")->position(), (Vec2{8, 4}));
  // The strip under the tildes goes on to the right of the first, which is three columns wide. The
  // q is thus in column 4, at x = 16, and its own offset adds 1.
  EXPECT_EQ(level.child("Q")->position(), (Vec2{17, 0}));
}

TEST_F(Loading, AFaultNamesItsLineAndTheNearestValidName) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Probr: {}", "unknown component 'Probr'; nearest is 'Probe'"},
      {"Probe: {numbr: 1}", "unknown Probe field 'numbr'; nearest is 'number'"},
      {"Probe: {number: 1.5}", "expected a whole number, found '1.5'"},
      {"Probe: {number: 1, number: 2}", "'number' is given twice"},
      {"Probe: {target: Tip}", "unknown object 'Tip'; nearest is 'Top'"},
      {"Probe: {event: [Probe.ad 1]}", "unknown Probe operation 'ad'; nearest is 'add'"},
      {"Probe: {event: [Probe.add]}", "'add' takes 1 argument(s), not 0"},
      {"Probe: {event: [Probe.add many]}", "expected a whole number, found 'many'"},
      {"Probe: {event: [shw Top]}", "unknown call 'shw'; nearest is 'show'"},
      {"Probe: {blank: probes/pear}", "unknown template 'probes/pear'; nearest is 'probes/pair'"},
      {"Probe: {words: $missing}", "unknown variable 'missing'"},
      {"children: [{use: probes/pair, with: {numer: 2}}]", "unknown parameter 'numer'; nearest is 'number'"},
      {"children: [{name: X}, {name: X}, {Probe: {target: X}}]", "'X' could be 'Top/X' or 'Top/X'"},
      {"children: [{name: X}, {Probe: {partner: X}}]",
       "'Top/X' has no component of the kind that this field refers to"},
      {"place: {cell: 1, map: z}", "the map's 'z' is not in the legend"},
      {"at: [1, 2]]", "illegal flow end"},
  };
  for (const auto& [line, message] : kCases) {
    EXPECT_THAT([&] { place(std::string("name: Top\n") + line); },
                testing::ThrowsMessage<ContentError>(std::string("test.yaml:2: ") + message));
  }
  // Nesting without an end must stop with an error.
  EXPECT_THROW(place("{use: probes/endless, with: {deeper: true}}"), ContentError);
}

}  // namespace
}  // namespace shabgard
