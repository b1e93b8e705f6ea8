// The platform services: the advertising gateway over its local provider (sponsor cards), its
// unavailable and failing modes; analytics lines with their bound and switch; crash reports.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <utility>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/CrashReport.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "services/AdvertisementManager.h"
#include "services/Analytics.h"

using Management::Services::AdvertisementManager;
using Management::Services::Analytics;

namespace {

// Makes a new directory on each call, which the caller has to remove. The returned pointer leads
// into the local array, and the conversion to std::string copies the path before that array goes.
std::string TempDir() {
    char tmpl[] = "/tmp/wardly-services-XXXXXX";
    return mkdtemp(tmpl);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixture stands in for the screen that shows sponsor cards. The presenter it installs keeps
// the answer callback, and RunCards calls it once game time reaches the card's end.
class AdvertisingTest : public EngineTest {
  protected:
    // The presenter captures this fixture and is held statically, so it is cleared before the
    // fixture dies. The provider is put back to "local" because the setting outlives the test.
    void TearDown() override {
        AdvertisementManager::SetCardPresenter(nullptr);
        Engine::Settings::Reload();
        Engine::Settings::SetAdProvider("local");
        EngineTest::TearDown();
    }
    // The provider is set before the component exists, and two frames run before the manager is
    // handed back, so tests can check its state straight away.
    AdvertisementManager* Start(const std::string& provider) {
        Engine::Settings::SetAdProvider(provider);
        auto* go = Engine::World::Get().CreateObject("Ads");
        auto* ads = go->AddComponent<AdvertisementManager>();
        Step(2);
        return ads;
    }
    // A card that is watched to the end (or closed) after `seconds`.
    void CardsEndAfter(double seconds, bool watched) {
        // The end time is worked out when a card is shown, not when this is called. There is one
        // slot, so a second card shown while one is pending would replace its callback.
        AdvertisementManager::SetCardPresenter(
            [this, seconds, watched](bool, std::function<void(bool)> done) {
                pendingDone = std::move(done);
                pendingAt = Engine::Time::TimeSeconds() + seconds;
                pendingWatched = watched;
            });
    }
    void RunCards(double s) {
        const double end = Engine::Time::TimeSeconds() + s;
        while (Engine::Time::TimeSeconds() < end) {
            Step();
            if (pendingDone && Engine::Time::TimeSeconds() >= pendingAt) {
                // The callback is taken out and the slot emptied before the call. If the callback
                // shows another card, the new entry survives, and the finished one cannot fire
                // twice.
                auto d = std::move(pendingDone);
                pendingDone = nullptr;
                d(pendingWatched);
            }
        }
    }
    std::function<void(bool)> pendingDone;
    double pendingAt = 0;
    bool pendingWatched = true;
};

TEST_F(AdvertisingTest, TheLocalProviderLoadsThenPlaysACardWhoseEndGrantsTheReward) {
    auto* ads = Start("local");
    EXPECT_TRUE(ads->IsInitialised());
    EXPECT_FALSE(ads->IsRewardedAdAvailable());  // still caching
    int loaded = 0;
    auto token = AdvertisementManager::videoAdLoadedCallback.Subscribe([&](bool) { ++loaded; });
    // Steps a little beyond the caching time, so the result does not hang on the exact frame at
    // which caching ends.
    StepSeconds(ads->cacheSeconds + 0.1);
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
    EXPECT_EQ(loaded, 1);
    struct Case {
        bool watched;
        bool expected;
    };
    // The first card runs its full 5 s and earns the reward, the second is closed after 1 s and
    // does not. RunCards(6) outlasts both.
    for (Case c : {Case{true, true}, Case{false, false}}) {
        CardsEndAfter(c.watched ? 5 : 1, c.watched);
        // An optional tells "no answer yet" from "answered false".
        std::optional<bool> result;
        ads->ShowRewardedVideo("test", [&](bool finished) { result = finished; });
        EXPECT_FALSE(ads->IsRewardedAdAvailable());  // playing
        RunCards(6);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected);
        StepSeconds(ads->cacheSeconds + 0.1);
        EXPECT_TRUE(ads->IsRewardedAdAvailable());  // the next one is cached again
    }
    // Two cards were shown, but only the watched one counts as finished.
    EXPECT_EQ(ads->VideosFinished(), 1);
    // The subscriber refers to the local counter while the callback is static, so it must be gone
    // before this function returns.
    AdvertisementManager::videoAdLoadedCallback.Unsubscribe(token);
}

TEST_F(AdvertisingTest, AnUnavailableProviderNeverLoadsAndAFailingOneReportsFailure) {
    struct Case {
        const char* provider;
        bool everAvailable;
    };
    for (Case c : {Case{"unavailable", false}, Case{"failing", true}}) {
        // A new world for each provider, so the second pass does not run beside the first one's
        // manager. The scene is assigned anew so that the fixture does not keep the one from
        // before the reset.
        Engine::World::Get().Reset();
        scene = Engine::World::Get().CreateScene("Test", 0);
        // The card itself would report being watched, so a false result has to come from the
        // provider.
        CardsEndAfter(1, true);
        auto* ads = Start(c.provider);
        // Gives the failing provider time to load its ad; for the unavailable one, waiting is the
        // only way to show that nothing arrives.
        StepSeconds(5);
        EXPECT_EQ(ads->IsRewardedAdAvailable(), c.everAvailable) << c.provider;
        std::optional<bool> result;
        ads->ShowRewardedVideo("test", [&](bool finished) { result = finished; });
        EXPECT_FALSE(result.has_value()) << "answers come on a later frame";
        RunCards(2);
        ASSERT_TRUE(result.has_value()) << c.provider;
        EXPECT_FALSE(*result) << c.provider;
        EXPECT_EQ(ads->VideosFinished(), 0) << c.provider;
    }
}

class AnalyticsTest : public ::testing::Test {
  protected:
    // The current data directory is noted before it is replaced, so TearDown can put it back for
    // later tests.
    void SetUp() override {
        dir = TempDir();
        previous = Engine::Paths::DataDir();
        Engine::Paths::SetDataDir(dir);
        Engine::Settings::Reload();
    }
    // The analytics file is closed first, so nothing is still open in the directory that is
    // removed at the end.
    void TearDown() override {
        Analytics::Close();
        Engine::Settings::Reload();
        Engine::Paths::SetDataDir(previous);
        std::filesystem::remove_all(dir);
    }
    std::string dir, previous;
};

TEST_F(AnalyticsTest, EventsAreJsonLinesRotatedAtTheirBoundAndCanBeSwitchedOff) {
    Analytics::SendEvent("BOOSTER_POPUP_CLICK", {{"BOOSTER_TYPE", "Investor"}});
    Analytics::SendEvent("PARKING_UNLOCK");
    // Read without closing Analytics, so each event must have reached the file by the time
    // SendEvent returns.
    std::ifstream in(Analytics::FilePath());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["event"], "BOOSTER_POPUP_CLICK");
    EXPECT_EQ(j["params"]["BOOSTER_TYPE"], "Investor");
    EXPECT_TRUE(j["gameTime"].is_number());
    EXPECT_EQ(j["wallTime"].get<std::string>().size(), 20u);  // yyyy-MM-ddTHH:mm:ssZ
    ASSERT_TRUE(std::getline(in, line));
    // An event without parameters. In nlohmann's JSON a null also has size 0, so this does not
    // tell an empty object from a missing one.
    EXPECT_EQ(nlohmann::json::parse(line)["params"].size(), 0u);

    Engine::Settings::SetAnalyticsMaxBytes(2048);
    // Each line is over 60 bytes, so 200 of them come to more than 12000 and the 2048-byte bound
    // is crossed several times.
    for (int i = 0; i < 200; ++i) Analytics::SendEvent("DEPARTMENT_UPGRADE", {{"Department_Level", std::to_string(i)}});
    EXPECT_LE(std::filesystem::file_size(Analytics::FilePath()), 2048u);
    // file_size throws for a missing file, so this also shows that a rotation took place.
    EXPECT_LE(std::filesystem::file_size(Analytics::RotatedPath()), 2048u);
    // The newest event is in the current file, whole.
    std::ifstream last(Analytics::FilePath());
    std::string l, previousLine;
    while (std::getline(last, l)) previousLine = l;
    // A line cut off by the rotation would make parse throw. The level was sent as a string and
    // comes back as one.
    EXPECT_EQ(nlohmann::json::parse(previousLine)["params"]["Department_Level"], "199");

    Engine::Settings::SetAnalyticsEnabled(false);
    const auto size = std::filesystem::file_size(Analytics::FilePath());
    Analytics::SendEvent("GAME_SFX", {{"SFX", "ON"}});
    EXPECT_EQ(std::filesystem::file_size(Analytics::FilePath()), size);
}

// An analytics file that is no regular file is never written: a FIFO would hold the game until
// someone reads it, a link to a device would swallow the events. Said once, not per event.
TEST_F(AnalyticsTest, AFileThatIsNoRegularFileIsRefusedOnce) {
    // The ASSERT macros need a function that returns void, and a failure leaves only the lambda,
    // not the test.
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/null",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Closing makes the next event open the path again; a file still held open would go on
        // taking events after its name was removed. It also starts the count afresh, as the second
        // case expects its own report.
        Analytics::Close();
        std::filesystem::remove(Analytics::FilePath());
        make(Analytics::FilePath());
        Engine::LogCapture capture;
        Analytics::SendEvent("PARKING_UNLOCK");
        Analytics::SendEvent("PARKING_UNLOCK");
        EXPECT_EQ(Engine::Log::CapturedWithPrefix("Analytics: " + Analytics::FilePath() +
                                                  " is not a regular file")
                      .size(),
                  1u);
    }
    Analytics::Close();
    // Removes the link itself, not the device it points to. The event that follows must then make
    // an ordinary file, so a refusal does not last beyond Close.
    std::filesystem::remove(Analytics::FilePath());
    Analytics::SendEvent("PARKING_UNLOCK");
    EXPECT_GT(std::filesystem::file_size(Analytics::FilePath()), 0u);
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8StillMakesAValidLine) {
    // The bytes 0xff and 0xfe never occur in UTF-8, and nlohmann's dump throws on such text by
    // default, so Line has to deal with them itself.
    const std::string line = Analytics::Line("X", {{"k", std::string("\xff\xfe", 2)}}, 1.5, "t");
    // With exceptions turned off, parse returns a discarded value for bad JSON, which the next
    // line can test.
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded());
}

TEST(CrashReportTest, AFatalSignalLeavesAReportThatTheNextStartNames) {
    // Only the parent directory exists at this point; the report directory itself is not made
    // here.
    const std::string dir = TempDir() + "/crash-reports";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The crash happens in a child process, so the test runner survives it. The child leaves by
    // _exit, which skips the exit handlers and buffered output inherited from the parent. Its
    // codes 3 and 4 tell a failed Install from a signal that did not kill.
    if (child == 0) {
        Engine::Log::SetQuiet(true);
        if (!Engine::CrashReport::Install(dir, "test-version")) _exit(3);
        Engine::CrashReport::SetContext("Session record: /data/records/session-1.wrec\n"
                                        "Started from: /data/records/session-1.wrec.start.save");
        Engine::Log::Info("the last line before the crash");
        std::raise(SIGSEGV);
        _exit(4);  // never reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // After writing the report, the process must still die of the signal. A handler that ended it
    // with an ordinary exit would fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    Engine::LogCapture capture;
    auto path = Engine::CrashReport::ReportPrevious(dir);
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(Engine::Log::Contains("Crash report from the last run: " + *path));
    // Read after ReportPrevious has returned, so naming a report must leave the file in place.
    const std::string report = ReadAll(*path);
    EXPECT_NE(report.find("Signal: SIGSEGV"), std::string::npos) << report;
    EXPECT_NE(report.find("Version: test-version"), std::string::npos);
    EXPECT_NE(report.find("Backtrace:"), std::string::npos);
    // The child's log was set to quiet, yet its last line has to be in the report.
    EXPECT_NE(report.find("the last line before the crash"), std::string::npos);
    // It names the session's record and the save that session started from.
    EXPECT_NE(report.find("Session record: /data/records/session-1.wrec\nStarted from: "
                          "/data/records/session-1.wrec.start.save"),
              std::string::npos)
        << report;
    EXPECT_FALSE(Engine::CrashReport::ReportPrevious(dir).has_value());  // named once
    // The parent is the directory TempDir made, so both levels go.
    std::filesystem::remove_all(std::filesystem::path(dir).parent_path());
}

}  // namespace
