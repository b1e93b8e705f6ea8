#include "app/FrontendRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/TextWrap.h"

namespace WardlyApp {
namespace {

constexpr size_t kTextCacheSize = 600;

bool Readable(const char* path) {
    if (SDL_RWops* f = SDL_RWFromFile(path, "rb")) {
        SDL_RWclose(f);
        return true;
    }
    return false;
}

std::string FindFont(const char* const* candidates) {
    for (const char* const* c = candidates; *c; ++c)
        if (Readable(*c)) return *c;
    return {};
}

}  // namespace

Rgba FromHex(uint32_t c, Uint8 a) {
    return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), a};
}

Rgba Shade(Rgba c, float f) {
    auto s = [f](Uint8 v) { return Uint8(std::clamp(v * f, 0.f, 255.f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

FrontendRenderer::~FrontendRenderer() {
    for (auto& [k, t] : cache) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
}

bool FrontendRenderer::Open(std::string* reason) {
    // A tall display (a phone-shaped screen) gets a portrait window; either way the window
    // fits inside the display.
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        if (mode.h > mode.w && width > height) std::swap(width, height);
        const float fit = std::min({1.f, float(mode.w) / width, float(mode.h) / height});
        width = static_cast<int>(width * fit);
        height = static_cast<int>(height * fit);
    }
    window = SDL_CreateWindow("Wardly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Vertical sync by default: presents wait for the display instead of drawing frames no one
    // sees. The software renderer has none; the loop paces itself there.
    if (window)
        sdl = SDL_CreateRenderer(window, -1,
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!window || !sdl) {
        *reason = SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) == 0)
        Engine::Log::Info(std::string("Window renderer: ") + info.name +
                          (info.flags & SDL_RENDERER_PRESENTVSYNC ? ", vertical sync" : "") +
                          ", display refresh " + std::to_string(RefreshRate()) + " Hz");
    static const char* const regular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                          "/usr/share/fonts/TTF/DejaVuSans.ttf", nullptr};
    static const char* const bold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                       "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", nullptr};
    fontPath = FindFont(regular);
    boldPath = FindFont(bold);
    if (boldPath.empty()) boldPath = fontPath;
    return true;
}

int FrontendRenderer::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void FrontendRenderer::Clear(Rgba c) {
    vertices.clear();
    indices.clear();
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
    SDL_RenderClear(sdl);
}

void FrontendRenderer::Polygon(const SDL_FPoint* pts, int n, Rgba c) {
    if (n < 3 || c.a == 0) return;
    // Opaque shapes skip blending, which the software renderer pays for per pixel.
    const bool blend = c.a < 255;
    if (!indices.empty() && blend != batchBlends) Flush();
    batchBlends = blend;
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < n; ++i) vertices.push_back({pts[i], {c.r, c.g, c.b, c.a}, {0, 0}});
    for (int i = 1; i + 1 < n; ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

void FrontendRenderer::Flush() {
    if (indices.empty()) return;
    SDL_SetRenderDrawBlendMode(sdl, batchBlends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

void FrontendRenderer::Rect(float x, float y, float w, float h, Rgba c) {
    if (w <= 0 || h <= 0 || c.a == 0) return;
    SDL_FPoint q[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    Polygon(q, 4, c);
}

void FrontendRenderer::RoundedRect(float x, float y, float w, float h, float radius, Rgba c) {
    radius = std::min({radius, w / 2, h / 2});
    if (radius < 1.5f) {
        Rect(x, y, w, h, c);
        return;
    }
    // The outline as a convex polygon: four quarter circles of six steps each.
    std::vector<SDL_FPoint> pts;
    const float cx[4] = {x + w - radius, x + radius, x + radius, x + w - radius};
    const float cy[4] = {y + radius, y + radius, y + h - radius, y + h - radius};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= 6; ++i) {
            float a = (corner * 90.f + i * 15.f) * 3.14159265f / 180.f;
            pts.push_back({cx[corner] + std::cos(a) * radius, cy[corner] - std::sin(a) * radius});
        }
    }
    Polygon(pts.data(), static_cast<int>(pts.size()), c);
}

void FrontendRenderer::Circle(float cx, float cy, float radius, Rgba c) {
    Pie(cx, cy, radius, 1.f, c);
}

void FrontendRenderer::Pie(float cx, float cy, float radius, float fraction, Rgba c) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    if (fraction <= 0 || radius <= 0) return;
    int steps = std::max(3, int(32 * fraction));
    std::vector<SDL_FPoint> pts{{cx, cy}};
    for (int i = 0; i <= steps; ++i) {
        // Clockwise from twelve o'clock, like a radial fill.
        float a = -3.14159265f / 2 + 2 * 3.14159265f * fraction * i / steps;
        pts.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    Polygon(pts.data(), static_cast<int>(pts.size()), c);
}

void FrontendRenderer::SetClip(const SDL_Rect* clip) {
    Flush();  // what is batched so far belongs to the clip it was drawn under
    SDL_RenderSetClipRect(sdl, clip);
}

TTF_Font* FrontendRenderer::Font(int px, bool bold) {
    if (fontPath.empty()) return nullptr;
    px = std::clamp(px, 6, 200);
    auto key = std::make_pair(px, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldPath : fontPath).c_str(), px);
    fonts[key] = f;
    return f;
}

FrontendRenderer::Cached* FrontendRenderer::Render(const std::string& s, int px, bool bold,
                                                   int wrapWidth) {
    if (s.empty()) return nullptr;
    TTF_Font* font = Font(px, bold);
    if (!font) return nullptr;
    Key key{s, px, bold, wrapWidth};
    if (auto it = cache.find(key); it != cache.end()) {
        lru.splice(lru.begin(), lru, lruIndex[key]);
        return &it->second;
    }
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surf = wrapWidth > 0
                            ? TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, wrapWidth)
                            : TTF_RenderUTF8_Blended(font, s.c_str(), white);
    if (!surf) return nullptr;
    Cached c{SDL_CreateTextureFromSurface(sdl, surf), surf->w, surf->h};
    SDL_FreeSurface(surf);
    if (cache.size() >= kTextCacheSize) {
        Key old = lru.back();
        lru.pop_back();
        SDL_DestroyTexture(cache[old].tex);
        cache.erase(old);
        lruIndex.erase(old);
    }
    lru.push_front(key);
    lruIndex[key] = lru.begin();
    return &(cache[key] = c);
}

SDL_Point FrontendRenderer::TextSize(const std::string& s, int px, bool bold, int wrapWidth) {
    Cached* c = Render(s, px, bold, wrapWidth);
    return c ? SDL_Point{c->w, c->h} : SDL_Point{0, 0};
}

void FrontendRenderer::Text(const std::string& s, float x, float y, float w, float h, int px,
                            bool bold, Rgba c, Align align, bool wrap) {
    Cached* t = Render(s, px, bold, wrap ? std::max(1, int(w)) : 0);
    if (!t || c.a == 0) return;
    Flush();
    SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->tex, c.a);
    float tx =
        align == Align::Left ? x : (align == Align::Right ? x + w - t->w : x + (w - t->w) / 2);
    float ty = y + (h - t->h) / 2;
    SDL_FRect dst{std::round(tx), std::round(ty), float(t->w), float(t->h)};
    SDL_RenderCopyF(sdl, t->tex, nullptr, &dst);
}

void FrontendRenderer::WrappedText(const std::string& s, size_t shownBytes, float x, float y,
                                   float w, float h, int px, bool bold, Rgba c, Align align) {
    TTF_Font* font = Font(px, bold);
    if (!font || s.empty() || c.a == 0) return;
    const auto measure = [font](std::string_view piece) {
        int tw = 0, th = 0;
        const std::string text(piece);
        TTF_SizeUTF8(font, text.c_str(), &tw, &th);
        return static_cast<float>(tw);
    };
    // Each line is drawn on its own, at the place it has in the whole text: the font library's
    // own wrapping is not used (it also breaks the line after a newline where it should not).
    const auto starts = Engine::TextWrap::LineStarts(s, w, measure);
    const auto split = [](const std::string& text) {
        std::vector<std::string> lines(1);
        for (char ch : text) {
            if (ch == '\n')
                lines.emplace_back();
            else
                lines.back() += ch;
        }
        return lines;
    };
    const auto whole = split(Engine::TextWrap::Reveal(s, starts, s.size()));
    const auto shown = split(Engine::TextWrap::Reveal(s, starts, shownBytes));
    const float skip = static_cast<float>(TTF_FontLineSkip(font));
    float ty = std::round(y + (h - skip * static_cast<float>(whole.size())) / 2);
    for (size_t i = 0; i < shown.size() && i < whole.size(); ++i, ty += skip) {
        Cached* t = Render(shown[i], px, bold, 0);
        if (!t) continue;
        const float full = measure(whole[i]);
        const float tx = align == Align::Left ? x : (align == Align::Right ? x + w - full : x + (w - full) / 2);
        Flush();
        SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t->tex, c.a);
        SDL_FRect dst{std::round(tx), ty, float(t->w), float(t->h)};
        SDL_RenderCopyF(sdl, t->tex, nullptr, &dst);
    }
}

void FrontendRenderer::TextAt(const std::string& s, float cx, float cy, int px, bool bold, Rgba c) {
    Text(s, cx - 2000, cy - 200, 4000, 400, px, bold, c, Align::Center);
}

}  // namespace WardlyApp
