#pragma once

namespace Engine {

// The size of the window (or of the screen a test pretends to have), in pixels. The window
// sets it; the widget layout, the event system and the camera read it.
class UIScreen {
  public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int w, int h) {
        if (w > 0) width = w;
        if (h > 0) height = h;
    }
    static float Aspect() { return static_cast<float>(width) / static_cast<float>(height); }

  private:
    static inline int width = 1280;
    static inline int height = 720;
};

}  // namespace Engine
