// Crafted files, written byte by byte so that a test can state exactly what is wrong with them.
#include "tests/support/CraftedFiles.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace crafted {

namespace {

// Builds small files in memory as strings: a black PNG, gzip data, base64 text and a particle
// plist. The PNG is put together from chunks, each framed by big-endian numbers, with its pixel
// data deflated row by row. The other builders stand alone, and their results can be nested by a
// caller.
void put32(std::string& out, std::uint32_t v) {
    // High byte first: the 13 bytes of an IHDR give 00 00 00 0d.
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}

// The length counts the data alone, but the checksum covers the type as well, so both are joined
// before crc32 runs. The type must have four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, std::uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out,
          std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// zlib data of `rows` rows of rowBytes zeros, each after filter byte 0, deflated as it goes
// so that no picture-sized buffer is ever held.
std::string zeroRows(int rows, std::size_t rowBytes) {
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<Bytef> row(rowBytes + 1, 0);
    std::string out;
    Bytef buffer[65536];
    // One pass more than there are rows: the last has no input and finishes the stream, so even 0
    // rows give a complete one.
    for (int y = 0; y <= rows; ++y) {
        const bool last = y == rows;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : uInt(row.size());
        // A full buffer may mean that more output is waiting, so deflate runs again until it
        // leaves room.
        do {
            z.next_out = buffer;
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<char*>(buffer), sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

}  // namespace

std::string png(int width, int height, bool headerOnly) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, deflate, no filter, plain
    chunk(out, "IHDR", header);
    if (headerOnly) return out;
    // Eight pixels share a byte, rounded up: width 9 gives (9 + 7) / 8 = 2 bytes. Widening first
    // keeps a huge width from overflowing int.
    chunk(out, "IDAT", zeroRows(height, (std::size_t(width) + 7) / 8));
    chunk(out, "IEND", "");
    return out;
}

std::string gzip(const std::string& data) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper.
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so that a single deflate call can finish; the string is cut to
    // total_out afterwards.
    std::string out(deflateBound(&z, uLong(data.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string base64(const std::string& data) {
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // Without the cast to an unsigned byte, a negative char would set the bits above it. A
        // lone "M" (0x4d) gives 19 and 16, so "TQ==".
        unsigned n = unsigned(std::uint8_t(data[i])) << 16;
        if (i + 1 < data.size()) n |= unsigned(std::uint8_t(data[i + 1])) << 8;
        if (i + 2 < data.size()) n |= std::uint8_t(data[i + 2]);
        out += a[(n >> 18) & 63];
        out += a[(n >> 12) & 63];
        out += i + 1 < data.size() ? a[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? a[n & 63] : '=';
    }
    return out;
}

// The extra keys go in unescaped as the last entries of the dict, so they must be whole key and
// value pairs.
std::string particlePlist(const std::string& extraKeys) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>emitterType</key><real>0</real>\n"
           "<key>maxParticles</key><real>40</real>\n"
           "<key>duration</key><real>-1</real>\n"
           "<key>angleVariance</key><real>360</real>\n"
           "<key>speed</key><real>150</real>\n"
           "<key>particleLifespan</key><real>1</real>\n"
           "<key>startParticleSize</key><real>16</real>\n"
           "<key>finishParticleSize</key><real>-1</real>\n"
           "<key>startColorAlpha</key><real>1</real>\n"
           "<key>blendFuncSource</key><integer>770</integer>\n"
           "<key>blendFuncDestination</key><integer>1</integer>\n" +
           extraKeys + "</dict>\n</plist>\n";
}

}  // namespace crafted
