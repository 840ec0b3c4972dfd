/*
 * Checks when sounds play, how loud they are and when they end. The tests place objects from YAML,
 * let frames pass, then either ask the Sound itself or read the notes of a speaker handed to an
 * Audio. That Audio is driven by hand through sceneChanged and advance. The last test opens the
 * sound device with its output sent to a file and looks for samples there.
 */
#include "platform/audio/sound.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <unordered_set>

#include "platform/audio/audio.h"
#include "platform/clock/game_time.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class SoundTest : public EmptySceneTest {
 protected:
  Sound& sound(const std::string& fields) { return *place("Sound: {" + fields + "}").get<Sound>(); }
};

TEST_F(SoundTest, PlaysForTheLengthOfItsClipInRealTimeWithNoDevice) {
  Sound& step = sound("clip: hero/run, playOnEnable: true");  // 0.3 s
  Sound& slow = sound("clip: hero/run, playOnEnable: true, pitch: 0.5");
  Sound& loop = sound("clip: hero/run, playOnEnable: true, loop: true");
  // A frame lasts 1/60 s, so 17 make 0.283 s and 19 make 0.317 s, either side of the clip's 0.3 s.
  // At half pitch it lasts 0.6 s, or 36 frames, and is over by frame 38. The scale of 0 shows that
  // game time plays no part.
  gameTime().scale = 0;
  frames(17);
  EXPECT_TRUE(step.playing());
  frames(2);
  EXPECT_FALSE(step.playing());
  EXPECT_TRUE(slow.playing());
  frames(19);
  EXPECT_FALSE(slow.playing());
  EXPECT_TRUE(loop.playing());

  loop.object().hide();
  loop.play();
  EXPECT_FALSE(loop.playing());
  // An empty Ref can be told to play and answers that it is not playing.
  Ref<Sound>()->playClip(Clip::named("ui/tap"));
  EXPECT_FALSE(Ref<Sound>()->playing());
}

/// Notes the gain of each voice; a stopped one has none.
struct NotingSpeaker : Speaker {
  std::vector<std::optional<float>> gains;

  Voice start(const synthesis::Recipe&, Tone tone) override {
    gains.emplace_back(tone.gain);
    // A voice is its index in the list. stop empties an entry without removing it, so the other
    // voices keep their numbers.
    return gains.size() - 1;
  }
  void change(Voice voice, Tone tone) override { gains[voice] = tone.gain; }
  void stop(Voice voice) override { gains[voice].reset(); }
  void advance(float) override {}
  void prepare(const std::unordered_set<const synthesis::Recipe*>& wanted) override { prepared = wanted; }

  std::unordered_set<const synthesis::Recipe*> prepared;
};

// A scene's sounds are made as it begins, even those of hidden objects, and no others.
TEST_F(SoundTest, AScenesSoundsAreReadiedAsItBegins) {
  auto owned = std::make_unique<NotingSpeaker>();
  // Taken before the move: Audio then owns the speaker, which stays at the same place on the heap.
  const NotingSpeaker& speaker = *owned;
  Audio audio(std::move(owned));
  place("{active: false, Sound: {clip: explosions/medium}}");
  sound("clip: world/fire");
  audio.sceneChanged();
  EXPECT_TRUE(speaker.prepared.contains(&Clip::named("explosions/medium").recipe()));
  EXPECT_TRUE(speaker.prepared.contains(&Clip::named("world/fire").recipe()));
  EXPECT_FALSE(speaker.prepared.contains(&Clip::named("music/lab").recipe()));
}

TEST_F(SoundTest, AShortSoundOutlivesItsObjectAndAWorldSoundFadesWithDistance) {
  auto speaker = std::make_unique<NotingSpeaker>();
  const auto& gains = speaker->gains;
  Audio audio(std::move(speaker));
  Sound& blast = sound("clip: explosions/medium, playOnEnable: true");
  Sound& fire = sound("clip: world/fire, playOnEnable: true, loop: true");
  Sound& music = sound("clip: music/menu, playOnEnable: true, volume: 0.5");

  audio.advance(0.01f, Vec2{80, 0});
  // The gains stand in the order the voices started. From 80 away the blast is faint and the fire
  // silent, while the music keeps its own volume.
  EXPECT_THAT(gains, testing::ElementsAre(testing::Optional(testing::FloatNear(0.17f, 0.01f)), 0.f, 0.5f));
  audio.advance(0.01f, Vec2{20, 0});
  for (Sound* each : {&blast, &fire, &music}) each->object().destroy();
  frames(1);
  EXPECT_THAT(gains, testing::ElementsAre(1.f, std::nullopt, std::nullopt));
}

TEST_F(SoundTest, ReachesTheDeviceOnceItHasBeenSynthesised) {
  const TemporaryFolder folder;
  std::ofstream(folder.file("openal.conf"))
      << "drivers = wave\nsample-type = int16\n[wave]\nfile = " << folder.file("out.wav");
  // OpenAL Soft reads this variable as it starts up, so it must be set before the device is
  // opened.
  setenv("ALSOFT_CONF", folder.file("openal.conf").c_str(), 1);
  const auto heard = [&] {
    std::ifstream wave(folder.file("out.wav"), std::ios::binary);
    wave.ignore(128);  // The header.
    for (int16_t sample = 0; wave.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
      if (sample > 2000) return true;
    }
    return false;
  };

  Audio audio(openSoundDevice());
  Sound& music = sound("clip: music/lab, playOnEnable: true, loop: true");
  // Leaves at least 60 s for the synthesis, 3000 tries of 20 ms, but ends at the first sample
  // above 2000.
  for (int tries = 0; tries < 3000 && !heard(); ++tries) {
    audio.advance(0.02f, std::nullopt);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(heard());
  music.stop();
}

}  // namespace
}  // namespace shabgard
