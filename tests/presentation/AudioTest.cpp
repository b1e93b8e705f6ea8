// Sound: the synthesised clips are the ones shipped, the WAV reader refuses what it cannot play,
// the mixer starts, delays, loops and stops voices, and the audio manager obeys the settings'
// switches at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ClipSynth.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneProblems.h"
#include "types/Config.h"
#include "view/presentation/GameAudioManager.h"
#include "data/GameAudioScriptable.h"
#include "view/presentation/ScreenEffects.h"
#include "view/ui/Ui_Setting.h"

using Engine::AudioClip;
using Engine::AudioMixer;
using Management::Audio::AudioType;
using Management::Audio::GameAudioManager;
using Management::Audio::GameAudioScriptable;

namespace {

// Binary mode keeps the bytes as they lie on disk for an exact comparison. A file that cannot be
// opened gives an empty string, so the caller's comparison fails instead of throwing.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The largest distance from zero, worked out in int, so -32768 counts as 32768. An empty vector
// gives 0, the same as silence.
int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

// The buffer is filled with 1, not 0: a frame that Mix leaves untouched gives a peak of 1 and
// fails the checks for silence.
std::vector<int16_t> MixFor(AudioMixer& m, int frames) {
    std::vector<int16_t> out(size_t(frames), 1);
    m.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(AudioClips, GeneratorOutputEqualsTheCheckedInClips) {
    const auto clips = WardlyAudioGen::SynthesiseAll();
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        const std::string shipped = ReadBytes(std::string(WARDLY_SOURCE_ASSETS) + "/" + clip.file);
        // Compared as a plain bool, because EXPECT_EQ would print the bytes of both WAV files on a
        // mismatch.
        EXPECT_TRUE(shipped == AudioClip::EncodeWav(clip.samples, WardlyAudioGen::kSampleRate))
            << clip.file << " is not what the generator writes: run scripts/gen_audio";
        // Audible, and not clipped flat against the top.
        EXPECT_GT(Peak(clip.samples), 3000) << clip.file;
        EXPECT_LT(Peak(clip.samples), 32767) << clip.file;
    }
}

TEST(AudioClips, EverySoundEffectHasAShippedClip) {
    auto table = GameAudioScriptable::LoadAsset(WARDLY_SOURCE_ASSETS);
    ASSERT_TRUE(table);
    // Value 0 is not looked up. INVESTOR is taken as the last enumerator, so an effect added after
    // it is only covered once this bound moves.
    for (int v = 1; v <= int(AudioType::INVESTOR); ++v) {
        auto clip = table->GetAudioClip(AudioType(v));
        ASSERT_NE(clip, nullptr) << Engine::EnumName(AudioType(v));
        EXPECT_GT(clip->length(), 0.05) << Engine::EnumName(AudioType(v));
    }
}

TEST(AudioClips, WavReaderRefusesWhatItCannotPlay) {
    // Four 16-bit samples make 8 bytes of data after the header. The offsets patched below count
    // from the start of this header.
    const std::string good = AudioClip::EncodeWav({100, -100, 200, -200}, 22050);
    // Overwrites as many bytes as it is given in a copy, so the length and the later offsets stay
    // put and each patched case differs from the good file in one field.
    auto patched = [&](size_t at, std::string bytes) {
        std::string b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Strings holding zero bytes are given an explicit length, since a C string would end at the
    // first zero: "\x08\x00" would patch one byte and "\x00\x00" none. Numbers are little-endian,
    // so the absurd rate is 0x7fffffff. Cutting two bytes off the end leaves 6 bytes where the
    // data chunk announces 8.
    const Case refused[] = {
        {"empty", ""},
        {"not RIFF", patched(0, "RIFX")},
        {"cut inside the header", good.substr(0, 20)},
        {"data chunk longer than the file", good.substr(0, good.size() - 2)},
        {"8-bit samples", patched(34, std::string("\x08\x00", 2))},
        {"compressed", patched(20, std::string("\x02\x00", 2))},
        {"no channels", patched(22, std::string("\x00\x00", 2))},
        {"absurd rate", patched(24, std::string("\xff\xff\xff\x7f", 4))},
        {"no data chunk", patched(36, "junk")},
    };
    for (const Case& c : refused) {
        // Declared inside the loop, so each refusal has to write its own reason and cannot pass on
        // the text of the case before.
        std::string error;
        EXPECT_EQ(AudioClip::FromWav(c.bytes, "x", &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The unpatched bytes must load. Otherwise a reader that refuses everything would pass the
    // loop above.
    std::string error;
    auto clip = AudioClip::FromWav(good, "x", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->samples, (std::vector<int16_t>{100, -100, 200, -200}));
}

TEST(AudioMixerTest, DelaysLoopsScalesAndStopsVoices) {
    auto clip = std::make_shared<AudioClip>();
    // At 1000 Hz one frame is one millisecond, and the mixer runs at the same rate, so times turn
    // into buffer indices directly. The clip is 100 frames of constant level 1000.
    clip->sampleRate = 1000;
    clip->samples.assign(100, 1000);
    AudioMixer m(1000);

    // A delay of 0.05 s is 50 frames, so the voice fills frames 50 to 149 and the rest of the 200
    // is silent. Half of level 1000 is 500.
    const auto once = m.Start(clip, 0.5f, false, 0.05);
    auto out = MixFor(m, 200);
    EXPECT_EQ(Peak({out.begin(), out.begin() + 50}), 0) << "silent during the delay";
    EXPECT_EQ(out[60], 500) << "at half volume";
    EXPECT_EQ(Peak({out.begin() + 150, out.end()}), 0) << "silent after the clip";
    EXPECT_FALSE(m.IsPlaying(once));

    const auto loop = m.Start(clip, 1.f, true, 0);
    out = MixFor(m, 350);
    // Frame 349 falls in the loop's fourth pass, at sample 49 of the clip.
    EXPECT_EQ(out[349], 1000) << "a loop plays past the clip's end";
    m.Stop(loop);
    EXPECT_EQ(Peak(MixFor(m, 50)), 0);
    EXPECT_EQ(m.VoiceCount(), 0u);
}

class AudioManagerTest : public EngineTest {
  protected:
    // The config directory is switched before the preferences are reloaded, so they come from the
    // new empty directory and not from the player's own. mkdtemp fills in the X's in place and
    // therefore needs a writable array.
    void SetUp() override {
        EngineTest::SetUp();
        char tmpl[] = "/tmp/wardly-audio-XXXXXX";
        dir = mkdtemp(tmpl);
        Engine::Paths::SetConfigDir(dir);
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Engine::PlayerPrefs::Reload();
        AudioMixer::SetCurrent(&mixer);
    }
    // The mixer is a member of the fixture, so the global pointer to it is cleared before the
    // fixture goes away.
    void TearDown() override {
        AudioMixer::SetCurrent(nullptr);
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    // The manager as the scene builds it: its object with the music player as a child.
    GameAudioManager* Build() {
        auto& world = Engine::World::Get();
        Engine::GameObject* root = world.CreateObject("GameAudioManager", nullptr);
        Engine::GameObject* music = world.CreateObject("BackgroundMusic", root);
        auto* source = music->AddComponent<Engine::AudioSource>();
        source->LoadFields(nlohmann::json{{"clip", "audio/music_loop.wav"}, {"loop", true}});
        auto* m = root->AddComponent<GameAudioManager>();
        // The child and its AudioSource exist by now. The manager's own fields keep their
        // defaults, which the tests expect to lead to that child.
        m->ResolveReferences();
        m->UseSounds(*GameAudioScriptable::LoadAsset(WARDLY_SOURCE_ASSETS));
        m->Initilize(nullptr);
        return m;
    }
    // Counts the direct children whose name begins with "Sound ". rfind from position 0 can only
    // match at the start, so BackgroundMusic is left out.
    int Effects(GameAudioManager* m) const {
        int n = 0;
        for (Engine::GameObject* c : m->gameObject()->children())
            if (c->name().rfind("Sound ", 0) == 0) ++n;
        return n;
    }
    // Stores the value and then raises the event, so a listener sees the same value whether it
    // takes it from the map or reads the preferences. The map holds only the switch that changed.
    static void Switch(const char* key, int value) {
        Engine::PlayerPrefs::SetInt(key, value);
        Management::UI::Ui_Setting::OnSettingUpdated.Raise(std::map<std::string, int>{{key, value}});
    }

    std::string dir;
    // At 22050 Hz, 2205 frames are a tenth of a second.
    AudioMixer mixer{22050};
};

TEST_F(AudioManagerTest, MusicAndEffectsPlayWithTheSwitchesOnAndStopAtOnceWhenTurnedOff) {
    GameAudioManager* audio = Build();
    ASSERT_NE(audio->BackgroundMusic(), nullptr);
    EXPECT_TRUE(audio->BackgroundMusic()->isPlaying()) << "a first launch has music";
    audio->PlaySound(AudioType::CASH_IN, 0);
    EXPECT_EQ(Effects(audio), 1);
    // Music and effect are mixed together here, so the peak alone does not prove that the effect
    // sounds.
    EXPECT_GT(Peak(MixFor(mixer, 2205)), 1000);

    Switch(Management::Config::SETTING_SOUND, 0);
    Switch(Management::Config::SETTING_MUSIC, 0);
    EXPECT_FALSE(audio->BackgroundMusic()->isPlaying());
    EXPECT_EQ(Peak(MixFor(mixer, 2205)), 0) << "both switches off: silence on the next buffer";
    audio->PlaySound(AudioType::UPGRADE_BTN_CLICKED, 0);
    EXPECT_EQ(Peak(MixFor(mixer, 2205)), 0) << "no effect starts with sound off";

    Switch(Management::Config::SETTING_MUSIC, 1);
    EXPECT_TRUE(audio->BackgroundMusic()->isPlaying()) << "music restarts when turned on again";
    EXPECT_GT(Peak(MixFor(mixer, 22050)), 1000);
}

// The music player is a scene reference like any other: one that leads nowhere is a fault
// line, and the effects still play.
TEST_F(AudioManagerTest, AMissingMusicPlayerIsReportedAndTheEffectsStillPlay) {
    struct Case {
        const char* path;
        const char* fault;
    };
    // A path that leads nowhere and an empty path are told apart by their fault text. The first is
    // quoted relative to the manager, with "./" in front.
    const Case cases[] = {
        {"Jukebox", "backgroundMusic './Jukebox' is not in the scene"},
        {"", "backgroundMusic is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto& world = Engine::World::Get();
        Engine::GameObject* root = world.CreateObject("GameAudioManager", nullptr);
        // A usable player does exist under another name. The manager must not fall back on it, or
        // BackgroundMusic() below would not be null.
        world.CreateObject("BackgroundMusic", root)->AddComponent<Engine::AudioSource>();
        auto* m = root->AddComponent<GameAudioManager>();
        m->LoadFields(nlohmann::json{{"backgroundMusic", c.path}});
        // Created before ResolveReferences, whose fault line it is to collect.
        Engine::SceneProblems problems;
        m->ResolveReferences();
        ASSERT_EQ(problems.Lines().size(), 1u);
        const std::string line = problems.Lines()[0];
        EXPECT_EQ(line.rfind("Game Error!! ", 0), 0u) << line;
        EXPECT_NE(line.find("GameAudioManager 'GameAudioManager': " + std::string(c.fault)),
                  std::string::npos)
            << line;
        m->UseSounds(*GameAudioScriptable::LoadAsset(WARDLY_SOURCE_ASSETS));
        m->Initilize(nullptr);
        EXPECT_EQ(m->BackgroundMusic(), nullptr);
        // Has no player to act on; the point is that the call returns.
        m->UpdateMusic(true);
        m->PlaySound(AudioType::CASH_IN, 0);
        EXPECT_EQ(Effects(m), 1);
        world.DestroyImmediate(root);
    }
}

TEST_F(AudioManagerTest, SwitchesStoredOffAreReadAtStart) {
    // Stored before Build and without raising the event, so only the manager's own reading at
    // start can turn the sounds off.
    Engine::PlayerPrefs::SetInt(Management::Config::SETTING_MUSIC, 0);
    Engine::PlayerPrefs::SetInt(Management::Config::SETTING_SOUND, 0);
    GameAudioManager* audio = Build();
    EXPECT_FALSE(audio->BackgroundMusic()->isPlaying());
    EXPECT_FALSE(audio->PlaySoundEnabled());
    audio->PlaySound(AudioType::REWARD, 0);
    EXPECT_EQ(Effects(audio), 0) << "with sound off no player is made";
    EXPECT_EQ(Peak(MixFor(mixer, 4410)), 0);
}

TEST_F(AudioManagerTest, AnEffectsPlayerIsRemovedAfterItsClipEvenWhenDelayed) {
    GameAudioManager* audio = Build();
    const double length = audio->AudioScriptable()->GetAudioClip(AudioType::REWARD)->length();
    audio->PlaySound(AudioType::REWARD, 2.f);  // longer than a second past the clip
    // With a clip of 0.4 s, the sound runs from 2.0 to 2.4 s and the checks fall at 2.2 and 3.8 s.
    // A player removed one second after the clip's length, with the delay left out, would be gone
    // at 1.4 s and fail the first check.
    StepSeconds(2.0 + length * 0.5);
    EXPECT_EQ(Effects(audio), 1) << "still there while it plays";
    StepSeconds(length + 1.2);
    EXPECT_EQ(Effects(audio), 0);
}

TEST_F(AudioManagerTest, PaymentsChinkAtMostFourTimesASecond) {
    GameAudioManager* audio = Build();
    Management::vfx::ScreenEffects effects(nullptr, nullptr, audio);
    // Four times a second means 0.25 s between coins. The calls come at 0, 0.1 and 0.3 s, so the
    // second is swallowed and the third sounds. A count of 2 at the end also needs the first
    // coin's player to be still there.
    for (int i = 0; i < 3; ++i) effects.ShowPaymentFigure(LargeNumber(10.0), {0, 0, 0});
    EXPECT_EQ(Effects(audio), 1) << "three payments in one frame, one coin sound";
    StepSeconds(0.1);
    effects.ShowPaymentFigure(LargeNumber(10.0), {0, 0, 0});
    EXPECT_EQ(Effects(audio), 1);
    StepSeconds(0.2);
    effects.ShowPaymentFigure(LargeNumber(10.0), {0, 0, 0});
    EXPECT_EQ(Effects(audio), 2);
}
