// Files made on purpose for the bad-file tests and the fuzz corpus: PNGs of any stated size that
// stay small on disk (one bit a pixel, all zero), and the packing particle files embed.
#pragma once
#include <string>

namespace crafted {

// A valid PNG of width x height pixels, 1-bit grey, every pixel black: a 16384 x 16384 picture
// takes about 33 KB. headerOnly stops after the header, as a truncated file does.
std::string png(int width, int height, bool headerOnly = false);
std::string gzip(const std::string& data);
std::string base64(const std::string& data);
// A firework-like particle property list; extraKeys ("<key>..</key><real>..</real>" pairs)
// come after the defaults, so a later key of the same name wins.
std::string particlePlist(const std::string& extraKeys = {});

}  // namespace crafted
