// The audio system: the voice timeline and its counts, and mixing voices into a device buffer.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace asedio::test {
namespace {

// Checks start, stop, mute and level changes against two outcomes: the voice records kept on the
// frame clock, and the samples written to a device buffer. World frames advance the first and
// mix() calls the second, so a test decides which of the two moves. The fixture's play() starts
// voices straight on the system in the fx group, while the scene and level tests go through
// AudioSource components. Both parameterised suites build on the same fixture. Expected samples
// are worked out from clip value, source volume and group gain.
struct AudioSystemTest : ::testing::Test {
  World world{quarterSecondFrames()};
  // Refers into world, so world has to stay declared above it. In the same way fx below is built
  // from mixer.
  AudioSystem& audio = world.system<AudioSystem>();
  std::shared_ptr<AudioMixer> mixer = AudioMixer::create();
  std::shared_ptr<AudioMixerGroup> fx = mixer->addGroup("Fx");

  void SetUp() override {
    // SetFloat in the tests reaches a group through these names. Both start at 0 dB, a gain of 1,
    // so a test that sets no level hears the clip unchanged.
    ASSERT_TRUE(mixer->exposeParameter("VolumenMaster", mixer->master(), 0.f));
    ASSERT_TRUE(mixer->exposeParameter("VolumenFx", fx, 0.f));
  }
  // Starts a voice with no AudioSource behind it and returns its id for pause, stop and seek. The
  // voice goes through fx, so both exposed levels act on it.
  VoiceId play(std::shared_ptr<const AudioClip> clip, float volume = 1.f, bool loop = false) {
    VoiceStart start;
    start.clip = std::move(clip);
    start.volume = volume;
    start.loop = loop;
    start.group = fx;
    return audio.start(std::move(start));
  }
  // Plays the part of one device callback. Samples are interleaved, so the buffer holds frames *
  // channels values. A later call goes on where the voices' cursors stopped, which makes the
  // number and size of calls part of a test.
  std::vector<float> mix(int frames, int rate = 8000, int channels = 1) {
    std::vector<float> out(static_cast<std::size_t>(frames * channels), 9.f);  // mix overwrites
    audio.mix(out.data(), frames, rate, channels);
    return out;
  }
};

// ---- timeline ----

// A little scene: a pick-up sound once, three gunshots, and music stopped when the match ends.
std::vector<VoiceRecord> playScene() {
  // A world of its own, so the clock starts at 0 and voice ids start afresh on each call.
  World world(quarterSecondFrames());
  auto pickup = flatClip("pickup", 0.5f);
  auto shot = flatClip("shot", 0.25f);
  auto music = flatClip("music", 2.f);
  auto& player = world.createObject("player").addComponent<AudioSource>();
  auto& jukebox = world.createObject("jukebox").addComponent<AudioSource>();
  auto mixer = AudioMixer::create();
  jukebox.outputAudioMixerGroup = mixer->addGroup("Music");
  jukebox.clip = music;
  jukebox.loop = true;
  // Started before the shots, so it becomes record 0. The clip lasts 2 s and is stopped at 1.75 s,
  // so its record ends by Stop and not by running out.
  jukebox.Play();
  // A shot lasts exactly one frame: the three start at 0, 0.25 and 0.5 s, and the previous one
  // ends as the next begins.
  for (int i = 0; i < 3; ++i) {
    player.PlayOneShot(shot, 0.5f);
    world.runFrames(1);
  }
  player.PlayOneShot(pickup);
  // The clock goes from 0.75 to 1.75 s. The half-second pickup ends on the way, at 1.25 s, and the
  // music is then stopped at 1.75 s.
  world.runFrames(4);
  jukebox.Stop();
  return world.system<AudioSystem>().timeline();
}

TEST(AudioTimeline, RecordsEveryVoiceOnTheRealTimeClock) {
  const auto records = playScene();
  ASSERT_EQ(records.size(), 5u);
  const VoiceRecord& music = records[0];
  EXPECT_EQ(music.clipName, "music");
  EXPECT_EQ(music.sourceName, "jukebox");
  EXPECT_EQ(music.groupName, "Music");
  EXPECT_TRUE(music.loop);
  EXPECT_FALSE(music.oneShot);
  EXPECT_EQ(music.end, VoiceEnd::Stopped);
  EXPECT_DOUBLE_EQ(music.startRealTime, 0.0);
  EXPECT_DOUBLE_EQ(music.endRealTime, 1.75);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(records[i].clipName, "shot");
    EXPECT_EQ(records[i].sourceName, "player");
    // The player was given no mixer group, so the name stays empty.
    EXPECT_EQ(records[i].groupName, "");
    EXPECT_TRUE(records[i].oneShot);
    EXPECT_FLOAT_EQ(records[i].volume, 0.5f);
    EXPECT_EQ(records[i].end, VoiceEnd::Finished);
    // For i = 3 the shot runs from 0.5 to 0.75 s.
    EXPECT_DOUBLE_EQ(records[i].startRealTime, 0.25 * (i - 1));
    EXPECT_DOUBLE_EQ(records[i].endRealTime, 0.25 * i);
  }
  EXPECT_EQ(records[4].clipName, "pickup");
  EXPECT_DOUBLE_EQ(records[4].endRealTime, 1.25);
}

TEST(AudioTimeline, IsTheSameOnEveryRun) {
  const auto a = playScene();
  const auto b = playScene();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Ids must match as well, so numbering may not carry over from one world to the next. Times
    // are compared exactly, without a tolerance.
    EXPECT_EQ(a[i].id, b[i].id);
    EXPECT_EQ(a[i].clipName, b[i].clipName);
    EXPECT_EQ(a[i].startRealTime, b[i].startRealTime);
    EXPECT_EQ(a[i].endRealTime, b[i].endRealTime);
    EXPECT_EQ(a[i].end, b[i].end);
  }
}

TEST_F(AudioSystemTest, CountsStartsPerClipBeyondTheKeptRecords) {
  // Four voices start but two records are kept: the pickup and first shot drop out, leaving ids 3
  // and 4. The counts still cover all four starts.
  audio.setTimelineCapacity(2);
  auto pickup = flatClip("pickup", 0.25f);
  auto shot = flatClip("shot", 0.25f);
  play(pickup);
  for (int i = 0; i < 3; ++i) play(shot);
  EXPECT_EQ(audio.startedCount("pickup"), 1);
  EXPECT_EQ(audio.startedCount("shot"), 3);
  EXPECT_EQ(audio.startedCount("fanfare"), 0);
  EXPECT_EQ(audio.startedCount(), 4);
  const auto records = audio.timeline();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].id, 3u);
  // The kept records still learn how their voices end.
  world.runFrames(1);
  EXPECT_EQ(audio.timeline()[1].end, VoiceEnd::Finished);
}

// ---- mixing ----

struct LevelCase {
  float volume;
  // Decibels become a factor of 10^(dB/20), so -6.0206 dB halves the signal.
  float fxDb;
  float masterDb;
  bool mute;
  float expected;  // of a 0.5 clip
};

// GoogleTest finds this by argument lookup and prints the case with it when a test fails, so it
// has to stay in the namespace of LevelCase.
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "volume " << c.volume << ", fx " << c.fxDb << " dB, master " << c.masterDb << " dB"
      << (c.mute ? ", muted" : "");
}

class AudioMixLevel : public AudioSystemTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AudioMixLevel, OneVoiceAtSourceVolumeTimesGroupGain) {
  const LevelCase c = GetParam();
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", c.fxDb));
  ASSERT_TRUE(mixer->SetFloat("VolumenMaster", c.masterDb));
  auto& speaker = world.createObject("speaker").addComponent<AudioSource>();
  speaker.outputAudioMixerGroup = fx;
  speaker.volume = c.volume;
  speaker.mute = c.mute;
  speaker.PlayOneShot(flatClip("flat", 1.f, 0.5f));
  // A mono clip into stereo: all 128 samples, left and right, must carry the same level.
  const auto out = mix(64, 8000, 2);
  for (float s : out) ASSERT_NEAR(s, c.expected, 1e-4f);
}

// With both groups at -6.0206 dB the gains multiply: 0.5 * 0.5 * 0.5 = 0.125. Halving the source
// volume and the fx gain gives the same result.
INSTANTIATE_TEST_SUITE_P(Levels, AudioMixLevel,
                         ::testing::Values(LevelCase{1.f, 0.f, 0.f, false, 0.5f},
                                           LevelCase{0.5f, 0.f, 0.f, false, 0.25f},
                                           LevelCase{0.5f, -6.0206f, 0.f, false, 0.125f},
                                           LevelCase{1.f, -6.0206f, -6.0206f, false, 0.125f},
                                           LevelCase{1.f, 0.f, -80.f, false, 0.f},
                                           LevelCase{1.f, 0.f, 0.f, true, 0.f},
                                           LevelCase{2.f, 0.f, 0.f, false, 0.5f}));  // volume caps at 1

TEST_F(AudioSystemTest, MixFollowsALevelChangedWhilePlaying) {
  play(flatClip("flat", 1.f, 0.5f));
  EXPECT_NEAR(mix(8)[7], 0.5f, 1e-6f);
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", -80.f));
  // The new level holds from the first sample of the next buffer, with no fade from the old one.
  // At -80 dB the output is exactly zero, not merely small.
  EXPECT_EQ(mix(8)[0], 0.f);
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", -6.0206f));
  // The voice was silent but not ended, so raising the level brings it back at 0.5 * 0.5.
  EXPECT_NEAR(mix(8)[0], 0.25f, 1e-4f);
}

TEST_F(AudioSystemTest, VoicesAddUpAndTheSumIsClamped) {
  play(flatClip("a", 1.f, 0.25f));
  play(flatClip("b", 1.f, 0.5f));
  EXPECT_NEAR(mix(4)[0], 0.75f, 1e-6f);
  play(flatClip("c", 1.f, 0.5f));
  // The sum would be 0.25 + 0.5 + 0.5 = 1.25, so it is held at 1.
  EXPECT_EQ(mix(4)[0], 1.f);
}

TEST_F(AudioSystemTest, ResamplesLinearly) {
  // A ramp at 4 kHz heard at 8 kHz: every other output frame falls halfway between two samples.
  play(AudioClip::fromSamples("ramp", {0.f, 0.2f, 0.4f, 0.6f}, 4000));
  const auto out = mix(8);
  // The cursor moves half a clip frame per output frame. Output 1 reads position 0.5, giving 0.1;
  // output 7 reads position 3.5, where no later sample exists, so the last one is held.
  const std::vector<float> expected{0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
  EXPECT_EQ(mix(4), std::vector<float>(4, 0.f));  // played out
}

TEST_F(AudioSystemTest, ACursorCarriesAcrossCallbacksAndLoopsWrap) {
  play(AudioClip::fromSamples("steps", {0.1f, 0.2f, 0.3f}, 8000), 1.f, true);
  const auto first = mix(2);
  const auto second = mix(5);
  EXPECT_NEAR(first[0], 0.1f, 1e-6f);
  EXPECT_NEAR(first[1], 0.2f, 1e-6f);
  // The first call used up 0.1 and 0.2, so this one begins with 0.3 and then wraps to the start of
  // the clip without a gap.
  const std::vector<float> expected{0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(second[i], expected[i], 1e-6f) << i;
}

struct ChannelCase {
  int clipChannels;
  // One frame of the clip, a value per clip channel; expected likewise holds one output frame.
  std::vector<float> clipFrame;
  int outChannels;
  std::vector<float> expected;
};

void PrintTo(const ChannelCase& c, std::ostream* os) {
  *os << c.clipChannels << " clip channels into " << c.outChannels;
}

class AudioMixChannels : public AudioSystemTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(AudioMixChannels, MapsClipChannelsOntoTheOutput) {
  const ChannelCase c = GetParam();
  std::vector<float> samples;
  // Four equal frames, so the clip is longer than the single frame that is mixed.
  for (int i = 0; i < 4; ++i) samples.insert(samples.end(), c.clipFrame.begin(), c.clipFrame.end());
  play(AudioClip::fromSamples("clip", samples, 8000, c.clipChannels));
  const auto out = mix(1, 8000, c.outChannels);
  ASSERT_EQ(out.size(), c.expected.size());
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-6f) << i;
}

// Mono is copied to both sides, stereo into mono is averaged, (0.2 + 0.6) / 2 = 0.4, and four
// outputs repeat the stereo pair.
INSTANTIATE_TEST_SUITE_P(Layouts, AudioMixChannels,
                         ::testing::Values(ChannelCase{1, {0.4f}, 2, {0.4f, 0.4f}},
                                           ChannelCase{2, {0.2f, 0.6f}, 2, {0.2f, 0.6f}},
                                           ChannelCase{2, {0.2f, 0.6f}, 1, {0.4f}},
                                           ChannelCase{2, {0.2f, 0.6f}, 4, {0.2f, 0.6f, 0.2f, 0.6f}}));

TEST_F(AudioSystemTest, PausedAndStoppedVoicesAreSilent) {
  const VoiceId paused = play(flatClip("held", 1.f, 0.5f));
  const VoiceId stopped = play(flatClip("cut", 1.f, 0.25f));
  audio.pause(paused);
  audio.stop(stopped);
  EXPECT_EQ(mix(4), std::vector<float>(4, 0.f));
  audio.resume(paused);
  // A result of 0.75 would mean the stopped voice had come back along with the paused one.
  EXPECT_NEAR(mix(4)[0], 0.5f, 1e-6f);
  EXPECT_FALSE(audio.isActive(stopped));
}

TEST_F(AudioSystemTest, AVoiceTheTimelineEndedStillPlaysOutItsTail) {
  // The device has mixed nothing yet when the frame clock says the clip is over.
  play(flatClip("tail", 0.25f, 0.5f));
  world.runFrames(1);
  // On the frame clock the voice is over, although its samples are still owed to the device.
  EXPECT_TRUE(audio.activeVoices().empty());
  const auto out = mix(2000);  // 0.25 s at 8 kHz
  EXPECT_NEAR(out.front(), 0.5f, 1e-6f);
  EXPECT_NEAR(out.back(), 0.5f, 1e-6f);
  EXPECT_EQ(mix(4), std::vector<float>(4, 0.f));
  // A further frame must not bring the drained voice back.
  world.runFrames(1);
  EXPECT_EQ(mix(4), std::vector<float>(4, 0.f));
}

TEST_F(AudioSystemTest, AnUnmixedTailIsDroppedAfterTheDrainTime) {
  // Headless runs never mix: ended voices must not pile up.
  play(flatClip("tail", 0.25f, 0.5f));
  // One frame ends the clip, the middle term is the drain time in quarter-second frames, and the
  // last frame steps past the limit.
  world.runFrames(1 + static_cast<int>(AudioSystem::kDrainSeconds / 0.25) + 1);
  EXPECT_EQ(mix(4), std::vector<float>(4, 0.f));
}

TEST_F(AudioSystemTest, SeekMovesBothClocks) {
  const VoiceId id = play(AudioClip::fromSamples("steps", {0.1f, 0.2f, 0.3f, 0.4f}, 8000));
  // Two frames at 8 kHz. position() must report the new time before anything is mixed, and the
  // next sample must be the third one, 0.3.
  audio.seek(id, 2.0 / 8000);
  EXPECT_DOUBLE_EQ(audio.position(id), 2.0 / 8000);
  EXPECT_NEAR(mix(1)[0], 0.3f, 1e-6f);
}

}  // namespace
}  // namespace asedio::test
