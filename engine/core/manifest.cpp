/*
 * Reads every .txt manifest in a folder into one Assets table. Each line is split into an asset
 * type, a name and key=value options; the options are gathered first and then read by the branch
 * for that type. Defaults are filled in before the options, and checks that depend on several
 * options wait until all have been read. The first fault throws a ManifestError with the file and
 * line, so a caller gets a complete table or none.
 */
#include "engine/core/manifest.h"

#include <algorithm>
#include <fstream>

#include "engine/core/text_lines.h"

namespace engine {

namespace {

// Far above any real asset; the limits keep the counts within an int.
constexpr long long kMaxFrames = 100000;
constexpr long long kMaxFontSize = 1000;

// Holds a reference to the path, so it must not outlive the loop pass that made it. Since fail()
// never returns, code after a failed check can use the parsed value without another test.
struct Context {
    const std::filesystem::path& file;
    int line;
    [[noreturn]] void fail(std::string_view message) const { throw ManifestError(where(file, line, message)); }
};

// Splits at the first separator: "64x32" with 'x' gives 64 and 32. Anything after that separator,
// further separators included, goes to the second number.
std::pair<double, double> parsePair(const Context& ctx, std::string_view text, char sep, std::string_view what) {
    const auto cut = text.find(sep);
    if (cut == std::string_view::npos) ctx.fail(std::string(what) + " needs two numbers");
    auto a = parseReal(text.substr(0, cut));
    auto b = parseReal(text.substr(cut + 1));
    if (!a || !b) ctx.fail("bad " + std::string(what) + " '" + std::string(text) + "'");
    return {*a, *b};
}

Mask parseMask(const Context& ctx, std::string_view text, double w, double h) {
    // Edges are the first and last pixel covered, so a picture 32 wide spans 0 to 31. This
    // whole-picture mask stands when the text names a kind without edges.
    Mask mask{MaskKind::Rectangle, 0, 0, w - 1, h - 1};
    std::string_view kind = text;
    std::string_view edges;
    if (auto colon = text.find(':'); colon != std::string_view::npos) {
        // "ellipse:2,2,29,29" gives the kind "ellipse" and the edges "2,2,29,29".
        kind = text.substr(0, colon);
        edges = text.substr(colon + 1);
    }
    if (kind == "none") return {MaskKind::None, 0, 0, 0, 0};
    if (kind == "rect") mask.kind = MaskKind::Rectangle;
    else if (kind == "ellipse") mask.kind = MaskKind::Ellipse;
    else ctx.fail("unknown mask kind '" + std::string(kind) + "'");
    if (!edges.empty()) {
        double v[4];
        // Each round takes the text up to the next comma and drops it from the front, in the order
        // left, top, right, bottom. "1,2,3" fails in the third round for want of a comma.
        for (int i = 0; i < 4; ++i) {
            const auto comma = edges.find(',');
            const auto part = edges.substr(0, comma);
            auto n = parseReal(part);
            if (!n) ctx.fail("bad mask edges '" + std::string(text) + "'");
            v[i] = *n;
            if (i < 3 && comma == std::string_view::npos) ctx.fail("a mask needs four edges");
            edges = comma == std::string_view::npos ? std::string_view{} : edges.substr(comma + 1);
        }
        // Text left after the fourth edge means too many: "1,2,3,4,5" still holds "5" here.
        if (!edges.empty()) ctx.fail("a mask takes four edges");
        mask.left = v[0];
        mask.top = v[1];
        mask.right = v[2];
        mask.bottom = v[3];
    }
    return mask;
}

void checkFile(const Context& ctx, const std::filesystem::path& assetFolder, const std::string& file) {
    const std::filesystem::path given(file);
    // A relative name is looked up under the asset folder; an absolute one is used as it stands.
    const std::filesystem::path full = given.is_absolute() ? given : assetFolder / given;
    std::ifstream in(full, std::ios::binary);
    // Opening alone would accept an empty file, so one byte is peeked at without reading the rest.
    if (!in || in.peek() == std::ifstream::traits_type::eof()) ctx.fail("missing or empty asset file " + full.string());
}

}  // namespace

// With checkFiles off the manifests are still read and checked in full, but no asset file is
// opened.
Assets loadManifest(const std::filesystem::path& manifestFolder, const std::filesystem::path& assetFolder,
                    bool checkFiles) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(manifestFolder, ec))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // A folder that can't be opened sets ec and yields no entries, so it ends in the same error as
    // a folder without manifests.
    if (ec || files.empty()) throw ManifestError(manifestFolder.string() + ": no manifest files found");
    // Directory order is unspecified; sorting makes the order of adding assets, and which of two
    // duplicates is reported, the same on every run.
    std::sort(files.begin(), files.end());

    Assets assets;
    assets.folder = assetFolder;
    for (const auto& file : files) {
        for (const auto& line : readTextLines(file)) {
            const Context ctx{file, line.number};
            const auto& w = line.words;
            if (w.size() < 2) ctx.fail("expected a kind of asset and a name");
            const std::string& type = w[0];
            const std::string& name = w[1];
            std::vector<std::pair<std::string, std::string>> options;
            for (std::size_t i = 2; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                if (eq == std::string::npos) ctx.fail("expected key=value, got '" + w[i] + "'");
                // Only the first '=' splits, so a value may contain more of them. Options stay in
                // written order and repeats are kept, so the last one given wins.
                options.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
            }
            // Each branch searches its own type only, so a sprite and a sound may share a name.
            auto duplicate = [&] { ctx.fail("asset '" + name + "' given twice"); };
            if (type == "sprite") {
                if (assets.findSprite(name) >= 0) duplicate();
                SpriteInfo s;
                s.name = name;
                s.file = "sprites/" + name + ".png";
                // The mask text is kept until the loop ends, because size= may come after mask= on
                // the line and the default edges depend on it.
                std::string maskText = "rect";
                bool sized = false;
                for (const auto& [key, value] : options) {
                    // A dash stands for a sprite without a picture; its file name stays empty and
                    // the file check below passes over it.
                    if (key == "file") s.file = value == "-" ? std::string() : value;
                    else if (key == "frames") {
                        auto n = parseWhole(value);
                        // The range is tested while the number is still wide, so the cast to int
                        // can't lose anything.
                        if (!n || *n < 1 || *n > kMaxFrames) ctx.fail("bad frame count '" + value + "'");
                        s.frames = static_cast<int>(*n);
                    } else if (key == "size") {
                        std::tie(s.width, s.height) = parsePair(ctx, value, 'x', "size");
                        if (s.width <= 0 || s.height <= 0) ctx.fail("a size must be positive");
                        sized = true;
                    } else if (key == "origin") std::tie(s.originX, s.originY) = parsePair(ctx, value, ',', "origin");
                    else if (key == "speed") {
                        auto n = parseReal(value);
                        if (!n) ctx.fail("bad speed '" + value + "'");
                        s.speed = *n;
                    } else if (key == "mask") maskText = value;
                    else ctx.fail("unknown sprite option '" + key + "'");
                }
                // There is no default size: the mask edges are worked out from it.
                if (!sized) ctx.fail("sprite '" + name + "' needs size=WxH");
                s.mask = parseMask(ctx, maskText, s.width, s.height);
                if (checkFiles && !s.file.empty()) checkFile(ctx, assetFolder, s.file);
                assets.addSprite(std::move(s));
            } else if (type == "font") {
                if (assets.findFont(name) >= 0) duplicate();
                FontInfo f;
                f.name = name;
                for (const auto& [key, value] : options) {
                    if (key == "file") f.file = value;
                    else if (key == "size") {
                        auto n = parseWhole(value);
                        if (!n || *n < 1 || *n > kMaxFontSize) ctx.fail("bad font size '" + value + "'");
                        f.size = static_cast<int>(*n);
                    } else ctx.fail("unknown font option '" + key + "'");
                }
                // Unlike sprites and sounds, a font gets no file name derived from its own, so one
                // must be given; an empty file= fails here too.
                if (f.file.empty()) ctx.fail("font '" + name + "' needs file=");
                if (checkFiles) checkFile(ctx, assetFolder, f.file);
                assets.addFont(std::move(f));
            } else if (type == "sound") {
                if (assets.findSound(name) >= 0) duplicate();
                SoundInfo s;
                s.name = name;
                // This default is relative, so it is found under the asset folder.
                s.file = "sounds/" + name + ".wav";
                for (const auto& [key, value] : options) {
                    if (key == "file") s.file = value;
                    else ctx.fail("unknown sound option '" + key + "'");
                }
                if (checkFiles) checkFile(ctx, assetFolder, s.file);
                assets.addSound(std::move(s));
            } else {
                // Options were split before the type was looked at, so a malformed option on such
                // a line is reported first.
                ctx.fail("unknown asset type '" + type + "'");
            }
        }
    }
    return assets;
}

}  // namespace engine
