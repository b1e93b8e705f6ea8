#include "platform/Application.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <utility>

#include "platform/Log.h"
#include "platform/SessionTap.h"

extern char** environ;

namespace Engine {
namespace {
int g_targetFps = -1;
int g_vSyncCount = 1;
int g_sleep = 0;
bool g_focused = true;
bool g_quit = false;
// Written by the signal handler, read by the loop: nothing else is safe to do in a handler.
volatile sig_atomic_t g_quitSignal = 0;

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnQuitSignal(int sig) {
    if (g_quitSignal != 0) {
        // Asked twice: the first quit is taking too long for whoever sent this.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    g_quitSignal = sig;
}
}  // namespace

Event<bool> Application::OnFocusChanged;

std::string Application::version() { return WARDLY_VERSION; }
int Application::targetFrameRate() { return g_targetFps; }
void Application::SetTargetFrameRate(int fps) { g_targetFps = fps; }
int Application::vSyncCount() { return g_vSyncCount; }
void Application::SetVSyncCount(int count) { g_vSyncCount = count < 0 ? 0 : count; }
int Application::sleepTimeout() { return g_sleep; }
void Application::SetSleepTimeout(int timeout) { g_sleep = timeout; }
bool Application::isFocused() { return g_focused; }

void Application::SetFocus(bool focused) {
    if (focused == g_focused) return;
    Record::InputEvent e;
    e.kind = Record::InputKind::Focus;
    e.value = focused ? 1.f : 0.f;
    SessionTap::Input(e);
    // What the game does when it loses focus (a save) is part of the game.
    SessionTap::GameScope scope;
    g_focused = focused;
    OnFocusChanged.Raise(focused);
}

void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit || g_quitSignal != 0; }
// A quit signal stays asked for the rest of the process, whatever the game asks later.
void Application::ClearQuit() { g_quit = false; }
void Application::ForgetQuitSignal() { g_quitSignal = 0; }

void Application::QuitOnSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kQuitSignals) ::sigaction(sig, &sa, nullptr);
}

int Application::QuitSignal() { return g_quitSignal; }

namespace {
Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}
}  // namespace

void Application::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool Application::IsWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!starts("https://") && !starts("http://")) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refusing to open a non-web address: " + url);
        return false;
    }
    if (const UrlOpener opener = Opener()) {
        if (opener(url)) return true;
        Log::Error("Could not open " + url + ": xdg-open is not available");
        return false;
    }
    // No shell: the address is passed as a single argument.
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ);
    if (rc != 0) {
        Log::Error("Could not open " + url + ": xdg-open is not available");
        return false;
    }
    return true;
}

namespace {
Application::ClipboardWriter& Clipboard() {
    static Application::ClipboardWriter writer;
    return writer;
}
}  // namespace

void Application::SetClipboardWriter(ClipboardWriter writer) { Clipboard() = std::move(writer); }

bool Application::CopyToClipboard(const std::string& text) {
    const ClipboardWriter writer = Clipboard();
    if (!writer || !writer(text)) {
        Log::Error("Could not copy to the clipboard: " + text);
        return false;
    }
    Log::Info("Copied to the clipboard: " + text);
    return true;
}

}  // namespace Engine
