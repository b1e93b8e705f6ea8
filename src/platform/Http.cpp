#include "platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace Engine {
namespace {
Http::Responder g_responder;
std::atomic<int> g_requests{0};

size_t Discard(char*, size_t size, size_t n, void*) { return size * n; }

bool Fetch(const std::string& url) {
    static const bool init = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!init) return false;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return rc == CURLE_OK;
}
}  // namespace

void Http::SetResponder(Responder responder) { g_responder = std::move(responder); }
int Http::RequestsMade() { return g_requests.load(); }

void Http::Get(const std::string& url, std::function<void(bool)> done) {
    ++g_requests;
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
    std::thread([url, done] {
        bool ok = Fetch(url);
        MainThread::Post([done, ok] { done(ok); });
    }).detach();
}

}  // namespace Engine
