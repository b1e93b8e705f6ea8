// The names over the hospital: one per room, whole inside the screen or left out, never under
// the HUD, never over one another.
#include <gtest/gtest.h>

#include "view/presentation/LockedRoomSigns.h"
#include "view/presentation/WorldLabels.h"

using Engine::UIRectF;
using Engine::Vector2;
using Management::vfx::LabelLayout;
using Management::vfx::MergeRoomLabels;
using Management::vfx::PlaceLabels;
using Management::vfx::WorldLabel;

namespace {

// Labels with the same nonzero room number collapse into one, in the order the rooms first appear.
// A repeated text is dropped and a new one is joined on with " - ".
TEST(WorldLabels, ARoomShowsOneLabelWithItsDistinctTexts) {
    const std::vector<WorldLabel> in = {
        {7, "Dentist", {100, 100}}, {0, "Bus stop", {300, 300}}, {7, "Coming soon", {120, 140}},
        {7, "Dentist", {90, 90}},   {9, "ENT", {500, 500}},       {0, "Bus stop", {310, 300}},
        {9, "", {0, 0}}};
    const auto out = MergeRoomLabels(in);
    // Seven labels go in: room 7's three become one, room 9's empty text adds nothing, and the two
    // with number 0 stay separate, which leaves four.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].text, "Dentist - Coming soon");
    EXPECT_EQ(out[0].anchor, (Vector2{100, 100}));  // where the room's first name stands
    EXPECT_EQ(out[1].text, "Bus stop");
    EXPECT_EQ(out[2].text, "ENT");
    EXPECT_EQ(out[3].text, "Bus stop");  // names of no room are never merged
}

TEST(WorldLabels, EveryPlacedLabelIsWholeOnScreenClearOfTheHudAndOfEachOther) {
    struct Case {
        const char* what;
        Vector2 anchor, size;
        bool shown;
    };
    // Order matters here: the first case claims its spot before "on top of the first" is tried.
    // Their boxes would span x 580 to 700 and 590 to 710 at nearly the same height, so the later
    // one is left out.
    const Case cases[] = {
        {"in the open", {640, 400}, {120, 24}, true},
        {"cut at the left edge", {10, 300}, {160, 24}, true},
        {"cut at the right edge", {1275, 500}, {160, 24}, true},
        {"cut at the bottom", {800, 719}, {100, 24}, true},
        {"room off the screen", {-300, 300}, {100, 24}, false},
        {"room below the screen", {600, 900}, {100, 24}, false},
        {"under the cash header", {150, 50}, {100, 24}, false},
        {"on top of the first", {650, 405}, {120, 24}, false},
        {"wider than the screen", {640, 300}, {1400, 24}, false},
    };
    LabelLayout layout;
    layout.screenW = 1280;
    layout.screenH = 720;
    // The rectangle covers x 16 to 286 and y 12 to 62. The "cash header" label, centred above
    // (150, 50), would fill x 100 to 200 and y 26 to 50, wholly inside it.
    layout.blocked = {{16, 12, 270, 50}};
    std::vector<WorldLabel> labels;
    std::vector<Vector2> sizes;
    for (const Case& c : cases) {
        labels.push_back({0, c.what, c.anchor});
        sizes.push_back(c.size);
    }
    const auto placed = PlaceLabels(labels, sizes, layout);
    std::vector<bool> shown(labels.size(), false);
    // Left-out labels have no entry in the result, so index is the only way back to the label and
    // its size.
    for (const auto& p : placed) {
        shown[p.index] = true;
        const UIRectF& b = p.box;
        EXPECT_GE(b.x, layout.margin) << labels[p.index].text;
        EXPECT_GE(b.y, layout.margin) << labels[p.index].text;
        EXPECT_LE(b.x + b.w, 1280 - layout.margin) << labels[p.index].text;
        EXPECT_LE(b.y + b.h, 720 - layout.margin) << labels[p.index].text;
        EXPECT_FLOAT_EQ(b.w, sizes[p.index].x);
        for (const auto& q : placed) {
            if (&q == &p) continue;
            // Two boxes are apart when one ends before the other starts on either axis. Edges that
            // just touch count as apart.
            bool apart = b.x + b.w <= q.box.x || q.box.x + q.box.w <= b.x ||
                         b.y + b.h <= q.box.y || q.box.y + q.box.h <= b.y;
            EXPECT_TRUE(apart) << labels[p.index].text << " / " << labels[q.index].text;
        }
    }
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(shown[i], cases[i].shown) << cases[i].what;
    // A label in the open stands on its anchor: centred above it.
    ASSERT_FALSE(placed.empty());
    EXPECT_FLOAT_EQ(placed[0].box.x, 640 - 60);
    EXPECT_FLOAT_EQ(placed[0].box.y + placed[0].box.h, 400);
}

}  // namespace

namespace {

// The flag is decisive: when false, price and names are ignored. When true, room names win over
// the price, which shows only if no names are left.
TEST(LockedRoomSigns, AClosedRoomSaysWhatItTakes) {
    using Management::vfx::LockedRoomFacts;
    using Management::vfx::LockedRoomText;
    struct Case {
        LockedRoomFacts facts;
        const char* text;
    };
    const Case cases[] = {
        {{false, "", {}}, "Coming soon"},
        {{false, "600", {"ENT"}}, "Coming soon"},
        {{true, "600", {}}, "Buy for 600"},
        {{true, "4.8K", {"Dentist"}}, "Opens after Dentist"},
        {{true, "1.2M", {"Dentist", "Eye Specialist"}}, "Opens after Dentist and Eye Specialist"},
        {{true, "1.2M", {"ENT", "Dentist", "Nursing"}}, "Opens after ENT, Dentist and Nursing"},
    };
    for (const Case& c : cases) EXPECT_EQ(LockedRoomText(c.facts), c.text);
}

}  // namespace
