#pragma once
#include "platform/Math.h"

namespace Engine {

class GameObject;

// Position, rotation and scale relative to the parent object.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition;
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale = Vector3::One();

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void LookAt(const Vector3& worldTarget);

private:
    GameObject* owner_;
};

}  // namespace Engine
