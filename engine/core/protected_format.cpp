// The protected map file format; the layout is described in storage.h.
#include "engine/core/storage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace engine {

namespace protected_format {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'S', 'S', 'P', 'M'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 8;  // magic and version, left in clear so they can be told apart
constexpr std::uint8_t kTagReal = 1;
constexpr std::uint8_t kTagText = 2;

// The splitmix64 finaliser: a strong bijective mixer of 64 bits.
constexpr std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// FNV-1a over the bytes from a keyed start, then a keyed finish. Each step is a bijection of the
// running state, so any change of a single byte always changes the result.
std::uint64_t checksum(std::span<const std::uint8_t> bytes, std::uint64_t key) {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ mix(key ^ 0x636865636b73756dULL);
    for (std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ULL;
    return mix(h ^ mix(key + bytes.size()));
}

// XORs bytes[from..] with a keystream drawn from the key; applying it twice restores the bytes.
void scramble(std::vector<std::uint8_t>& bytes, std::size_t from, std::uint64_t key) {
    std::uint64_t state = mix(key ^ 0x6b65797374726561ULL);
    std::uint64_t word = 0;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        std::size_t lane = (i - from) % 8;
        if (lane == 0) {
            state += 0x9e3779b97f4a7c15ULL;
            word = mix(state);
        }
        bytes[i] ^= static_cast<std::uint8_t>(word >> (8 * lane));
    }
}

void putLittle(std::vector<std::uint8_t>& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putLength(std::vector<std::uint8_t>& out, std::size_t length) { putLittle(out, length, 4); }

void putBytes(std::vector<std::uint8_t>& out, std::string_view text) {
    putLength(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// Reads the body in order; every read is checked against the bytes that are left.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::size_t position() const { return pos_; }
    std::size_t left() const { return bytes_.size() - pos_; }

    std::optional<std::uint64_t> little(std::size_t size) {
        if (left() < size) return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += size;
        return value;
    }

    // A u32 length and that many bytes.
    std::optional<std::string> text() {
        auto length = little(4);
        if (!length || *length > left()) return std::nullopt;
        std::string out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                        bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + *length));
        pos_ += *length;
        return out;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
};

StorageError bad(std::string message) { return StorageError{std::move(message), StorageError::Kind::badContent}; }

}  // namespace

std::vector<std::uint8_t> encode(const ValueMap& map, std::uint64_t key) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    putLittle(out, kVersion, 4);
    putLength(out, map.size());
    for (const auto& [name, value] : map.entries()) {
        putBytes(out, name);
        if (const auto* real = std::get_if<double>(&value)) {
            out.push_back(kTagReal);
            putLittle(out, std::bit_cast<std::uint64_t>(*real), 8);
        } else {
            out.push_back(kTagText);
            putBytes(out, std::get<std::string>(value));
        }
    }
    putLittle(out, checksum(out, key), 8);
    scramble(out, kHeaderSize, key);
    return out;
}

std::variant<ValueMap, StorageError> decode(const std::vector<std::uint8_t>& bytes, std::uint64_t key) {
    if (bytes.size() > kMaxFileSize) {
        return bad("file of " + std::to_string(bytes.size()) + " bytes exceeds the limit of " +
                   std::to_string(kMaxFileSize));
    }
    if (bytes.size() < kHeaderSize) return bad("file too short for a header");
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return bad("not a protected map file");
    std::vector<std::uint8_t> plain = bytes;
    scramble(plain, kHeaderSize, key);
    Reader in(plain);
    in.little(4);  // magic, checked above
    if (auto version = in.little(4); *version != kVersion) {
        return bad("unsupported version " + std::to_string(*version));
    }
    auto count = in.little(4);
    if (!count) return bad("file ends before the entry count");
    ValueMap map;
    std::string previous;
    for (std::uint64_t i = 0; i < *count; ++i) {
        auto name = in.text();
        if (!name) return bad("entry " + std::to_string(i) + ": key runs past the end of the file");
        // The encoder writes keys in the map's order, so anything else (a repeat too) is not ours.
        if (i > 0 && *name <= previous) return bad("entry " + std::to_string(i) + ": key out of order");
        previous = *name;
        auto tag = in.little(1);
        if (tag == kTagReal) {
            auto bits = in.little(8);
            if (!bits) return bad("entry " + std::to_string(i) + ": real runs past the end of the file");
            map.add(*name, std::bit_cast<double>(*bits));
        } else if (tag == kTagText) {
            auto text = in.text();
            if (!text) return bad("entry " + std::to_string(i) + ": text runs past the end of the file");
            map.add(*name, std::move(*text));
        } else {
            return bad("entry " + std::to_string(i) + ": unknown value type");
        }
    }
    std::size_t signedLength = in.position();
    auto stored = in.little(8);
    if (!stored) return bad("file ends before the checksum");
    if (*stored != checksum(std::span(plain).first(signedLength), key)) return bad("checksum does not match");
    if (in.left() != 0) return bad(std::to_string(in.left()) + " bytes after the checksum");
    return map;
}

}  // namespace protected_format

}  // namespace engine
