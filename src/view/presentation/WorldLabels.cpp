/*
 * Prepares the world labels in two steps: MergeRoomLabels joins the texts of each room, and
 * PlaceLabels fits a box for each label or leaves it out. Sizes are matched to labels by index, so
 * they have to be measured on the same list that is placed. Order is priority: an earlier label
 * keeps its space against a later one.
 */
#include "view/presentation/WorldLabels.h"

#include <algorithm>
#include <map>

namespace Management::vfx {

std::vector<WorldLabel> MergeRoomLabels(const std::vector<WorldLabel>& labels) {
    std::vector<WorldLabel> out;
    std::map<uintptr_t, size_t> byRoom;
    // Whole texts are kept beside the joined string, so "Lab" is still added after "Lab 2", which
    // a substring search would reject.
    std::map<uintptr_t, std::vector<std::string>> texts;
    for (const WorldLabel& l : labels) {
        if (l.text.empty()) continue;
        // Zero means no room, so these labels pass through unmerged even when their texts are
        // equal.
        if (l.room == 0) {
            out.push_back(l);
            continue;
        }
        auto it = byRoom.find(l.room);
        if (it == byRoom.end()) {
            // An index stays valid when out grows and reallocates, where a pointer would not.
            byRoom[l.room] = out.size();
            texts[l.room].push_back(l.text);
            out.push_back(l);
            continue;
        }
        auto& seen = texts[l.room];
        if (std::find(seen.begin(), seen.end(), l.text) != seen.end()) continue;
        seen.push_back(l.text);
        out[it->second].text += " - " + l.text;
    }
    return out;
}

namespace {

bool Overlaps(const Engine::UIRectF& a, const Engine::UIRectF& b) {
    // The comparisons are strict, so boxes that only share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

std::vector<PlacedLabel> PlaceLabels(const std::vector<WorldLabel>& labels,
                                     const std::vector<Engine::Vector2>& sizes,
                                     const LabelLayout& layout) {
    std::vector<PlacedLabel> placed;
    const float w = layout.screenW, h = layout.screenH, m = layout.margin;
    for (size_t i = 0; i < labels.size() && i < sizes.size(); ++i) {
        const Engine::Vector2 a = labels[i].anchor;
        const Engine::Vector2 size = sizes[i];
        if (size.x <= 0 || size.y <= 0) continue;
        // The label's room is off the screen: no label for it.
        if (a.x < -layout.reach || a.x > w + layout.reach || a.y < -layout.reach ||
            a.y > h + layout.reach)
            continue;
        // Wider or taller than the screen: it cannot be whole.
        if (size.x > w - 2 * m || size.y > h - 2 * m) continue;
        Engine::UIRectF box{a.x - size.x / 2, a.y - size.y, size.x, size.y};
        // The size check above keeps the upper bound at or above m, as std::clamp requires. With
        // margin 4, a label 100 wide at anchor x 20 would start at -30 and is moved to 4.
        box.x = std::clamp(box.x, m, w - m - box.w);
        box.y = std::clamp(box.y, m, h - m - box.h);
        bool free = true;
        for (const auto& b : layout.blocked) free = free && !Overlaps(box, b);
        for (const auto& p : placed) free = free && !Overlaps(box, p.box);
        // Stores the index into the input, since skipped labels make the two lists differ.
        if (free) placed.push_back({i, box});
    }
    return placed;
}

}  // namespace Management::vfx
