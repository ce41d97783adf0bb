/*
 * Builds the room order from a folder of text files: order.txt lists the room names, and the other
 * .txt files hold run, template and room blocks. Blocks are first parsed into lists of directives,
 * and template names are looked up after all files are read, so a block may use a template from a
 * later file. Templates are then expanded once as a check, and the listed rooms are built by
 * replaying their directives. Problems found in the text stop the load with a SetupError, so no
 * partly built order is returned.
 */
#include "engine/core/room_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/text_lines.h"
#include "engine/core/world.h"

namespace engine {

namespace {

using Path = std::filesystem::path;

// A line of a set-up file, for messages.
struct Where {
    // Borrowed from the path list or the order file path in loadRoomSetups, so those must not move
    // or go away while blocks and order entries are in use.
    const Path* file = nullptr;
    int line = 0;
    // Never returns, which lets callers use an optional or an iterator right after a failed test
    // without an else branch.
    [[noreturn]] void fail(std::string_view message) const { throw SetupError(engine::where(*file, line, message)); }
    std::string text() const { return file->string() + ':' + std::to_string(line); }
};

// Reference is told apart so that parsePlace can refuse it with its own message instead of calling
// the field unknown.
enum class FieldType { Number, Text, Reference };

// Field names are checked on one prototype instance of each kind: the kind's declared fields
// first, then the engine's (which all hold numbers).
class KindFields {
public:
    explicit KindFields(const KindTable& kinds) : kinds_(kinds) {}

    std::optional<FieldType> find(KindId kind, std::string_view name) {
        auto it = prototypes_.find(kind);
        // An instance is made the first time a kind is asked about and kept, so a kind placed many
        // times is built here once.
        if (it == prototypes_.end()) it = prototypes_.emplace(kind, kinds_.info(kind).make()).first;
        Instance& prototype = *it->second;
        FieldList declared;
        prototype.fields(declared);
        if (const Field* f = declared.find(name)) {
            if (std::holds_alternative<double*>(f->target)) return FieldType::Number;
            if (std::holds_alternative<std::string*>(f->target)) return FieldType::Text;
            return FieldType::Reference;
        }
        // Reached when the kind declares no such name, so a declared field hides an engine field
        // of the same name and its type decides what a place line may assign.
        if (World::getField(prototype, name)) return FieldType::Number;
        return std::nullopt;
    }

private:
    const KindTable& kinds_;
    std::unordered_map<KindId, std::unique_ptr<Instance>> prototypes_;
};

// One parsed line of a block. The type tells which of the later members carry data; the others
// keep their defaults and must not be read as settings.
struct Directive {
    enum class Type { Use, Size, Colour, Carry, Place };
    Type type = Type::Place;
    Where at;
    std::string templateName;
    double width = 0;
    double height = 0;
    Colour colour;
    std::vector<KindId> carry;
    PlacementDef place;
};

// A named list of directives, kept in file order because later lines can override earlier ones. A
// run block has an empty name and holds place lines alone.
struct Block {
    enum class Type { Run, Template, Room };
    Type type = Type::Room;
    std::string name;
    Where at;
    std::vector<Directive> lines;
};

std::string describe(const Block& b) {
    switch (b.type) {
    case Block::Type::Run: return "the run block";
    case Block::Type::Template: return "template '" + b.name + "'";
    case Block::Type::Room: break;
    }
    return "room '" + b.name + "'";
}

double number(const Where& at, std::string_view word) {
    const auto v = parseReal(word);
    if (!v) at.fail("bad number '" + std::string(word) + "'");
    return *v;
}

KindId kindNamed(const Where& at, const KindTable& kinds, std::string_view name) {
    const KindId id = kinds.find(name);
    if (id < 0) at.fail("unknown kind '" + std::string(name) + "'");
    return id;
}

Colour parseColour(const Where& at, std::string_view word) {
    std::uint32_t rgb = 0;
    // The digits are checked first because from_chars stops at the first character it cannot use
    // and would accept "12zzzz" as 12. The cast matters too: isxdigit is undefined for negative
    // char values.
    const bool hex = word.size() == 6 && std::all_of(word.begin(), word.end(), [](char c) {
                         return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                     });
    if (!hex || std::from_chars(word.data(), word.data() + word.size(), rgb, 16).ec != std::errc())
        at.fail("bad colour '" + std::string(word) + "' (expected RRGGBB)");
    // Splits the number into its three bytes: FF8000 becomes 255, 128 and 0.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF)};
}

Value fieldValue(const Where& at, std::string_view field, std::string_view text) {
    // Quotes decide the type, so "12" in quotes is text and a bare 12 is a number. The length test
    // keeps a lone quote mark from serving as both ends, and two quote marks with nothing between
    // give empty text. A quote mark inside the text fails this test.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
        text.substr(1, text.size() - 2).find('"') == std::string_view::npos)
        return std::string(text.substr(1, text.size() - 2));
    if (const auto v = parseReal(text)) return *v;
    at.fail("bad value '" + std::string(text) + "' for field '" + std::string(field) +
            "' (expected a decimal number or \"quoted text\")");
}

PlacementDef parsePlace(const Where& at, const std::vector<std::string>& w, const KindTable& kinds,
                        KindFields& fields) {
    if (w.size() < 4) at.fail("place takes a kind, x and y, then any FIELD=VALUE");
    PlacementDef p;
    p.kind = kindNamed(at, kinds, w[1]);
    p.x = number(at, w[2]);
    p.y = number(at, w[3]);
    // Kept as text because the placement outlives the path that the position borrows.
    p.source = at.text();
    for (std::size_t i = 4; i < w.size(); ++i) {
        // Splits at the first equals sign, so a quoted value may contain more of them. An equals
        // sign in front means the name is empty, which is refused as well.
        const auto eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0) at.fail("expected FIELD=VALUE, got '" + w[i] + "'");
        std::string name = w[i].substr(0, eq);
        // The name is looked up for the placed kind before the value is read, so a misspelt field
        // is reported as such even when its value is bad too.
        const auto type = fields.find(p.kind, name);
        if (!type) at.fail("kind '" + w[1] + "' has no field '" + name + "'");
        if (*type == FieldType::Reference) at.fail("field '" + name + "' refers to an instance and cannot be set here");
        Value value = fieldValue(at, name, std::string_view(w[i]).substr(eq + 1));
        if (*type == FieldType::Number && !std::holds_alternative<double>(value))
            at.fail("field '" + name + "' takes a number");
        if (*type == FieldType::Text && !std::holds_alternative<std::string>(value))
            at.fail("field '" + name + "' takes \"quoted text\"");
        // A repeat is refused rather than letting one of the two values win silently. Values stay
        // in the order written.
        for (const auto& [earlier, unused] : p.values)
            if (earlier == name) at.fail("field '" + name + "' given twice");
        p.values.emplace_back(std::move(name), std::move(value));
    }
    return p;
}

// Parses one line inside a block. `persistent` is checked and dropped: it has a single value.
std::optional<Directive> parseDirective(const Where& at, const std::vector<std::string>& w, const KindTable& kinds,
                                        KindFields& fields) {
    // An empty result means the line was accepted but leaves nothing to store; errors do not come
    // back this way, since they throw.
    Directive d;
    d.at = at;
    const std::string& word = w[0];
    if (word == "use") {
        if (w.size() != 2) at.fail("use takes one template name");
        d.type = Directive::Type::Use;
        d.templateName = w[1];
    } else if (word == "size") {
        if (w.size() != 3) at.fail("size takes a width and a height");
        d.type = Directive::Type::Size;
        d.width = number(at, w[1]);
        d.height = number(at, w[2]);
        if (d.width <= 0 || d.height <= 0) at.fail("a room size must be positive");
    } else if (word == "colour") {
        if (w.size() != 2) at.fail("colour takes one RRGGBB value");
        d.type = Directive::Type::Colour;
        d.colour = parseColour(at, w[1]);
    } else if (word == "persistent") {
        if (w.size() != 2 || w[1] != "no")
            at.fail("only 'persistent no' is supported: every room is rebuilt at each entry");
        return std::nullopt;
    } else if (word == "carry") {
        d.type = Directive::Type::Carry;
        // With no kinds after the word, the list is empty, and applying it clears a carry list set
        // earlier, for example by a template.
        for (std::size_t i = 1; i < w.size(); ++i) d.carry.push_back(kindNamed(at, kinds, w[i]));
    } else if (word == "place") {
        d.type = Directive::Type::Place;
        d.place = parsePlace(at, w, kinds, fields);
    } else {
        at.fail("unknown directive '" + word + "'");
    }
    return d;
}

std::vector<TextLine> readLines(const Path& file) {
    try {
        return readTextLines(file);
    } catch (const std::runtime_error& e) {
        // Turns the reader's error into a SetupError, so callers of the loader meet one error type
        // for unreadable and for malformed files.
        throw SetupError(e.what());
    }
}

std::vector<Block> parseBlocks(const Path& file, const KindTable& kinds, KindFields& fields) {
    std::vector<Block> blocks;
    // The block being filled, if there is one. Blocks do not nest: a block word while this is set
    // is an error, and so is a directive while it is empty.
    std::optional<Block> open;
    for (const TextLine& line : readLines(file)) {
        const Where at{&file, line.number};
        const auto& w = line.words;
        // Relies on the reader returning no line without words.
        const std::string& word = w[0];
        if (word == "run" || word == "template" || word == "room") {
            // Reported at the line where the unfinished block began, as the missing 'end' belongs
            // to it; the message adds where the next block starts.
            if (open) open->at.fail(describe(*open) + " has no 'end' before line " + std::to_string(line.number));
            Block b;
            b.at = at;
            if (word == "run") {
                if (w.size() != 1) at.fail("run takes no name");
                b.type = Block::Type::Run;
            } else {
                if (w.size() != 2) at.fail(word + " takes one name");
                b.type = word == "room" ? Block::Type::Room : Block::Type::Template;
                b.name = w[1];
            }
            open = std::move(b);
        } else if (word == "end") {
            if (!open) at.fail("'end' outside a block");
            if (w.size() != 1) at.fail("end takes nothing after it");
            // A block joins the list when its 'end' is met, so whatever is in the list is
            // complete.
            blocks.push_back(std::move(*open));
            open.reset();
        } else {
            if (!open) at.fail("'" + word + "' outside a block");
            auto d = parseDirective(at, w, kinds, fields);
            if (!d) continue;
            if (open->type == Block::Type::Run && d->type != Directive::Type::Place)
                at.fail("only place lines belong in the run block");
            open->lines.push_back(std::move(*d));
        }
    }
    if (open) open->at.fail(describe(*open) + " has no 'end'");
    return blocks;
}

struct OrderEntry {
    std::string name;
    Where at;
};

// Reads the room sequence. The indexes in the file must run 0, 1, 2 and so on without gaps, so a
// line's index is also its place in the result.
std::vector<OrderEntry> readOrder(const Path& file) {
    std::vector<OrderEntry> entries;
    std::unordered_map<std::string, int> lineOf;
    for (const TextLine& line : readLines(file)) {
        const Where at{&file, line.number};
        if (line.words.size() != 2) at.fail("expected 'index name'");
        const auto index = parseWhole(line.words[0]);
        if (!index) at.fail("bad index '" + line.words[0] + "'");
        // The count so far is the next index due. After rooms 0 and 1 it is 2: another 1 counts as
        // repeated or out of order, and a 3 means that 2 is missing.
        const auto expected = static_cast<long long>(entries.size());
        if (*index < expected)
            at.fail("index " + line.words[0] + " repeated or out of order (expected " + std::to_string(expected) + ")");
        if (*index > expected) at.fail("index " + std::to_string(expected) + " is missing (got " + line.words[0] + ")");
        const std::string& name = line.words[1];
        // A failed emplace leaves the stored entry alone, so the message can name the line that
        // listed the room first.
        if (auto [it, fresh] = lineOf.emplace(name, line.number); !fresh)
            at.fail("room '" + name + "' is listed twice (first at line " + std::to_string(it->second) + ")");
        entries.push_back({name, at});
    }
    // There is no line to point at here, so the message names just the file.
    if (entries.empty()) throw SetupError(file.string() + ": no rooms listed");
    return entries;
}

// Applies a block's lines to a room, expanding `use` lines in place.
class Expander {
public:
    explicit Expander(const std::unordered_map<std::string, const Block*>& templates) : templates_(templates) {}

    // Replays the lines in order. Size, colour and carry replace what was set before, while
    // placements add up. If a template sets 640 by 480, a size line of 800 by 600 after the use
    // line wins, but one before it is overwritten by the template. Calls itself through
    // useTemplate for nested templates.
    void apply(const Block& block, RoomDef& room) {
        for (const Directive& d : block.lines) {
            switch (d.type) {
            case Directive::Type::Use: useTemplate(d, room); break;
            case Directive::Type::Size:
                room.width = d.width;
                room.height = d.height;
                break;
            case Directive::Type::Colour: room.colour = d.colour; break;
            case Directive::Type::Carry: room.carry = d.carry; break;
            case Directive::Type::Place: room.placements.push_back(d.place); break;
            }
        }
    }

    // Expands a template on its own, to find cycles and unknown templates in every template.
    void check(const Block& t) {
        // Thrown away afterwards; the expansion is run for the errors it may raise.
        RoomDef scratch;
        // The template goes on the stack before its own lines are applied, so one that uses itself
        // is caught at once.
        stack_.push_back(&t);
        apply(t, scratch);
        stack_.pop_back();
    }

private:
    void useTemplate(const Directive& d, RoomDef& room) {
        const auto it = templates_.find(d.templateName);
        if (it == templates_.end()) d.at.fail("unknown template '" + d.templateName + "'");
        const Block* t = it->second;
        // The stack holds the templates now being expanded, not all those seen, so using one twice
        // in a row is allowed and adds its placements twice. If A uses B and B uses A, the stack
        // is A, B when A comes up again, and the message shows A -> B -> A.
        if (const auto seen = std::find(stack_.begin(), stack_.end(), t); seen != stack_.end()) {
            std::string cycle;
            for (auto s = seen; s != stack_.end(); ++s) cycle += (*s)->name + " -> ";
            d.at.fail("use cycle: " + cycle + t->name);
        }
        stack_.push_back(t);
        apply(*t, room);
        stack_.pop_back();
    }

    // Borrowed, as are the blocks it points to; both must outlive the expander.
    const std::unordered_map<std::string, const Block*>& templates_;
    std::vector<const Block*> stack_;
};

[[noreturn]] void definedTwice(const Block& again, const Block& first) {
    again.at.fail(describe(again) + " is defined twice (first at " + first.at.text() + ")");
}

}  // namespace

// Loads everything in stages that depend on each other: list the files, read the order, parse all
// blocks, index them by name, check the templates, then build the rooms. The kind table is needed
// from parsing on, since kinds and fields are checked there.
RoomOrder loadRoomSetups(const std::filesystem::path& folder, const KindTable& kinds) {
    const Path orderFile = folder / "order.txt";
    std::vector<Path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".txt" && entry.path().filename() != "order.txt") files.push_back(entry.path());
    // If the folder cannot be opened, the iterator starts at its end and the loop above does
    // nothing, so the error has to be tested here.
    if (ec) throw SetupError(folder.string() + ": cannot be read");
    // A directory lists its files in no fixed order; sorting makes the same folder report the same
    // problem first.
    std::sort(files.begin(), files.end());

    const std::vector<OrderEntry> order = readOrder(orderFile);

    // Shared by all files, so the prototypes are reused from one file to the next.
    KindFields fields(kinds);
    std::vector<Block> blocks;
    for (const Path& file : files) {
        auto more = parseBlocks(file, kinds, fields);
        std::move(more.begin(), more.end(), std::back_inserter(blocks));
    }

    // Both tables point into the block vector, so it must not grow or be reordered from here on;
    // that is why they are filled after the last file is parsed. Rooms and templates have separate
    // tables and may share a name.
    std::unordered_map<std::string, const Block*> templates;
    std::unordered_map<std::string, const Block*> rooms;
    const Block* run = nullptr;
    for (const Block& b : blocks) {
        if (b.type == Block::Type::Run) {
            // One run block is allowed over all files together, not one per file.
            if (run) definedTwice(b, *run);
            run = &b;
        } else {
            auto& table = b.type == Block::Type::Room ? rooms : templates;
            if (auto [it, fresh] = table.emplace(b.name, &b); !fresh) definedTwice(b, *it->second);
        }
    }

    Expander expander(templates);
    for (const Block& b : blocks)
        if (b.type == Block::Type::Template) expander.check(b);

    RoomOrder result;
    for (const OrderEntry& entry : order) {
        const auto it = rooms.find(entry.name);
        if (it == rooms.end()) entry.at.fail("room '" + entry.name + "' has no room block");
        // Starts from the defaults of RoomDef, which stay in force for whatever the room and its
        // templates do not set.
        RoomDef room;
        room.name = entry.name;
        expander.apply(*it->second, room);
        result.add(std::move(room));
    }
    // The opposite check to the one above: a room block that the order does not list is an error
    // too, so a room cannot be left out unnoticed.
    for (const Block& b : blocks)
        if (b.type == Block::Type::Room && result.find(b.name) < 0)
            b.at.fail("room '" + b.name + "' is not in " + orderFile.filename().string());
    // The run block is optional; its placements are kept apart from those of the rooms.
    if (run)
        for (const Directive& d : run->lines) result.runWide.push_back(d.place);
    return result;
}

}  // namespace engine
