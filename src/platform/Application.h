#pragma once
#include <functional>
#include <string>

#include "platform/Event.h"

namespace Engine {

// Process-level facts and requests: version, frame-rate and sleep settings, focus, quitting.
class Application {
public:
    static std::string version();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Presents wait for this many display refreshes (0: they do not wait); the window applies it.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static constexpr int NeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static bool isFocused();
    // The front end reports focus changes here; listeners hear them once per change.
    static void SetFocus(bool focused);
    static Event<bool> OnFocusChanged;
    // Asks the host loop to quit the way the game quits (scene teardown runs the inactive hooks).
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
    // SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C, a closed terminal) ask for that same
    // quit: the handler only notes the signal and the loop quits at its next frame. A second
    // one while the game is quitting ends the process at once, as the signal would have.
    static void QuitOnSignals();
    // The signal that asked for the quit, or 0.
    static int QuitSignal();
    // Test seam: forgets the quit signal received (ClearQuit leaves it).
    static void ForgetQuitSignal();
    // Opens an http(s) address in the system browser; anything else is refused. False (with an
    // error line) when no browser could be started.
    static bool OpenURL(const std::string& url);
    // Replaces the browser starter (tests); none: xdg-open.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    static bool IsWebAddress(const std::string& url);
    // Puts a text on the system clipboard through the writer the front end installs (none in a
    // headless run: false). The text is logged either way.
    using ClipboardWriter = std::function<bool(const std::string& text)>;
    static void SetClipboardWriter(ClipboardWriter writer);
    static bool CopyToClipboard(const std::string& text);
};

}  // namespace Engine
