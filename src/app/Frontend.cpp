// The SDL2 window: draws the hospital through the game's camera and the screens and popups from
// the widget model, and feeds the mouse, fingers, wheel, keys and focus into the game's input.
// It reads game state; everything the player does goes through the game's own input and
// widgets.
#include "app/Frontend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/FrontendAudio.h"
#include "app/FrontendInput.h"
#include "app/FrontendRenderer.h"
#include "app/FrontendWidgets.h"
#include "app/FrontendWorld.h"
#include "app/HeapCount.h"
#include "game/GameHost.h"
#include "game/GameplaySceneLoader.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/OrthoCamera.h"
#include "platform/Application.h"
#include "platform/FramePacer.h"
#include "platform/Log.h"
#include "platform/SessionTap.h"
#include "platform/Time.h"
#include "platform/UILayout.h"
#include "platform/UIScreen.h"
#include "platform/World.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiUtilities.h"

namespace WardlyApp {
namespace {

using Clock = std::chrono::steady_clock;
using Management::GestureInput;
using Management::InputRouter;

// Close enough to the launch of the process: static objects are made before main runs.
const Clock::time_point g_launched = Clock::now();

void DrawLoaderSplash(FrontendRenderer& r, float progress) {
    r.Clear({33, 111, 140, 255});
    r.TextAt("WARDLY", r.width / 2.f, r.height * 0.38f, 72, true, {255, 255, 255, 255});
    r.TextAt("Your hospital runs itself. You make it grow.", r.width / 2.f, r.height * 0.48f, 22,
             false, {210, 235, 245, 255});
    float bw = std::min(420.f, r.width * 0.6f);
    float bx = r.width / 2.f - bw / 2, by = r.height * 0.58f;
    r.RoundedRect(bx, by, bw, 16, 8, {20, 60, 80, 255});
    r.RoundedRect(bx, by, bw * std::clamp(progress, 0.f, 1.f), 16, 8, {120, 220, 160, 255});
}

// Time spent per frame in the game's own step and in drawing, reported when the window closes
// (and written as JSON to the file of --frame-stats, for measurements).
// Also the heap allocations of each whole frame (every thread, the sleep after it included), and
// how many frames had nothing new to show.
struct FrameStats {
    int64_t frames = 0, unchanged = 0, layerRedraws = 0, pannedFrames = 0;
    double stepTotal = 0, drawTotal = 0, presentTotal = 0, stepMax = 0, drawMax = 0;
    double firstGameFrameSeconds = -1;
    uint64_t allocTotal = 0, allocMax = 0, bytesTotal = 0;
    int64_t allocFrames = 0;
    void Add(double stepMs, double drawMs, double presentMs, bool presented) {
        ++frames;
        unchanged += !presented;
        stepTotal += stepMs;
        drawTotal += drawMs;
        presentTotal += presentMs;
        stepMax = std::max(stepMax, stepMs);
        drawMax = std::max(drawMax, drawMs);
    }
    void AddHeap(uint64_t allocations, uint64_t bytes) {
        ++allocFrames;
        allocTotal += allocations;
        bytesTotal += bytes;
        allocMax = std::max(allocMax, allocations);
    }
    double AllocMean() const { return allocFrames ? double(allocTotal) / allocFrames : 0; }
    double BytesMean() const { return allocFrames ? double(bytesTotal) / allocFrames : 0; }
    void Report(const std::string& path, bool selfPaced) const {
        if (frames == 0) return;
        char line[512];
        std::snprintf(
            line, sizeof line,
            "Window: %lld frames (%lld unchanged, not presented), game step %.3f ms mean (%.2f "
            "max), drawing %.3f ms mean (%.2f max), %.1f heap allocations a frame (%llu max, "
            "%.0f bytes), %lld redraws of the still scenery, %s",
            static_cast<long long>(frames), static_cast<long long>(unchanged), stepTotal / frames,
            stepMax, drawTotal / frames, drawMax, AllocMean(),
            static_cast<unsigned long long>(allocMax), BytesMean(),
            static_cast<long long>(layerRedraws),
            selfPaced ? "paced by the loop" : "paced by vertical sync");
        Engine::Log::Info(line);
        if (path.empty()) return;
        FILE* f = std::fopen(path.c_str(), "w");
        if (!f) {
            Engine::Log::Warning("Could not write the frame statistics to " + path);
            return;
        }
        std::fprintf(f,
                     "{\"frames\": %lld, \"stepMeanMs\": %.4f, \"stepMaxMs\": %.3f, "
                     "\"drawMeanMs\": %.4f, \"drawMaxMs\": %.3f, \"presentMeanMs\": %.4f, "
                     "\"selfPaced\": %s, \"unchangedFrames\": %lld, "
                     "\"allocationsPerFrame\": %.2f, \"allocationsMaxPerFrame\": %llu, "
                     "\"allocatedBytesPerFrame\": %.0f, \"sceneryRedraws\": %lld, "
                     "\"pannedFrames\": %lld, \"firstGameFrameSeconds\": %.3f}\n",
                     static_cast<long long>(frames), stepTotal / frames, stepMax,
                     drawTotal / frames, drawMax, presentTotal / frames,
                     selfPaced ? "true" : "false", static_cast<long long>(unchanged), AllocMean(),
                     static_cast<unsigned long long>(allocMax), BytesMean(),
                     static_cast<long long>(layerRedraws), static_cast<long long>(pannedFrames),
                     firstGameFrameSeconds);
        std::fclose(f);
    }
};

class Window {
  public:
    Window(Management::GameHost& h, const WindowOptions& o) : host(h), options(o) {}

    void SetSize(int w, int h) {
        r.width = w;
        r.height = h;
    }

    bool Open(std::string* reason) {
        if (!r.Open(reason)) return false;
        refresh = r.RefreshRate();
        if (!r.HasFonts())
            Engine::Log::Error(
                "No DejaVu font found (install fonts-dejavu-core): texts are not drawn");
        audio.Open();
        Engine::Application::SetClipboardWriter(
            [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
        return true;
    }

    void Run() {
        Engine::Time::UseRealClock(true);
        GestureInput::Main().Reset();
        auto last = Clock::now();
        int appliedVSync = 1;  // the renderer is made with vertical sync
        HeapCount heapBefore = HeapCount::Now();
        bool counting = false;  // the last frame was one of play
        while (!Engine::Application::QuitRequested()) {
            // The heap use of the whole last frame, sleep included (other threads go on).
            const HeapCount heapNow = HeapCount::Now();
            if (counting)
                stats.AddHeap(heapNow.allocations - heapBefore.allocations,
                              heapNow.bytes - heapBefore.bytes);
            heapBefore = heapNow;
            PollEvents();
            SDL_GetRendererOutputSize(r.sdl, &r.width, &r.height);
            if (r.width != Engine::UIScreen::Width() || r.height != Engine::UIScreen::Height()) {
                // The window's size is input too: a session record keeps every change.
                Engine::Record::InputEvent size;
                size.kind = Engine::Record::InputKind::ScreenSize;
                size.id = r.width;
                size.value = static_cast<float>(r.height);
                Engine::SessionTap::Input(size);
            }
            Engine::UIScreen::SetSize(r.width, r.height);

            auto t0 = Clock::now();
            int64_t dt = std::chrono::duration_cast<std::chrono::microseconds>(t0 - last).count();
            last = t0;
            // Slow frames (an idle or minimised window) step the game in parts no longer than a
            // busy frame, so game time keeps up with the clock; a stall beyond a quarter of a
            // second is not made up.
            // Like a phone app in the background, the hospital sleeps while the window has no
            // focus; the time away is paid as offline earnings when the absence is long.
            const bool awake = Engine::Application::isFocused();
            for (int64_t left = awake ? std::clamp<int64_t>(dt, 1000, 250'000) : 0; left > 0;) {
                const int64_t part = std::min<int64_t>(left, 50'000);
                GestureInput::Main().BeginFrame();  // this window frame's input goes to the first
                host.Step(part);
                left -= part;
            }
            // The player bot's taps are input too: a bot playing in the window plays at the
            // full rate.
            if (options.botTaps) {
                const int64_t taps = options.botTaps();
                if (taps != botTaps) lastInput = Clock::now();
                botTaps = taps;
            }
            audio.Pump();
            auto t1 = Clock::now();
            // A minimised or hidden window draws nothing; the game goes on underneath.
            const bool shown = !(SDL_GetWindowFlags(r.window) &
                                 (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
            // A frame the same as the one on screen is neither handed to the renderer nor
            // presented.
            const bool presented = shown && Draw();
            auto t2 = Clock::now();
            if (const int vsync = Engine::Application::vSyncCount(); vsync != appliedVSync) {
                appliedVSync = vsync;
                SDL_RenderSetVSync(r.sdl, vsync > 0 ? 1 : 0);
            }
            if (presented) SDL_RenderPresent(r.sdl);
            auto t3 = Clock::now();
            UpdateTextInput();
            // The start-up frames (scene building) are not play.
            counting = Engine::Time::TimeSeconds() > 5;
            if (counting) stats.Add(Ms(t1 - t0), Ms(t2 - t1), Ms(t3 - t2), presented);
            Pace(t0, t2, t3, shown, presented);
        }
        if (world) {
            stats.layerRedraws = world->LayerRedraws();
            stats.pannedFrames = world->PannedFrames();
        }
        stats.Report(options.frameStatsPath, pacer.SelfPacing());
        Engine::Time::UseRealClock(false);
    }

    // The game is stepped by the record, at its pace times the speed; only closing the window
    // (or Escape) is read from the player.
    void RunReplay(const ReplayWindowOptions& o) {
        auto last = Clock::now();
        double owed = 0;
        bool over = false;
        Clock::time_point overAt;
        bool quit = false;
        while (!quit) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT ||
                    (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE))
                    quit = true;
            SDL_GetRendererOutputSize(r.sdl, &r.width, &r.height);
            const auto now = Clock::now();
            owed += std::chrono::duration<double, std::micro>(now - last).count() * o.speed;
            last = now;
            // A slow machine drops behind rather than stepping without end.
            owed = std::min(owed, 2'000'000.0 * std::max(1.0, o.speed));
            for (int n = 0; !over && n < 5000; ++n) {
                const int64_t next = o.nextFrameMicros();
                if (next > owed) break;
                owed -= static_cast<double>(next);
                if (!o.step()) {
                    over = true;
                    overAt = now;
                }
            }
            audio.Pump();
            Draw();
            DrawReplay(o);
            r.Flush();
            SDL_RenderPresent(r.sdl);
            if (over && (o.holdAtEndSeconds <= 0 ||
                         std::chrono::duration<double>(Clock::now() - overAt).count() >=
                             o.holdAtEndSeconds))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }

  private:
    void DrawReplay(const ReplayWindowOptions& o) {
        const int64_t frame = o.frame();
        // Each press shows for a second of the game after it landed, at least half a second
        // of the screen's, fading.
        const int64_t kShowFrames = std::max<int64_t>(60, static_cast<int64_t>(30 * o.speed));
        for (const auto& m : o.marks) {
            if (m.frame > frame || m.frame + kShowFrames < frame) continue;
            const float left = 1.f - float(frame - m.frame) / kShowFrames;
            const Uint8 a = static_cast<Uint8>(80 + 175 * left);
            r.Circle(m.x, m.y, 26.f + 14.f * (1.f - left), {255, 64, 64, static_cast<Uint8>(a / 2)});
            r.Circle(m.x, m.y, 9.f, {255, 255, 255, a});
        }
        char text[96];
        std::snprintf(text, sizeof text, "REPLAY %gx   frame %lld / %lld", o.speed,
                      static_cast<long long>(frame), static_cast<long long>(o.lastFrame));
        // Under the HUD's top bar, in the middle.
        const float w = 380, x = r.width / 2.f - w / 2, y = 78;
        r.RoundedRect(x, y, w, 34, 8, {15, 25, 35, 210});
        r.TextAt(text, x + w / 2, y + 17, 18, true, {255, 255, 255, 255});
    }

    static double Ms(Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }

    Engine::Vector2 ToPixels(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(r.window, &ww, &wh);
        float sx = ww > 0 ? float(r.width) / ww : 1.f, sy = wh > 0 ? float(r.height) / wh : 1.f;
        return {x * sx, y * sy};
    }

    static int FingerId(SDL_FingerID id) { return static_cast<int>(id & 0x3fffffff); }

    void PollEvents() {
        InputRouter& in = InputRouter::Main();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (WakesTheFrameRate(e)) lastInput = Clock::now();
            switch (e.type) {
                case SDL_QUIT: {
                    Engine::Record::InputEvent quit;
                    quit.kind = Engine::Record::InputKind::Quit;
                    Engine::SessionTap::Input(quit);
                    Engine::Application::Quit();
                    break;
                }
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    forceShow = true;
                    if (world) world->InvalidateLayer();
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_MOVED)
                        refresh = r.RefreshRate();
                    // The window's picture may be gone: the next frame is shown in any case.
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        forceShow = true;
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                        Engine::Application::SetFocus(true);
                    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        in.FocusLost();
                        Engine::Application::SetFocus(false);
                    }
                    break;
                // Touch screens also send mouse events made from the fingers: those are dropped
                // so that nothing is handled twice.
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                        break;
                    mouse = ToPixels(e.button.x, e.button.y);
                    in.PointerDown(GestureInput::kMouse, mouse);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                        break;
                    mouse = ToPixels(e.button.x, e.button.y);
                    in.PointerUp(GestureInput::kMouse, mouse);
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    mouse = ToPixels(e.motion.x, e.motion.y);
                    in.PointerMove(GestureInput::kMouse, mouse);
                    break;
                case SDL_MOUSEWHEEL:
                    if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                    in.Wheel(mouse, float(e.wheel.y));
                    break;
                case SDL_FINGERDOWN:
                    in.PointerDown(FingerId(e.tfinger.fingerId),
                                   {e.tfinger.x * r.width, e.tfinger.y * r.height});
                    break;
                case SDL_FINGERMOTION:
                    in.PointerMove(FingerId(e.tfinger.fingerId),
                                   {e.tfinger.x * r.width, e.tfinger.y * r.height});
                    break;
                case SDL_FINGERUP:
                    in.PointerUp(FingerId(e.tfinger.fingerId),
                                 {e.tfinger.x * r.width, e.tfinger.y * r.height});
                    break;
                case SDL_KEYDOWN:
                    OnKey(e.key, true);
                    break;
                case SDL_KEYUP:
                    OnKey(e.key, false);
                    break;
                case SDL_TEXTINPUT:
                    in.TextInput(e.text.text);
                    break;
                default:
                    break;
            }
        }
    }

    void OnKey(const SDL_KeyboardEvent& k, bool down) {
        InputRouter& in = InputRouter::Main();
        SDL_Keycode key = k.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            if (!k.repeat) in.BackKey(down);
            return;
        }
        if (!down) return;
        if (key == SDLK_BACKSPACE) in.Backspace();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) in.Submit();
    }

    void UpdateTextInput() {
        bool editing = InputRouter::Main().TextEditing();
        if (editing == textInputOn) return;
        textInputOn = editing;
        if (editing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    // Records the frame and hands it to the renderer; false when it is the one on screen.
    bool Draw() {
        Management::UI::UiHolder* holder = host.FindUiHolder();
        const bool force = std::exchange(forceShow, false);
        if (!holder) {
            auto* loader = Engine::World::Get().FindObjectOfType<Management::GameplaySceneLoader>();
            // The first half of the one loading bar the player sees; the splash of the game
            // itself fills the rest.
            // Signing in is the first sixth or so, loading the scenes the rest of the half.
            const float target = loader ? 0.15f + 0.35f * loader->ProgressFill() : 0.15f;
            const auto now = Clock::now();
            const float dt = splashClock ? std::chrono::duration<float>(now - *splashClock).count() : 0.f;
            splashClock = now;
            splashFill = Management::UI::UiUtilities::ShownBarFill(splashFill, target, dt);
            DrawLoaderSplash(r, splashFill);
            return r.Submit(force);
        }
        if (!world) world = std::make_unique<WorldDrawer>();
        r.Clear({122, 170, 104, 255});
        Engine::UILayout::Build(r.width, r.height, widgets);
        if (auto* cam = Management::OrthoCamera::Main())
            world->Draw(r, *cam, widgets, std::chrono::duration<double>(Clock::now() - g_launched).count());
        DrawWidgets(r, widgets);
        if (stats.firstGameFrameSeconds < 0) {
            stats.firstGameFrameSeconds =
                std::chrono::duration<double>(Clock::now() - g_launched).count();
            char line[96];
            std::snprintf(line, sizeof line, "Window: the first frame of the game %.3f s after launch",
                          stats.firstGameFrameSeconds);
            Engine::Log::Info(line);
        }
        return r.Submit(force);
    }

    // Frames come at the display's refresh rate (never faster than the game's target rate, and
    // with no cap before the game sets one): vertical sync paces them where it works, the pacer
    // where presents do not wait. A player who has not touched anything for a while is watching
    // a slow scene (people walking, cars parking): a quarter of the rate shows it as well and
    // leaves the processor alone, a twenty-fourth after a longer while. Any touch, key or wheel (or
    // a tap of the player bot) brings the full rate back at once. A window nobody sees steps the
    // game ten times a second.
    void Pace(Clock::time_point frameStart, Clock::time_point presentStart,
              Clock::time_point presentEnd, bool shown, bool presented) {
        auto micros = [](Clock::duration d) {
            return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
        };
        pacer.SetInterval(1'000'000 / (refresh > 0 ? refresh : 60));
        pacer.SetMinimumSpacing(pacer.LoopSpacing(Engine::Application::targetFrameRate(),
                                                  micros(presentEnd - lastInput), shown));
        const int64_t start = micros(frameStart.time_since_epoch());
        const int64_t now = micros(presentEnd.time_since_epoch());
        int64_t sleep = presented ? pacer.AfterPresent(start, micros(presentEnd - presentStart), now)
                                  : pacer.AfterSkippedPresent(start, now);
        if (sleep > 0) std::this_thread::sleep_for(std::chrono::microseconds(sleep));
    }

    Management::GameHost& host;
    WindowOptions options;
    Engine::FramePacer pacer;
    int refresh = 0;
    Clock::time_point lastInput = Clock::now();
    int64_t botTaps = 0;
    bool forceShow = true;
    FrontendRenderer r;
    std::unique_ptr<WorldDrawer> world;
    std::vector<Engine::UIDrawItem> widgets;
    FrontendAudio audio;
    FrameStats stats;
    Engine::Vector2 mouse;
    bool textInputOn = true;  // SDL starts with text input on
    float splashFill = 0;
    std::optional<Clock::time_point> splashClock;
};

// SDL's video and events, then the font library; on a failure the reason is said and nothing is
// left started.
bool StartVideoAndFonts(std::string* reason) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *reason = SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        *reason = TTF_GetError();
        SDL_Quit();
        return false;
    }
    return true;
}

}  // namespace

bool RunReplayWindow(Management::GameHost& host, const ReplayWindowOptions& options,
                     std::string* reason) {
    if (!StartVideoAndFonts(reason)) return false;
    bool ok = false;
    {
        Window w(host, {});
        w.SetSize(options.width, options.height);
        ok = w.Open(reason);
        if (ok) w.RunReplay(options);
    }
    TTF_Quit();
    SDL_Quit();
    return ok;
}

bool RunWindow(Management::GameHost& host, const WindowOptions& options, std::string* reason) {
    // Where OpenGL is Mesa's software rasteriser (no graphics card, a virtual display), its
    // default of a thread per processor costs more in waking and syncing them than our small
    // frames cost to draw: two are plenty. A value the player set stands.
    setenv("LP_NUM_THREADS", "2", 0);
    if (!StartVideoAndFonts(reason)) return false;
    bool ok = false;
    // A desktop window: Escape on the main view offers to quit.
    Management::UI::UiHolder::SetOfferQuitOnBack(true);
    {
        Window w(host, options);
        ok = w.Open(reason);
        if (ok) w.Run();
        Engine::Application::SetClipboardWriter(nullptr);  // SDL goes away below
    }
    TTF_Quit();
    SDL_Quit();
    return ok;
}

}  // namespace WardlyApp
