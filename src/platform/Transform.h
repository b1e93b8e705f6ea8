#pragma once
#include <cstddef>

#include "platform/Math.h"

namespace Engine {

class GameObject;
class Transform;

// Which local value of its transform a LocalValue is.
enum class LocalSlot { Position, Rotation, Scale };

// A local value of a transform (position, rotation or scale). Reads are those of the plain
// value; writing it whole (=, +=, -=, *=) tells the transform, which keeps its world pose cached.
// Its parts (x, y, z) are read-only by convention: write the whole value.
// It carries no pointer to its transform: it sits at a fixed place inside it, so the transform
// is found from its own address (the values, and with them the transform, stay small).
template <class V, LocalSlot Slot>
class LocalValue : public V {
  public:
    explicit LocalValue(const V& v) : V(v) {}
    LocalValue(const LocalValue&) = delete;
    LocalValue& operator=(const LocalValue& o) { return *this = static_cast<const V&>(o); }
    LocalValue& operator=(const V& v);
    template <class O>
    LocalValue& operator+=(const O& o) { return *this = static_cast<const V&>(*this) + o; }
    template <class O>
    LocalValue& operator-=(const O& o) { return *this = static_cast<const V&>(*this) - o; }
    template <class O>
    LocalValue& operator*=(const O& o) { return *this = static_cast<const V&>(*this) * o; }
};

// Position, rotation and scale relative to the parent object.
//
// World position, rotation and scale are cached and recomputed only after a local value of the
// transform or of one of its ancestors changed, or the object moved to another parent. They are
// computed the way the parent chain always did (a point through each level in turn), so caching
// changes no result.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    // The parent object's transform; none at the root.
    Transform* parent() const { return parent_; }

    LocalValue<Vector3, LocalSlot::Position> localPosition{Vector3{}};
    LocalValue<Quaternion, LocalSlot::Rotation> localRotation{Quaternion::Identity()};
    LocalValue<Vector3, LocalSlot::Scale> localScale{Vector3::One()};

    Vector3 position() const {
        if (const Transform* par = parent()) return World(par).position;
        return localPosition;
    }
    void SetPosition(const Vector3& world);
    Quaternion rotation() const {
        if (const Transform* par = parent()) return World(par).rotation;
        return localRotation;
    }
    void SetRotation(const Quaternion& world);
    // Both at once, exactly as SetPosition then SetRotation would set them, with one change of
    // the local values instead of two.
    void SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (const Transform* par = parent()) return World(par).scale;
        return localScale;
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void LookAt(const Vector3& worldTarget);

private:
    template <class V, LocalSlot Slot>
    friend class LocalValue;
    // The transform a local value in `slot` belongs to.
    template <LocalSlot Slot>
    static Transform* OwnerOf(void* value);
    friend class GameObject;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // The world pose; `par` is the parent transform (null at the root).
    const Pose& World(const Transform* par) const {
        if (!valid_) Recompute(par);
        return world_;
    }
    void Recompute(const Transform* par) const;
    // A local value changed, or the parent did: this and every descendant recompute on use.
    void Invalidate();
    void LocalChanged(bool shape);  // shape: the rotation or the scale

    GameObject* owner_;
    // Kept by the object with its own parent pointer: every read of a world value asks for it.
    Transform* parent_ = nullptr;
    // No rotation and unit scale: the local transform only moves points (exactly, no rounding
    // of a rotation), so the point maths skip the rotation.
    bool translationOnly_ = true;
    // A valid transform has valid ancestors, so invalidation stops at an invalid one.
    mutable bool valid_ = false;
    // Some child worked out its world pose since this one was last invalidated. Children that
    // nobody reads stay invalid, and invalidation then need not visit them.
    mutable bool childValid_ = false;
    // With the world pose: this level and every one above it only add a zero offset (no
    // rotation, unit scale), so a point passes through the chain as `point + 0` one way and
    // unchanged the other, without walking it. Kept only while valid_.
    mutable bool passThrough_ = false;
    // Only the local position changed since the world pose was last worked out (nothing above
    // moved): the world rotation and scale in world_ are still current, and only the position
    // is worked out again.
    mutable bool shapeKept_ = false;
    mutable Pose world_;
};

template <LocalSlot Slot>
Transform* Transform::OwnerOf(void* value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // no virtual bases: the offsets are fixed
    constexpr size_t offset = Slot == LocalSlot::Position   ? offsetof(Transform, localPosition)
                              : Slot == LocalSlot::Rotation ? offsetof(Transform, localRotation)
                                                            : offsetof(Transform, localScale);
#pragma GCC diagnostic pop
    return reinterpret_cast<Transform*>(static_cast<char*>(value) - offset);
}

template <class V, LocalSlot Slot>
LocalValue<V, Slot>& LocalValue<V, Slot>::operator=(const V& v) {
    static_cast<V&>(*this) = v;
    Transform::OwnerOf<Slot>(this)->LocalChanged(Slot != LocalSlot::Position);
    return *this;
}

}  // namespace Engine
