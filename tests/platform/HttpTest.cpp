// Requests have time limits, are cancelled and joined when the game quits, and a headless game
// waits for an answer in wall time instead of running its game time past it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/GameBootFixture.h"
#include "platform/Http.h"
#include "platform/MainThread.h"
#include "platform/Settings.h"

namespace {

using Engine::Http;

// A server on 127.0.0.1 that accepts every connection and either answers "200 OK" once the
// request has arrived, or never answers at all.
class LocalServer {
  public:
    explicit LocalServer(bool answers, int answerAfterMs = 0)
        : answers(answers), answerAfterMs(answerAfterMs) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        ::listen(fd, 16);
        worker = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        stop = true;
        worker.join();
        for (int c : clients) ::close(c);
        ::close(fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/check"; }

  private:
    void Serve() {
        while (!stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(fd, nullptr, nullptr);
            if (c < 0) continue;
            clients.push_back(c);
            if (!answers) continue;
            char buffer[2048];
            [[maybe_unused]] ssize_t got = ::recv(c, buffer, sizeof buffer, 0);
            // A server far away: the answer takes a while in wall time.
            if (answerAfterMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answerAfterMs));
            const char reply[] = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
            [[maybe_unused]] ssize_t sent = ::send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
            ::shutdown(c, SHUT_WR);
        }
    }
    bool answers;
    int answerAfterMs;
    int fd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::vector<int> clients;
    std::thread worker;
};

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Http::SetResponder(nullptr);
        Engine::MainThread::Clear();
    }
    void TearDown() override {
        Http::Shutdown();
        Http::SetTimeLimits(0, 0);
        Engine::MainThread::Clear();
    }
    // The answer as the main thread gets it, once no request is left on the network.
    std::optional<bool> AnswerOf(const std::string& url) {
        auto answer = std::make_shared<std::optional<bool>>();
        Http::Get(url, [answer](bool ok) { *answer = ok; });
        EXPECT_TRUE(Http::WaitIdle(30));
        Engine::MainThread::Drain();
        return *answer;
    }
};

TEST_F(HttpTest, AServerThatNeverAnswersRunsIntoTheTimeLimit) {
    LocalServer silent(false);
    Http::SetTimeLimits(0.2, 0.3);
    EXPECT_EQ(AnswerOf(silent.Url()), false);
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpTest, AnAnswerArrivesOnTheMainThread) {
    LocalServer server(true);
    EXPECT_EQ(AnswerOf(server.Url()), true);
}

TEST_F(HttpTest, QuittingCancelsAHangingRequestAndNeverCallsBack) {
    LocalServer silent(false);  // the default limits: 10 s
    bool called = false;
    Http::Get(silent.Url(), [&](bool) { called = true; });
    EXPECT_EQ(Http::InFlight(), 1);
    const auto start = std::chrono::steady_clock::now();
    Http::Shutdown();
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(Http::InFlight(), 0);
    EXPECT_LT(took, Http::kTotalSeconds / 2) << "the quit waited for the request's time limit";
    Engine::MainThread::Drain();
    EXPECT_FALSE(called);
}

class HeadlessHttpTest : public GameBootTest {};

TEST_F(HeadlessHttpTest, AHeadlessGameWaitsForTheInternetCheckInWallTime) {
    // A real request to a slow-ish server: old runs stepped hundreds of game seconds before the
    // wall-clock answer came and never left the sign-in gate.
    LocalServer server(true, 300);
    Engine::Http::SetResponder(nullptr);
    auto o = Management::GameHost::Options::Headless(dir, 42);
    o.offline = true;
    o.answerPopups = true;  // "Play Offline", as the headless runner answers
    host = std::make_unique<Management::GameHost>(o);
    auto& game = *host;
    ASSERT_TRUE(game.Boot());
    Engine::Settings::SetInternetCheckUrl(server.Url());
    const int before = Http::RequestsMade();
    game.Run(60, 60);  // each failed sign-in waits out a 10 s grace period
    EXPECT_EQ(internetChecks, 0);  // the scripted responder was not asked
    EXPECT_GT(Http::RequestsMade(), before);
    ASSERT_TRUE(Controller());
    EXPECT_TRUE(InSubState(Arch::Core::SubStates::IngameInit))
        << "still at " << Engine::EnumName(Controller()->CurrSubState());
    game.Shutdown();
    EXPECT_EQ(Http::InFlight(), 0);
}

}  // namespace
