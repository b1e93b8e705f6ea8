#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace WardlyApp {

struct Rgba {
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

Rgba FromHex(uint32_t rgb, Uint8 a = 255);
Rgba Shade(Rgba c, float f);

// The drawing primitives of the window: filled polygons, rounded boxes, circles and text (SDL2
// geometry and SDL2_ttf with the DejaVu fonts), with a cache of rendered texts.
//
// A frame is recorded first (shapes batched, texts, clips, cached layers) and handed to SDL by
// Submit, which hands over nothing when the frame is the same as the one shown: a still screen
// costs no drawing and no present. Layers are textures drawn once with the same primitives and
// copied into frames until they are made again.
class FrontendRenderer {
  public:
    // Rendered texts are kept by (text, size, bold, wrap width) and looked up by a view of the
    // text, so a text drawn again costs no copy of it.
    struct CacheKey {
        std::string text;
        int px = 0;
        bool bold = false;
        int wrap = 0;
    };
    struct CacheView {
        std::string_view text;
        int px = 0;
        bool bold = false;
        int wrap = 0;
    };

    enum class Align { Left, Center, Right };

    ~FrontendRenderer();
    // A window of its own (the game) ...
    bool Open(std::string* reason);
    // ... or a renderer made by someone else (an offscreen one, for the benchmarks).
    void Adopt(SDL_Renderer* renderer, int w, int h);

    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    int width = 1280, height = 720;  // output pixels
    bool HasFonts() const { return !fontPath.empty(); }
    // The refresh rate of the display the window is on, in frames per second; 0 when unknown.
    int RefreshRate() const;

    // Starts recording a frame: it begins with a clear to `c`.
    void Clear(Rgba c);
    void Polygon(const SDL_FPoint* pts, int n, Rgba c);
    void Rect(float x, float y, float w, float h, Rgba c);
    void RoundedRect(float x, float y, float w, float h, float radius, Rgba c);
    void Circle(float cx, float cy, float radius, Rgba c);
    void Pie(float cx, float cy, float radius, float fraction, Rgba c);
    void SetClip(const SDL_Rect* clip);
    // Shapes are collected and drawn in one go; texts, clips and the end of a frame flush them
    // so that the drawing order stays as asked.
    void Flush();
    // Ends the frame: hands it to SDL unless it is the frame handed over last (and `force` is
    // not set). True when something was handed over and wants presenting.
    bool Submit(bool force = false);
    // Frames handed over and frames found the same as the one shown, since the start.
    int64_t FramesSubmitted() const { return submitted; }
    int64_t FramesSkipped() const { return skipped; }

    // Size of a text at `px` pixels; with `wrapWidth` > 0 the text wraps to that width.
    SDL_Point TextSize(std::string_view s, int px, bool bold, int wrapWidth = 0);
    // Draws a text inside the box (x, y, w, h), aligned horizontally and centred vertically.
    void Text(std::string_view s, float x, float y, float w, float h, int px, bool bold, Rgba c,
              Align align, bool wrap = false);
    // A text centred on a point.
    void TextAt(std::string_view s, float cx, float cy, int px, bool bold, Rgba c);
    // A text wrapped at word boundaries inside the width, of which the first `shownBytes` show:
    // the lines are those of the whole text and it sits where the whole text would.
    void WrappedText(const std::string& s, size_t shownBytes, float x, float y, float w, float h,
                     int px, bool bold, Rgba c, Align align);

    // Cached layers, each a texture of its own (`slot` 0 or 1) of `w` x `h` pixels, at least
    // the screen's. Begin/EndLayer record what is drawn between them into the layer (cleared to
    // `c`) instead of the frame; DrawLayer copies the screen-sized part of the layer from
    // (`x`, `y`) onto the whole frame, pixel for pixel. Layer ids change with every redraw.
    static constexpr int kLayerSlots = 2;
    void BeginLayer(int slot, Rgba c, int w, int h);
    void EndLayer();
    void DrawLayer(int slot, int x, int y);
    // False once a layer could not be made (a renderer without target textures): draw straight.
    bool LayersWork() const { return layersWork; }
    // False once a layer of that slot could not be made although others could (a texture
    // larger than the renderer takes).
    bool LayerWorks(int slot) const { return layersWork && !layers[SlotOf(slot)].failed; }

  private:
    struct Cached {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t id = 0;  // tells two textures apart even where one reuses the other's address
        std::list<CacheKey>::iterator lru;
    };
    struct Command {
        enum class Kind : uint8_t { Clear, Geometry, Copy, Clip, NoClip } kind = Kind::Clear;
        bool blend = false;
        Rgba color;
        int first = 0, count = 0;  // indices of a geometry batch
        SDL_Texture* tex = nullptr;
        uint64_t texId = 0;
        SDL_FRect dst{};
        SDL_Rect src{};  // the part of the texture copied; all of it when empty
        SDL_Rect clip{};
        bool operator==(const Command& o) const;
    };
    struct DisplayList {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void Reset() {
            commands.clear();
            vertices.clear();
            indices.clear();
        }
        bool operator==(const DisplayList& o) const;
    };

    TTF_Font* Font(int px, bool bold);
    Cached* Render(std::string_view s, int px, bool bold, int wrapWidth);
    void Replay(const DisplayList& list);
    void TrimTextCache();
    void OpenFonts();
    // Starts recording into `list`, emptied and opened by a clear to `clear`.
    void RecordInto(DisplayList& list, Rgba clear);

    DisplayList frame, shown, layerList;
    DisplayList* rec = &frame;
    size_t batchStart = 0;  // first index of the batch being collected
    bool batchBlends = false;
    bool hasShown = false;
    int64_t submitted = 0, skipped = 0;
    struct Layer {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0;
        bool failed = false;
    } layers[kLayerSlots];
    static int SlotOf(int slot) { return slot < 0 ? 0 : (slot >= kLayerSlots ? kLayerSlots - 1 : slot); }
    int recording = 0;                 // the slot being recorded
    int layerAskW = 0, layerAskH = 0;  // the size of the layer being recorded
    bool layersWork = true;
    uint64_t nextTextureId = 0;
    std::string fontPath, boldPath;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;

  private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const CacheView& k) const;
        size_t operator()(const CacheKey& k) const {
            return (*this)(CacheView{k.text, k.px, k.bold, k.wrap});
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        static CacheView View(const CacheKey& k) { return {k.text, k.px, k.bold, k.wrap}; }
        static const CacheView& View(const CacheView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const CacheView &x = View(a), &y = View(b);
            return x.px == y.px && x.bold == y.bold && x.wrap == y.wrap && x.text == y.text;
        }
    };
    std::unordered_map<CacheKey, Cached, KeyHash, KeyEqual> cache;

    // Wrapped texts' lines by (text, bytes shown, width, size, bold), found by a view of the
    // text: a wrapped text drawn again costs no layout and no allocation.
    struct WrapKey {
        std::string text;
        size_t shown = 0;
        float w = 0;
        int px = 0;
        bool bold = false;
    };
    struct WrapView {
        std::string_view text;
        size_t shown = 0;
        float w = 0;
        int px = 0;
        bool bold = false;
    };
    struct WrapLines {
        std::vector<std::string> shown;  // the lines shown, as far as they are shown
        std::vector<float> wholeWidths;  // each line's width when whole (it sits as if whole)
        size_t wholeCount = 0;           // lines of the whole text
        float skip = 0;
    };
    struct WrapHash {
        using is_transparent = void;
        size_t operator()(const WrapView& k) const;
        size_t operator()(const WrapKey& k) const {
            return (*this)(WrapView{k.text, k.shown, k.w, k.px, k.bold});
        }
    };
    struct WrapEqual {
        using is_transparent = void;
        static WrapView View(const WrapKey& k) { return {k.text, k.shown, k.w, k.px, k.bold}; }
        static const WrapView& View(const WrapView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const WrapView &x = View(a), &y = View(b);
            return x.shown == y.shown && x.w == y.w && x.px == y.px && x.bold == y.bold &&
                   x.text == y.text;
        }
    };
    static WrapLines Wrap(TTF_Font* font, const std::string& s, size_t shownBytes, float w);
    std::unordered_map<WrapKey, WrapLines, WrapHash, WrapEqual> wraps;
    std::list<CacheKey> lru;  // most recently used first
};

}  // namespace WardlyApp
