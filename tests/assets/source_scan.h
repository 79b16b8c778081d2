// Finding the asset paths in the game's sources: string literals, with the numbered series the
// code builds from a prefix and a number expanded by a table of rules.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assetscan {

// prefix + n + suffix for n = first .. last, e.g. "light ani/" + n + ".png".
struct SeriesRule {
    std::string prefix;
    std::string suffix;
    int first = 1, last = 1;
};

struct Use {
    std::string file;  // relative to the source tree, e.g. "laundry/Garment.cpp"
    int line = 0;
};

struct ScanResult {
    std::map<std::string, std::vector<Use>> paths;
    // "file:line: what is wrong", for series the rules do not cover.
    std::vector<std::string> problems;
    std::set<std::size_t> rulesUsed;  // indexes into the rule table
    // Whole folders named as "folder/*" (the stages' picture lists), without the star.
    std::map<std::string, std::vector<Use>> folders;
    std::size_t filesScanned = 0;
};

struct Literal {
    std::string text;  // unescaped; adjacent literals joined
    int line = 0;
    char before = 0;            // the last code character before it, 0 at the start
    bool joinedToCode = false;  // followed by "+" and something that is not a literal
};

// The string literals of a C++ source, comments skipped.
std::vector<Literal> stringLiterals(std::string_view source);

// Adds the paths one source uses to out, and a problem for every numbered series without a rule.
void scanSource(std::string_view source, const std::string& file, std::span<const SeriesRule> rules,
                ScanResult& out);

// A problem for every rule no source used.
void reportUnusedRules(std::span<const SeriesRule> rules, ScanResult& out);

// Scans every C++ file under root/dir for each dir; missing dirs are skipped.
ScanResult scanTree(const std::filesystem::path& root, std::span<const std::string> dirs,
                    std::span<const SeriesRule> rules);

// ".png", ".mp3", ".wav", ".plist" or ".ttf" when the text ends in one, else empty.
std::string_view assetExtension(std::string_view text);

}  // namespace assetscan
