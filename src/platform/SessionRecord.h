#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine::Record {

// A session record: everything that entered one game from outside, in the order it came, so the
// game can be played again exactly. The file is
//
//   "WARDLYRC"  u32 format version (little endian)
//   chunks:     u8 type, u32 payload length, payload, u32 CRC-32 of type and payload
//
// Chunk types: 'H' the header (JSON: game version, seed, how the game was started), 'F' a file
// the game started from (name, bytes: the save, its backup, the preferences, the settings),
// 'O' a run of operations (below), 'E' the end (JSON: frames played, final hashes). A record of a
// game that did not quit normally has no end chunk.
//
// Operations, each one byte of kind then its fields (varint: unsigned LEB128; zigzag for signed):
//   1 Step        varint frame micros            the game stepped one frame
//   2 Input       u8 kind, fields by kind         an input event as the game received it
//   3 Pull        u8 kind, value                  a value the game read (wall clock, its lead
//                                                 over the system clock, a service's immediate
//                                                 answer)
//   4 Answer      u8 service, varint call, bytes  a service answered an earlier call
//   5 Checkpoint  varint frame, u64 state hash    the game's state at that frame
constexpr std::string_view kMagic = "WARDLYRC";
constexpr uint32_t kFormatVersion = 1;
// Bounds of what a reader takes: a record of a very long session stays well below them.
constexpr uint32_t kMaxChunkBytes = 64u << 20;
constexpr uint64_t kMaxRecordBytes = 1ull << 30;

enum class Op : uint8_t { Step = 1, Input = 2, Pull = 3, Answer = 4, Checkpoint = 5 };

enum class InputKind : uint8_t {
    PointerDown = 1,
    PointerMove,
    PointerUp,
    Wheel,        // x, y: where; value: notches
    BackKey,      // value: 1 down, 0 up
    Text,         // text
    Backspace,
    Submit,
    FocusLost,    // the input router lets every pointer and key go
    BeginFrame,   // the frame's input is read
    Reset,        // the input state is cleared
    ScreenSize,   // id: width, value: height
    Focus,        // value: 1 gained, 0 lost
    Quit,         // the window was closed
    CameraTo,     // x, y, z: the view is moved there at once
    kLast = CameraTo
};

// LeadTicks: how far a headless game's clock has run ahead of the system clock.
enum class PullKind : uint8_t { LocalTicks = 1, UtcTicks, Realtime, Sync, LeadTicks, kLast = LeadTicks };

enum class Service : uint8_t {
    SignIn = 1,
    SignOut,
    OpenSavedGame,
    ReadSavedGame,
    CommitSavedGame,
    InternetCheck,
    ReviewFlow,
    AdProvider,
    kLast = AdProvider
};

const char* InputName(InputKind kind);
const char* PullName(PullKind kind);
const char* ServiceName(Service service);

struct InputEvent {
    InputKind kind = InputKind::BeginFrame;
    int id = 0;
    float x = 0, y = 0, z = 0, value = 0;
    std::string text;
    bool operator==(const InputEvent&) const = default;
};

struct Pull {
    PullKind kind = PullKind::LocalTicks;
    int64_t ticks = 0;     // LocalTicks, UtcTicks, LeadTicks
    float seconds = 0;     // Realtime
    Service service = Service::SignIn;  // Sync
    std::string payload;   // Sync
};

struct Answer {
    Service service = Service::SignIn;
    uint32_t call = 0;
    std::string payload;
};

// A service answer's fields: a short typed list, so a record shows what was answered without
// knowing each service. A big text may stand for an earlier one (a cloud copy read back after
// the game committed it): `Ref` names it by its place in the table of big texts.
class Payload {
  public:
    static constexpr size_t kBigText = 1024;
    Payload& Bool(bool v);
    Payload& Int(int64_t v);
    Payload& Text(std::string_view v);
    Payload& None();  // an absent optional text
    Payload& Ref(uint64_t index);
    const std::string& Bytes() const { return bytes; }

    // Reading: false when the next field is missing or of another type.
    explicit Payload(std::string b = {}) : bytes(std::move(b)) {}
    bool GetBool(bool& v);
    bool GetInt(int64_t& v);
    // A text, an absent one (`present` false) or a reference (`ref` set, text empty).
    bool GetText(std::optional<std::string>& v, std::optional<uint64_t>& ref);
    bool AtEnd() const { return at >= bytes.size(); }
    // The fields as JSON (texts longer than 200 bytes are cut, with their length).
    static nlohmann::json Show(const std::string& bytes);

  private:
    std::string bytes;
    size_t at = 0;
};

// Appends operations to a buffer (the recorder's side).
class OpWriter {
  public:
    void Step(int64_t frameMicros);
    void Input(const InputEvent& e);
    void PullValue(const Pull& p);
    void AnswerOf(const Answer& a);
    void Checkpoint(int64_t frame, uint64_t hash);
    std::string& Buffer() { return buffer; }
    size_t Size() const { return buffer.size(); }

  private:
    std::string buffer;
    int64_t lastLocal = 0, lastUtc = 0, lastLead = 0;
};

// One decoded operation.
struct OpEntry {
    Op op = Op::Step;
    int64_t frameMicros = 0;       // Step
    InputEvent input;              // Input
    Pull pull;                     // Pull
    Answer answer;                 // Answer
    int64_t frame = 0;             // Checkpoint
    uint64_t hash = 0;             // Checkpoint
};

struct StartFile {
    std::string name;  // "save", "save.bak", "prefs", "settings"
    std::string bytes;
};

// A whole record, read and checked.
struct Session {
    uint32_t formatVersion = 0;
    nlohmann::json header;
    std::vector<StartFile> files;
    std::vector<OpEntry> ops;
    std::optional<nlohmann::json> end;  // none: the game did not quit normally (or the file is cut)
    int64_t Frames() const;
    const StartFile* File(std::string_view name) const;
};

// Chunk framing (the writer's side).
std::string FileStart();
std::string Chunk(char type, std::string_view payload);
std::string FileChunk(const StartFile& f);

// Reads a record from its bytes; none with a clear reason in `error` (not a record, another
// format version, cut inside a chunk, a damaged chunk, an operation that makes no sense).
std::optional<Session> Parse(std::string_view bytes, std::string* error);
// Reads the file at `path` (at most kMaxRecordBytes).
std::optional<Session> Load(const std::string& path, std::string* error);

// The record as JSON lines: the header, each start file (name and size), every operation (with
// its frame), the end.
void ShowLines(const Session& s, std::string& out);

uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace Engine::Record
