#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace WardlyApp {

struct Rgba {
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

Rgba FromHex(uint32_t rgb, Uint8 a = 255);
Rgba Shade(Rgba c, float f);

// The drawing primitives of the window: filled polygons, rounded boxes, circles and text (SDL2
// geometry and SDL2_ttf with the DejaVu fonts), with a small cache of rendered texts.
class FrontendRenderer {
  public:
    enum class Align { Left, Center, Right };

    ~FrontendRenderer();
    bool Open(std::string* reason);

    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    int width = 1280, height = 720;  // output pixels
    bool HasFonts() const { return !fontPath.empty(); }
    // The refresh rate of the display the window is on, in frames per second; 0 when unknown.
    int RefreshRate() const;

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

    // Size of a text at `px` pixels; with `wrapWidth` > 0 the text wraps to that width.
    SDL_Point TextSize(const std::string& s, int px, bool bold, int wrapWidth = 0);
    // Draws a text inside the box (x, y, w, h), aligned horizontally and centred vertically.
    void Text(const std::string& s, float x, float y, float w, float h, int px, bool bold, Rgba c,
              Align align, bool wrap = false);
    // A text centred on a point.
    void TextAt(const std::string& s, float cx, float cy, int px, bool bold, Rgba c);
    // A text wrapped at word boundaries inside the width, of which the first `shownBytes` show:
    // the lines are those of the whole text and it sits where the whole text would.
    void WrappedText(const std::string& s, size_t shownBytes, float x, float y, float w, float h,
                     int px, bool bold, Rgba c, Align align);

  private:
    struct Cached {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    using Key = std::tuple<std::string, int, bool, int>;
    TTF_Font* Font(int px, bool bold);
    Cached* Render(const std::string& s, int px, bool bold, int wrapWidth);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool batchBlends = false;
    std::string fontPath, boldPath;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<Key, std::list<Key>::iterator> lruIndex;
    std::map<Key, Cached> cache;
    std::list<Key> lru;
};

}  // namespace WardlyApp
