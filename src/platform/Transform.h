#pragma once
#include "platform/Math.h"

namespace Engine {

class GameObject;
class Transform;

// A local value of a transform (position, rotation or scale). Reads are those of the plain
// value; writing it whole (=, +=, -=, *=) tells the transform, which keeps its world pose cached.
// Its parts (x, y, z) are read-only by convention: write the whole value.
template <class V>
class LocalValue : public V {
  public:
    LocalValue(Transform* owner, const V& v) : V(v), owner_(owner) {}
    LocalValue(const LocalValue&) = delete;
    LocalValue& operator=(const LocalValue& o) { return *this = static_cast<const V&>(o); }
    LocalValue& operator=(const V& v);
    template <class O>
    LocalValue& operator+=(const O& o) { return *this = static_cast<const V&>(*this) + o; }
    template <class O>
    LocalValue& operator-=(const O& o) { return *this = static_cast<const V&>(*this) - o; }
    template <class O>
    LocalValue& operator*=(const O& o) { return *this = static_cast<const V&>(*this) * o; }

  private:
    Transform* owner_;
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
    Transform* parent() const;

    LocalValue<Vector3> localPosition{this, Vector3{}};
    LocalValue<Quaternion> localRotation{this, Quaternion::Identity()};
    LocalValue<Vector3> localScale{this, Vector3::One()};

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
    template <class V>
    friend class LocalValue;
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
    mutable Pose world_;
};

template <class V>
LocalValue<V>& LocalValue<V>::operator=(const V& v) {
    static_cast<V&>(*this) = v;
    owner_->LocalChanged(static_cast<const void*>(this) != &owner_->localPosition);
    return *this;
}

}  // namespace Engine
