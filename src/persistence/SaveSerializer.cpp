#include "persistence/SaveSerializer.h"

#include <cstdio>

#include "platform/JsonLimits.h"

namespace Arch::Save {
namespace {

constexpr auto kReplaceBadUtf8 = nlohmann::json::error_handler_t::replace;

using Serializer = nlohmann::detail::serializer<nlohmann::json>;

void Fnv1a(uint64_t& hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
}

// Takes the dump's characters straight into the checksum, so the text is never built.
class Fnv1aOutput final : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit Fnv1aOutput(uint64_t& hash) : hash_(hash) {}
    void write_character(char c) override { Fnv1a(hash_, std::string_view(&c, 1)); }
    void write_characters(const char* s, std::size_t length) override {
        Fnv1a(hash_, std::string_view(s, length));
    }

private:
    uint64_t& hash_;
};

// Hashes the canonical form of the data: compact, keys sorted (nlohmann::json keeps objects
// sorted), exactly as data.dump(-1) writes it.
void Fnv1aCanonical(uint64_t& hash, const nlohmann::json& data) {
    Serializer s(std::make_shared<Fnv1aOutput>(hash), ' ', kReplaceBadUtf8);
    s.dump(data, false, false, 0);
}

// The canonical dump of the data, as text.
std::string CanonicalDump(const nlohmann::json& data) {
    return data.dump(-1, ' ', false, kReplaceBadUtf8);
}

uint64_t HeaderHash(std::string_view type, int version) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    Fnv1a(hash, type);
    Fnv1a(hash, std::string_view("\0", 1));
    Fnv1a(hash, std::to_string(version));
    Fnv1a(hash, std::string_view("\0", 1));
    return hash;
}

// Appends the compact dump `compact` laid out as data.dump(2) lays it out, with every line after
// the first indented `nesting` spaces more (the data sits one level inside the document). Only
// the structure between values is touched: strings, numbers and literals keep the bytes the
// compact dump gave them, so the text is escaped once for both the checksum and the file.
// (Save data holds no binary values, the one kind whose two dumps differ in more than layout.)
void AppendIndented(std::string& out, std::string_view compact, size_t nesting) {
    out.reserve(out.size() + compact.size() * 2 + 64);
    size_t indent = nesting;
    const char* p = compact.data();
    const char* const end = p + compact.size();
    auto newline = [&out, &indent] {
        out += '\n';
        out.append(indent, ' ');
    };
    while (p < end) {
        const char c = *p;
        switch (c) {
            case '"': {
                // Through the closing quote; an escaped character never ends the string.
                const char* q = p + 1;
                while (q < end && *q != '"') q += *q == '\\' ? 2 : 1;
                q = q < end ? q + 1 : end;
                out.append(p, static_cast<size_t>(q - p));
                p = q;
                break;
            }
            case '{':
            case '[': {
                const char close = c == '{' ? '}' : ']';
                if (p + 1 < end && p[1] == close) {  // empty: stays "{}" / "[]"
                    out += c;
                    out += close;
                    p += 2;
                    break;
                }
                out += c;
                indent += 2;
                newline();
                ++p;
                break;
            }
            case '}':
            case ']':
                indent = indent >= 2 ? indent - 2 : 0;
                newline();
                out += c;
                ++p;
                break;
            case ',':
                out += ',';
                newline();
                ++p;
                break;
            case ':':
                out += ": ";
                ++p;
                break;
            default: {
                // A number or a literal runs up to the next comma or closing bracket.
                const char* q = p;
                while (q < end && *q != ',' && *q != '}' && *q != ']') ++q;
                out.append(p, static_cast<size_t>(q - p));
                p = q;
                break;
            }
        }
    }
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

EnvelopeCheck Failure(DecodeStatus status, std::string message) {
    EnvelopeCheck check;
    check.status = status;
    check.message = std::move(message);
    return check;
}

// The parser quotes the bytes it choked on; keep log lines plain text.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return out;
}

}  // namespace

const char* DecodeStatusName(DecodeStatus status) {
    switch (status) {
        case DecodeStatus::Ok:
            return "ok";
        case DecodeStatus::Empty:
            return "empty";
        case DecodeStatus::NotJson:
            return "not JSON";
        case DecodeStatus::WrongMagic:
            return "not a save";
        case DecodeStatus::BadVersion:
            return "bad version";
        case DecodeStatus::NewerVersion:
            return "newer version";
        case DecodeStatus::BadChecksum:
            return "checksum mismatch";
        case DecodeStatus::WrongType:
            return "other type";
        case DecodeStatus::BadData:
            return "bad data";
    }
    return "unknown";
}

uint64_t SaveChecksum(std::string_view type, int version, const nlohmann::json& data) {
    uint64_t hash = HeaderHash(type, version);
    Fnv1aCanonical(hash, data);
    return hash;
}

std::string ChecksumHex(uint64_t checksum) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(checksum));
    return buffer;
}

std::string SealDocument(std::string_view type, int version, const nlohmann::json& data) {
    // Written by hand so the header reads first; the data object is nested pretty-printed.
    const nlohmann::json typeText = std::string(type);
    std::string out = "{\n";
    out += "  \"magic\": \"" + std::string(kSaveMagic) + "\",\n";
    out += "  \"type\": " + typeText.dump(-1, ' ', false, kReplaceBadUtf8) + ",\n";
    out += "  \"version\": " + std::to_string(version) + ",\n";
    // One dump serves both: the checksum covers it, the file shows it laid out.
    const std::string compact = CanonicalDump(data);
    uint64_t hash = HeaderHash(type, version);
    Fnv1a(hash, compact);
    out += "  \"checksum\": \"" + ChecksumHex(hash) + "\",\n";
    out += "  \"data\": ";
    AppendIndented(out, compact, 2);
    out += "\n}\n";
    return out;
}

EnvelopeCheck OpenDocument(std::string_view text, std::string_view expectedType, int maxVersion) {
    if (IsBlank(text)) return Failure(DecodeStatus::Empty, "the document is empty");
    // Size and depth first: the checksum below dumps the data recursively.
    if (auto problem = Engine::JsonShapeProblem(text, Engine::JsonLimits::Save()))
        return Failure(DecodeStatus::NotJson, "not a save (" + *problem + ")");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Failure(DecodeStatus::NotJson, "not valid JSON (" + Printable(e.what()) + ")");
    }
    if (!doc.is_object()) return Failure(DecodeStatus::NotJson, "not a JSON object");

    auto magic = doc.find("magic");
    if (magic == doc.end() || !magic->is_string() || magic->get<std::string>() != kSaveMagic)
        return Failure(DecodeStatus::WrongMagic, "no \"WARDLY-SAVE\" magic");

    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() < 1 ||
        version->get<int64_t>() > INT32_MAX)
        return Failure(DecodeStatus::BadVersion, "missing or invalid format version");
    const int versionValue = static_cast<int>(version->get<int64_t>());
    if (versionValue > maxVersion)
        return Failure(DecodeStatus::NewerVersion,
                       "written in format version " + std::to_string(versionValue) +
                           " by a newer build; this build reads up to version " +
                           std::to_string(maxVersion));

    auto type = doc.find("type");
    auto data = doc.find("data");
    auto checksum = doc.find("checksum");
    if (type == doc.end() || !type->is_string())
        return Failure(DecodeStatus::BadData, "missing type tag");
    if (data == doc.end() || !data->is_object())
        return Failure(DecodeStatus::BadData, "missing data object");
    if (checksum == doc.end() || !checksum->is_string())
        return Failure(DecodeStatus::BadChecksum, "missing checksum");
    const std::string typeName = type->get<std::string>();
    const std::string expected = ChecksumHex(SaveChecksum(typeName, versionValue, *data));
    if (checksum->get<std::string>() != expected)
        return Failure(DecodeStatus::BadChecksum, "checksum mismatch (stored " +
                                                      checksum->get<std::string>() + ", computed " +
                                                      expected + ")");
    if (!expectedType.empty() && typeName != expectedType)
        return Failure(DecodeStatus::WrongType,
                       "holds a '" + typeName + "', not a '" + std::string(expectedType) + "'");

    EnvelopeCheck check;
    check.type = typeName;
    check.version = versionValue;
    check.data = std::move(*data);
    return check;
}

std::optional<nlohmann::json> ShowDocument(std::string_view text, std::string* problem) {
    // Any version is shown; support may be looking at a save from a newer build.
    EnvelopeCheck check = OpenDocument(text, "", INT32_MAX);
    std::string why;
    if (check.status == DecodeStatus::BadChecksum) {
        // The envelope is otherwise whole: show what is there, flagged.
        why = check.message;
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        auto type = doc.find("type");
        auto data = doc.find("data");
        auto checksum = doc.find("checksum");
        if (type != doc.end() && type->is_string() && data != doc.end() && data->is_object()) {
            check.type = type->get<std::string>();
            check.version = doc.value("version", 0);
            check.data = std::move(*data);
            if (problem) *problem = "checksum does not match: " + why;
            return nlohmann::json{
                {"type", check.type},
                {"version", check.version},
                {"checksum", checksum != doc.end() && checksum->is_string() ? *checksum
                                                                             : nlohmann::json()},
                {"checksumOk", false},
                {"data", std::move(check.data)}};
        }
    }
    if (check.status != DecodeStatus::Ok) {
        if (problem)
            *problem = std::string(DecodeStatusName(check.status)) + ": " + check.message;
        return std::nullopt;
    }
    if (problem) problem->clear();
    std::string stored = ChecksumHex(SaveChecksum(check.type, check.version, check.data));
    return nlohmann::json{{"type", check.type},
                          {"version", check.version},
                          {"checksum", stored},
                          {"checksumOk", true},
                          {"data", std::move(check.data)}};
}

}  // namespace Arch::Save
