/*
 * Moves 8-bit RGBA pictures between memory and PNG files through libpng's simplified API, and
 * looks up single pixels. Both directions share one layout, four bytes a pixel with no padding
 * between rows. Failures reported by libpng or the rename are logged and returned as false.
 */
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

namespace engine::render {

std::array<uint8_t, 4> Pixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool WritePng(const std::string& path, const Pixels& pixels) {
    // libpng gets only a bare pointer, so a buffer shorter than the size claims would be read past
    // its end.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
        Log::Error("screenshot: no pixels to write to " + path);
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    const std::string temp = path + ".tmp";
    if (!png_image_write_to_file(&image, temp.c_str(), 0, pixels.rgba.data(), 0, nullptr)) {
        Log::Error("screenshot: cannot write " + path + ": " + image.message);
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error("screenshot: cannot write " + path + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Pixels& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Log::Error("image: cannot read " + path + ": " + image.message);
        return false;
    }
    // Must come before PNG_IMAGE_SIZE, which depends on the format: 10 by 5 pixels need 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        Log::Error("image: cannot read " + path + ": " + image.message);
        png_image_free(&image);
        // Drops the partly decoded picture; a failure to open leaves out untouched instead.
        out = {};
        return false;
    }
    return true;
}

}  // namespace engine::render
