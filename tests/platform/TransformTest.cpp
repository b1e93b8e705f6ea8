// Cached world poses against a walk of the parent chain done from the local values alone: the
// cache must give the very same bits (zeros' signs included), whatever was read or changed in
// between.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {

// A point through one level and then every level above it, as the engine always did it.
Vector3 WalkUp(const GameObject* level, Vector3 p) {
    // The walk begins at the level passed in, so WalkUp(leaf, {}) carries the leaf's own origin
    // through the leaf and each parent in turn, and ends after the root, whose parent is null.
    for (; level; level = level->parent()) {
        const Transform& t = level->transform();
        // An unturned, unscaled level only adds its offset. Sending the point through the
        // quaternion product there could round it or flip a zero's sign, and the comparison is on
        // bits.
        const bool plain = t.localRotation == Quaternion::Identity() && t.localScale == Vector3::One();
        const Vector3 s{t.localScale.x * p.x, t.localScale.y * p.y, t.localScale.z * p.z};
        // Scale first, then turn, then offset. The sum also has to grow from the leaf upwards:
        // float addition is not associative, so adding the offsets from the root down could differ
        // in the last bit.
        p = plain ? t.localPosition + p : t.localPosition + t.localRotation * s;
    }
    return p;
}

::testing::AssertionResult SameBits(const Vector3& a, const Vector3& b) {
    // Comparing floats with == would take -0.f for 0.f, so the raw bits are compared instead.
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    if (bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z))
        return ::testing::AssertionSuccess();
    // The stream prints six significant digits by default, so two values that differ only in their
    // last bits can look the same in this message.
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

class TransformTest : public EngineTest {
  protected:
    // The offset and the yaw about y are written straight into the local fields. A yaw of 0 leaves
    // the rotation as CreateObject set it.
    GameObject* Make(const char* name, GameObject* parent, Vector3 at, float yaw = 0) {
        GameObject* go = Engine::World::Get().CreateObject(name, parent);
        go->transform().localPosition = at;
        if (yaw != 0) go->transform().localRotation = Quaternion::Euler(0, yaw, 0);
        return go;
    }
};

TEST_F(TransformTest, WorldPositionsMatchTheChainWalkBitForBit) {
    struct Case {
        const char* what;
        Vector3 root, mid;
        float midYaw;
    } cases[] = {
        {"zero offsets", {0, 0, 0}, {0, 0, 0}, 0},
        {"negative zero offsets", {-0.f, 0, -0.f}, {0, -0.f, 0}, 0},
        {"an offset at the top", {3, 0, -2}, {0, 0, 0}, 0},
        {"an offset in the middle", {0, 0, 0}, {0.1f, 0, 7}, 0},
        {"a turned middle", {0, 0, 0}, {0, 0, 0}, 90},
    };
    // These offsets provoke rounding and zero signs: -0.f + 0.f gives +0.f, and 1e-8f vanishes
    // when added to the 7 of the middle offset.
    const Vector3 leafAt[] = {{-0.f, 1.5f, -0.f}, {0.3f, -0.f, 1e-8f}, {-5, 0, 2.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* root = Make("Root", nullptr, c.root);
        GameObject* mid = Make("Mid", root, c.mid, c.midYaw);
        GameObject* leaf = Make("Leaf", mid, {});
        for (const Vector3& at : leafAt) {
            // The same leaf is reused, so from the second offset on a world position has already
            // been read, and a plain write to the field must be enough to make it stale.
            leaf->transform().localPosition = at;
            EXPECT_TRUE(SameBits(leaf->transform().position(), WalkUp(leaf, {})));
            // Setting the world position back lands on a point the walk takes to the same spot.
            const Vector3 world = leaf->transform().position();
            leaf->transform().SetPosition(world);
            // World positions are compared here, not local ones, since the local value may not
            // survive the round trip: a local z of 1e-8f under an offset of 7 reads back as a
            // world z of exactly 7.
            EXPECT_TRUE(SameBits(WalkUp(leaf, {}), leaf->transform().position()));
            // Comparing pointers is enough to pick out the first case, because c refers to an
            // element of this same array and the texts all differ.
            if (c.what == cases[0].what) {  // under zero offsets the world position is the local one
                EXPECT_TRUE(SameBits(leaf->transform().localPosition, world));
            }
        }
        Engine::World::Get().Destroy(root);
    }
}

TEST_F(TransformTest, AChangeAboveReachesChildrenWhateverWasReadInBetween) {
    GameObject* root = Make("Root", nullptr, {});
    GameObject* mid = Make("Mid", root, {});
    GameObject* leaf = Make("Leaf", mid, {1, 2, 3});
    // Two children share the middle, so that a read of one can be checked not to hide a change
    // from the other.
    GameObject* sibling = Make("Sibling", mid, {4, 5, 6});
    const Vector3 moves[] = {{1, 0, 0}, {0, 0, 0}, {0, -2, 0.5f}, {-0.f, 0, 0}};
    // The switch raises step as it reads it: it sees 0 to 3, while the checks and the yaw below
    // see 1 to 4, giving turns of 30, 60, 90 and 120.
    int step = 0;
    for (const Vector3& to : moves) {
        // Read a different subset each time: nothing, the middle only, one child, everything.
        switch (step++ % 4) {
            // With no read here, the root's move is the first thing that follows the middle's last
            // change.
            case 0: break;
            case 1: (void)mid->transform().position(); break;
            case 2: (void)sibling->transform().position(); break;
            case 3:
                (void)leaf->transform().position();
                (void)sibling->transform().position();
                break;
        }
        root->transform().localPosition = to;
        EXPECT_TRUE(SameBits(leaf->transform().position(), WalkUp(leaf, {}))) << step;
        // The leaf has just been read through the same parents, and the sibling must still notice
        // the root's move.
        EXPECT_TRUE(SameBits(sibling->transform().position(), WalkUp(sibling, {}))) << step;
        mid->transform().localRotation = Quaternion::Euler(0, 30.f * step, 0);
        EXPECT_TRUE(SameBits(leaf->transform().position(), WalkUp(leaf, {}))) << step;
        // The turn is undone without the sibling having been read while it lasted, so its next
        // read comes after two unread changes of the middle.
        mid->transform().localRotation = Quaternion::Identity();
    }
    // Moving to another parent takes the new chain.
    GameObject* away = Make("Away", nullptr, {10, 0, 0});
    leaf->SetParent(away, false);
    // The walk uses whatever local values the leaf has after SetParent, so this checks the pose
    // against the new chain and not where the leaf should stand.
    EXPECT_TRUE(SameBits(leaf->transform().position(), WalkUp(leaf, {})));
    leaf->SetParent(mid, false);
    EXPECT_TRUE(SameBits(leaf->transform().position(), WalkUp(leaf, {})));
}

TEST_F(TransformTest, APoseWrittenAtOnceIsThePoseWrittenInTwo) {
    struct Case {
        const char* what;
        Vector3 parentAt;
        float parentYaw;
        Vector3 parentScale;
    } cases[] = {
        {"at the root", {}, 0, Vector3::One()},
        {"under a zero offset", {-0.f, 0, 0}, 0, Vector3::One()},
        {"under an offset", {3, 0.5f, -2}, 0, Vector3::One()},
        {"under a turn", {1, 0, 1}, 37, Vector3::One()},
        {"under a scale", {0, 0, 4}, 0, {2, 1, 0.5f}},
    };
    // Stricter than comparing turns: q and -q turn a vector alike but differ in their bits.
    auto bits = [](const Quaternion& q) {
        return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                       std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
    };
    const Vector3 to{-0.f, 0.25f, 7.5f};
    // A world yaw. Under the parent turned by 37 the local yaw has to come out as -158, as -121 -
    // 37.
    const Quaternion turn = Quaternion::Euler(0, -121, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent =
            c.what == cases[0].what ? nullptr : Make("Parent", nullptr, c.parentAt, c.parentYaw);
        // Under the scale {2, 1, 0.5} at z 4, the world z of 7.5 needs a local z of (7.5 - 4) /
        // 0.5 = 7.
        if (parent) parent->transform().localScale = c.parentScale;
        GameObject* once = Make("Once", parent, {1, 1, 1});
        GameObject* twice = Make("Twice", parent, {1, 1, 1});
        GameObject* child = Make("Child", once, {0, 0, 1});
        (void)child->transform().position();  // a cached pose below that must follow
        once->transform().SetPositionAndRotation(to, turn);
        twice->transform().SetPosition(to);
        twice->transform().SetRotation(turn);
        EXPECT_TRUE(SameBits(once->transform().localPosition, twice->transform().localPosition));
        EXPECT_EQ(bits(once->transform().localRotation), bits(twice->transform().localRotation));
        EXPECT_TRUE(SameBits(once->transform().position(), twice->transform().position()));
        EXPECT_EQ(bits(once->transform().rotation()), bits(twice->transform().rotation()));
        // Twice has no child to compare with, so the child under Once is held against the chain
        // walk.
        EXPECT_TRUE(SameBits(child->transform().position(), WalkUp(child, {})));
        // Without a parent, Once and Twice are two separate roots and each has to be destroyed.
        Engine::World::Get().Destroy(parent ? parent : once);
        if (!parent) Engine::World::Get().Destroy(twice);
    }
}

// The world rotation and scale are kept through moves of the object itself and worked out
// again for anything else: each case is a list of movements (of the object, of its parent, of
// the level above, a change of parent), with or without a read between them, and at each read
// the world rotation and scale must be the chain's product, bit for bit.
TEST_F(TransformTest, AMoveKeepsTheWorldTurnAndScaleOnlyWhileNothingElseChanged) {
    // MoveSelf writes the local field directly while SetSelf goes through the world setter, so
    // both ways of moving are mixed with the changes that must make the kept turn and scale stale.
    enum Step { MoveSelf, SetSelf, TurnSelf, MoveParent, TurnParent, ScaleParent, TurnTop,
                Reparent, Read };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"moves alone", {MoveSelf, Read, MoveSelf, SetSelf, Read, SetSelf, MoveSelf}},
        {"a move, then the parent turns unread", {Read, MoveSelf, TurnParent, Read}},
        {"two moves, then the parent turns", {Read, MoveSelf, SetSelf, TurnParent, MoveSelf}},
        {"a move, then the parent scales", {Read, SetSelf, ScaleParent, Read, MoveSelf}},
        {"a move, then the top turns", {Read, MoveSelf, TurnTop, MoveSelf, Read, TurnTop}},
        {"a move, then a turn of its own", {Read, MoveSelf, TurnSelf, MoveSelf, Read}},
        {"a move, then another parent", {Read, MoveSelf, Reparent, MoveSelf, Reparent}},
        {"the parent moves between moves", {Read, MoveSelf, MoveParent, MoveSelf, TurnParent}},
    };
    auto bits = [](const Quaternion& q) {
        return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                       std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
    };
    // The chain's rotation and scale from the top down, as worked out from the local values.
    auto chainTurn = [](const GameObject* go) {
        std::vector<const GameObject*> levels;
        for (; go; go = go->parent()) levels.push_back(go);
        // The product starts from the top's own rotation, not from identity, so a lone root gives
        // its local bits untouched. Going down from there gives (top * parent) * self; another
        // order gives another turn, and another grouping may round differently.
        Quaternion r = levels.back()->transform().localRotation;
        for (auto it = levels.rbegin() + 1; it != levels.rend(); ++it)
            r = r * (*it)->transform().localRotation;
        return r;
    };
    auto chainScale = [](const GameObject* go) {
        std::vector<const GameObject*> levels;
        for (; go; go = go->parent()) levels.push_back(go);
        Vector3 s = levels.back()->transform().localScale;
        for (auto it = levels.rbegin() + 1; it != levels.rend(); ++it) {
            const Vector3& l = (*it)->transform().localScale;
            // Scales multiply per axis and ignore the turns between levels. With the parent scaled
            // to {4, 1, 0.25} and unit scales elsewhere, the result is {4, 1, 0.25}.
            s = {s.x * l.x, s.y * l.y, s.z * l.z};
        }
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* top = Make("Top", nullptr, {1, 0, 2}, 15);
        GameObject* parent = Make("Parent", top, {0, 0, 3}, -40);
        GameObject* other = Make("Other", top, {5, 0, 0}, 120);
        // Other differs from Parent in both turn and scale, so a value wrongly kept across
        // Reparent shows up in either check.
        other->transform().localScale = {0.5f, 2, 1};
        GameObject* self = Make("Self", parent, {1, 0, 0}, 10);
        float n = 1;
        for (size_t at = 0; at < c.steps.size(); ++at) {
            const Step step = c.steps[at];
            // Raised before each step, so the first one uses 2 and a repeated step never writes
            // the same value twice within a case.
            n += 1;
            switch (step) {
                case MoveSelf: self->transform().localPosition = {n, 0, -n}; break;
                case SetSelf: self->transform().SetPosition({0.5f * n, 1, n}); break;
                case TurnSelf: self->transform().localRotation = Quaternion::Euler(0, 7 * n, 0); break;
                case MoveParent: parent->transform().localPosition = {0, n, 0}; break;
                case TurnParent: parent->transform().localRotation = Quaternion::Euler(0, 11 * n, 0); break;
                case ScaleParent: parent->transform().localScale = {n, 1, 0.25f}; break;
                // This turn is about x while the others are about y. Turns about different axes do
                // not commute, so a product taken in the wrong order shows.
                case TurnTop: top->transform().localRotation = Quaternion::Euler(3 * n, 0, 0); break;
                // Switches between the two parents, so a second Reparent in a case brings the
                // object back under the first.
                case Reparent: self->SetParent(self->parent() == parent ? other : parent, false); break;
                case Read: (void)self->transform().position(); break;
            }
            // Checked where the case reads, and at its end: a check reads the pose itself.
            if (step != Read && at + 1 < c.steps.size()) continue;
            SCOPED_TRACE(at);
            // When a case ends on a step other than Read, this is the first read since that
            // change, so rotation() must notice it without position() having been called before.
            EXPECT_EQ(bits(self->transform().rotation()), bits(chainTurn(self)));
            EXPECT_TRUE(SameBits(self->transform().lossyScale(), chainScale(self)));
            EXPECT_TRUE(SameBits(self->transform().position(), WalkUp(self, {})));
        }
        Engine::World::Get().Destroy(top);
    }
}

}  // namespace
