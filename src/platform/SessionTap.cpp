/*
 * Passes outside values to the game, writing them down in Record mode and serving them from a
 * record in Replay mode, with one global state behind both. While recording, clock reads, service
 * answers and inputs go into an operation buffer, which is cut into chunks that a background
 * thread writes. For a replay, StartReplay indexes the record by frame; each frame then runs
 * BeginReplayFrame, the game's step and FrameStepped, which compares what happened with the
 * record. The first mismatch is kept, and from then on reads get real values. Calls and big texts
 * are numbered alike in both modes, so recorded numbers fit a replay that takes the same course.
 */
#include "platform/SessionTap.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace Engine {
namespace {

using Record::InputEvent;
using Record::Op;
using Record::OpEntry;
using Record::PullKind;
using Record::Service;

// Appends chunks to the record file on a thread of its own, so the frame never waits for the
// disk (and a save never waits behind the record).
class BackgroundWriter {
  public:
    // Takes over `fd`, which Close closes.
    explicit BackgroundWriter(int fd) : fd(fd), thread([this] { Loop(); }) {}
    ~BackgroundWriter() { Close(); }
    void Post(std::string bytes) {
        std::lock_guard lock(m);
        queue.push_back(std::move(bytes));
        cv.notify_all();
    }
    // Writes what is queued, flushes it to the disk and closes the file.
    void Close() {
        {
            // A second call returns here, so StopRecording can close the writer before the
            // destructor does.
            std::lock_guard lock(m);
            if (stop) return;
            stop = true;
            cv.notify_all();
        }
        // Joined with the mutex released, since Loop must take it to drain the queue. The
        // descriptor stays open until the last write is over.
        thread.join();
        ::fsync(fd);
        ::close(fd);
    }

  private:
    void Loop() {
        std::unique_lock lock(m);
        for (;;) {
            cv.wait(lock, [this] { return stop || !queue.empty(); });
            // Stop alone does not end the loop: with three chunks still queued at Close, all three
            // are taken first.
            if (queue.empty() && stop) return;
            std::string bytes = std::move(queue.front());
            queue.pop_front();
            // The chunk is local by now, so the lock is let go and Post does not wait for the
            // disk.
            lock.unlock();
            const char* p = bytes.data();
            size_t left = bytes.size();
            while (left > 0 && !failed) {
                // A write may take less than asked: if 400 of 1000 bytes go out, `p` moves on by
                // 400 and the next turn offers 600. An interrupted call is tried again.
                const ssize_t w = ::write(fd, p, left);
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) {
                    // Later chunks are still popped but no longer written, so Close can finish and
                    // the error is logged once. Only this thread uses the flag, so it needs no
                    // lock.
                    failed = true;
                    const std::string why = std::strerror(errno);
                    MainThread::Post([why] { Log::Error("The session record could not be written: " + why); });
                    break;
                }
                p += w;
                left -= static_cast<size_t>(w);
            }
            lock.lock();
        }
    }

    int fd;
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::string> queue;
    bool stop = false;
    bool failed = false;
    // Declared last and so started last: Loop uses the mutex, the condition and the queue, which
    // must exist before it runs.
    std::thread thread;
};

// A frame of the record: where its operations are, how long it was, how many values the game
// had read by its end.
struct FrameSpan {
    size_t begin = 0, end = 0;  // operations between the previous step and this one
    int64_t micros = 0;
    // A running total, not a count per frame: with two reads in the first frame and one in the
    // second, the values are 2 and 3.
    size_t pullsEnd = 0;
};

// Apart from the atomic mode, which Counts reads on whatever thread asks, this state is meant for
// the main thread and has no lock.
struct TapState {
    std::atomic<SessionTap::Mode> mode{SessionTap::Mode::Off};
    std::thread::id mainThread;
    int64_t frame = 0;
    // The last number given per service, indexed by the enum's value; Service starts at 1, so slot
    // 0 stays unused.
    uint32_t calls[static_cast<int>(Service::kLast) + 1] = {};
    // The big texts seen lately, oldest first; `textBase` is the number of texts dropped.
    std::deque<std::string> texts;
    // Text `i` of the deque has the number `textBase + i`. After ten different texts two are
    // dropped, so the front one is number 2.
    uint64_t textBase = 0;

    // Recording.
    SessionTap::RecordOptions rec;
    Record::OpWriter ops;
    std::unique_ptr<BackgroundWriter> writer;
    uint64_t bytesPosted = 0;
    int64_t framesSinceFlush = 0;
    // Once set, operations are no longer buffered, but the frame counter goes on.
    bool full = false;

    // Replaying.
    std::shared_ptr<const Record::Session> session;
    std::vector<FrameSpan> frames;  // one per step, then the quit's
    // Positions in `session->ops`; `pulls[pullAt]` leads to the next read to serve.
    std::vector<size_t> pulls;      // every read, in order
    size_t pullAt = 0;
    std::unordered_map<int64_t, uint64_t> checkpoints;
    // Callbacks waiting for a recorded answer, by service and call number.
    std::map<std::pair<int, uint32_t>, std::function<void(const std::string&)>> expected;
    std::optional<SessionTap::Divergence> diverged;
    bool leftRecord = false;
    std::function<uint64_t()> hash;
};

// How deep the game's own code is on this thread (only the main thread's counts).
thread_local int tScope = 0;

TapState& S() {
    static TapState* s = new TapState();  // never destroyed: other threads may still ask
    return *s;
}

bool OnMain() { return std::this_thread::get_id() == S().mainThread; }
// The game's own read on the main thread, while something is started.
bool Counts() {
    // The mode comes first, so with nothing started a read costs one atomic load and neither the
    // thread nor the scope is looked at.
    return S().mode.load(std::memory_order_relaxed) != SessionTap::Mode::Off && OnMain() &&
           tScope > 0;
}

void Diverge(const std::string& what) {
    auto& s = S();
    // Only the first difference is kept, as later ones may merely follow from it.
    if (s.diverged) return;
    s.diverged = SessionTap::Divergence{s.frame, what};
}

void Flush() {
    auto& s = S();
    if (!s.writer || s.ops.Size() == 0) return;
    std::string chunk = Record::Chunk('O', s.ops.Buffer());
    // Only the buffer is emptied. The OpWriter lives on with its last tick values, so it must not
    // be replaced between chunks.
    s.ops.Buffer().clear();
    s.bytesPosted += chunk.size();
    s.writer->Post(std::move(chunk));
    s.framesSinceFlush = 0;
    // Checked after posting, so the file may pass the limit by part of a chunk, but no operation
    // is cut in two.
    if (!s.full && s.bytesPosted >= s.rec.maxBytes) {
        s.full = true;
        Log::Warning("The session record reached " + std::to_string(s.rec.maxBytes >> 20) +
                     " MiB and stops here: " + s.rec.path);
    }
}

bool Writing() { return S().mode == SessionTap::Mode::Record && !S().full; }

// The next recorded read, if it is of the right kind and within this frame.
const Record::Pull* NextPull(PullKind kind, Service service) {
    auto& s = S();
    if (s.diverged || s.leftRecord) return nullptr;
    // Reads stop at the end of the current frame: with `pullsEnd` 3 and `pullAt` 3, one more read
    // diverges instead of taking the next frame's value. The quit has the last entry, and beyond
    // it the bound is the whole list.
    const size_t limit = s.frame < static_cast<int64_t>(s.frames.size())
                             ? s.frames[static_cast<size_t>(s.frame)].pullsEnd
                             : s.pulls.size();
    if (s.pullAt >= limit) {
        Diverge(std::string("the game read ") +
                (kind == PullKind::Sync ? std::string("an answer of ") + Record::ServiceName(service)
                                        : Record::PullName(kind)) +
                " more often than the record has");
        return nullptr;
    }
    const Record::Pull& p = s.session->ops[s.pulls[s.pullAt]].pull;
    if (p.kind != kind || (kind == PullKind::Sync && p.service != service)) {
        Diverge(std::string("the game read ") + Record::PullName(kind) + " where the record has " +
                Record::PullName(p.kind) +
                (p.kind == PullKind::Sync ? std::string(" of ") + Record::ServiceName(p.service) : ""));
        return nullptr;
    }
    // Moves on only after a match. The returned pointer lies inside the session and is good only
    // while that is held.
    ++s.pullAt;
    return &p;
}

}  // namespace

SessionTap::Mode SessionTap::CurrentMode() { return S().mode.load(std::memory_order_relaxed); }

SessionTap::GameScope::GameScope() { ++tScope; }
SessionTap::GameScope::~GameScope() { --tScope; }

int64_t SessionTap::Clock(PullKind kind, int64_t real) {
    if (!Counts()) return real;
    auto& s = S();
    if (s.mode == Mode::Record) {
        if (Writing()) {
            Record::Pull p;
            p.kind = kind;
            p.ticks = real;
            s.ops.PullValue(p);
        }
        return real;
    }
    // The service is compared for Sync reads only, so the one given here has no effect. With no
    // recorded value the game gets the real one.
    const Record::Pull* p = NextPull(kind, Service::SignIn);
    return p ? p->ticks : real;
}

float SessionTap::Realtime(float real) {
    if (!Counts()) return real;
    auto& s = S();
    if (s.mode == Mode::Record) {
        if (Writing()) {
            Record::Pull p;
            p.kind = PullKind::Realtime;
            p.seconds = real;
            s.ops.PullValue(p);
        }
        return real;
    }
    const Record::Pull* p = NextPull(PullKind::Realtime, Service::SignIn);
    return p ? p->seconds : real;
}

std::string SessionTap::AnswerNow(Service service, const std::function<std::string()>& real) {
    if (!Counts()) return real();
    auto& s = S();
    if (s.mode == Mode::Record) {
        // Called before the entry is written, so reads that `real` makes within the game's scope
        // come earlier in the record than its own answer.
        std::string v = real();
        if (Writing()) {
            Record::Pull p;
            p.kind = PullKind::Sync;
            p.service = service;
            p.payload = v;
            s.ops.PullValue(p);
        }
        return v;
    }
    const Record::Pull* p = NextPull(PullKind::Sync, service);
    // The real call is made only when the record has nothing to give: after a divergence or
    // LeaveRecord.
    return p ? p->payload : real();
}

uint32_t SessionTap::NewCall(Service service) {
    if (CurrentMode() == Mode::Off || !OnMain()) return 0;
    // The first call of a service gets 1, so 0 means the call was not counted. Numbers go on after
    // the size limit and are given in replay too, where they are the key for Expect.
    return ++S().calls[static_cast<int>(service)];
}

void SessionTap::Answered(Service service, uint32_t call, const std::string& payload) {
    if (!OnMain() || !Writing()) return;
    S().ops.AnswerOf(Record::Answer{service, call, payload});
}

void SessionTap::Expect(Service service, uint32_t call,
                        std::function<void(const std::string&)> deliver) {
    // Must be registered before the recorded answer is delivered, or that delivery counts as a
    // divergence. A second callback for the same number replaces the first.
    S().expected[{static_cast<int>(service), call}] = std::move(deliver);
}

void SessionTap::Input(const InputEvent& event) {
    if (OnMain() && Writing()) S().ops.Input(event);
}

void SessionTap::NoteText(const std::string& text) {
    auto& s = S();
    if (s.mode == Mode::Off || !OnMain() || text.size() < Record::Payload::kBigText) return;
    // A text already held keeps its place and number. Recording and replay must note the same
    // texts in the same order, or references would lead to other texts.
    for (const std::string& t : s.texts)
        if (t == text) return;
    s.texts.push_back(text);
    // Eight texts are held; the ninth pushes out the oldest and raises the base, so the others
    // keep their numbers.
    if (s.texts.size() > 8) {
        s.texts.pop_front();
        ++s.textBase;
    }
}

void SessionTap::PutText(Record::Payload& p, const std::string& text) {
    auto& s = S();
    if (text.size() >= Record::Payload::kBigText)
        for (size_t i = 0; i < s.texts.size(); ++i)
            if (s.texts[i] == text) {
                // With `textBase` 2 and a match at index 3, the reference is 5. The first time a
                // text appears it is written whole below and noted for later.
                p.Ref(s.textBase + i);
                return;
            }
    p.Text(text);
    NoteText(text);
}

bool SessionTap::GetText(Record::Payload& p, std::optional<std::string>& text) {
    std::optional<uint64_t> ref;
    if (!p.GetText(text, ref)) return false;
    auto& s = S();
    if (ref) {
        // The lower bound is tested first, because the unsigned subtraction would wrap below it.
        // With base 2 and eight texts, 2 to 9 are valid.
        if (*ref < s.textBase || *ref - s.textBase >= s.texts.size()) {
            Diverge("an answer names a text the game never had (" + std::to_string(*ref) + ")");
            return false;
        }
        text = s.texts[static_cast<size_t>(*ref - s.textBase)];
        return true;
    }
    // PutText noted this text when writing it whole, so reading notes it too and the numbering
    // stays in step.
    if (text) NoteText(*text);
    return true;
}

bool SessionTap::StartRecording(RecordOptions options, std::string* error) {
    auto& s = S();
    if (s.mode != Mode::Off) {
        if (error) *error = "a record or a replay is already running";
        return false;
    }
    // Opened before any state changes, so a failure leaves everything as it was. A file already at
    // this path is emptied.
    const int fd = ::open(options.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot write " + options.path + ": " + std::strerror(errno);
        return false;
    }
    s.mainThread = std::this_thread::get_id();
    s.rec = std::move(options);
    s.ops = Record::OpWriter();
    s.frame = 0;
    s.full = false;
    s.framesSinceFlush = 0;
    s.texts.clear();
    s.textBase = 0;
    for (auto& c : s.calls) c = 0;
    s.writer = std::make_unique<BackgroundWriter>(fd);
    std::string head = Record::FileStart();
    head += Record::Chunk('H', s.rec.header.dump());
    for (const Record::StartFile& f : s.rec.files) head += Record::FileChunk(f);
    s.bytesPosted = head.size();
    // Posted before the mode is set, so the magic, header and start files come ahead of all
    // operations. They count towards the size limit.
    s.writer->Post(std::move(head));
    s.rec.files.clear();
    s.mode = Mode::Record;
    return true;
}

void SessionTap::StopRecording(const nlohmann::json& end) {
    auto& s = S();
    if (s.mode != Mode::Record) return;
    const bool wasFull = s.full;
    s.full = false;  // the end is always written
    Flush();
    nlohmann::json e = end;
    // Includes frames stepped after the size limit, so it can exceed the number of Step
    // operations. `end` must be an object or null for this key to be set.
    e["frames"] = s.frame;
    if (wasFull) e["stoppedAtSizeLimit"] = true;
    s.writer->Post(Record::Chunk('E', e.dump()));
    s.writer->Close();
    s.writer.reset();
    s.mode = Mode::Off;
}

std::string SessionTap::RecordPath() { return S().rec.path; }

void SessionTap::StartReplay(std::shared_ptr<const Record::Session> session,
                             std::function<uint64_t()> stateHash) {
    auto& s = S();
    s.mainThread = std::this_thread::get_id();
    s.session = std::move(session);
    s.hash = std::move(stateHash);
    s.frames.clear();
    s.pulls.clear();
    s.checkpoints.clear();
    s.expected.clear();
    s.diverged.reset();
    s.leftRecord = false;
    s.pullAt = 0;
    s.frame = 0;
    s.texts.clear();
    s.textBase = 0;
    for (auto& c : s.calls) c = 0;
    FrameSpan span;
    const auto& ops = s.session->ops;
    // Each Step closes a span. The operations Input, Pull, Step, Pull give one frame over [0, 2)
    // with `pullsEnd` 1, then the quit over [3, 4) with `pullsEnd` 2.
    for (size_t i = 0; i < ops.size(); ++i) {
        switch (ops[i].op) {
            case Op::Pull:
                s.pulls.push_back(i);
                break;
            case Op::Checkpoint:
                s.checkpoints[ops[i].frame] = ops[i].hash;
                break;
            case Op::Step:
                span.end = i;
                span.micros = ops[i].frameMicros;
                span.pullsEnd = s.pulls.size();
                s.frames.push_back(span);
                span = FrameSpan{};
                span.begin = i + 1;
                break;
            default:
                break;
        }
    }
    span.end = ops.size();
    span.pullsEnd = s.pulls.size();
    s.frames.push_back(span);  // the quit
    s.mode = Mode::Replay;
}

void SessionTap::StopReplay() {
    auto& s = S();
    s.mode = Mode::Off;
    // Waiting callbacks are dropped uncalled; the divergence stays readable until the next
    // StartReplay.
    s.expected.clear();
    s.session.reset();
}

namespace {

void QueueAnswers(const FrameSpan& span, const std::function<void(const InputEvent&)>* apply) {
    auto& s = S();
    const auto& ops = s.session->ops;
    for (size_t i = span.begin; i < span.end; ++i) {
        const OpEntry& e = ops[i];
        // Inputs are applied at once, while answers wait in the main thread's queue. Without
        // `apply`, inputs are skipped.
        if (e.op == Op::Input && apply) {
            (*apply)(e.input);
        } else if (e.op == Op::Answer) {
            const Record::Answer a = e.answer;
            std::shared_ptr<const Record::Session> keep = s.session;
            MainThread::Post([a, keep] {
                auto& st = S();
                // The replay may have stopped since this was queued.
                if (st.mode != SessionTap::Mode::Replay) return;
                // Looked up on delivery, not on queueing, so a call made in between is still
                // found.
                auto it = st.expected.find({static_cast<int>(a.service), a.call});
                if (it == st.expected.end()) {
                    Diverge(std::string("the record answers ") + Record::ServiceName(a.service) +
                            " call " + std::to_string(a.call) + ", which the game never made");
                    return;
                }
                // Taken out of the map before it runs, as it may register further calls and change
                // the map.
                auto deliver = std::move(it->second);
                st.expected.erase(it);
                // Reads made inside the callback count as the game's own.
                SessionTap::GameScope scope;
                deliver(a.payload);
            });
        }
    }
}

}  // namespace

void SessionTap::BeginReplayFrame(const std::function<void(const InputEvent&)>& apply) {
    auto& s = S();
    // The last span is the quit's and is left to QueueTrailingAnswers. The cast comes before the
    // subtraction, so an empty list gives -1 and does not wrap.
    if (s.mode != Mode::Replay || s.frame >= static_cast<int64_t>(s.frames.size()) - 1) return;
    QueueAnswers(s.frames[static_cast<size_t>(s.frame)], &apply);
}

void SessionTap::QueueTrailingAnswers() {
    auto& s = S();
    if (s.mode != Mode::Replay || s.frames.empty() || s.leftRecord) return;
    QueueAnswers(s.frames.back(), nullptr);
}

int64_t SessionTap::ReplayFrames() {
    return S().frames.empty() ? 0 : static_cast<int64_t>(S().frames.size()) - 1;
}

int64_t SessionTap::NextFrameMicros() {
    auto& s = S();
    return s.frame < ReplayFrames() ? s.frames[static_cast<size_t>(s.frame)].micros : 0;
}

const std::optional<SessionTap::Divergence>& SessionTap::Diverged() { return S().diverged; }

void SessionTap::LeaveRecord() { S().leftRecord = true; }

void SessionTap::FrameStepped(int64_t frameMicros) {
    auto& s = S();
    if (s.mode == Mode::Record) {
        if (!s.full) s.ops.Step(frameMicros);
        ++s.frame;
        // The counter has already moved: with 300 frames between checkpoints, the first is taken
        // after the 300th step and carries the number 300.
        if (!s.full && s.rec.checkpointFrames > 0 && s.frame % s.rec.checkpointFrames == 0 &&
            s.rec.stateHash)
            s.ops.Checkpoint(s.frame, s.rec.stateHash());
        // Hands over a chunk after 120 frames or 64 KiB of operations, whichever comes first,
        // which bounds what a crash can lose from the buffer.
        if (++s.framesSinceFlush >= 120 || s.ops.Size() >= (64u << 10)) Flush();
        return;
    }
    if (s.mode != Mode::Replay) return;
    if (!s.diverged && s.frame < ReplayFrames()) {
        const FrameSpan& span = s.frames[static_cast<size_t>(s.frame)];
        // Compared before the counter moves, so the divergence names the frame just stepped.
        // NextPull never passes `pullsEnd`, so the difference below cannot wrap.
        if (frameMicros != span.micros)
            Diverge("a frame of " + std::to_string(frameMicros) + " us where the record has " +
                    std::to_string(span.micros));
        else if (s.pullAt != span.pullsEnd)
            Diverge("the game read the clocks and services " +
                    std::to_string(span.pullsEnd - s.pullAt) + " times fewer than the record has");
    }
    ++s.frame;
    if (s.diverged) return;
    // Looked up by the number of frames done, as the recording side counts them. After a
    // divergence the hash is no longer computed.
    if (auto it = s.checkpoints.find(s.frame); it != s.checkpoints.end() && s.hash) {
        const uint64_t now = s.hash();
        if (now != it->second) {
            char text[120];
            std::snprintf(text, sizeof text, "state hash %016llx where the record has %016llx",
                          static_cast<unsigned long long>(now),
                          static_cast<unsigned long long>(it->second));
            Diverge(text);
        }
    }
}

int64_t SessionTap::Frame() { return S().frame; }

}  // namespace Engine
