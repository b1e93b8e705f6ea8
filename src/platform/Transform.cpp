#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace Engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = localPosition + localRotation * Scale(localScale, local);
    if (Transform* par = parent()) return par->TransformPoint(p);
    return p;
}

Vector3 Transform::position() const {
    if (Transform* par = parent()) return par->TransformPoint(localPosition);
    return localPosition;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 inParent = world;
    if (Transform* par = parent()) inParent = par->InverseTransformPoint(world);
    Vector3 v = localRotation.Inverse() * (inParent - localPosition);
    auto safe = [](float s) { return s == 0 ? 1.f : s; };
    return {v.x / safe(localScale.x), v.y / safe(localScale.y), v.z / safe(localScale.z)};
}

void Transform::SetPosition(const Vector3& world) {
    if (Transform* par = parent()) {
        Vector3 v = par->InverseTransformPoint(world);
        localPosition = v;
        return;
    }
    localPosition = world;
}

Quaternion Transform::rotation() const {
    if (Transform* par = parent()) return par->rotation() * localRotation;
    return localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    if (Transform* par = parent()) {
        localRotation = par->rotation().Inverse() * world;
        return;
    }
    localRotation = world;
}

Vector3 Transform::lossyScale() const {
    if (Transform* par = parent()) return Scale(par->lossyScale(), localScale);
    return localScale;
}

void Transform::LookAt(const Vector3& worldTarget) {
    Vector3 d = worldTarget - position();
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d));
}

}  // namespace Engine
