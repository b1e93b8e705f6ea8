/*
 * Defines the byte format of a recorded session, in both directions, and a readable listing of it.
 * OpWriter appends operations to a buffer, and Chunk wraps such bytes with a type, a length and a
 * checksum behind the magic and version from FileStart. Parse undoes this: it checks each chunk
 * before reading it, and hands operation chunks to ReadOps, which rebuilds the values. Operations
 * carry no length of their own, so the writer and ReadOps must agree field by field. Clock values
 * are stored as differences, so operations only make sense when read in order from the first one.
 */
#include "platform/SessionRecord.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"

namespace Engine::Record {
namespace {

// Low byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
// Seven bits to a byte, lowest group first, with the high bit set while more follow. 300 becomes
// AC 02: the low seven bits are 2C, plus the 80 flag, and 300 >> 7 leaves 2. Zero still takes one
// byte.
void PutVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
// Folds the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. The left shift is done unsigned, since the signed one could overflow.
uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
// Reverses ZigZag: for 3 the half is 1 and the odd bit gives a mask of all ones, which flips 1 to
// -2.
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }
// Stores the bit pattern, not a decimal text, so a float comes back exactly as it was.
void PutFloat(std::string& out, float f) { PutU32(out, std::bit_cast<uint32_t>(f)); }
void PutBytes(std::string& out, std::string_view b) {
    PutVarint(out, b.size());
    out.append(b);
}

// Reads little pieces off a byte range; every read says whether the bytes were there.
class Cursor {
  public:
    // Holds only a view: the bytes must outlive the cursor. Reads that fail after a partial varint
    // leave the position moved, so callers give up on a failure and do not retry.
    explicit Cursor(std::string_view b) : bytes(b) {}
    bool U8(uint8_t& v) {
        if (at >= bytes.size()) return false;
        v = static_cast<uint8_t>(bytes[at++]);
        return true;
    }
    bool U32(uint32_t& v) {
        // Subtracting from the size cannot wrap, because the position never passes the end.
        if (bytes.size() - at < 4) return false;
        v = 0;
        // The inner cast to uint8_t matters where char is signed: without it a byte such as 0xFF
        // would spread its sign over the higher bits.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
        at += 4;
        return true;
    }
    bool U64(uint64_t& v) {
        if (bytes.size() - at < 8) return false;
        v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
        at += 8;
        return true;
    }
    bool Varint(uint64_t& v) {
        v = 0;
        // The shifts run 0, 7, ... 63, which allows ten bytes, enough for 64 bits. Of the tenth
        // byte only the lowest bit still fits; the others are shifted out.
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;  // more than ten bytes: no number of ours
    }
    bool Float(float& f) {
        uint32_t u = 0;
        if (!U32(u)) return false;
        f = std::bit_cast<float>(u);
        return true;
    }
    bool Bytes(std::string& out) {
        uint64_t n = 0;
        // The length comes from the data, so it is compared with what is left after the varint
        // before anything is copied. A huge length fails here and allocates nothing.
        if (!Varint(n) || n > bytes.size() - at) return false;
        out.assign(bytes.substr(at, n));
        at += n;
        return true;
    }
    bool Done() const { return at >= bytes.size(); }
    size_t At() const { return at; }

  private:
    std::string_view bytes;
    size_t at = 0;
};

const std::array<uint32_t, 256>& CrcTable() {
    // Built on first use and shared from then on; C++ guarantees that the initialisation of a
    // local static runs once, even with several threads.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Works one byte value through eight bits of the standard reflected CRC-32, lowest bit
            // first; the polynomial is mixed in when the bit shifted out is 1.
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// The kinds whose fields are read with Cursor::Float. ReadOps tests these for finite values, so a
// new kind that stores floats belongs here too.
bool FloatInput(InputKind k) {
    return k == InputKind::PointerDown || k == InputKind::PointerMove ||
           k == InputKind::PointerUp || k == InputKind::Wheel || k == InputKind::CameraTo;
}

}  // namespace

uint32_t Crc32(std::string_view bytes, uint32_t crc) {
    const auto& t = CrcTable();
    // Inverting on entry and again on return lets calls be chained: passing the result for A as
    // the start for B gives the checksum of A followed by B. Chunk and Parse rely on this to cover
    // the type byte and the payload without joining them.
    crc = ~crc;
    for (char ch : bytes) crc = t[(crc ^ static_cast<uint8_t>(ch)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// These names appear only in the listing made by ShowLines; the record itself stores the number of
// the kind. A value without a case gives "?".
const char* InputName(InputKind kind) {
    switch (kind) {
        case InputKind::PointerDown: return "pointerDown";
        case InputKind::PointerMove: return "pointerMove";
        case InputKind::PointerUp: return "pointerUp";
        case InputKind::Wheel: return "wheel";
        case InputKind::BackKey: return "backKey";
        case InputKind::Text: return "text";
        case InputKind::Backspace: return "backspace";
        case InputKind::Submit: return "submit";
        case InputKind::FocusLost: return "inputFocusLost";
        case InputKind::BeginFrame: return "beginFrame";
        case InputKind::Reset: return "inputReset";
        case InputKind::ScreenSize: return "screenSize";
        case InputKind::Focus: return "focus";
        case InputKind::Quit: return "quit";
        case InputKind::CameraTo: return "cameraTo";
    }
    return "?";
}

const char* PullName(PullKind kind) {
    switch (kind) {
        case PullKind::LocalTicks: return "clockLocal";
        case PullKind::UtcTicks: return "clockUtc";
        case PullKind::Realtime: return "realtime";
        case PullKind::Sync: return "answerNow";
        case PullKind::LeadTicks: return "clockLead";
    }
    return "?";
}

const char* ServiceName(Service service) {
    switch (service) {
        case Service::SignIn: return "signIn";
        case Service::SignOut: return "signOut";
        case Service::OpenSavedGame: return "openSavedGame";
        case Service::ReadSavedGame: return "readSavedGame";
        case Service::CommitSavedGame: return "commitSavedGame";
        case Service::InternetCheck: return "internetCheck";
        case Service::ReviewFlow: return "reviewFlow";
        case Service::AdProvider: return "adProvider";
    }
    return "?";
}

// --- Payload -------------------------------------------------------------------------------

Payload& Payload::Bool(bool v) {
    // Each value starts with a tag letter, which the getters compare before reading, so values
    // must be read back in the order and with the types they were written.
    bytes.push_back('b');
    bytes.push_back(v ? 1 : 0);
    return *this;
}
Payload& Payload::Int(int64_t v) {
    bytes.push_back('i');
    // Zigzag keeps small negative values short: -3 becomes 5 and takes one byte after the tag.
    PutVarint(bytes, ZigZag(v));
    return *this;
}
Payload& Payload::Text(std::string_view v) {
    bytes.push_back('s');
    PutBytes(bytes, v);
    return *this;
}
Payload& Payload::None() {
    // The tag is the whole value. GetText accepts it and returns true with neither a text nor a
    // reference.
    bytes.push_back('n');
    return *this;
}
// Stands in for a text by its index. The index is not resolved here or in GetText, which hands it
// back for the caller to look up.
Payload& Payload::Ref(uint64_t index) {
    bytes.push_back('r');
    PutVarint(bytes, index);
    return *this;
}

// Like the other getters, moves the position only on success, so after a mismatch the same value
// can still be tried as another type.
bool Payload::GetBool(bool& v) {
    if (at + 2 > bytes.size() || bytes[at] != 'b') return false;
    v = bytes[at + 1] != 0;
    at += 2;
    return true;
}
bool Payload::GetInt(int64_t& v) {
    if (at >= bytes.size() || bytes[at] != 'i') return false;
    // The cursor starts just after the tag, so its own position counts only the varint. For the
    // value 5, stored as 'i' 0A, it ends at 1 and the payload moves on by 2.
    Cursor c(std::string_view(bytes).substr(at + 1));
    uint64_t u = 0;
    if (!c.Varint(u)) return false;
    v = UnZigZag(u);
    at += 1 + c.At();
    return true;
}
// True has three outcomes: a text in v, an index in ref, or both empty for a stored none. Callers
// must look at both before taking the text as missing.
bool Payload::GetText(std::optional<std::string>& v, std::optional<uint64_t>& ref) {
    v.reset();
    ref.reset();
    if (at >= bytes.size()) return false;
    const char tag = bytes[at];
    Cursor c(std::string_view(bytes).substr(at + 1));
    if (tag == 'n') {
        at += 1;
        return true;
    }
    if (tag == 's') {
        std::string s;
        if (!c.Bytes(s)) return false;
        v = std::move(s);
    } else if (tag == 'r') {
        uint64_t r = 0;
        if (!c.Varint(r)) return false;
        ref = r;
    } else {
        return false;
    }
    at += 1 + c.At();
    return true;
}

// Lists the values for reading by eye. Each successful getter moves forward by at least one byte,
// so the loop ends; an unknown tag falls through to GetText, which refuses it.
nlohmann::json Payload::Show(const std::string& b) {
    nlohmann::json out = nlohmann::json::array();
    Payload p(b);
    while (!p.AtEnd()) {
        const char tag = p.bytes[p.at];
        if (tag == 'b') {
            bool v = false;
            if (!p.GetBool(v)) break;
            out.push_back(v);
        } else if (tag == 'i') {
            int64_t v = 0;
            if (!p.GetInt(v)) break;
            out.push_back(v);
        } else {
            std::optional<std::string> s;
            std::optional<uint64_t> ref;
            if (!p.GetText(s, ref)) break;
            if (ref) {
                out.push_back({{"sameAsText", *ref}});
            } else if (!s) {
                // A stored none is shown as null, which keeps it apart from an empty text, shown
                // as "".
                out.push_back(nullptr);
            } else if (s->size() > 200) {
                // A text of 200 bytes is shown whole; one of 201 gives its size and first 80
                // bytes. The cut counts bytes and may split a UTF-8 character, which the dump in
                // ShowLines copes with by replacing it.
                out.push_back({{"bytes", s->size()}, {"start", s->substr(0, 80)}});
            } else {
                out.push_back(*s);
            }
        }
    }
    // A failed getter did not move, so what remains is counted from the tag of the value that
    // could not be read.
    if (!p.AtEnd()) out.push_back({{"unreadable", p.bytes.size() - p.at}});
    return out;
}

// --- Writing -------------------------------------------------------------------------------

void OpWriter::Step(int64_t frameMicros) {
    // A frame of 16667 microseconds becomes 33334 after zigzag, three varint bytes, so the step
    // takes four in all. ReadOps refuses a step outside 0 to 60,000,000, and with it the whole
    // record.
    buffer.push_back(static_cast<char>(Op::Step));
    PutVarint(buffer, ZigZag(frameMicros));
}

// Writes the kind and then only the fields that kind uses, with no length or field names. The
// order here must stay the same as in the Input case of ReadOps: a mismatch shifts every later
// operation in the chunk, and the checksum does not notice it.
void OpWriter::Input(const InputEvent& e) {
    buffer.push_back(static_cast<char>(Op::Input));
    buffer.push_back(static_cast<char>(e.kind));
    switch (e.kind) {
        case InputKind::PointerDown:
        case InputKind::PointerMove:
        case InputKind::PointerUp:
            PutVarint(buffer, ZigZag(e.id));
            PutFloat(buffer, e.x);
            PutFloat(buffer, e.y);
            break;
        case InputKind::Wheel:
            PutFloat(buffer, e.x);
            PutFloat(buffer, e.y);
            PutFloat(buffer, e.value);
            break;
        case InputKind::CameraTo:
            PutFloat(buffer, e.x);
            PutFloat(buffer, e.y);
            PutFloat(buffer, e.z);
            break;
        case InputKind::BackKey:
        case InputKind::Focus:
            // Only zero or not zero survives; the reader gives back 0 or 1.
            buffer.push_back(e.value != 0 ? 1 : 0);
            break;
        case InputKind::ScreenSize:
            // The width travels in id and the height in value, whose fraction the cast drops.
            // ReadOps puts them back in the same two fields.
            PutVarint(buffer, ZigZag(e.id));
            PutVarint(buffer, ZigZag(static_cast<int64_t>(e.value)));
            break;
        case InputKind::Text:
            PutBytes(buffer, e.text);
            break;
        // The remaining kinds are complete with their kind byte.
        default:
            break;
    }
}

// Ticks are written as the difference from the last value of the same clock, which keeps repeated
// reads short: after 1000, a read of 1016 writes 16, one byte once zigzagged to 32. Each clock has
// its own last value. The reader carries these over from chunk to chunk, so they must not be reset
// while one record is being written.
void OpWriter::PullValue(const Pull& p) {
    buffer.push_back(static_cast<char>(Op::Pull));
    buffer.push_back(static_cast<char>(p.kind));
    switch (p.kind) {
        case PullKind::LocalTicks:
            PutVarint(buffer, ZigZag(p.ticks - lastLocal));
            lastLocal = p.ticks;
            break;
        case PullKind::UtcTicks:
            PutVarint(buffer, ZigZag(p.ticks - lastUtc));
            lastUtc = p.ticks;
            break;
        case PullKind::LeadTicks:
            PutVarint(buffer, ZigZag(p.ticks - lastLead));
            lastLead = p.ticks;
            break;
        case PullKind::Realtime:
            PutFloat(buffer, p.seconds);
            break;
        case PullKind::Sync:
            // An answer given on the spot needs no call number, unlike the one written by
            // AnswerOf; the payload is length-prefixed so that the next operation can be found.
            buffer.push_back(static_cast<char>(p.service));
            PutBytes(buffer, p.payload);
            break;
    }
}

void OpWriter::AnswerOf(const Answer& a) {
    buffer.push_back(static_cast<char>(Op::Answer));
    buffer.push_back(static_cast<char>(a.service));
    // The call number is a varint in the file, but the reader accepts it only if it fits in 32
    // bits.
    PutVarint(buffer, a.call);
    PutBytes(buffer, a.payload);
}

void OpWriter::Checkpoint(int64_t frame, uint64_t hash) {
    buffer.push_back(static_cast<char>(Op::Checkpoint));
    PutVarint(buffer, static_cast<uint64_t>(frame));
    // The hash has a fixed eight bytes: its bits are spread over the whole range, so a varint
    // would often need nine or ten.
    PutU64(buffer, hash);
}

// The magic and version stand in front of the first chunk and have no checksum; Parse compares
// both before it looks at any chunk.
std::string FileStart() {
    std::string out(kMagic);
    PutU32(out, kFormatVersion);
    return out;
}

std::string Chunk(char type, std::string_view payload) {
    std::string out;
    // The nine extra bytes are one for the type, four for the length and four for the checksum, so
    // a payload of 3 bytes makes a chunk of 12.
    out.reserve(payload.size() + 9);
    out.push_back(type);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    out.append(payload);
    // The checksum covers the type and the payload but not the length. A wrong length makes Parse
    // take the payload and checksum from the wrong place, or run past the end.
    uint32_t crc = Crc32(std::string_view(&type, 1));
    crc = Crc32(payload, crc);
    PutU32(out, crc);
    return out;
}

std::string FileChunk(const StartFile& f) {
    std::string payload;
    // Only the name has a length; the contents run to the end of the chunk, so nothing can be
    // added after them without changing the format.
    PutBytes(payload, f.name);
    payload.append(f.bytes);
    return Chunk('F', payload);
}

// --- Reading -------------------------------------------------------------------------------

namespace {

// The last value of each clock, matching the running values in OpWriter. One instance serves all
// operation chunks of a record.
struct OpState {
    int64_t lastLocal = 0, lastUtc = 0, lastLead = 0;
};

std::string At(size_t offset) { return "at byte " + std::to_string(offset); }

// Appends the operations of one chunk to ops. A chunk must hold whole operations, as none may
// continue in the next. On failure ops keeps those already read, and the caller is expected to
// drop the session, as Parse does.
bool ReadOps(std::string_view payload, OpState& st, std::vector<OpEntry>& ops, std::string& why) {
    Cursor c(payload);
    while (!c.Done()) {
        uint8_t op = 0;
        // The result needs no check: the loop condition has just shown that a byte is left.
        c.U8(op);
        OpEntry e;
        e.op = static_cast<Op>(op);
        // Notes a read that ran out of bytes, to be reported once after the switch. The range
        // checks test it first, so a cut value is reported as cut and not as a strange number.
        bool ok = true;
        switch (e.op) {
            case Op::Step: {
                uint64_t v = 0;
                ok = c.Varint(v);
                e.frameMicros = UnZigZag(v);
                // A frame is never negative nor longer than a minute.
                if (ok && (e.frameMicros < 0 || e.frameMicros > 60'000'000)) {
                    why = "a frame of " + std::to_string(e.frameMicros) + " microseconds";
                    return false;
                }
                break;
            }
            case Op::Input: {
                uint8_t k = 0;
                ok = c.U8(k);
                // Valid kinds run from 1 to kLast without a gap in the check, so a new kind must
                // be numbered within that range and kLast moved along with it.
                if (ok && (k < 1 || k > static_cast<uint8_t>(InputKind::kLast))) {
                    why = "an input event of unknown kind " + std::to_string(k);
                    return false;
                }
                e.input.kind = static_cast<InputKind>(k);
                uint64_t v = 0;
                switch (e.input.kind) {
                    case InputKind::PointerDown:
                    case InputKind::PointerMove:
                    case InputKind::PointerUp:
                        ok = ok && c.Varint(v) && c.Float(e.input.x) && c.Float(e.input.y);
                        e.input.id = static_cast<int>(UnZigZag(v));
                        break;
                    case InputKind::Wheel:
                        ok = ok && c.Float(e.input.x) && c.Float(e.input.y) && c.Float(e.input.value);
                        break;
                    case InputKind::CameraTo:
                        ok = ok && c.Float(e.input.x) && c.Float(e.input.y) && c.Float(e.input.z);
                        break;
                    case InputKind::BackKey:
                    case InputKind::Focus: {
                        uint8_t b = 0;
                        ok = ok && c.U8(b);
                        e.input.value = b ? 1.f : 0.f;
                        break;
                    }
                    case InputKind::ScreenSize: {
                        uint64_t h = 0;
                        ok = ok && c.Varint(v) && c.Varint(h);
                        const int64_t w = UnZigZag(v), hh = UnZigZag(h);
                        // Bounds both sides before they are narrowed to int and float. Whole
                        // numbers up to 100000 are exact in a float, so the height loses nothing.
                        if (ok && (w < 1 || w > 100000 || hh < 1 || hh > 100000)) {
                            why = "a screen of " + std::to_string(w) + "x" + std::to_string(hh);
                            return false;
                        }
                        e.input.id = static_cast<int>(w);
                        e.input.value = static_cast<float>(hh);
                        break;
                    }
                    case InputKind::Text:
                        ok = ok && c.Bytes(e.input.text);
                        break;
                    default:
                        break;
                }
                if (ok && FloatInput(e.input.kind)) {
                    // Any bit pattern can come out of Cursor::Float, including NaN and infinity,
                    // so positions are tested before the event joins the list.
                    for (float f : {e.input.x, e.input.y, e.input.z, e.input.value})
                        if (!std::isfinite(f)) {
                            why = "an input event at a position that is not a number";
                            return false;
                        }
                }
                break;
            }
            case Op::Pull: {
                uint8_t k = 0;
                ok = c.U8(k);
                if (ok && (k < 1 || k > static_cast<uint8_t>(PullKind::kLast))) {
                    why = "a read of unknown kind " + std::to_string(k);
                    return false;
                }
                e.pull.kind = static_cast<PullKind>(k);
                uint64_t v = 0;
                switch (e.pull.kind) {
                    case PullKind::LocalTicks:
                        ok = ok && c.Varint(v);
                        // Adds the stored difference to the last value of this clock: 1000 and
                        // then 16 give 1016. The sum is made unsigned because a damaged or extreme
                        // difference could overflow, which is undefined for signed integers but
                        // simply wraps here.
                        st.lastLocal = static_cast<int64_t>(static_cast<uint64_t>(st.lastLocal) +
                                                            static_cast<uint64_t>(UnZigZag(v)));
                        e.pull.ticks = st.lastLocal;
                        break;
                    case PullKind::UtcTicks:
                        ok = ok && c.Varint(v);
                        st.lastUtc = static_cast<int64_t>(static_cast<uint64_t>(st.lastUtc) +
                                                          static_cast<uint64_t>(UnZigZag(v)));
                        e.pull.ticks = st.lastUtc;
                        break;
                    case PullKind::LeadTicks:
                        ok = ok && c.Varint(v);
                        st.lastLead = static_cast<int64_t>(static_cast<uint64_t>(st.lastLead) +
                                                           static_cast<uint64_t>(UnZigZag(v)));
                        e.pull.ticks = st.lastLead;
                        break;
                    case PullKind::Realtime:
                        ok = ok && c.Float(e.pull.seconds);
                        break;
                    case PullKind::Sync: {
                        uint8_t s = 0;
                        ok = ok && c.U8(s) && c.Bytes(e.pull.payload);
                        if (ok && (s < 1 || s > static_cast<uint8_t>(Service::kLast))) {
                            why = "an answer of unknown service " + std::to_string(s);
                            return false;
                        }
                        e.pull.service = static_cast<Service>(s);
                        break;
                    }
                }
                break;
            }
            case Op::Answer: {
                uint8_t s = 0;
                uint64_t call = 0;
                ok = c.U8(s) && c.Varint(call) && c.Bytes(e.answer.payload);
                // The call number is compared in 64 bits, before the cast below would cut it to
                // 32.
                if (ok && (s < 1 || s > static_cast<uint8_t>(Service::kLast) || call > UINT32_MAX)) {
                    why = "an answer of unknown service " + std::to_string(s);
                    return false;
                }
                e.answer.service = static_cast<Service>(s);
                e.answer.call = static_cast<uint32_t>(call);
                break;
            }
            case Op::Checkpoint: {
                uint64_t f = 0;
                ok = c.Varint(f) && c.U64(e.hash);
                // Clearing the top bit keeps the frame number from turning negative in the cast.
                e.frame = static_cast<int64_t>(f & 0x7fffffffffffffffull);
                break;
            }
            default:
                why = "an operation of unknown kind " + std::to_string(op);
                return false;
        }
        // Reached before the entry is stored, so half-read operations never enter the list.
        if (!ok) {
            why = "an operation cut short inside its chunk";
            return false;
        }
        ops.push_back(std::move(e));
    }
    return true;
}

}  // namespace

int64_t Session::Frames() const {
    int64_t n = 0;
    // A comparison counts as 1 or 0, so this adds up the steps; other operations take no frame.
    for (const OpEntry& e : ops) n += e.op == Op::Step;
    return n;
}

// Returns the first file of that name, or null. The pointer leads into the session's own list and
// stops being valid when that list changes or the session goes away.
const StartFile* Session::File(std::string_view name) const {
    for (const StartFile& f : files)
        if (f.name == name) return &f;
    return nullptr;
}

// Gives a complete session or none: at the first fault everything read so far is dropped and the
// reason goes to error, which may be null.
std::optional<Session> Parse(std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& m) -> std::optional<Session> {
        if (error) *error = m;
        return std::nullopt;
    };
    // The size test comes first and also makes room for the four version bytes read just below.
    if (bytes.size() < kMagic.size() + 4 || bytes.substr(0, kMagic.size()) != kMagic)
        return fail("not a session record (it does not start with " + std::string(kMagic) + ")");
    Session s;
    {
        Cursor v(bytes.substr(kMagic.size(), 4));
        v.U32(s.formatVersion);
    }
    if (s.formatVersion != kFormatVersion)
        return fail("a record of format version " + std::to_string(s.formatVersion) +
                    (s.formatVersion > kFormatVersion ? ", made by a newer game;"
                                                      : ", made by an older game;") +
                    " this game reads version " + std::to_string(kFormatVersion) + " only");
    // Lives outside the loop because the first clock difference in a chunk refers to the last
    // value in the chunk before it.
    OpState st;
    bool sawHeader = false;
    size_t pos = kMagic.size() + 4;
    while (pos < bytes.size()) {
        const size_t chunkAt = pos;
        // A head is five bytes, the type and the length; testing for them here is why the result
        // of the read below can be ignored.
        if (bytes.size() - pos < 5)
            return fail("the record is cut short " + At(chunkAt) + " (inside a chunk's head)");
        const char t = bytes[pos];
        const uint8_t type = static_cast<uint8_t>(t);
        uint32_t length = 0;
        Cursor head(bytes.substr(pos + 1, 4));
        head.U32(length);
        pos += 5;
        if (length > kMaxChunkBytes)
            return fail("the record is damaged " + At(chunkAt) + ": a chunk of " +
                        std::to_string(length) + " bytes");
        // Four more bytes are needed for the checksum. The length is widened first so that adding
        // 4 cannot wrap in 32 bits.
        if (bytes.size() - pos < static_cast<size_t>(length) + 4)
            return fail("the record is cut short " + At(chunkAt) + " (a chunk of " +
                        std::to_string(length) + " bytes has only " +
                        std::to_string(bytes.size() - pos) + " left)");
        std::string_view payload = bytes.substr(pos, length);
        uint32_t crc = 0;
        Cursor tail(bytes.substr(pos + length, 4));
        tail.U32(crc);
        pos += static_cast<size_t>(length) + 4;
        // Checked before the payload is interpreted, and fed in the same order as in Chunk: type
        // first, then payload.
        if (Crc32(payload, Crc32(std::string_view(&t, 1))) != crc)
            return fail("the record is damaged " + At(chunkAt) + " (a chunk's checksum does not match)");
        // Nothing may follow an end chunk, which also rules out a second end.
        if (s.end) return fail("the record is damaged " + At(chunkAt) + ": a chunk after its end");
        std::string why;
        switch (t) {
            case 'H': {
                // Files and operations are refused until a header has been seen, so the header has
                // to come before them and only once.
                if (sawHeader) return fail("the record is damaged: two headers");
                auto doc = ParseJson(payload, JsonLimits::Save(), &why);
                if (!doc || !doc->is_object()) return fail("the record's header is unreadable: " + why);
                s.header = std::move(*doc);
                sawHeader = true;
                break;
            }
            case 'F': {
                if (!sawHeader) return fail("the record is damaged: a file before the header");
                Cursor f(payload);
                StartFile file;
                if (!f.Bytes(file.name)) return fail("the record is damaged " + At(chunkAt) + ": a file without a name");
                // Whatever follows the name is the content; an empty file is valid.
                file.bytes.assign(payload.substr(f.At()));
                s.files.push_back(std::move(file));
                break;
            }
            case 'O':
                if (!sawHeader) return fail("the record is damaged: operations before the header");
                // Operations may be spread over many chunks; they are joined in file order.
                if (!ReadOps(payload, st, s.ops, why))
                    return fail("the record is damaged " + At(chunkAt) + ": " + why);
                break;
            case 'E': {
                auto doc = ParseJson(payload, JsonLimits::Save(), &why);
                if (!doc || !doc->is_object()) return fail("the record's end is unreadable: " + why);
                s.end = std::move(*doc);
                break;
            }
            default:
                return fail("the record is damaged " + At(chunkAt) + ": a chunk of unknown type " +
                            std::to_string(type));
        }
    }
    if (!sawHeader) return fail("the record is cut short: it has no header");
    // A missing end is no error: the session is returned with end unset, so a recording that
    // stopped early can still be used up to its last whole chunk.
    return s;
}

std::optional<Session> Load(const std::string& path, std::string* error) {
    // A FIFO, a device or a file larger than any record is refused before a byte is read.
    BoundedRead file = BoundedRead::File(path, static_cast<size_t>(kMaxRecordBytes));
    if (!file.ok()) {
        if (error)
            *error = file.status == BoundedRead::Status::Missing ? "cannot open " + path + " (no such file)"
                                                                 : file.error;
        return std::nullopt;
    }
    // The session copies all it keeps, so the file's buffer may be released on return.
    return Parse(file.bytes, error);
}

// Appends one JSON object per line to out, which is not cleared: header, files, operations, then
// the end.
void ShowLines(const Session& s, std::string& out) {
    auto line = [&out](const nlohmann::json& j) {
        // By default dump throws on text that is not valid UTF-8; the replace handler puts a
        // substitute character there instead. An indent of -1 keeps the object on one line.
        out += j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += '\n';
    };
    line({{"record", "header"}, {"formatVersion", s.formatVersion}, {"header", s.header}});
    for (const StartFile& f : s.files)
        line({{"record", "file"}, {"name", f.name}, {"bytes", f.bytes.size()}});
    // Counts the steps already listed. The first step is shown with frame 0, and an input
    // following it with frame 1.
    int64_t frame = 0;
    for (const OpEntry& e : s.ops) {
        nlohmann::json j{{"frame", frame}};
        switch (e.op) {
            case Op::Step:
                j["op"] = "step";
                j["micros"] = e.frameMicros;
                ++frame;
                break;
            case Op::Input:
                j["op"] = "input";
                j["kind"] = InputName(e.input.kind);
                switch (e.input.kind) {
                    case InputKind::PointerDown:
                    case InputKind::PointerMove:
                    case InputKind::PointerUp:
                        j["id"] = e.input.id;
                        j["x"] = e.input.x;
                        j["y"] = e.input.y;
                        break;
                    case InputKind::Wheel:
                        j["x"] = e.input.x;
                        j["y"] = e.input.y;
                        j["notches"] = e.input.value;
                        break;
                    case InputKind::CameraTo:
                        j["x"] = e.input.x;
                        j["y"] = e.input.y;
                        j["z"] = e.input.z;
                        break;
                    case InputKind::BackKey:
                        j["down"] = e.input.value != 0;
                        break;
                    case InputKind::Focus:
                        j["focused"] = e.input.value != 0;
                        break;
                    case InputKind::ScreenSize:
                        j["width"] = e.input.id;
                        j["height"] = static_cast<int>(e.input.value);
                        break;
                    case InputKind::Text:
                        j["text"] = e.input.text;
                        break;
                    default:
                        break;
                }
                break;
            case Op::Pull:
                j["op"] = "read";
                j["kind"] = PullName(e.pull.kind);
                if (e.pull.kind == PullKind::Realtime)
                    j["seconds"] = e.pull.seconds;
                else if (e.pull.kind == PullKind::Sync) {
                    j["service"] = ServiceName(e.pull.service);
                    j["answer"] = Payload::Show(e.pull.payload);
                } else
                    j["ticks"] = e.pull.ticks;
                break;
            case Op::Answer:
                j["op"] = "answer";
                j["service"] = ServiceName(e.answer.service);
                j["call"] = e.answer.call;
                j["answer"] = Payload::Show(e.answer.payload);
                break;
            case Op::Checkpoint:
                j["op"] = "checkpoint";
                // The frame number stored in the record, shown beside the one counted here so the
                // two can be compared.
                j["at"] = e.frame;
                char hex[20];
                // Sixteen digits and the closing null fit in the 20 characters. The hash is a text
                // because many JSON readers hold numbers as doubles, which are not exact above
                // 2^53.
                std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(e.hash));
                j["hash"] = hex;
                break;
        }
        line(j);
    }
    // Closes the listing in either case, so a reader can tell a record without an end chunk from a
    // listing that was itself cut off.
    if (s.end)
        line({{"record", "end"}, {"end", *s.end}});
    else
        line({{"record", "noEnd"}, {"note", "the game did not quit normally, or the file was cut"}});
}

}  // namespace Engine::Record
