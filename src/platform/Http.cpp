/*
 * Runs each network GET on a thread of its own and hands a yes or no back through
 * MainThread::Post. Get first checks for a replayed session, then a scripted responder; only a web
 * address that gets past both reaches Fetch. The threads share one Workers object, whose mutex
 * guards the thread list and the in-flight count, while the generation and time limits are atomics
 * read without it. Shutdown bumps the generation to stop running transfers, then waits for the
 * count to reach zero and joins.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/SessionTap.h"

namespace Engine {
namespace {
Http::Responder g_responder;
std::atomic<int> g_requests{0};

struct Workers {
    std::mutex m;
    std::condition_variable idle;
    std::vector<std::thread> threads;
    int inFlight = 0;
    // Bumped by Shutdown: requests of an earlier generation stop and never call back.
    std::atomic<unsigned> generation{0};
    std::atomic<long> connectMs{static_cast<long>(Http::kConnectSeconds * 1000)};
    std::atomic<long> totalMs{static_cast<long>(Http::kTotalSeconds * 1000)};
};

Workers& W() {
    static Workers* w = new Workers();  // never destroyed: threads may still finish at exit
    return *w;
}

size_t Discard(char*, size_t size, size_t n, void*) { return size * n; }

// The generation travels in the pointer value itself, so no object has to outlive the transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const unsigned mine = static_cast<unsigned>(reinterpret_cast<uintptr_t>(user));
    return W().generation.load() != mine ? 1 : 0;  // non-zero aborts the transfer
}

bool Fetch(const std::string& url, unsigned generation) {
    // A local static runs the global setup once, even when several workers get here together; if
    // it fails, later requests fail too.
    static const bool init = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!init) return false;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which do not suit a multi-threaded
    // process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    // Answers of 400 and above become errors; by default they would still give CURLE_OK.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, W().connectMs.load());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, W().totalMs.load());
    // Progress callbacks are off by default, and cancelling depends on them.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(generation)));
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return rc == CURLE_OK;
}

// Joins the threads that have finished (all of them with `all`). Called with the lock free.
void JoinFinished(bool all) {
    std::vector<std::thread> done;
    {
        std::unique_lock lock(W().m);
        if (all) W().idle.wait(lock, [] { return W().inFlight == 0; });
        // Threads are taken only when none is in flight, so the joins hardly wait; while one
        // request still runs, finished threads stay in the list.
        if (W().inFlight == 0) done.swap(W().threads);
    }
    for (auto& t : done) t.join();
}

}  // namespace

void Http::SetResponder(Responder responder) { g_responder = std::move(responder); }
int Http::RequestsMade() { return g_requests.load(); }

void Http::SetTimeLimits(double connectSeconds, double totalSeconds) {
    // Each limit falls back separately: (0.25, 0) gives 250 ms to connect and 10000 ms in total.
    W().connectMs = static_cast<long>((connectSeconds > 0 ? connectSeconds : kConnectSeconds) * 1000);
    W().totalMs = static_cast<long>((totalSeconds > 0 ? totalSeconds : kTotalSeconds) * 1000);
}

int Http::InFlight() {
    std::lock_guard lock(W().m);
    return W().inFlight;
}

bool Http::WaitIdle(double maxSeconds) {
    std::unique_lock lock(W().m);
    return W().idle.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                             [] { return W().inFlight == 0; });
}

void Http::Shutdown() {
    // Must come before the wait, which would otherwise last until each transfer ended or timed out
    // by itself.
    ++W().generation;
    JoinFinished(true);
}

void Http::Get(const std::string& url, std::function<void(bool)> done) {
    ++g_requests;
    // The answer comes from outside: recorded, or taken from a record being played.
    const uint32_t call = Engine::SessionTap::NewCall(Record::Service::InternetCheck);
    if (SessionTap::Replaying()) {
        SessionTap::Expect(Record::Service::InternetCheck, call, [done](const std::string& payload) {
            Record::Payload p(payload);
            bool ok = false;
            if (!p.GetBool(ok)) Log::Error("The record's answer of an internet check is unreadable");
            done(ok);
        });
        return;
    }
    // Wrapped before the paths below split, so scripted answers and refusals are recorded as well.
    if (SessionTap::Recording())
        done = [done, call](bool ok) {
            Record::Payload p;
            p.Bool(ok);
            SessionTap::Answered(Record::Service::InternetCheck, call, p.Bytes());
            done(ok);
        };
    if (g_responder) {
        bool ok = g_responder(url);
        MainThread::Post([done, ok] { done(ok); });
        return;
    }
    if (!Application::IsWebAddress(url)) {
        Log::Error("HTTP request refused for a non-web address: " + url);
        MainThread::Post([done] { done(false); });
        return;
    }
    // Has to run before the lock below is taken, since it locks the same non-recursive mutex.
    JoinFinished(false);
    const unsigned generation = W().generation.load();
    std::lock_guard lock(W().m);
    ++W().inFlight;
    W().threads.emplace_back([url, done, generation] {
        const bool ok = Fetch(url, generation);
        // A request cancelled by Shutdown has no one left to tell.
        if (W().generation.load() == generation) MainThread::Post([done, ok] { done(ok); });
        // The answer is posted before the count drops, so when WaitIdle returns true it is already
        // queued.
        std::lock_guard lock(W().m);
        --W().inFlight;
        W().idle.notify_all();
    });
}

}  // namespace Engine
