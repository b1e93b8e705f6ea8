#include "platform/Transform.h"

#include <bit>
#include <cstdint>

#include "platform/GameObject.h"

namespace Engine {

static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// A level with no rotation and unit scale moves a point by its offset alone: rotating by the
// identity and scaling by one leave the point as it is.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = translationOnly_ ? localPosition + local
                                 : localPosition + localRotation * Scale(localScale, local);
    if (Transform* par = parent()) return par->TransformPoint(p);
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 inParent = world;
    if (Transform* par = parent()) inParent = par->InverseTransformPoint(world);
    if (translationOnly_) return inParent - localPosition;
    Vector3 v = localRotation.Inverse() * (inParent - localPosition);
    auto safe = [](float s) { return s == 0 ? 1.f : s; };
    return {v.x / safe(localScale.x), v.y / safe(localScale.y), v.z / safe(localScale.z)};
}

// Exactly +0 in every part: adding it turns -0 into +0 and changes nothing else.
static bool IsPositiveZero(const Vector3& v) {
    return std::bit_cast<uint32_t>(v.x) == 0 && std::bit_cast<uint32_t>(v.y) == 0 &&
           std::bit_cast<uint32_t>(v.z) == 0;
}

void Transform::Recompute(const Transform* par) const {
    const bool zeroOffset = translationOnly_ && IsPositiveZero(localPosition);
    if (par) {
        const Pose& up = par->World(par->parent());
        par->childValid_ = true;
        // Through levels that each add +0, the point comes out as itself plus +0, which is
        // what walking them gives.
        world_.position =
            par->passThrough_ ? localPosition + Vector3{} : par->TransformPoint(localPosition);
        if (!shapeKept_) {
            world_.rotation = up.rotation * localRotation;
            world_.scale = Scale(up.scale, localScale);
        }
        passThrough_ = zeroOffset && par->passThrough_;
    } else {
        world_.position = localPosition;
        if (!shapeKept_) {
            world_.rotation = localRotation;
            world_.scale = localScale;
        }
        passThrough_ = zeroOffset;
    }
    shapeKept_ = false;
    valid_ = true;
}

void Transform::Invalidate() {
    shapeKept_ = false;  // the parent moved, or a shape changed: everything is worked out again
    if (!valid_) return;  // nor are the descendants
    valid_ = false;
    if (!childValid_) return;
    childValid_ = false;
    for (GameObject* ch : owner_->children()) ch->transform().Invalidate();
}

void Transform::LocalChanged(bool shape) {
    if (shape) {
        translationOnly_ = localRotation == Quaternion::Identity() && localScale == Vector3::One();
        Invalidate();
        return;
    }
    // A move alone leaves the world rotation and scale as they were, if they were current. Not
    // current (already invalid), they stay as they are marked.
    if (!valid_) return;
    valid_ = false;
    shapeKept_ = true;
    if (!childValid_) return;
    childValid_ = false;
    for (GameObject* ch : owner_->children()) ch->transform().Invalidate();
}

void Transform::SetPosition(const Vector3& world) {
    if (Transform* par = parent()) {
        par->World(par->parent());
        // Taking +0 off at every level leaves any value as it is.
        localPosition = par->passThrough_ ? world : par->InverseTransformPoint(world);
        return;
    }
    localPosition = world;
}

void Transform::SetRotation(const Quaternion& world) {
    if (Transform* par = parent()) {
        localRotation = par->rotation().Inverse() * world;
        return;
    }
    localRotation = world;
}

void Transform::SetPositionAndRotation(const Vector3& worldPosition,
                                       const Quaternion& worldRotation) {
    // Written as the plain values, then the transform told once.
    Vector3& local = localPosition;
    Quaternion& localRot = localRotation;
    if (Transform* par = parent()) {
        par->World(par->parent());
        local = par->passThrough_ ? worldPosition : par->InverseTransformPoint(worldPosition);
        localRot = par->rotation().Inverse() * worldRotation;
    } else {
        local = worldPosition;
        localRot = worldRotation;
    }
    LocalChanged(true);
}

void Transform::LookAt(const Vector3& worldTarget) {
    Vector3 d = worldTarget - position();
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d));
}

}  // namespace Engine
