/*
 * Finds the nearest box that a ray meets. A box sits in a shared list while its component is
 * enabled. Raycast walks that list, drops inactive objects and unmasked layers, and asks Intersect
 * how far along the ray each remaining box lies. Intersect clips the ray against the box's three
 * pairs of faces.
 */
#include "view/input/TapCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"

namespace Management {

using Engine::Vector3;

void TapCollider::OnEnable() {
    enabledColliders.push_back(this);
}

void TapCollider::OnDisable() {
    enabledColliders.erase(std::remove(enabledColliders.begin(), enabledColliders.end(), this),
                           enabledColliders.end());
}

bool TapCollider::Intersect(const Ray& ray, float maxDistance, float& distance) const {
    const Engine::Transform& t = transform();
    // Into the box's own space, where it is axis-aligned; distances stay in world units
    // because the ray parameter is shared by both spaces.
    Vector3 o = t.InverseTransformPoint(ray.origin);
    // Transforming a second point, not the direction, lets `d` carry the object's scale: at scale
    // 2 it is half as long, and the parameter still counts world units.
    Vector3 far = t.InverseTransformPoint(ray.GetPoint(1.f));
    Vector3 d = far - o;
    Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // Starting at 0 rejects boxes behind the origin; a ray that starts inside a box gets distance
    // 0.
    float tMin = 0.f, tMax = maxDistance;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, and the axis either rules the
        // box out or sets no limit.
        if (std::fabs(ds[i]) < 1e-8f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        // Faces at -1 and 1, origin -5 and step 1 give entry 4 and exit 6; a negative step swaps
        // them.
        float a = (los[i] - os[i]) / ds[i], b = (his[i] - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        tMin = std::max(tMin, a);
        tMax = std::min(tMax, b);
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

bool TapCollider::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    float best = std::numeric_limits<float>::max();
    TapCollider* nearest = nullptr;
    for (TapCollider* c : enabledColliders) {
        Engine::GameObject* go = c->gameObject();
        if (!go->activeInHierarchy()) continue;
        // Layer 3 tests bit 8 of the mask; -1 has all bits set and so accepts any layer.
        if (((1u << (go->layer & 31)) & static_cast<unsigned>(layerMask)) == 0) continue;
        float d = 0;
        if (c->Intersect(ray, maxDistance, d) && d < best) {
            best = d;
            nearest = c;
        }
    }
    if (!nearest) return false;
    hit.collider = nearest;
    hit.gameObject = nearest->gameObject();
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    return true;
}

void TapCollider::LoadFields(const nlohmann::json& f) {
    center = Engine::SceneFields::Vec3(f, "center", center);
    size = Engine::SceneFields::Vec3(f, "size", size);
}

}  // namespace Management
