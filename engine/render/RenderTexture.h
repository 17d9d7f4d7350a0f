#pragma once
// A texture that cameras can draw into and whose pixels can be read back.

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace engine
