/*
 * Checks the life of objects and components: the order of their callbacks, destruction, look-ups,
 * copies, scene changes and events. Probes write down what happens to them, and heard() hands over
 * only what was written since it was last called, so each expectation covers just the steps before
 * it. Destruction and scene loads wait for the end of a frame, which is why many checks come in
 * pairs around frames(1).
 */
#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "support/probe.h"

namespace shabgard {
namespace {

using testing::ElementsAre;
using Objects = ProbeTest;

TEST_F(Objects, WakeEnableAndStartComeInOrderAndStartOnlyOnce) {
  Object& outer = place("{name: A, Probe: {}, children: [{name: B, EarlyProbe: {}}]}");
  EXPECT_THAT(heard(), ElementsAre("A wake", "B wake", "A enable", "B enable"));
  frames(1);
  // The child starts first although it woke second: the kind of probe it has goes ahead of the
  // plain one.
  EXPECT_THAT(heard(), ElementsAre("B start", "A start"));

  outer.hide();
  EXPECT_TRUE(outer.child("B")->activeSelf());
  EXPECT_FALSE(outer.child("B")->active());
  outer.show();
  frames(1);
  // No second start: showing an object again only enables its components.
  EXPECT_THAT(heard(), ElementsAre("A disable", "B disable", "A enable", "B enable"));
}

TEST_F(Objects, ADisabledComponentWakesButNeitherStartsNorUpdates) {
  place("{name: A, Probe: {enabled: false}}");
  frames(3);
  EXPECT_THAT(heard(), ElementsAre("A wake"));
  EXPECT_EQ(probe("A").updates, 0);
  probe("A").setEnabled(true);
  frames(1);
  EXPECT_THAT(heard(), ElementsAre("A enable", "A start"));
  EXPECT_EQ(probe("A").updates, 1);
}

TEST_F(Objects, DestructionWaitsForTheFramesEndAndEmptiesReferences) {
  const Ref<Object> outer = place("{name: A, children: [{name: B, Probe: {}}]}");
  const Ref<Object> later = place("{name: C}");
  const Ref<Probe> inner = probe("B");
  outer->child("B")->destroy();
  // B is now to be destroyed both by itself and with its parent, which must do no harm.
  outer->destroy();
  later->destroy(1);
  EXPECT_TRUE(inner);
  frames(1);
  EXPECT_FALSE(outer || inner);
  EXPECT_EQ(heard().back(), "B destroyed");
  EXPECT_TRUE(later);
  play("wait 1.1");
  EXPECT_FALSE(later);

  outer->show();  // reaches the stand-in
  outer->destroy();
  EXPECT_FALSE(outer->active());
}

TEST_F(Objects, LookUpsSeeActiveObjectsAndFollowRetagging) {
  Object& first = place("{name: A, tag: Enemy, Probe: {blank: probes/pair}}");
  Object& second = place("{name: B, tag: Enemy, EarlyProbe: {}}");
  EXPECT_EQ(findByName("Inner"), nullptr) << "a template's objects are not in the scene";
  EXPECT_EQ(findByTag("Enemy"), &first);
  EXPECT_EQ(findByTag("enemy"), nullptr);
  // The EarlyProbe is counted too, as look-ups by type also find derived types.
  EXPECT_EQ(all<Probe>().size(), 2u);

  first.setTag("dead");
  EXPECT_EQ(findByTag("Enemy"), &second);
  EXPECT_EQ(findByTag("dead"), &first);
  first.hide();
  EXPECT_EQ(findByTag("dead"), nullptr);
  EXPECT_EQ(&find<Probe>()->object(), &second);
  second.get<Probe>()->removeComponent();
  EXPECT_EQ(find<Probe>(), nullptr);
}

TEST_F(Objects, CopiesAreDeepAndReferToTheirOwnParts) {
  Object& first = *Template::named("probes/pair").spawn({5, 0});
  Object& outsider = place("{name: Outsider}");
  first.get<Probe>()->target = outsider;
  first.get<Probe>()->number = 9;

  Object& second = copyOf(first);
  const Probe& copy = *second.get<Probe>();
  EXPECT_EQ(copy.number, 9);
  EXPECT_EQ(copy.target.get(), &outsider);
  // A reference to a part inside the copied object is turned to the copy's own part, while the one
  // to the outsider above still leads to the same object.
  EXPECT_EQ(&copy.partner->object(), second.child("Inner"));
  copy.partner->event.fire();
  // The inner probe's event adds 1 to the 2 it was copied with. The first object's inner probe
  // stays at 2, so the event, too, was turned to the copy.
  EXPECT_EQ(copy.partner->number, 3);
  EXPECT_EQ(first.get<Probe>()->partner->number, 2);
  EXPECT_EQ(Template::named("probes/pair").spawn()->get<Probe>()->number, 1);
}

TEST_F(Objects, ANegativeScaleMirrorsChildrenAndTheirAxes) {
  Object& outer = place("{at: [10, 0], scale: [-1, 1], children: [{name: Barrel, at: [2, 1], angle: 90}]}");
  Object& barrel = *outer.child("Barrel");
  for (const char* when : {"attached", "detached"}) {
    // The child's x of 2 is mirrored: 10 - 2 = 8. Its up axis, turned by 90 degrees to (-1, 0),
    // comes out as (1, 0). Detaching must keep both, although the parent's mirroring no longer
    // applies.
    EXPECT_NEAR(distance(barrel.position(), {8, 1}), 0, 1e-5) << when;
    EXPECT_NEAR(distance(barrel.up(), {1, 0}), 0, 1e-5) << when;
    barrel.setParent(nullptr);
  }
}

TEST_F(Objects, ASceneLoadsAtTheFramesEndAndSparesKeptObjects) {
  const Ref<Object> ordinary = place("{name: A}");
  const Ref<Object> kept = place("{name: B, tag: GM}");
  kept->keepAcrossScenes();
  scenes().load("no such scene");
  // An unknown name leaves the scene as it is, so the object is still there after this frame.
  frames(1);
  // Names are matched without regard to case.
  scenes().load("EMPTY");
  EXPECT_TRUE(ordinary);
  frames(1);
  EXPECT_FALSE(ordinary);
  EXPECT_EQ(findByTag("GM"), kept.get());

  const SceneLoad load = scenes().loadInBackground(0);
  EXPECT_LE(load.progress(), 0.9f);
  frames(1);
  EXPECT_TRUE(load.done());
  EXPECT_EQ(scenes().currentName(), "start");
}

TEST_F(Objects, AnEventMakesItsCallsInOrderAndSkipsLostTargets) {
  place(R"(
    name: A
    Probe:
      event: [hide B, "B:Probe.note 'two words'", Gone:Probe.count, disable C:Probe, show B, C:Probe.add @,
              C:Probe.flag = t, EarlyProbe.count]
    children: [{name: B, Probe: {}}, {name: C, Probe: {}}, {name: Gone, Probe: {}}])");
  // Only marked here; the frame below removes it, so that the event then fires at a lost target.
  findByName("Gone")->destroy();
  place("{name: Latecomer, EarlyProbe: {}}");
  frames(1);
  heard();
  // The argument takes the place of the '@', so C adds 7. Calls by name reach B while it is hidden
  // and C while it is disabled. The last one names only a component type and finds the Latecomer,
  // which was placed after the event was read.
  probe("A").event.fire("7");
  EXPECT_THAT(heard(), ElementsAre("B disable", "B two words", "C disable", "B enable"));
  EXPECT_EQ(probe("C").number, 7);
  EXPECT_TRUE(probe("C").flag);
  EXPECT_EQ(probe("Latecomer").number, 1);
}

}  // namespace
}  // namespace shabgard
