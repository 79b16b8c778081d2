// The particle-editor property-list reader: keyed numbers and strings in one top-level dict.
#include "engine/scene/ParticlePlist.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <utility>

#include "engine/media/ImageBytes.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Walks the whole document without recursion so that deep nesting cannot exhaust the stack.
bool withinShape(const pugi::xml_node& root, std::string& error) {
    // Pairs each node with its depth. The document itself is 0, so in a usual file plist is 1,
    // dict 2, key 3 and the key's text 4.
    std::vector<std::pair<pugi::xml_node, int>> stack{{root, 0}};
    std::size_t count = 0;
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        // Text nodes count as well as elements, since the walk takes in every kind of child.
        if (++count > ParticleLimits::xmlNodes) {
            error = "too many elements";
            return false;
        }
        if (depth > ParticleLimits::nesting) {
            error = "nested too deeply";
            return false;
        }
        for (pugi::xml_node child : node.children()) stack.emplace_back(child, depth + 1);
    }
    return true;
}

// Flattens the dict into text by key and leaves number parsing to Reader. Only the top level is
// read: a key whose value is an array or a nested dict is left out, and a repeated key keeps its
// last value.
std::optional<Values> readDict(const pugi::xml_document& doc, std::string& error) {
    pugi::xml_node dict = doc.child("plist").child("dict");
    // Also accepts a file whose root is the dict itself, without the plist wrapper.
    if (!dict) dict = doc.child("dict");
    if (!dict) {
        error = "no property-list dict";
        return std::nullopt;
    }
    Values values;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        if (!value) break;
        std::string_view type = value.name();
        if (type == "true" || type == "false")
            values[key.child_value()] = std::string(1, type == "true" ? '1' : '0');
        else if (type == "real" || type == "integer" || type == "string")
            values[key.child_value()] = value.child_value();
    }
    return values;
}

// Fetches values by key with range checks. Each method returns false on bad input, which lets
// callers chain them with && and stop at the first failure. It only refers to the map, which must
// outlive it.
struct Reader {
    const Values& values;
    std::string error;

    bool number(std::string_view key, float& out, float low, float high) {
        auto it = values.find(key);
        if (it == values.end()) return true;  // the default stands
        const char* text = it->second.c_str();
        char* end = nullptr;
        double v = std::strtod(text, &end);
        while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
        // Anything left after the number other than blanks is an error, so "12px" fails while "12"
        // and a line break pass. The finite test is needed because a NaN would slip through both
        // range comparisons.
        if (end == text || (end && *end) || !std::isfinite(v) || v < low || v > high) {
            if (error.empty())
                error = "bad value for " + std::string(key) + ": '" + it->second + "'";
            return false;
        }
        out = float(v);
        return true;
    }
    bool any(std::string_view key, float& out) {
        return number(key, out, -ParticleLimits::magnitude, ParticleLimits::magnitude);
    }
    bool blend(std::string_view key, BlendFactor& out) {
        // Starting from the present value keeps the default when the key is absent.
        float v = float(out);
        if (!number(key, v, 0, 0xffff)) return false;
        int code = int(v);
        // The cast to BlendFactor happens only for a listed code, so no other value from a file
        // reaches the enum. The text "770" is 0x0302 and is accepted; 2 is not.
        switch (code) {
            case 0:
            case 1:
            case 0x0300:
            case 0x0301:
            case 0x0302:
            case 0x0303:
            case 0x0304:
            case 0x0305:
            case 0x0306:
            case 0x0307:
                out = BlendFactor(code);
                return true;
        }
        error = "unknown blend factor " + std::to_string(code);
        return false;
    }
    // Joins prefix and channel into the key, such as startColorRed. Channels read before a bad one
    // stay written, so the caller must drop the result on failure.
    bool colour(const char* prefix, float (&out)[4]) {
        static const char* const channels[4] = {"Red", "Green", "Blue", "Alpha"};
        for (int i = 0; i < 4; ++i)
            if (!number(std::string(prefix) + channels[i], out[i], -1000, 1000)) return false;
        return true;
    }
};

// The side of the largest particle the settings can make.
float largestSize(const ParticleConfig& c) {
    // Variances may be negative in a file, so their absolute value gives the upper end: a start
    // size of 32 with variance -8 can reach 40.
    const float start = c.startSize + std::abs(c.startSizeVariance);
    // A finish size of exactly -1 means the particle keeps its start size, so the start maximum
    // stands in.
    const float finish = c.finishSize == -1 ? start : c.finishSize + std::abs(c.finishSizeVariance);
    return std::max(start, finish);
}

bool withinDrawingBudget(Reader& r, const ParticleConfig& c) {
    const double side = largestSize(c);
    // Takes the worst case, each particle at full size at once: 500 particles of side 40 make 500
    // * 1600 = 800000 pixels. Working in double avoids integer overflow.
    const double pixels = double(c.maxParticles) * side * side;
    if (pixels <= ParticleLimits::drawnPixels) return true;
    r.error = "asks for too much drawing: " + std::to_string(c.maxParticles) +
              " particles of up to " + std::to_string(int(side)) + " px, more than " +
              std::to_string(long(ParticleLimits::drawnPixels)) + " pixels a frame";
    return false;
}

bool readEmitter(Reader& r, ParticleConfig& c) {
    const float seconds = ParticleLimits::seconds, size = ParticleLimits::size;
    // Both are read as floats because Reader::number writes floats; they are checked and converted
    // further down.
    float type = 0, maxParticles = 0;
    // The chain stops at the first bad value and may leave the config half filled. That does no
    // harm, since readParticlePlist returns nothing in that case.
    bool ok =
        r.number("emitterType", type, 0, 1) &&
        r.number("maxParticles", maxParticles, 0, float(ParticleLimits::particles)) &&
        r.number("duration", c.duration, -1, seconds) && r.any("angle", c.angle) &&
        r.any("angleVariance", c.angleVariance) && r.any("speed", c.speed) &&
        r.any("speedVariance", c.speedVariance) && r.any("gravityx", c.gravity.x) &&
        r.any("gravityy", c.gravity.y) && r.any("radialAcceleration", c.radialAccel) &&
        r.any("radialAccelVariance", c.radialAccelVariance) &&
        r.any("tangentialAcceleration", c.tangentialAccel) &&
        r.any("tangentialAccelVariance", c.tangentialAccelVariance) &&
        r.any("maxRadius", c.startRadius) && r.any("maxRadiusVariance", c.startRadiusVariance) &&
        r.any("minRadius", c.endRadius) && r.any("minRadiusVariance", c.endRadiusVariance) &&
        r.any("rotatePerSecond", c.rotatePerSecond) &&
        r.any("rotatePerSecondVariance", c.rotatePerSecondVariance) &&
        r.number("particleLifespan", c.lifespan, 0, seconds) &&
        r.number("particleLifespanVariance", c.lifespanVariance, -seconds, seconds) &&
        r.number("startParticleSize", c.startSize, 0, size) &&
        r.number("startParticleSizeVariance", c.startSizeVariance, -size, size) &&
        r.number("finishParticleSize", c.finishSize, -1, size) &&
        r.number("finishParticleSizeVariance", c.finishSizeVariance, -size, size) &&
        r.any("rotationStart", c.startSpin) &&
        r.any("rotationStartVariance", c.startSpinVariance) && r.any("rotationEnd", c.endSpin) &&
        r.any("rotationEndVariance", c.endSpinVariance) && r.colour("startColor", c.startColor) &&
        r.colour("startColorVariance", c.startColorVariance) &&
        r.colour("finishColor", c.finishColor) &&
        r.colour("finishColorVariance", c.finishColorVariance) &&
        r.any("sourcePositionVariancex", c.sourcePositionVariance.x) &&
        r.any("sourcePositionVariancey", c.sourcePositionVariance.y) &&
        r.blend("blendFuncSource", c.blend.src) && r.blend("blendFuncDestination", c.blend.dst);
    if (!ok) return false;
    // Between -1 (for ever) and 0 there is nothing sensible a file can mean.
    if (c.duration < 0 && c.duration != -1) {
        r.error = "bad value for duration";
        return false;
    }
    // The range above lets -0.5 through, but only -1 has a meaning below zero, and largestSize
    // compares with exactly that.
    if (c.finishSize < 0 && c.finishSize != -1) {
        r.error = "bad value for finishParticleSize";
        return false;
    }
    c.mode = type == 1 ? ParticleConfig::Mode::Radius : ParticleConfig::Mode::Gravity;
    // The range 0 to 1 still admits fractions such as 0.5, which name no mode.
    if (type != 0 && type != 1) {
        r.error = "unknown emitterType";
        return false;
    }
    // Must be set before the budget check, which reads it from the config. A fraction is cut off,
    // so 99.9 becomes 99.
    c.maxParticles = int(maxParticles);
    return withinDrawingBudget(r, c);
}

std::optional<std::string> decodeBase64(std::string_view text) {
    // Maps each byte to its 6-bit value, or -1 outside the alphabet. It is built once, on the
    // first call.
    static const auto table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) t[std::uint8_t(alphabet[i])] = i;
        return t;
    }();
    std::string out;
    out.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int count = 0;
    bool padding = false;
    for (char ch : text) {
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        if (ch == '=') {
            // From here on only blanks and further '=' may follow; the characters left in count,
            // not the number of '=', decide how the tail is decoded.
            padding = true;
            continue;
        }
        // The cast keeps the index from going negative for bytes above 127 where char is signed.
        int v = table[std::uint8_t(ch)];
        if (v < 0 || padding) return std::nullopt;
        bits = (bits << 6) | unsigned(v);
        // Four characters carry 24 bits, which is three bytes: "TWFu" gives 19, 22, 5, 46 and so
        // "Man".
        if (++count == 4) {
            out += char((bits >> 16) & 0xff);
            out += char((bits >> 8) & 0xff);
            out += char(bits & 0xff);
            bits = 0;
            count = 0;
        }
    }
    // A single leftover character holds 6 bits, too few for a byte.
    if (count == 1) return std::nullopt;
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ==" gives 1232, and 1232 >> 4
    // is 77, the letter M.
    if (count == 2) out += char((bits >> 4) & 0xff);
    // Three characters hold 18 bits with 2 of filler, so "TWE=" yields the two bytes of "Ma".
    if (count == 3) {
        out += char((bits >> 10) & 0xff);
        out += char((bits >> 2) & 0xff);
    }
    return out;
}

// gzip or zlib data (the header tells which), never more than the limit allows.
std::optional<std::vector<std::uint8_t>> inflateLimited(const std::string& packed) {
    z_stream stream{};
    // 15 asks for the largest window, and adding 32 switches on zlib's detection of the header
    // type.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    // zlib declares the input pointer non-const but does not write through it, so the cast leaves
    // the string unchanged.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        // avail_out is the room left in the chunk, so the difference is what this round produced.
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, because a small input can unpack to a huge output. The buffer
        // passes the limit by at most one chunk before the loop ends.
        if (out.size() > ParticleLimits::textureBytes) status = Z_MEM_ERROR;
        // Input used up with room still left in the chunk means the data was cut short. A full
        // chunk may have more output waiting, so the loop goes round again.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
    }
    // Reached on success and failure alike, since the loop leaves only by its condition or by
    // break; a return inside it would leak zlib's state.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace

// The checks run from cheap to costly: size before parsing, then shape, then values. Each failure
// sets error and returns nothing, so a caller never gets a partly read file.
std::optional<ParticleFile> readParticlePlist(std::string_view xml, std::string& error) {
    if (xml.empty()) {
        error = "empty file";
        return std::nullopt;
    }
    if (xml.size() > ParticleLimits::fileBytes) {
        error = "file too large";
        return std::nullopt;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return std::nullopt;
    }
    if (!withinShape(doc, error)) return std::nullopt;
    auto values = readDict(doc, error);
    if (!values) return std::nullopt;

    ParticleFile file;
    Reader reader{*values, {}};
    if (!readEmitter(reader, file.config)) {
        error = reader.error;
        return std::nullopt;
    }
    // Both texture entries are optional and copied as plain text. The embedded one stays base64
    // until decodeEmbeddedTexture is called on it.
    if (auto it = values->find("textureFileName"); it != values->end())
        file.config.textureFileName = it->second;
    if (auto it = values->find("textureImageData"); it != values->end())
        file.textureImageData = it->second;
    return file;
}

// Each stage has its own limit: the length of the text, the unpacked byte count and the side of
// the image. The text limit also keeps the packed size small, as decoding shrinks four characters
// to three bytes.
std::optional<DecodedImage> decodeEmbeddedTexture(std::string_view base64, std::string& error) {
    if (base64.size() > ParticleLimits::fileBytes) {
        error = "embedded texture too large";
        return std::nullopt;
    }
    auto packed = decodeBase64(base64);
    if (!packed || packed->empty()) {
        error = "embedded texture is not base64";
        return std::nullopt;
    }
    auto bytes = inflateLimited(*packed);
    if (!bytes) {
        error = "embedded texture is not gzip data within " +
                std::to_string(ParticleLimits::textureBytes) + " bytes";
        return std::nullopt;
    }
    std::string why;
    auto image = decodeImageBytes(*bytes, ParticleLimits::textureSide, why);
    // The decoder's reason completes the sentence, so it has to read well after "embedded texture
    // is".
    if (!image) error = "embedded texture is " + why;
    return image;
}

}  // namespace engine
