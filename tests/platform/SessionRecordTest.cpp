// The session record's file format: what is written reads back the same; a record cut short,
// damaged, of another format version or not a record at all is refused with a clear reason;
// the rolling records keep the newest sessions that cover their time; the report's archive is
// a tar any tool opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/SessionRecording.h"
#include "platform/SessionRecord.h"
#include "platform/SessionTap.h"
#include "platform/TarArchive.h"

namespace {

namespace R = Engine::Record;

// A small record with one of everything.
std::string SampleRecord(bool withEnd = true) {
    std::string out = R::FileStart();
    out += R::Chunk('H', nlohmann::json{{"game", "wardly"}, {"version", "test"}, {"seed", 7}}.dump());
    out += R::FileChunk({"data/KEY_MASYER_LOADER.save", "{\"saved\": true}"});
    R::OpWriter w;
    R::InputEvent down{R::InputKind::PointerDown, -1, 640.5f, 360.25f, 0, 0, ""};
    w.Input(down);
    R::InputEvent text{R::InputKind::Text, 0, 0, 0, 0, 0, "CODE1"};
    w.Input(text);
    R::InputEvent size{R::InputKind::ScreenSize, 720, 0, 0, 0, 1280, ""};
    w.Input(size);
    R::InputEvent camera{R::InputKind::CameraTo, 0, 1.5f, 0, -2.25f, 0, ""};
    w.Input(camera);
    R::Pull local;
    local.kind = R::PullKind::LocalTicks;
    local.ticks = 639000000000000000LL;
    w.PullValue(local);
    local.ticks -= 5;  // a clock set back reads back too
    w.PullValue(local);
    R::Pull now;
    now.kind = R::PullKind::Sync;
    now.service = R::Service::AdProvider;
    now.payload = R::Payload().Text("local").Bytes();
    w.PullValue(now);
    R::Pull lead;
    lead.kind = R::PullKind::LeadTicks;
    lead.ticks = 36'000'000'000LL;  // an hour ahead of the system clock
    w.PullValue(lead);
    w.AnswerOf({R::Service::SignIn, 1, R::Payload().Bool(true).Text("").Text("Tester").Bytes()});
    w.Step(16667);
    w.Checkpoint(1, 0x1234abcdull);
    w.Step(17001);
    out += R::Chunk('O', w.Buffer());
    if (withEnd) out += R::Chunk('E', nlohmann::json{{"frames", 2}}.dump());
    return out;
}

TEST(SessionRecordTest, WhatIsWrittenReadsBackTheSame) {
    std::string error;
    auto s = R::Parse(SampleRecord(), &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->formatVersion, R::kFormatVersion);
    EXPECT_EQ(s->header.value("seed", 0), 7);
    ASSERT_NE(s->File("data/KEY_MASYER_LOADER.save"), nullptr);
    EXPECT_EQ(s->File("data/KEY_MASYER_LOADER.save")->bytes, "{\"saved\": true}");
    ASSERT_EQ(s->ops.size(), 12u);
    EXPECT_EQ(s->ops[0].input.kind, R::InputKind::PointerDown);
    EXPECT_EQ(s->ops[0].input.id, -1);
    EXPECT_EQ(s->ops[0].input.x, 640.5f);
    EXPECT_EQ(s->ops[0].input.y, 360.25f);
    EXPECT_EQ(s->ops[1].input.text, "CODE1");
    EXPECT_EQ(s->ops[2].input.id, 720);
    EXPECT_EQ(s->ops[2].input.value, 1280.f);
    EXPECT_EQ(s->ops[3].input.z, -2.25f);
    EXPECT_EQ(s->ops[4].pull.ticks, 639000000000000000LL);
    EXPECT_EQ(s->ops[5].pull.ticks, 639000000000000000LL - 5);
    EXPECT_EQ(s->ops[6].pull.service, R::Service::AdProvider);
    R::Payload provider(s->ops[6].pull.payload);
    std::optional<std::string> text;
    std::optional<uint64_t> ref;
    ASSERT_TRUE(provider.GetText(text, ref));
    EXPECT_EQ(text, "local");
    EXPECT_EQ(s->ops[7].pull.kind, R::PullKind::LeadTicks);
    EXPECT_EQ(s->ops[7].pull.ticks, 36'000'000'000LL);
    EXPECT_EQ(s->ops[8].answer.call, 1u);
    EXPECT_EQ(s->ops[9].frameMicros, 16667);
    EXPECT_EQ(s->ops[10].hash, 0x1234abcdull);
    EXPECT_EQ(s->Frames(), 2);
    ASSERT_TRUE(s->end);
    // Every line of --show is one JSON document.
    std::string lines;
    R::ShowLines(*s, lines);
    size_t count = 0;
    for (size_t at = 0, nl; (nl = lines.find('\n', at)) != std::string::npos; at = nl + 1, ++count)
        EXPECT_TRUE(nlohmann::json::accept(lines.substr(at, nl - at))) << lines.substr(at, nl - at);
    EXPECT_EQ(count, 1 + 1 + 12 + 1u);
    EXPECT_NE(lines.find("\"kind\":\"pointerDown\""), std::string::npos);
    EXPECT_NE(lines.find("\"service\":\"signIn\""), std::string::npos);
}

TEST(SessionRecordTest, ARecordCutShortDamagedOfAnotherVersionOrNoRecordIsRefusedWithItsReason) {
    const std::string good = SampleRecord();
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* reason;
    };
    auto withByte = [&good](size_t at, char v) {
        std::string b = good;
        b[at] = v;
        return b;
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "not a session record"},
        {"a text file", [] { return std::string("hello, this is no record\n"); }, "not a session record"},
        {"a newer format", [&] { return withByte(8, 2); }, "made by a newer game"},
        {"an older format", [&] { return withByte(8, 0); }, "made by an older game"},
        {"only the start", [] { return R::FileStart(); }, "it has no header"},
        {"cut inside the header", [&] { return good.substr(0, 20); }, "cut short"},
        {"cut inside the operations", [&] { return good.substr(0, good.size() - 30); }, "cut short"},
        {"cut inside the end's head", [&] {
             const size_t end = good.size() - R::Chunk('E', nlohmann::json{{"frames", 2}}.dump()).size();
             return good.substr(0, end + 3);
         }, "cut short"},
        {"a flipped byte", [&] { return withByte(good.size() / 2, static_cast<char>(good[good.size() / 2] ^ 0x20)); },
         "checksum does not match"},
        {"a chunk of unknown type", [&] {
             return R::FileStart() + R::Chunk('H', "{}") + R::Chunk('Q', "x");
         }, "unknown type"},
        {"an unknown operation", [&] {
             return R::FileStart() + R::Chunk('H', "{}") + R::Chunk('O', std::string(1, '\x09'));
         }, "unknown kind"},
        {"an operation cut inside its chunk", [&] {
             return R::FileStart() + R::Chunk('H', "{}") + R::Chunk('O', std::string("\x02\x01", 2));
         }, "cut short inside its chunk"},
        {"a negative frame", [&] {
             return R::FileStart() + R::Chunk('H', "{}") + R::Chunk('O', std::string("\x01\x03", 2));
         }, "a frame of -2"},
        {"a header that is no object", [&] { return R::FileStart() + R::Chunk('H', "[1]"); },
         "header is unreadable"},
        {"a chunk after the end", [&] { return good + R::Chunk('O', ""); }, "after its end"},
        {"a huge chunk length", [&] {
             std::string b = R::FileStart() + "O";
             b += std::string("\xff\xff\xff\x7f", 4);
             return b;
         }, "a chunk of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(R::Parse(c.bytes(), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A record without its end reads: the game stopped without quitting; the replay tells.
    std::string error;
    auto open = R::Parse(SampleRecord(false), &error);
    ASSERT_TRUE(open) << error;
    EXPECT_FALSE(open->end);
}

TEST(SessionRecordTest, ATarArchiveHasUstarHeadersWithTrueChecksumsSizesAndLongNames) {
    Engine::TarArchive tar;
    const std::string longName =
        "wardly-report/records/" + std::string(90, 'r') + "/session-20270104-010203-123.wrec";
    tar.Add("wardly-report/data/wardly.log", "line one\nline two\n", 1800000000);
    tar.Add(longName, std::string(1000, 'x'), 1800000000);
    const std::string a = tar.Finish();
    ASSERT_EQ(a.size() % 512, 0u);
    EXPECT_EQ(a.size(), 512 + 512 + 512 + 1024 + 1024u);
    EXPECT_EQ(a.substr(a.size() - 1024), std::string(1024, '\0'));
    auto header = [&a](size_t at) { return a.substr(at, 512); };
    for (size_t at : {size_t(0), size_t(1024)}) {
        const std::string h = header(at);
        EXPECT_EQ(h.substr(257, 5), "ustar");
        unsigned sum = 0;
        for (size_t i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(h[i]);
        EXPECT_EQ(std::strtoul(h.substr(148, 7).c_str(), nullptr, 8), sum);
    }
    EXPECT_EQ(std::string(header(0).c_str()), "wardly-report/data/wardly.log");
    EXPECT_EQ(std::strtoul(header(0).substr(124, 12).c_str(), nullptr, 8), 18u);
    const std::string h2 = header(1024);
    const std::string name = std::string(h2.c_str());
    const std::string prefix = std::string(h2.substr(345, 155).c_str());
    EXPECT_EQ(prefix + "/" + name, longName);
    EXPECT_EQ(std::strtoul(h2.substr(124, 12).c_str(), nullptr, 8), 1000u);
}

// A record of `minutes` of 60 fps frames.
std::string RecordOfMinutes(int minutes) {
    std::string out = R::FileStart() + R::Chunk('H', "{}");
    R::OpWriter w;
    for (int i = 0; i < minutes * 3600; ++i) w.Step(16667);
    out += R::Chunk('O', w.Buffer());
    return out + R::Chunk('E', "{}");
}

TEST(SessionRecordTest, TheRollingRecordsKeepTheNewestSessionsUntilTheyCoverTheirTimeOrSize) {
    char tmpl[] = "/tmp/wardly-records-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    auto write = [&dir](const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    };
    // Oldest first by name: 20, 20, 20 and 5 minutes.
    write("session-20270101-100000-1.wrec", RecordOfMinutes(20));
    write("session-20270101-100000-1.wrec.start.save", "{}");
    write("session-20270101-110000-2.wrec", RecordOfMinutes(20));
    write("session-20270101-120000-3.wrec", RecordOfMinutes(20));
    write("session-20270101-130000-4.wrec", RecordOfMinutes(5));
    write("notes.txt", "not a record");
    namespace fs = std::filesystem;
    Management::SessionRecording::PruneRollingRecords(dir, 30 * 60, 64ull << 20);
    EXPECT_TRUE(fs::exists(dir + "/session-20270101-130000-4.wrec"));
    EXPECT_TRUE(fs::exists(dir + "/session-20270101-120000-3.wrec"));
    EXPECT_TRUE(fs::exists(dir + "/session-20270101-110000-2.wrec")) << "5 + 20 minutes is not 30 yet";
    EXPECT_FALSE(fs::exists(dir + "/session-20270101-100000-1.wrec"));
    EXPECT_FALSE(fs::exists(dir + "/session-20270101-100000-1.wrec.start.save"));
    EXPECT_TRUE(fs::exists(dir + "/notes.txt"));
    // The size bound drops what does not fit, newest kept first.
    const uint64_t one = fs::file_size(dir + "/session-20270101-120000-3.wrec");
    const uint64_t newest = fs::file_size(dir + "/session-20270101-130000-4.wrec");
    Management::SessionRecording::PruneRollingRecords(dir, 1e9, newest + one + 10);
    EXPECT_TRUE(fs::exists(dir + "/session-20270101-120000-3.wrec"));
    EXPECT_FALSE(fs::exists(dir + "/session-20270101-110000-2.wrec"));
    fs::remove_all(dir);
}

TEST(SessionRecordTest, SettingsInAReportKeepNoPasswordsQueriesOrUnknownKeys) {
    const auto safe = Management::SessionRecording::SafeSettings(R"({
        "internetCheckUrl": "https://user:secret@check.example.org/ping?token=abc#x",
        "supportUrl": "http://support.example.org/help",
        "cloudDir": "/home/me/Sync/wardly",
        "adProvider": "failing",
        "apiKey": "do-not-send",
        "analyticsMaxBytes": 4096})");
    EXPECT_EQ(safe.value("internetCheckUrl", ""), "https://check.example.org/ping");
    EXPECT_EQ(safe.value("supportUrl", ""), "http://support.example.org/help");
    EXPECT_EQ(safe.value("cloudDir", ""), "/home/me/Sync/wardly");
    EXPECT_EQ(safe.value("adProvider", ""), "failing");
    EXPECT_FALSE(safe.contains("apiKey"));
    EXPECT_EQ(safe.value("analyticsMaxBytes", 0), 4096);
    EXPECT_EQ(safe.dump().find("secret"), std::string::npos);
}

}  // namespace
