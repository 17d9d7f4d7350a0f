/*
 * Turns RGBA pixels into PNG bytes with stb_image_write, replacing its compressor with zlib.
 * Encode collects the output in memory and returns an empty vector on failure, which WriteFile
 * relies on before it touches the disk.
 */
#include "engine/render/PngEncoder.h"

#include "engine/core/Log.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {
// stb_image_write asks for a zlib stream allocated with its own allocator (malloc).
unsigned char* CompressLevel1(unsigned char* data, int length, int* outLength, int /*quality*/) {
    // The worst-case size, so incompressible pixels fit too. compress2 then overwrites `capacity`
    // with the length actually written.
    uLongf capacity = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(capacity));
    if (!out) return nullptr;
    if (compress2(out, &capacity, data, static_cast<uLong>(length), 1) != Z_OK) {
        // Freed here only on failure; on success stb_image_write takes the buffer over and frees
        // it. A null return makes its encoding fail.
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(capacity);
    return out;
}
}  // namespace

// Must be defined before the include below, where the implementation picks it up.
#define STBIW_ZLIB_COMPRESS CompressLevel1
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> PngEncoder::Encode(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> png;
    // The cast makes the product size_t rather than int. 1080x1920 needs 8,294,400 bytes; a longer
    // buffer is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("PNG: {} bytes do not hold {}x{} RGBA pixels", rgba.size(), width, height);
        return png;
    }
    // Filters are cheap next to compression and make the files much smaller.
    if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4)) {
        Log::Error("PNG: encoding {}x{} pixels failed", width, height);
        // Drops partial output, so that empty means failure to the caller.
        png.clear();
    }
    return png;
}

bool PngEncoder::WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& rgba,
                           int width, int height) {
    std::vector<uint8_t> png = Encode(rgba, width, height);
    if (png.empty()) return false;
    // Keeps create_directories from throwing; if the folder is missing, opening the file fails and
    // is logged below.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        Log::Error("PNG: cannot write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
