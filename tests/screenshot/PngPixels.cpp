/*
 * Decodes an image file with stb_image into four bytes per pixel, copies them into a vector and
 * frees the decoder's buffer; a failed load leaves that vector empty.
 */
#include "PngPixels.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace screenshot {

PngPixels LoadPng(const std::filesystem::path& file) {
    PngPixels px;
    int n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &px.w, &px.h, &n, 4);
    if (data) px.rgba.assign(data, data + px.w * px.h * 4);
    stbi_image_free(data);
    return px;
}

}  // namespace screenshot
