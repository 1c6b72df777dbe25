#pragma once
// A real PNG of any size written a row at a time, so a 16000 x 16000 picture (about 1 MB on
// the wire, 1 GB once decoded) costs the writer one row of memory.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace selfad_test {

inline std::string SolidPng(int width, int height) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
      },
      nullptr);
  // One solid colour, each row the difference to its left neighbour: runs of zeros that
  // deflate fast and small.
  png_set_compression_level(png, 9);
  png_set_compression_strategy(png, 3 /* Z_RLE */);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(width) * 4);
  for (int x = 0; x < width; ++x) {
    row[size_t(x) * 4] = 40;
    row[size_t(x) * 4 + 1] = 120;
    row[size_t(x) * 4 + 2] = 200;
    row[size_t(x) * 4 + 3] = 255;
  }
  for (int y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The 16000 x 16000 picture a hostile campaign server sends, made once per process.
inline const std::string& HugePng() {
  static const std::string bytes = SolidPng(16000, 16000);
  return bytes;
}

}  // namespace selfad_test
