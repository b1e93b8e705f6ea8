// The SDL2 window: draws the world as an isometric picture from the objects' visual
// descriptions, the header and the popups, and feeds input and focus back. It reads game state
// and presses the game's own buttons; it never changes game state by itself.
#include "app/Frontend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/GameHost.h"
#include "core/GameplaySceneLoader.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Visual.h"
#include "platform/World.h"
#include "ui/PopupGeneric.h"
#include "ui/UiHolder.h"
#include "ui/UiPlayerIncomeTab.h"
#include "ui/UiUtilities.h"

namespace WardlyApp {
namespace {

using Engine::Vector3;

struct Rgb {
    Uint8 r, g, b;
};

Rgb FromHex(uint32_t c) { return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c)}; }
Rgb Shade(Rgb c, float f) {
    auto s = [f](Uint8 v) { return Uint8(std::clamp(v * f, 0.f, 255.f)); };
    return {s(c.r), s(c.g), s(c.b)};
}

const char* FindFont() {
    static const char* candidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    for (const char* c : candidates)
        if (SDL_RWops* f = SDL_RWFromFile(c, "rb")) {
            SDL_RWclose(f);
            return c;
        }
    return nullptr;
}

class Renderer {
public:
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    TTF_Font* font = nullptr;
    TTF_Font* bigFont = nullptr;
    int width = 1280, height = 720;
    float zoom = 14.f;       // pixels per world unit
    float panX = 0, panY = 0;  // screen offset in pixels

    struct CachedText {
        SDL_Texture* tex;
        int w, h;
    };
    std::map<std::pair<std::string, bool>, CachedText> texts;

    ~Renderer() {
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.tex);
        if (font) TTF_CloseFont(font);
        if (bigFont) TTF_CloseFont(bigFont);
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
    }

    // Camera pitched 45 degrees, turned so it looks along (-x, +z).
    SDL_FPoint Project(const Vector3& p) const {
        const float k = 0.70710678f;
        float right = (p.x + p.z) * k;
        float depth = (p.z - p.x) * k;
        float up = depth * k + p.y * k;
        return {width * 0.5f + panX + right * zoom, height * 0.58f + panY - up * zoom};
    }
    static float Depth(const Vector3& p) { return (p.z - p.x) * 0.70710678f - p.y * 0.01f; }

    void Quad(const SDL_FPoint q[4], Rgb c) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {q[i], {c.r, c.g, c.b, 255}, {0, 0}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, nullptr, v, 4, idx, 6);
    }

    void Box(const Vector3& base, const Vector3& size, Rgb c, bool topOnly) {
        float x0 = base.x - size.x / 2, x1 = base.x + size.x / 2;
        float z0 = base.z - size.z / 2, z1 = base.z + size.z / 2;
        float y0 = base.y, y1 = base.y + size.y;
        if (!topOnly) {
            SDL_FPoint front[4] = {Project({x0, y0, z0}), Project({x1, y0, z0}),
                                   Project({x1, y1, z0}), Project({x0, y1, z0})};
            Quad(front, Shade(c, 0.82f));
            SDL_FPoint side[4] = {Project({x1, y0, z0}), Project({x1, y0, z1}),
                                  Project({x1, y1, z1}), Project({x1, y1, z0})};
            Quad(side, Shade(c, 0.66f));
        }
        SDL_FPoint top[4] = {Project({x0, y1, z0}), Project({x1, y1, z0}), Project({x1, y1, z1}),
                             Project({x0, y1, z1})};
        Quad(top, c);
    }

    CachedText* Text(const std::string& s, bool big) {
        if (s.empty() || !font) return nullptr;
        auto key = std::make_pair(s, big);
        if (auto it = texts.find(key); it != texts.end()) return &it->second;
        if (texts.size() > 512) {
            for (auto& [k, t] : texts) SDL_DestroyTexture(t.tex);
            texts.clear();
        }
        SDL_Surface* surf = TTF_RenderUTF8_Blended(big ? bigFont : font, s.c_str(), {255, 255, 255, 255});
        if (!surf) return nullptr;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, surf);
        CachedText t{tex, surf->w, surf->h};
        SDL_FreeSurface(surf);
        return &(texts[key] = t);
    }

    void DrawText(const std::string& s, float x, float y, Rgb c, bool big = false, bool centred = false) {
        CachedText* t = Text(s, big);
        if (!t) return;
        SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
        SDL_FRect dst{centred ? x - t->w / 2.f : x, centred ? y - t->h / 2.f : y, float(t->w),
                      float(t->h)};
        SDL_RenderCopyF(sdl, t->tex, nullptr, &dst);
    }

    void Rect(float x, float y, float w, float h, Rgb c, Uint8 a = 255) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, a);
        SDL_FRect r{x, y, w, h};
        SDL_RenderFillRectF(sdl, &r);
    }
};

struct Drawable {
    float depth;
    Engine::GameObject* go;
    Engine::Visual* v;
};

void DrawWorld(Renderer& r) {
    std::vector<Drawable> items;
    for (Engine::Scene* s : Engine::World::Get().Scenes()) {
        for (auto& o : s->objects()) {
            if (!o->activeInHierarchy()) continue;
            auto* v = o->GetComponent<Engine::Visual>();
            if (!v || !v->visible) continue;
            Vector3 p = o->transform().position();
            bool flat = v->shape == Engine::Visual::Shape::Plane || v->shape == Engine::Visual::Shape::Road;
            // Flat things go under everything; others by their nearest corner.
            float d = flat ? 1e6f - p.y * 1000.f
                           : Renderer::Depth({p.x + v->size.x / 2, p.y, p.z - v->size.z / 2});
            items.push_back({d, o.get(), v});
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Drawable& a, const Drawable& b) { return a.depth > b.depth; });
    std::vector<std::pair<SDL_FPoint, std::string>> labels;
    for (auto& it : items) {
        Vector3 p = it.go->transform().position();
        Vector3 sz = it.v->size;
        Vector3 scale = it.go->transform().lossyScale();
        sz = {sz.x * scale.x, sz.y * scale.y, sz.z * scale.z};
        Rgb c = FromHex(it.v->color);
        using Shape = Engine::Visual::Shape;
        switch (it.v->shape) {
            case Shape::Plane:
            case Shape::Road:
                r.Box({p.x, p.y, p.z}, {sz.x, 0, sz.z}, c, true);
                break;
            case Shape::Box:
                r.Box(p, sz, c, false);
                break;
            case Shape::Cylinder:  // a tree: trunk and crown
                r.Box(p, {sz.x * 0.25f, sz.y * 0.4f, sz.z * 0.25f}, {120, 85, 60}, false);
                r.Box({p.x, p.y + sz.y * 0.35f, p.z}, {sz.x, sz.y * 0.65f, sz.z}, c, false);
                break;
            case Shape::Figure:
                r.Box(p, {sz.x * 0.6f, sz.y * 0.7f, sz.z * 0.6f}, c, false);
                r.Box({p.x, p.y + sz.y * 0.72f, p.z}, {sz.x * 0.45f, sz.y * 0.28f, sz.z * 0.45f},
                      {240, 205, 170}, false);
                break;
            case Shape::Marker:
                r.Box(p, {0.2f, sz.y, 0.2f}, {90, 90, 90}, false);
                r.Box({p.x, p.y + sz.y, p.z}, {sz.x, sz.x * 0.6f, 0.15f}, c, false);
                break;
        }
        if (!it.v->label.empty())
            labels.push_back({r.Project({p.x, p.y + sz.y + 0.3f, p.z}), it.v->label});
    }
    for (auto& [pt, text] : labels) {
        Renderer::CachedText* t = r.Text(text, false);
        if (!t) continue;
        r.Rect(pt.x - t->w / 2.f - 4, pt.y - t->h - 2, t->w + 8.f, t->h + 2.f, {20, 30, 40}, 170);
        r.DrawText(text, pt.x, pt.y - t->h / 2.f - 1, {255, 255, 255}, false, true);
    }
}

struct ButtonHit {
    SDL_FRect rect;
    Management::UI::PopupGeneric* popup;
    int index;
};

void DrawHeader(Renderer& r, Management::UI::UiHolder* holder) {
    auto* tab = holder ? holder->PlayerIncomeTab() : nullptr;
    if (!tab) return;
    r.Rect(0, 0, float(r.width), 44, {28, 44, 64}, 230);
    r.Rect(12, 8, 200, 28, {255, 196, 58});
    r.DrawText("$ " + (tab->txtCash.empty() ? std::string("0") : tab->txtCash), 22, 12, {40, 30, 10});
    r.Rect(224, 8, 110, 28, {120, 200, 255});
    r.DrawText("Gems " + (tab->txtGems.empty() ? std::string("0") : tab->txtGems), 234, 12, {10, 30, 50});
    r.DrawText("Income " + (tab->txtIncomePerMin.empty() ? std::string("0/min") : tab->txtIncomePerMin),
               350, 12, {230, 240, 250});
}

void DrawSplash(Renderer& r, Management::UI::UiUtilities* util, float progress) {
    r.Rect(0, 0, float(r.width), float(r.height), {33, 111, 140});
    r.DrawText("WARDLY", r.width / 2.f, r.height * 0.38f, {255, 255, 255}, true, true);
    r.DrawText("Your hospital runs itself. You make it grow.", r.width / 2.f, r.height * 0.47f,
               {210, 235, 245}, false, true);
    float bw = std::min(420.f, r.width * 0.6f);
    float bx = r.width / 2.f - bw / 2;
    float by = r.height * 0.58f;
    r.Rect(bx, by, bw, 16, {20, 60, 80});
    r.Rect(bx, by, bw * std::clamp(progress, 0.f, 1.f), 16, {120, 220, 160});
    std::string version = util ? util->TxtVersionNumber() : "";
    r.DrawText(version, 14, r.height - 30.f, {200, 225, 235});
}

std::vector<ButtonHit> DrawPopups(Renderer& r, Management::UI::UiHolder* holder) {
    std::vector<ButtonHit> hits;
    if (!holder) return hits;
    for (auto* p : holder->ActivePopups()) {
        auto* g = dynamic_cast<Management::UI::PopupGeneric*>(p);
        if (!g) continue;
        r.Rect(0, 0, float(r.width), float(r.height), {0, 0, 0}, 110);
        float w = std::min(520.f, r.width - 40.f), h = 230;
        float x = r.width / 2.f - w / 2, y = r.height / 2.f - h / 2;
        r.Rect(x, y, w, h, {250, 250, 252});
        r.Rect(x, y, w, 46, {214, 79, 79});
        r.DrawText(g->txtHeader, x + w / 2, y + 23, {255, 255, 255}, false, true);
        r.DrawText(g->txtBody, x + w / 2, y + 95, {40, 40, 50}, false, true);
        auto button = [&](const std::string& label, float cx, int index) {
            SDL_FRect b{cx - 90, y + h - 62, 180, 44};
            r.Rect(b.x, b.y, b.w, b.h, index == 0 ? Rgb{66, 160, 110} : Rgb{90, 120, 170});
            r.DrawText(label, cx, b.y + 22, {255, 255, 255}, false, true);
            hits.push_back({b, g, index});
        };
        if (g->btn2Visible) {
            button(g->txtBtn1, x + w * 0.28f, 0);
            button(g->txtBtn2, x + w * 0.72f, 1);
        } else {
            button(g->txtBtn1, x + w / 2, 0);
        }
    }
    return hits;
}

}  // namespace

bool RunWindow(Management::GameHost& host, std::string* reason) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *reason = SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        *reason = TTF_GetError();
        SDL_Quit();
        return false;
    }
    bool ok = false;
    {
        Renderer r;
        r.window = SDL_CreateWindow("Wardly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, r.width,
                                    r.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (r.window) r.sdl = SDL_CreateRenderer(r.window, -1, SDL_RENDERER_ACCELERATED);
        if (r.window && !r.sdl) r.sdl = SDL_CreateRenderer(r.window, -1, SDL_RENDERER_SOFTWARE);
        if (!r.window || !r.sdl) {
            *reason = SDL_GetError();
        } else {
            ok = true;
            if (const char* path = FindFont()) {
                r.font = TTF_OpenFont(path, 18);
                r.bigFont = TTF_OpenFont(path, 64);
            } else {
                Engine::Log::Error("No DejaVu font found (install fonts-dejavu-core): texts are not drawn");
            }
            Engine::Time::UseRealClock(true);
            auto last = std::chrono::steady_clock::now();
            bool dragging = false;
            std::vector<ButtonHit> hits;
            while (!Engine::Application::QuitRequested()) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    switch (e.type) {
                        case SDL_QUIT:
                            Engine::Application::Quit();
                            break;
                        case SDL_WINDOWEVENT:
                            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                                Engine::Application::SetFocus(true);
                            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                                Engine::Application::SetFocus(false);
                            break;
                        case SDL_MOUSEBUTTONDOWN:
                            if (e.button.which == SDL_TOUCH_MOUSEID) break;
                            dragging = true;
                            for (auto& h : hits) {
                                SDL_FPoint pt{float(e.button.x), float(e.button.y)};
                                if (SDL_PointInFRect(&pt, &h.rect)) {
                                    h.popup->CbOnBtnClicked(h.index);
                                    dragging = false;
                                    break;
                                }
                            }
                            break;
                        case SDL_MOUSEBUTTONUP:
                            dragging = false;
                            break;
                        case SDL_MOUSEMOTION:
                            if (dragging && e.motion.which != SDL_TOUCH_MOUSEID) {
                                r.panX += e.motion.xrel;
                                r.panY += e.motion.yrel;
                            }
                            break;
                        case SDL_MOUSEWHEEL:
                            r.zoom = std::clamp(r.zoom * (e.wheel.y > 0 ? 1.1f : 0.9f), 5.f, 40.f);
                            break;
                        default:
                            break;
                    }
                }
                auto now = std::chrono::steady_clock::now();
                int64_t dt = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
                last = now;
                host.Step(std::clamp<int64_t>(dt, 1000, 100'000));
                SDL_GetRendererOutputSize(r.sdl, &r.width, &r.height);

                auto* holder = host.FindUiHolder();
                auto* util = holder ? holder->GetUiUtilities() : nullptr;
                SDL_SetRenderDrawColor(r.sdl, 135, 190, 220, 255);
                SDL_RenderClear(r.sdl);
                auto* loader = Engine::World::Get().FindObjectOfType<Management::GameplaySceneLoader>();
                if (!holder || (util && util->IsSplashVisible())) {
                    DrawSplash(r, util, loader ? loader->ProgressFill() : 1.f);
                } else {
                    DrawWorld(r);
                    DrawHeader(r, holder);
                }
                hits = DrawPopups(r, holder);
                SDL_RenderPresent(r.sdl);
                // About 60 pictures a second; the game steps with the real frame time.
                auto spent = std::chrono::steady_clock::now() - now;
                int ms = 16 - int(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count());
                if (ms > 0) SDL_Delay(ms);
            }
            Engine::Time::UseRealClock(false);
        }
    }
    TTF_Quit();
    SDL_Quit();
    return ok;
}

}  // namespace WardlyApp
