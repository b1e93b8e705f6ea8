#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveCodec.h"
#include "platform/Log.h"

namespace Arch::Save {

// The one save format, for the local file and the cloud copy alike:
//   {"magic":"WARDLY-SAVE","type":"MasterLoader","version":1,"checksum":"<16 hex>","data":{...}}
// The checksum (64-bit FNV-1a) covers the type, the version and the canonical compact dump of
// the data, so a flipped byte anywhere that matters is caught. Writers always write their
// codec's newest version; readers take any version up to it and refuse newer ones.
inline constexpr std::string_view kSaveMagic = "WARDLY-SAVE";

enum class DecodeStatus {
    Ok,
    Empty,         // no bytes at all
    NotJson,       // cut short, garbage, or not an object
    WrongMagic,    // some other file
    BadVersion,    // version missing or not a positive integer
    NewerVersion,  // written by a newer build: refused, never overwritten
    BadChecksum,   // bytes changed since writing
    WrongType,     // a good save of another type
    BadData,       // sealed correctly but a field has the wrong kind
};

const char* DecodeStatusName(DecodeStatus status);

// Result of checking the envelope of a document without decoding its data.
struct EnvelopeCheck {
    DecodeStatus status = DecodeStatus::Ok;
    std::string message;  // why it failed, for log lines
    std::string type;
    int version = 0;
    nlohmann::json data;
};

uint64_t SaveChecksum(std::string_view type, int version, const nlohmann::json& data);
std::string ChecksumHex(uint64_t checksum);
// Seals `data` into the document text (indented, so a player or support can read it).
std::string SealDocument(std::string_view type, int version, const nlohmann::json& data);
// Checks magic, version (refusing anything above maxVersion), checksum and, when expectedType
// is not empty, the type.
EnvelopeCheck OpenDocument(std::string_view text, std::string_view expectedType, int maxVersion);
// The document as `wardly save show` prints it, one JSON object that tools such as jq read:
// {"type", "version", "checksum" (as stored), "checksumOk", "data"}. None, with the reason in
// `problem`, when the text is no save at all; a save whose checksum does not match is still
// shown (support wants to see it) with "checksumOk" false and the reason in `problem`.
std::optional<nlohmann::json> ShowDocument(std::string_view text, std::string* problem);

template <class T>
std::string SerializeToText(const T& value) {
    return SealDocument(SaveCodec<T>::TypeName, SaveCodec<T>::Version, SaveCodec<T>::Write(value));
}

template <class T>
struct DecodeResult {
    DecodeStatus status = DecodeStatus::Ok;
    std::string message;
    int version = 0;
    std::optional<T> value;
};

// Decodes a document of type T; never throws.
template <class T>
DecodeResult<T> Decode(std::string_view text) {
    DecodeResult<T> result;
    try {
        EnvelopeCheck check = OpenDocument(text, SaveCodec<T>::TypeName, SaveCodec<T>::Version);
        result.status = check.status;
        result.message = std::move(check.message);
        result.version = check.version;
        if (check.status != DecodeStatus::Ok) return result;
        std::string error;
        result.value = SaveCodec<T>::Read(check.data, check.version, &error);
        if (!result.value) {
            result.status = DecodeStatus::BadData;
            result.message = error.empty() ? "the data could not be read" : error;
        }
    } catch (const std::exception& e) {
        result.status = DecodeStatus::BadData;
        result.message = e.what();
        result.value.reset();
    }
    return result;
}

// The document's value, or none with an error line naming `source` and the reason.
template <class T>
std::optional<T> DeserializeFromText(std::string_view text,
                                     std::string_view source = "save document") {
    auto result = Decode<T>(text);
    if (result.status == DecodeStatus::Ok) return std::move(result.value);
    Engine::Log::Error("Game Error! " + std::string(source) + " was not loaded: " + result.message);
    return std::nullopt;
}

}  // namespace Arch::Save
