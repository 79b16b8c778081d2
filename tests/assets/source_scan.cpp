// The literal scanner behind the manifest test and the series rules it applies.
#include "tests/assets/source_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace assetscan {

namespace {

// Turns C++ source text into a map of asset paths and the places that name them. Lexer cuts a
// source into code and literal tokens, stringLiterals joins adjacent literals and notes the code
// on both sides, and scanSource uses that context to sort literals into paths, whole folders and
// pieces of numbered series, which are checked against the rules. Results pile up in one
// ScanResult over many scanSource calls, so reportUnusedRules has to run after the last of them,
// as scanTree does.
bool isIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A piece of source: either code (comments replaced by a space) or one string literal.
struct Token {
    bool literal = false;
    std::string text;
    int line = 0;
};

class Lexer {
  public:
    explicit Lexer(std::string_view s) : src(s) {}

    // Moves the tokens out, so a Lexer is good for one run. The last flush keeps code after the
    // final literal, which plusThenCode may need.
    std::vector<Token> run() {
        while (i < src.size()) step();
        flushCode();
        return std::move(tokens);
    }

  private:
    void step() {
        const char c = src[i];
        const char next = i + 1 < src.size() ? src[i + 1] : 0;
        if (c == '/' && next == '/') return skipLineComment();
        if (c == '/' && next == '*') return skipBlockComment();
        if (c == '"') return rawPrefix() ? readRaw() : readString();
        if (c == '\'' && !digitSeparator()) return readChar();
        if (c == '\n') ++line;
        code += c;
        ++i;
    }

    void skipLineComment() {
        while (i < src.size() && src[i] != '\n') ++i;
        code += ' ';
    }

    void skipBlockComment() {
        const std::size_t end = src.find("*/", i + 2);
        const std::size_t stop = end == std::string_view::npos ? src.size() : end + 2;
        line += int(std::count(src.begin() + long(i), src.begin() + long(stop), '\n'));
        i = stop;
        // The space counts as blank code, so two literals with only a comment between them still
        // join.
        code += ' ';
    }

    // R"delim( ... )delim", with or without an encoding prefix before the R.
    bool rawPrefix() const {
        // The R has already gone into code as a plain character by the time the quote is reached;
        // this only looks back at it.
        if (i == 0 || src[i - 1] != 'R') return false;
        if (i < 2 || !isIdentChar(src[i - 2])) return true;
        const std::string_view before = src.substr(0, i - 1);
        for (std::string_view p : {"u8", "u", "U", "L"}) {
            // An identifier that merely ends in R must not open a raw string. For u8R the text
            // before R ends in "u8" with no identifier character ahead of it, so it counts; for
            // xuR the x rules it out.
            if (before.ends_with(p) &&
                (before.size() == p.size() || !isIdentChar(before[before.size() - p.size() - 1])))
                return true;
        }
        return false;
    }

    // 1'000: the quote is inside a number.
    bool digitSeparator() const {
        // Walks back to the start of the word before the quote. In 1'000 the word starts with the
        // digit 1, so the quote is a separator; in u'a' it starts with u, so a character literal
        // follows.
        std::size_t start = i;
        while (start > 0 && isIdentChar(src[start - 1])) --start;
        return start < i && std::isdigit(static_cast<unsigned char>(src[start]));
    }

    void readRaw() {
        const std::size_t open = src.find('(', i);
        // The closing mark repeats the delimiter: for R"x(a "b")x" it is )x", so the quotes inside
        // the body do not end the literal.
        const std::string close = ")" + std::string(src.substr(i + 1, open - i - 1)) + "\"";
        const std::size_t end = open == std::string_view::npos ? open : src.find(close, open);
        const std::size_t stop = end == std::string_view::npos ? src.size() : end;
        const std::size_t bodyStart = std::min(open + 1, stop);
        // Kept before the newlines of the body are counted, so the literal is reported where it
        // opens while line moves on to where it closes.
        const int startLine = line;
        const std::string_view body = src.substr(bodyStart, stop - bodyStart);
        line += int(std::count(body.begin(), body.end(), '\n'));
        pushLiteral(std::string(body), startLine);
        // Without a closing mark the body reaches the end of the source, and min keeps i from
        // going past it.
        i = std::min(src.size(), stop + close.size());
    }

    void readString() {
        const int startLine = line;
        std::string text;
        ++i;
        while (i < src.size() && src[i] != '"' && src[i] != '\n') {
            // Both characters of an escape are taken together, so \" adds a quote to the text
            // instead of ending the literal.
            if (src[i] == '\\' && i + 1 < src.size()) {
                text += unescape(src[i + 1]);
                i += 2;
            } else {
                text += src[i++];
            }
        }
        ++i;
        pushLiteral(std::move(text), startLine);
    }

    static std::string unescape(char c) {
        switch (c) {
            case 'n':
                return "\n";
            case 't':
                return "\t";
            case '"':
            case '\'':
            case '\\':
            case '?':
                return std::string(1, c);
            default:
                // Other escapes are not decoded: the backslash and the character after it both
                // stay in the text.
                return std::string("\\") + c;
        }
    }

    void readChar() {
        // Only the two quotes go into code and the content is dropped. That way '"' opens no
        // string and a '+' character is not taken for the operator by lastCodeChar or
        // plusThenCode.
        code += '\'';
        ++i;
        while (i < src.size() && src[i] != '\'' && src[i] != '\n') i += src[i] == '\\' ? 2 : 1;
        code += '\'';
        ++i;
    }

    void flushCode() {
        // No empty code tokens are made, so a source that begins with a literal has that literal
        // as token 0.
        if (code.empty()) return;
        tokens.push_back({false, std::move(code), codeLine});
        code.clear();
    }

    void pushLiteral(std::string text, int at) {
        // The pending code is flushed first to keep tokens in source order. It must go out with
        // the old codeLine, which is then set to the line where the next code begins.
        flushCode();
        tokens.push_back({true, std::move(text), at});
        codeLine = line;
    }

    std::string_view src;
    std::size_t i = 0;
    // line follows the read position, while codeLine is where the code now being collected began.
    // Both count from 1.
    int line = 1, codeLine = 1;
    std::string code;
    std::vector<Token> tokens;
};

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace((unsigned char)c); });
}

char lastCodeChar(const std::string& s) {
    auto it =
        std::find_if(s.rbegin(), s.rend(), [](char c) { return !std::isspace((unsigned char)c); });
    return it == s.rend() ? 0 : *it;
}

// "+ x" with code after the plus, not "+" and then another literal.
bool plusThenCode(const std::string& s) {
    // The code after "a/" in "a/" + n + ".png" is " + n + ", which has text past the plus and
    // gives true. In "a/" + "b.png" it is just " + ", which gives false.
    const std::size_t at = s.find_first_not_of(" \t\r\n");
    if (at == std::string::npos || s[at] != '+') return false;
    return s.find_first_not_of(" \t\r\n", at + 1) != std::string::npos;
}

// A printf or std::format conversion of a number: "%d", "%02i", "{}".
const std::regex& conversion() {
    // Built once, on the first call. Flags and width are accepted, as are an index and a format
    // spec in braces, but "%s" and "%.2f" do not match.
    static const std::regex re(R"(%[-+ #0]*[0-9]*[diu]|\{[0-9]*(:[^{}]*)?\})");
    return re;
}

std::string where(const std::string& file, int line) {
    return file + ":" + std::to_string(line);
}

const char* tableHint = "; add its prefix, suffix and range to the series table";

void expand(const SeriesRule& rule, const Use& use, ScanResult& out) {
    // last is included, and a rule with first above last adds nothing. Every path of the series
    // gets the same use, since the literal alone does not tell which numbers occur.
    for (int n = rule.first; n <= rule.last; ++n)
        out.paths[rule.prefix + std::to_string(n) + rule.suffix].push_back(use);
}

void formatLiteral(const Literal& lit, const Use& use, std::span<const SeriesRule> rules,
                   ScanResult& out) {
    // Brings both styles to one form for comparing: "bg/{}.png" becomes "bg/%d.png", which equals
    // prefix "bg/" + "%d" + suffix ".png". Only the first conversion is replaced, so "a/{}/{}.png"
    // becomes "a/%d/{}.png".
    const std::string normal =
        std::regex_replace(lit.text, conversion(), "%d", std::regex_constants::format_first_only);
    bool found = false;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (rules[r].prefix + "%d" + rules[r].suffix != normal) continue;
        expand(rules[r], use, out);
        out.rulesUsed.insert(r);
        found = true;
    }
    if (!found)
        out.problems.push_back(where(use.file, use.line) + ": the format string \"" + lit.text +
                               "\" builds numbered paths that no series rule covers" + tableHint);
}

void suffixLiteral(const Literal& lit, const Use& use, std::span<const SeriesRule> rules,
                   ScanResult& out) {
    // A bare extension such as ".png" needs no rule of its own; prefixLiteral matches such a
    // series by the text before the number.
    if (lit.text == assetExtension(lit.text)) return;
    // Only checks that the suffix is known. It adds no paths and marks no rule as used, because
    // that happens at the prefix.
    const bool known = std::any_of(rules.begin(), rules.end(),
                                   [&](const SeriesRule& r) { return r.suffix == lit.text; });
    if (!known)
        out.problems.push_back(where(use.file, use.line) + ": \"" + lit.text +
                               "\" ends a path joined to a number or name before it, and no "
                               "series rule has this suffix" +
                               tableHint);
}

void prefixLiteral(const Literal& lit, const Use& use, std::span<const SeriesRule> rules,
                   ScanResult& out) {
    bool found = false;
    // The loop goes on after a match, so rules that share a prefix are all expanded and marked as
    // used.
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (rules[r].prefix != lit.text) continue;
        expand(rules[r], use, out);
        out.rulesUsed.insert(r);
        found = true;
    }
    if (!found)
        out.problems.push_back(where(use.file, use.line) + ": \"" + lit.text +
                               "\" starts a path built in code and no series rule has this "
                               "prefix" +
                               tableHint);
}

bool startsSeries(const Literal& lit) {
    const std::string& t = lit.text;
    if (t.find(':') != std::string::npos) return false;  // log lines, URLs
    // A folder counts even when no plus follows, because it may be kept in a variable or passed to
    // a helper that adds the number. A lone "/" does not count here.
    if (t.size() > 1 && t.ends_with('/')) return true;
    // Covers prefixes that stop inside a name, such as "selection scene/character " + n.
    return lit.joinedToCode && t.find('/') != std::string::npos;
}

}  // namespace

std::string_view assetExtension(std::string_view text) {
    // The view returned points at one of these constants, not into text, so it stays valid after
    // text is gone.
    for (std::string_view ext : {".png", ".mp3", ".wav", ".plist", ".ttf"})
        if (text.ends_with(ext)) return ext;
    return {};
}

std::vector<Literal> stringLiterals(std::string_view source) {
    std::vector<Token> tokens = Lexer(source).run();
    std::vector<Literal> out;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        if (!tokens[t].literal) continue;
        Literal lit{tokens[t].text, tokens[t].line, 0, false};
        // Taken before the joining below, so it is the code ahead of the first part. The line,
        // too, is that of the first part.
        if (t > 0) lit.before = lastCodeChar(tokens[t - 1].text);
        // "a" "b" is one literal.
        while (t + 2 < tokens.size() && !tokens[t + 1].literal && blank(tokens[t + 1].text) &&
               tokens[t + 2].literal) {
            lit.text += tokens[t + 2].text;
            // Leaves t on the last joined part, so the token after it is the code that follows the
            // whole literal.
            t += 2;
        }
        if (t + 1 < tokens.size() && !tokens[t + 1].literal)
            lit.joinedToCode = plusThenCode(tokens[t + 1].text);
        out.push_back(std::move(lit));
    }
    return out;
}

void scanSource(std::string_view source, const std::string& file, std::span<const SeriesRule> rules,
                ScanResult& out) {
    for (const Literal& lit : stringLiterals(source)) {
        const Use use{file, lit.line};
        if (lit.text.find("://") != std::string::npos) continue;
        if (lit.text.size() > 2 && lit.text.ends_with("/*") && !lit.joinedToCode) {
            out.folders[lit.text.substr(0, lit.text.size() - 1)].push_back(use);
            continue;
        }
        const bool asset = !assetExtension(lit.text).empty();
        // A text with a conversion is settled here. Without an asset extension, as in "%d", it is
        // dropped and not tried as a prefix.
        if (std::regex_search(lit.text, conversion())) {
            // Conversions are tested before the neighbouring code, so "bg/%d.png" is never stored
            // as a literal path, even after a plus.
            if (asset) formatLiteral(lit, use, rules, out);
        } else if (asset && (lit.before == '+' || lit.text == assetExtension(lit.text))) {
            suffixLiteral(lit, use, rules, out);
        } else if (asset) {
            out.paths[lit.text].push_back(use);
        } else if (startsSeries(lit)) {
            prefixLiteral(lit, use, rules, out);
        }
    }
}

void reportUnusedRules(std::span<const SeriesRule> rules, ScanResult& out) {
    // Goes by rulesUsed alone, so a rule whose suffix was seen but whose prefix or format string
    // was not is still reported.
    for (std::size_t r = 0; r < rules.size(); ++r)
        if (!out.rulesUsed.count(r))
            out.problems.push_back("series rule \"" + rules[r].prefix + "\" + n + \"" +
                                   rules[r].suffix +
                                   "\" matches nothing in the sources; remove it from the table");
}

ScanResult scanTree(const std::filesystem::path& root, std::span<const std::string> dirs,
                    std::span<const SeriesRule> rules) {
    namespace fs = std::filesystem;
    ScanResult out;
    std::vector<fs::path> files;
    for (const std::string& dir : dirs) {
        std::error_code ec;
        if (!fs::is_directory(root / dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir, ec)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() &&
                (ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc" || ext == ".inl"))
                files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the order of uses and problems the
    // same on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // Binary mode leaves the bytes as they are; lines are counted by '\n' alone, so CRLF files
        // get the same numbers.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The temporary string lives until the call returns, which is long enough for the view, as
        // the results hold their own strings.
        scanSource(text.str(), fs::relative(path, root).generic_string(), rules, out);
        ++out.filesScanned;
    }
    // An empty scan is a problem in itself, so a wrong root or dir list cannot pass as a tree
    // without assets. With no files, every rule is reported as unused too.
    if (files.empty()) out.problems.push_back("no C++ sources found under " + root.string());
    reportUnusedRules(rules, out);
    return out;
}

}  // namespace assetscan
