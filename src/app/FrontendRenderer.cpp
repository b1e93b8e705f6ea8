/*
 * Turns drawing calls into a recorded list of commands, vertices and indices, and sends it to SDL
 * only when it differs from the list last shown. A frame starts with Clear, shapes and texts
 * append to the list `rec` points at, and Submit compares, replays and swaps. Layers are recorded
 * the same way: BeginLayer redirects `rec`, EndLayer replays into a texture and returns `rec` to
 * the frame, DrawLayer copies a part of that texture. Triangles gather in one open batch, so Flush
 * must run before another kind of command is appended, or the drawing order changes.
 */
#include "app/FrontendRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/TextWrap.h"

namespace WardlyApp {
namespace {

// A soft limit: a frame may go past it, and the next Clear trims back to it.
constexpr size_t kTextCacheSize = 600;
constexpr size_t kWrapCacheSize = 64;

bool Readable(const char* path) {
    if (SDL_RWops* f = SDL_RWFromFile(path, "rb")) {
        SDL_RWclose(f);
        return true;
    }
    return false;
}

// The list must end with a null pointer. The first readable path wins; an empty result makes Font
// return null, and texts are then skipped.
std::string FindFont(const char* const* candidates) {
    for (const char* const* c = candidates; *c; ++c)
        if (Readable(*c)) return *c;
    return {};
}

}  // namespace

// Takes 0xRRGGBB; each cast keeps the low byte, so 0x217A8C gives 33, 122, 140 and bits above the
// red are dropped.
Rgba FromHex(uint32_t c, Uint8 a) {
    return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), a};
}

// Alpha is kept. The clamp matters for factors above 1: 200 at 1.5 would be 300 and wrap round in
// a byte, so it stops at 255.
Rgba Shade(Rgba c, float f) {
    auto s = [f](Uint8 v) { return Uint8(std::clamp(v * f, 0.f, 255.f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// Textures go before the renderer, which would free them itself and leave these pointers dangling.
// The renderer is destroyed only along with a window of our own: an adopted one stays with its
// owner.
FrontendRenderer::~FrontendRenderer() {
    for (auto& [k, t] : cache) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
    for (Layer& l : layers)
        if (l.tex) SDL_DestroyTexture(l.tex);
    if (window && sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
}

void FrontendRenderer::OpenFonts() {
    static const char* const regular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                          "/usr/share/fonts/TTF/DejaVuSans.ttf", nullptr};
    static const char* const bold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                       "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", nullptr};
    fontPath = FindFont(regular);
    boldPath = FindFont(bold);
    if (boldPath.empty()) boldPath = fontPath;
}

bool FrontendRenderer::Open(std::string* reason) {
    // A tall display (a phone-shaped screen) gets a portrait window; either way the window
    // fits inside the display.
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        if (mode.h > mode.w && width > height) std::swap(width, height);
        // The 1 keeps the window from growing. 1280x720 on a 1024x600 display gives min(1, 0.8,
        // 0.83) = 0.8, so 1024x576; one factor for both sides keeps the shape.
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
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                     SDL_RENDERER_TARGETTEXTURE);
    if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // A window made without a renderer is left for the destructor to close.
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
    OpenFonts();
    return true;
}

// Draws with a renderer that belongs to the caller. No window is set here, and without one
// RefreshRate answers 0 and the destructor leaves the renderer alone.
void FrontendRenderer::Adopt(SDL_Renderer* renderer, int w, int h) {
    sdl = renderer;
    width = w;
    height = h;
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    OpenFonts();
}

// Zero means the rate is not known; the window loop then reckons with 60.
int FrontendRenderer::RefreshRate() const {
    if (!window) return 0;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Compares just the fields that Replay uses for the kind. Clear leaves out alpha, since Replay
// clears with 255 whatever was asked.
bool FrontendRenderer::Command::operator==(const Command& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Clear:
            return color.r == o.color.r && color.g == o.color.g && color.b == o.color.b;
        case Kind::Geometry:
            return blend == o.blend && first == o.first && count == o.count;
        // The pointer alone is not enough: a new texture may get the address of a freed one, and a
        // layer is redrawn inside the same texture. Both get a fresh texId, which makes the frames
        // differ.
        case Kind::Copy:
            return tex == o.tex && texId == o.texId && blend == o.blend &&
                   color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
                   color.a == o.color.a && dst.x == o.dst.x && dst.y == o.dst.y &&
                   dst.w == o.dst.w && dst.h == o.dst.h && src.x == o.src.x &&
                   src.y == o.src.y && src.w == o.src.w && src.h == o.src.h;
        case Kind::Clip:
            return clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w &&
                   clip.h == o.clip.h;
        case Kind::NoClip:
            return true;
    }
    return false;
}

// Sizes are compared first because they are cheap and settle most changes of content. The byte
// comparison is stricter than one of floats (0 and -0 differ), which costs at most a needless
// redraw.
bool FrontendRenderer::DisplayList::operator==(const DisplayList& o) const {
    if (commands.size() != o.commands.size() || vertices.size() != o.vertices.size() ||
        indices.size() != o.indices.size())
        return false;
    if (!std::equal(commands.begin(), commands.end(), o.commands.begin())) return false;
    // An empty vector may have a null data pointer, which memcmp does not accept even for zero
    // bytes.
    if (!indices.empty() &&
        std::memcmp(indices.data(), o.indices.data(), indices.size() * sizeof(int)) != 0)
        return false;
    // Vertices are plain floats and bytes with no padding between them.
    static_assert(sizeof(SDL_Vertex) == 4 * sizeof(float) + 4);
    return vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(),
                                           vertices.size() * sizeof(SDL_Vertex)) == 0;
}

void FrontendRenderer::RecordInto(DisplayList& list, Rgba clear) {
    rec = &list;
    list.Reset();
    // Counts into the indices of the list being filled, so it has to start again with that list.
    batchStart = 0;
    Command cmd;
    cmd.kind = Command::Kind::Clear;
    cmd.color = clear;
    list.commands.push_back(cmd);
}

void FrontendRenderer::Clear(Rgba c) {
    // Must come before recording, while no command of the new frame holds a texture. The shown
    // list may still name one destroyed here, but it is only compared, not replayed again.
    TrimTextCache();
    RecordInto(frame, c);
}

// Appends a filled shape as a fan around its first point, so the outline must be convex or wholly
// visible from that point. The points are copied; fewer than three or full transparency draw
// nothing.
void FrontendRenderer::Polygon(const SDL_FPoint* pts, int n, Rgba c) {
    if (n < 3 || c.a == 0) return;
    // Opaque shapes skip blending, which the software renderer pays for per pixel.
    const bool blend = c.a < 255;
    // One geometry command has one blend mode, so a change of mode closes the open batch.
    if (rec->indices.size() > batchStart && blend != batchBlends) Flush();
    batchBlends = blend;
    const int base = static_cast<int>(rec->vertices.size());
    for (int i = 0; i < n; ++i) rec->vertices.push_back({pts[i], {c.r, c.g, c.b, c.a}, {0, 0}});
    // Four points give the triangles 0 1 2 and 0 2 3; n points give n - 2.
    for (int i = 1; i + 1 < n; ++i) {
        rec->indices.push_back(base);
        rec->indices.push_back(base + i);
        rec->indices.push_back(base + i + 1);
    }
}

// Closes the open batch as one command; with nothing new since the last call it does nothing. Two
// opaque rectangles in a row add 6 indices each and become a single command of 12.
void FrontendRenderer::Flush() {
    if (rec->indices.size() <= batchStart) return;
    Command cmd;
    cmd.kind = Command::Kind::Geometry;
    cmd.blend = batchBlends;
    cmd.first = static_cast<int>(batchStart);
    cmd.count = static_cast<int>(rec->indices.size() - batchStart);
    rec->commands.push_back(cmd);
    batchStart = rec->indices.size();
}

// Draws into the current render target, the window or a layer's texture. The clip is dropped
// before and after, so none carries over from one list to the next.
void FrontendRenderer::Replay(const DisplayList& list) {
    SDL_RenderSetClipRect(sdl, nullptr);
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const Command& c = list.commands[i];
        switch (c.kind) {
            case Command::Kind::Clear:
                // An opaque layer over the whole screen right after covers the clear.
                if (i + 1 < list.commands.size() && list.commands[i + 1].kind == Command::Kind::Copy &&
                    !list.commands[i + 1].blend && list.commands[i + 1].dst.x <= 0 &&
                    list.commands[i + 1].dst.y <= 0 && list.commands[i + 1].dst.w >= float(width) &&
                    list.commands[i + 1].dst.h >= float(height))
                    break;
                SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, 255);
                SDL_RenderClear(sdl);
                break;
            case Command::Kind::Geometry:
                SDL_SetRenderDrawBlendMode(sdl, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                // Indices count from the start of the list's vertices, so the whole array is
                // passed and only the index range is narrowed.
                SDL_RenderGeometry(sdl, nullptr, list.vertices.data(),
                                   static_cast<int>(list.vertices.size()),
                                   list.indices.data() + c.first, c.count);
                break;
            case Command::Kind::Copy:
                // Colour and alpha stay set on the texture, and one cached text may be drawn in
                // several colours in a frame, so they are set before each copy.
                SDL_SetTextureColorMod(c.tex, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.tex, c.color.a);
                // A source without width means the whole texture.
                SDL_RenderCopyF(sdl, c.tex, c.src.w > 0 ? &c.src : nullptr, &c.dst);
                break;
            case Command::Kind::Clip:
                SDL_RenderSetClipRect(sdl, &c.clip);
                break;
            case Command::Kind::NoClip:
                SDL_RenderSetClipRect(sdl, nullptr);
                break;
        }
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

// True means the renderer has a new picture to present; false means the recorded frame equals the
// shown one. Force skips the comparison, for when the window may have lost its picture.
bool FrontendRenderer::Submit(bool force) {
    Flush();
    if (hasShown && !force && frame == shown) {
        ++skipped;
        return false;
    }
    Replay(frame);
    // Keeps the drawn list for the next comparison. The older one lands in `frame` and has to be
    // reset by Clear before anything is drawn.
    std::swap(frame, shown);
    hasShown = true;
    ++submitted;
    return true;
}

void FrontendRenderer::BeginLayer(int slot, Rgba c, int w, int h) {
    // Closes the frame's batch while `rec` and batchStart still belong to the frame.
    Flush();
    recording = SlotOf(slot);
    // At least the size of the screen, so that one copy can cover it.
    layerAskW = std::max(w, width);
    layerAskH = std::max(h, height);
    RecordInto(layerList, c);
}

void FrontendRenderer::EndLayer() {
    Flush();
    Layer& l = layers[recording];
    // The texture is kept while the size stays the same; only its content is drawn anew.
    if (!l.tex || l.w != layerAskW || l.h != layerAskH) {
        if (l.tex) SDL_DestroyTexture(l.tex);
        l.tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  layerAskW, layerAskH);
        l.w = layerAskW;
        l.h = layerAskH;
        // Copied without blending, which also lets Replay leave out the clear underneath.
        if (l.tex) SDL_SetTextureBlendMode(l.tex, SDL_BLENDMODE_NONE);
    }
    // The layer is drawn at once, while the frame is still only a list, so switching the target
    // does not disturb the frame.
    if (l.tex && SDL_SetRenderTarget(sdl, l.tex) == 0) {
        Replay(layerList);
        SDL_SetRenderTarget(sdl, nullptr);
    } else if (recording > 0 && !l.failed) {
        // A larger layer than the first: only that one goes.
        l.failed = true;
        Engine::Log::Warning(std::string("No cached layer of ") + std::to_string(layerAskW) + "x" +
                             std::to_string(layerAskH) + " (" + SDL_GetError() +
                             "): the world is drawn whole while the ground is dragged");
    } else if (recording == 0 && layersWork) {
        layersWork = false;
        Engine::Log::Warning(std::string("No cached layer for the still scenery (") +
                             SDL_GetError() + "): the world is drawn whole every frame");
    }
    // Drawn from the same counter as the text ids. Without a new number, a frame showing the
    // redrawn layer would compare equal and not be presented.
    l.version = ++nextTextureId;
    rec = &frame;
    // BeginLayer flushed everything up to here, so the frame's next batch starts at the present
    // end.
    batchStart = frame.indices.size();
}

void FrontendRenderer::DrawLayer(int slot, int x, int y) {
    const Layer& l = layers[SlotOf(slot)];
    if (!l.tex || l.failed) return;
    Flush();
    Command cmd;
    cmd.kind = Command::Kind::Copy;
    cmd.tex = l.tex;
    cmd.texId = l.version;
    cmd.color = {255, 255, 255, 255};
    // Unscaled: the part of the layer under the screen, onto the whole screen.
    const int w = std::min(width, l.w), h = std::min(height, l.h);
    // The view stops at the layer's edges: a layer 1600 wide under a 1280 screen allows x from 0
    // to 320, and 400 becomes 320. Taking the smaller size above keeps the upper bound from going
    // below zero.
    cmd.src = {std::clamp(x, 0, l.w - w), std::clamp(y, 0, l.h - h), w, h};
    cmd.dst = {0, 0, float(w), float(h)};
    rec->commands.push_back(cmd);
}

void FrontendRenderer::Rect(float x, float y, float w, float h, Rgba c) {
    if (w <= 0 || h <= 0 || c.a == 0) return;
    SDL_FPoint q[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    Polygon(q, 4, c);
}

void FrontendRenderer::RoundedRect(float x, float y, float w, float h, float radius, Rgba c) {
    // Limited to half the shorter side so that the corners do not cross: 40x10 with radius 8 gets
    // 5. An empty size ends in Rect, which draws nothing.
    radius = std::min({radius, w / 2, h / 2});
    if (radius < 1.5f) {
        Rect(x, y, w, h, c);
        return;
    }
    // The outline as a convex polygon: four quarter circles of six steps each.
    SDL_FPoint pts[28];
    int n = 0;
    // Top right, top left, bottom left, bottom right: the order in which the angle below runs
    // through its four quarters.
    const float cx[4] = {x + w - radius, x + radius, x + radius, x + w - radius};
    const float cy[4] = {y + radius, y + radius, y + h - radius, y + h - radius};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= 6; ++i) {
            float a = (corner * 90.f + i * 15.f) * 3.14159265f / 180.f;
            // Seven points for each of four corners fill the 28 places exactly, so more steps need
            // a larger array. The sine is subtracted because y grows downwards.
            pts[n++] = {cx[corner] + std::cos(a) * radius, cy[corner] - std::sin(a) * radius};
        }
    }
    Polygon(pts, n, c);
}

void FrontendRenderer::Circle(float cx, float cy, float radius, Rgba c) {
    Pie(cx, cy, radius, 1.f, c);
}

void FrontendRenderer::Pie(float cx, float cy, float radius, float fraction, Rgba c) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    if (fraction <= 0 || radius <= 0) return;
    // A quarter gets 8 steps and a thin slice at least 3. The full circle's 32 steps need 33 rim
    // points and the centre, the 34 places below.
    int steps = std::max(3, int(32 * fraction));
    SDL_FPoint pts[34];
    int n = 0;
    // The centre comes first because Polygon fans out from it; a pie of more than half a circle is
    // not convex and would be filled wrongly from a rim point.
    pts[n++] = {cx, cy};
    for (int i = 0; i <= steps; ++i) {
        // Clockwise from twelve o'clock, like a radial fill.
        float a = -3.14159265f / 2 + 2 * 3.14159265f * fraction * i / steps;
        pts[n++] = {cx + std::cos(a) * radius, cy + std::sin(a) * radius};
    }
    Polygon(pts, n, c);
}

// Clips do not nest: each call replaces the one before, and null lifts it. The rectangle is copied
// into the command.
void FrontendRenderer::SetClip(const SDL_Rect* clip) {
    Flush();  // what is batched so far belongs to the clip it was drawn under
    Command cmd;
    cmd.kind = clip ? Command::Kind::Clip : Command::Kind::NoClip;
    if (clip) cmd.clip = *clip;
    rec->commands.push_back(cmd);
}

TTF_Font* FrontendRenderer::Font(int px, bool bold) {
    if (fontPath.empty()) return nullptr;
    px = std::clamp(px, 6, 200);
    auto key = std::make_pair(px, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldPath : fontPath).c_str(), px);
    // A failed opening is kept as null too, so the file is not tried again for every text.
    fonts[key] = f;
    return f;
}

// Takes a view, so looking up a text needs no string copy. The other fields are mixed in to spread
// the same text in different sizes and widths.
size_t FrontendRenderer::KeyHash::operator()(const CacheView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= static_cast<size_t>(k.px) * 0x9e3779b97f4a7c15ull + (k.bold ? 0x51ed27ull : 0) +
         static_cast<size_t>(k.wrap) * 0xc2b2ae3d27d4eb4full;
    return h;
}

// Texts not drawn for the longest are let go once there are too many; only between frames, so
// every text of a frame being recorded stays.
void FrontendRenderer::TrimTextCache() {
    // The back of the list is the text unused for longest: with 603 cached, the last three go.
    while (cache.size() > kTextCacheSize && !lru.empty()) {
        auto it = cache.find(lru.back());
        if (it != cache.end()) {
            SDL_DestroyTexture(it->second.tex);
            cache.erase(it);
        }
        lru.pop_back();
    }
}

// Gives the cached texture of a text, making it on first use; null for an empty text, a missing
// font or a failed rendering. The entry can be dropped by the next trim, so the pointer should not
// outlive the frame.
FrontendRenderer::Cached* FrontendRenderer::Render(std::string_view s, int px, bool bold,
                                                   int wrapWidth) {
    if (s.empty()) return nullptr;
    TTF_Font* font = Font(px, bold);
    if (!font) return nullptr;
    const CacheView view{s, px, bold, wrapWidth};
    if (auto it = cache.find(view); it != cache.end()) {
        // Splicing moves the node to the front and keeps the iterator stored in the entry valid.
        lru.splice(lru.begin(), lru, it->second.lru);
        return &it->second;
    }
    // The font library needs a terminating zero, which a view does not promise.
    const std::string text(s);
    // Rendered white so that the colour set at replay tints it: one texture serves every colour.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surf = wrapWidth > 0
                            ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrapWidth)
                            : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!surf) return nullptr;
    Cached c{SDL_CreateTextureFromSurface(sdl, surf), surf->w, surf->h, ++nextTextureId, {}};
    SDL_FreeSurface(surf);
    lru.push_front(CacheKey{text, px, bold, wrapWidth});
    c.lru = lru.begin();
    auto [it, added] = cache.emplace(lru.front(), c);
    return &it->second;
}

// Measures by rendering, so a later draw with the same text, size, weight and wrap width finds it
// in the cache.
SDL_Point FrontendRenderer::TextSize(std::string_view s, int px, bool bold, int wrapWidth) {
    Cached* c = Render(s, px, bold, wrapWidth);
    return c ? SDL_Point{c->w, c->h} : SDL_Point{0, 0};
}

void FrontendRenderer::Text(std::string_view s, float x, float y, float w, float h, int px,
                            bool bold, Rgba c, Align align, bool wrap) {
    // Zero would mean no wrapping, hence at least 1.
    Cached* t = Render(s, px, bold, wrap ? std::max(1, int(w)) : 0);
    if (!t || c.a == 0 || !t->tex) return;
    Flush();
    // In a box 200 wide, a text of 80 starts 60 in when centred and 120 in at the right; a wider
    // one sticks out.
    float tx =
        align == Align::Left ? x : (align == Align::Right ? x + w - t->w : x + (w - t->w) / 2);
    float ty = y + (h - t->h) / 2;
    Command cmd;
    cmd.kind = Command::Kind::Copy;
    cmd.blend = true;
    cmd.tex = t->tex;
    cmd.texId = t->id;
    cmd.color = c;
    // Whole pixels keep the unscaled glyphs sharp.
    cmd.dst = {std::round(tx), std::round(ty), float(t->w), float(t->h)};
    rec->commands.push_back(cmd);
}

void FrontendRenderer::WrappedText(const std::string& s, size_t shownBytes, float x, float y,
                                   float w, float h, int px, bool bold, Rgba c, Align align) {
    TTF_Font* font = Font(px, bold);
    if (!font || s.empty() || c.a == 0) return;
    // The lines are worked out once per text, part shown, width and font, and kept.
    const WrapView view{s, shownBytes, w, px, bold};
    auto it = wraps.find(view);
    if (it == wraps.end()) {
        // Emptied all at once when full; texts still in use are worked out again at their next
        // draw.
        if (wraps.size() >= kWrapCacheSize) wraps.clear();
        it = wraps.emplace(WrapKey{s, shownBytes, w, px, bold}, Wrap(font, s, shownBytes, w)).first;
    }
    const WrapLines& lines = it->second;
    // Centred by the line count of the whole text, so lines stay put as more is shown: height 200
    // with four lines of 20 starts 60 down.
    float ty = std::round(y + (h - lines.skip * static_cast<float>(lines.wholeCount)) / 2);
    for (size_t i = 0; i < lines.shown.size(); ++i, ty += lines.skip) {
        Cached* t = Render(lines.shown[i], px, bold, 0);
        // A blank line has no texture, yet the loop still moves down by its height.
        if (!t || !t->tex) continue;
        // The finished line's width places it, so a half-shown line does not slide sideways as it
        // grows.
        const float full = lines.wholeWidths[i];
        const float tx =
            align == Align::Left ? x : (align == Align::Right ? x + w - full : x + (w - full) / 2);
        Flush();
        Command cmd;
        cmd.kind = Command::Kind::Copy;
        cmd.blend = true;
        cmd.tex = t->tex;
        cmd.texId = t->id;
        cmd.color = c;
        cmd.dst = {std::round(tx), ty, float(t->w), float(t->h)};
        rec->commands.push_back(cmd);
    }
}

FrontendRenderer::WrapLines FrontendRenderer::Wrap(TTF_Font* font, const std::string& s,
                                                   size_t shownBytes, float w) {
    const auto measure = [font](std::string_view piece) {
        int tw = 0, th = 0;
        const std::string text(piece);
        TTF_SizeUTF8(font, text.c_str(), &tw, &th);
        return static_cast<float>(tw);
    };
    // Each line is drawn on its own, at the place it has in the whole text: the font library's
    // own wrapping is not used (it also breaks the line after a newline where it should not).
    const auto starts = Engine::TextWrap::LineStarts(s, w, measure);
    // Keeps blank lines: "a", two newlines and "b" give three entries.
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
    WrapLines out;
    out.shown = split(Engine::TextWrap::Reveal(s, starts, shownBytes));
    // Each shown line is paired with a whole one below, so there must not be more of them.
    if (out.shown.size() > whole.size()) out.shown.resize(whole.size());
    for (size_t i = 0; i < out.shown.size(); ++i) out.wholeWidths.push_back(measure(whole[i]));
    out.wholeCount = whole.size();
    out.skip = static_cast<float>(TTF_FontLineSkip(font));
    return out;
}

size_t FrontendRenderer::WrapHash::operator()(const WrapView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= k.shown * 0x9e3779b97f4a7c15ull + static_cast<size_t>(k.px) * 0xc2b2ae3d27d4eb4full +
         std::hash<float>{}(k.w) + (k.bold ? 0x51ed27ull : 0);
    return h;
}

// Centres the text on the point through a box around it: for cx 640 the box runs from -1360 to
// 2640. Nothing is wrapped or cut to it.
void FrontendRenderer::TextAt(std::string_view s, float cx, float cy, int px, bool bold, Rgba c) {
    Text(s, cx - 2000, cy - 200, 4000, 400, px, bold, c, Align::Center);
}

}  // namespace WardlyApp
