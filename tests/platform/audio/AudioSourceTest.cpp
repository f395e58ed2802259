// AudioSource: playing on the real-time clock, one-shots, loops, pausing, stopping and hiding.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/base/Log.h"

namespace asedio::test {
namespace {

// Each test plays clips through one AudioSource in a world that steps a quarter second a frame, so
// four frames make one second. Results are read from two sides: the source tells whether it sounds
// and where its main clip stands, while the AudioSystem lists the voices now active and keeps a
// timeline record of each start, with how and when it ended. A source can own several voices at
// once, one for the main clip and one for each one-shot. The world is declared first because the
// members after it refer into it.
struct AudioSourceTest : ::testing::Test {
  World world{quarterSecondFrames()};
  SceneObject& speaker = world.createObject("speaker");
  AudioSource& source = speaker.addComponent<AudioSource>();
  AudioSystem& audio = world.system<AudioSystem>();
  std::shared_ptr<const AudioClip> oneSecond = flatClip("oneSecond", 1.f);
  std::shared_ptr<const AudioClip> halfSecond = flatClip("halfSecond", 0.5f);
  std::shared_ptr<const AudioClip> twoSeconds = flatClip("twoSeconds", 2.f);
};

// ---- the real-time clock ----

class AudioSourceRealTime : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

TEST_P(AudioSourceRealTime, IsPlayingUntilTheClipHasPlayedOut) {
  ASSERT_TRUE(world.time().setTimeScale(GetParam()));
  source.clip = oneSecond;
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  world.runFrames(3);  // 0.75 s of real time
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.75f);
  world.runFrames(1);  // 1.0 s: played out, whatever the game clock did
  EXPECT_FALSE(source.isPlaying());
  // Four frames of 0.25 s advance the game clock by 1 s times the scale, which is the scale
  // itself: 0.5 at half speed, 0 when paused.
  EXPECT_FLOAT_EQ(world.time().time(), GetParam());
  EXPECT_TRUE(audio.activeVoices().empty());
}

// Game running, and game paused (time scale 0): real time runs on in both.
INSTANTIATE_TEST_SUITE_P(TimeScale, AudioSourceRealTime, ::testing::Values(1.f, 0.f, 0.5f));

TEST_F(AudioSourceTest, PausingTheGameMidClipDoesNotHoldTheSound) {
  source.clip = oneSecond;
  source.Play();
  world.runFrames(2);
  ASSERT_TRUE(world.time().setTimeScale(0.f));
  world.runFrames(1);
  EXPECT_TRUE(source.isPlaying());
  world.runFrames(1);
  EXPECT_FALSE(source.isPlaying());
}

// A one-second clip lasts 1 / pitch seconds. At pitch 2 that is 0.5 s or two frames, so it still
// sounds after frame 1; at pitch 0.5 it is eight frames, so it still sounds after frame 7.
struct PitchCase {
  float pitch;
  int lastFramePlaying;  // quarter-second frames after which it still sounds
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << "pitch " << c.pitch; }

class AudioSourcePitch : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioSourcePitch, ClipLastsLengthOverPitch) {
  source.clip = oneSecond;
  source.pitch = GetParam().pitch;
  source.Play();
  world.runFrames(GetParam().lastFramePlaying);
  EXPECT_TRUE(source.isPlaying());
  world.runFrames(1);
  EXPECT_FALSE(source.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pitch, AudioSourcePitch,
                         ::testing::Values(PitchCase{1.f, 3}, PitchCase{2.f, 1}, PitchCase{0.5f, 7}));

TEST_F(AudioSourceTest, PitchChangedMidClipAffectsOnlyWhatIsLeft) {
  source.clip = oneSecond;
  source.Play();
  world.runFrames(2);  // half played at pitch 1
  source.pitch = 2.f;  // picked up at the end of the next frame
  world.runFrames(1);  // 0.75 played
  // If the new pitch had applied at once, this frame would have used up the remaining 0.5 s of
  // clip and the source would be silent.
  EXPECT_TRUE(source.isPlaying());
  world.runFrames(1);  // 0.25 s at pitch 2 finishes it
  EXPECT_FALSE(source.isPlaying());
}

// ---- one-shots ----

TEST_F(AudioSourceTest, OneShotPlaysOverTheMainClipWithoutStoppingIt) {
  source.clip = twoSeconds;
  source.Play();
  world.runFrames(1);
  source.PlayOneShot(halfSecond, 0.5f);
  EXPECT_EQ(audio.activeVoices().size(), 2u);
  world.runFrames(2);  // the one-shot has played out
  ASSERT_EQ(audio.activeVoices().size(), 1u);
  EXPECT_EQ(audio.activeVoices()[0].clip, twoSeconds);
  // The position belongs to the main clip alone and has run on through all three frames.
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.75f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, IsPlayingCountsOneShotsOutlastingTheMainClip) {
  source.clip = halfSecond;
  source.Play();
  source.PlayOneShot(oneSecond);
  world.runFrames(2);  // main clip over
  EXPECT_TRUE(source.isPlaying());
  // With the main clip over, its position goes back to 0 even though a one-shot keeps isPlaying
  // true.
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.f);
  world.runFrames(2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsNeverLoopAndStackUp) {
  // Looping applies to the main clip; if one-shots took it over, they would still sound after
  // their half second.
  source.loop = true;
  for (int i = 0; i < 3; ++i) source.PlayOneShot(halfSecond);
  EXPECT_EQ(audio.activeVoices().size(), 3u);
  world.runFrames(2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio.startedCount("halfSecond"), 3);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipAndLeavesOneShots) {
  source.clip = oneSecond;
  source.Play();
  source.PlayOneShot(twoSeconds);
  world.runFrames(2);
  // Play on a clip that is sounding starts it from the beginning again, unlike Play after Pause,
  // which resumes.
  source.Play();
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.f);
  EXPECT_EQ(audio.activeVoices().size(), 2u);
  world.runFrames(3);
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.75f);
  EXPECT_EQ(audio.startedCount("oneSecond"), 2);
  const auto records = audio.timeline();
  // Records stand in starting order: the first oneSecond, the one-shot, then the restarted
  // oneSecond.
  ASSERT_EQ(records.size(), 3u);
  // The voice that the restart replaced counts as stopped at 0.5 s, not as finished.
  EXPECT_EQ(records[0].end, VoiceEnd::Stopped);
  EXPECT_DOUBLE_EQ(records[0].endRealTime, 0.5);
}

// ---- loops, pause, stop ----

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  source.clip = oneSecond;
  source.loop = true;
  source.Play();
  world.runFrames(41);  // 10.25 s
  EXPECT_TRUE(source.isPlaying());
  // The position wraps at the clip's length: 10.25 s is ten full passes and 0.25 s into the
  // eleventh.
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.25f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.f);
  ASSERT_EQ(audio.timeline().size(), 1u);
  EXPECT_EQ(audio.timeline()[0].end, VoiceEnd::Stopped);
  EXPECT_DOUBLE_EQ(audio.timeline()[0].endRealTime, 10.25);
  // Passes of a loop belong to one voice, so they add no starts and no timeline records.
  EXPECT_EQ(audio.startedCount("oneSecond"), 1);
}

TEST_F(AudioSourceTest, TurningLoopOffFinishesTheCurrentPass) {
  source.clip = oneSecond;
  source.loop = true;
  source.Play();
  world.runFrames(5);  // 1.25 s, second pass
  source.loop = false;
  world.runFrames(2);  // seen at 1.5 s; this pass ends at 2.0 s
  EXPECT_TRUE(source.isPlaying());
  world.runFrames(1);
  EXPECT_FALSE(source.isPlaying());
  // The end is the close of the pass under way when the change was seen, from 1.0 to 2.0 s. It
  // counts as Finished because the clip ran out by itself.
  EXPECT_DOUBLE_EQ(audio.timeline()[0].endRealTime, 2.0);
  EXPECT_EQ(audio.timeline()[0].end, VoiceEnd::Finished);
}

TEST_F(AudioSourceTest, StopSilencesMainClipAndOneShots) {
  source.clip = twoSeconds;
  source.Play();
  source.PlayOneShot(twoSeconds);
  world.runFrames(1);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(audio.activeVoices().empty());
  for (const auto& r : audio.timeline()) EXPECT_EQ(r.end, VoiceEnd::Stopped);
  // Stopping twice, or a silent source, is harmless.
  source.Stop();
  world.createObject("quiet").addComponent<AudioSource>().Stop();
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayResumes) {
  source.clip = oneSecond;
  source.Play();
  world.runFrames(2);
  source.Pause();
  world.runFrames(4);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.5f);
  // A paused voice stays in the active list, so code that goes by the list must also look at its
  // paused flag; isPlaying already leaves it out.
  ASSERT_EQ(audio.activeVoices().size(), 1u);
  EXPECT_TRUE(audio.activeVoices()[0].paused);
  source.Play();
  EXPECT_EQ(audio.startedCount("oneSecond"), 1);  // resumed, not restarted
  world.runFrames(1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.75f);
  world.runFrames(1);
  EXPECT_FALSE(source.isPlaying());
  // Half a second played, one second paused and another half second played put the end at 2.0 s of
  // real time.
  EXPECT_DOUBLE_EQ(audio.timeline()[0].endRealTime, 2.0);
}

TEST_F(AudioSourceTest, PlaybackTimeSetBeforePlayIsWhereItStarts) {
  source.clip = oneSecond;
  // Leaves 0.25 s of the clip, exactly one frame.
  ASSERT_TRUE(source.setPlaybackTime(0.75f));
  source.Play();
  world.runFrames(1);
  EXPECT_FALSE(source.isPlaying());
  // Opened only now, so that it hears nothing but the refusal of the negative time.
  LogCapture capture(world.log());
  EXPECT_FALSE(source.setPlaybackTime(-1.f));
  EXPECT_EQ(linesMentioning(capture, "playback time"), 1);
}

// ---- the object's life ----

struct Silencer {
  const char* what;
  std::function<void(World&, SceneObject&, AudioSource&)> act;
};

void PrintTo(const Silencer& c, std::ostream* os) { *os << c.what; }

// Runs the same check for each way a source can lose its right to sound: its object hidden, a
// parent hidden, the component disabled, the object destroyed.
class AudioSourceSilenced : public AudioSourceTest, public ::testing::WithParamInterface<Silencer> {};

TEST_P(AudioSourceSilenced, StopsEveryVoice) {
  source.clip = twoSeconds;
  source.loop = true;
  source.Play();
  source.PlayOneShot(twoSeconds);
  world.runFrames(1);
  GetParam().act(world, speaker, source);
  world.runFrames(1);
  EXPECT_TRUE(audio.activeVoices().empty()) << GetParam().what;
  const auto records = audio.timeline();
  // The records outlive their source, so they can be read even after the object is destroyed.
  ASSERT_EQ(records.size(), 2u);
  for (const auto& r : records) {
    EXPECT_EQ(r.end, VoiceEnd::Stopped) << GetParam().what;
    // Hiding and disabling silence the voices at once, at 0.25 s, but destruction takes effect
    // during the next frame and so ends them at 0.5 s. The name is compared through std::string
    // because comparing two char pointers would compare addresses.
    EXPECT_DOUBLE_EQ(r.endRealTime, GetParam().what == std::string("destroyed") ? 0.5 : 0.25);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AudioSourceSilenced,
    ::testing::Values(Silencer{"hidden", [](World&, SceneObject& o, AudioSource&) { o.setActive(false); }},
                      Silencer{"parent hidden",
                               [](World& w, SceneObject& o, AudioSource&) {
                                 auto& parent = w.createObject("parent");
                                 // Attaching to a visible parent leaves the speaker sounding; the
                                 // voices must end through the parent being hidden, without the
                                 // speaker's own flag changing.
                                 o.setParent(&parent);
                                 parent.setActive(false);
                               }},
                      Silencer{"disabled", [](World&, SceneObject&, AudioSource& s) { s.setEnabled(false); }},
                      Silencer{"destroyed", [](World& w, SceneObject& o, AudioSource&) { w.destroy(o); }}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in the names of parameterised tests,
      // so "parent hidden" becomes "parent_hidden".
      std::string name = info.param.what;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsShown) {
  AudioSource* music = nullptr;
  {
    // The source wakes when this scope closes, so the clip, loop and playOnAwake set below are in
    // place by then. Outside a scope they would come too late for the first showing.
    World::BuildScope scope(world);
    music = &world.createObject("music").addComponent<AudioSource>();
    music->clip = twoSeconds;
    music->loop = true;
    music->playOnAwake = true;
  }
  EXPECT_TRUE(music->isPlaying());
  music->object().setActive(false);
  EXPECT_FALSE(music->isPlaying());
  music->object().setActive(true);
  EXPECT_TRUE(music->isPlaying());
  // One start when the scope closed and one when the object was shown again; hiding ended the
  // first voice for good instead of pausing it.
  EXPECT_EQ(audio.startedCount("twoSeconds"), 2);
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeShowingStaysSilent) {
  source.clip = oneSecond;
  speaker.setActive(false);
  speaker.setActive(true);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio.startedCount(), 0);
}

TEST_F(AudioSourceTest, PlayingAHiddenOrEmptySourceIsRefusedWithAWarning) {
  LogCapture capture(world.log());
  source.Play();  // no clip
  source.PlayOneShot(nullptr);
  // With a clip set, hiding is the only reason left for the next two refusals.
  source.clip = oneSecond;
  speaker.setActive(false);
  source.Play();
  source.PlayOneShot(oneSecond);
  EXPECT_EQ(audio.startedCount(), 0);
  // Two calls without a clip and two while hidden, each with its own line.
  EXPECT_EQ(linesMentioning(capture, "AudioSource on 'speaker'"), 4);
  EXPECT_TRUE(capture.contains("AudioSource on 'speaker': Play with no clip set"));
  EXPECT_TRUE(capture.contains("AudioSource on 'speaker': PlayOneShot with no clip"));
  EXPECT_TRUE(capture.contains(
      "AudioSource on 'speaker': cannot play while the source is disabled or its object hidden"));
}

TEST_F(AudioSourceTest, ACopyOfAPlayingSourceStartsSilentAndPlaysOnItsOwn) {
  source.clip = twoSeconds;
  source.Play();
  world.runFrames(1);
  // The copy is made while the original is sounding: it takes over settings such as the clip, but
  // neither the voice nor its position.
  SceneObject& copy = world.instantiate(speaker);
  AudioSource* copied = copy.getComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->clip, twoSeconds);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_FLOAT_EQ(copied->playbackTime(), 0.f);
  // Starting the copy must not restart or stop the original's clip.
  copied->Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.playbackTime(), 0.25f);
  EXPECT_EQ(audio.activeVoices().size(), 2u);
}

TEST_F(AudioSourceTest, VoicesFollowTheSourcesSettingsAtTheEndOfTheFrame) {
  auto mixer = AudioMixer::create();
  auto fx = mixer->addGroup("Fx");
  source.clip = twoSeconds;
  source.volume = 0.8f;
  source.Play();
  source.PlayOneShot(twoSeconds, 0.5f);
  // These changes come after both voices have started and reach them when the frame ends.
  source.volume = 0.3f;
  source.mute = true;
  source.outputAudioMixerGroup = fx;
  world.runFrames(1);
  const auto voices = audio.activeVoices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_FLOAT_EQ(voices[0].volume, 0.3f);
  // A one-shot's volume is the source's volume times its own scale: 0.3 * 0.5 = 0.15.
  EXPECT_FLOAT_EQ(voices[1].volume, 0.15f);
  for (const auto& v : voices) {
    EXPECT_TRUE(v.mute);
    EXPECT_EQ(v.group, fx);
    EXPECT_EQ(v.source.get(), &source);
  }
  // The record keeps what the voice started with.
  EXPECT_FLOAT_EQ(audio.timeline()[0].volume, 0.8f);
  // Both factors as they stood at the start: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(audio.timeline()[1].volume, 0.4f);
}

// Muting takes away the sound but not the time: the clip still runs out after four frames.
TEST_F(AudioSourceTest, MutedSourceKeepsTime) {
  source.clip = oneSecond;
  source.mute = true;
  source.Play();
  world.runFrames(3);
  EXPECT_TRUE(source.isPlaying());
  world.runFrames(1);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace asedio::test
