/*
 * Builds, combines and interpolates rotations held as quaternions. Euler and AngleAxis turn
 * degrees into half-angle sines and cosines, the two products chain rotations or turn a vector,
 * and RotateTowards measures with Angle and then steps with Slerp. The vector product, Angle and
 * Slerp expect quaternions of unit length.
 */
#include "platform/Math.h"

#include <algorithm>

namespace Engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // q = qy * qx * qz
    auto axis = [](float deg, float ax, float ay, float az) {
        float h = deg * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    // The rightmost factor acts first: Z, then X, then Y. Swapping factors gives a different
    // rotation in general.
    return axis(yDeg, 0, 1, 0) * axis(xDeg, 1, 0, 0) * axis(zDeg, 0, 0, 1);
}

Quaternion Quaternion::AngleAxis(float deg, const Vector3& axisIn) {
    Vector3 a = axisIn.Normalized();
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    // A forward no longer than 1e-6 was normalised to zero and has no direction to look in.
    if (f.SqrMagnitude() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // Looking straight along `up` leaves the cross product empty, so +x stands in as the sideways
    // axis.
    if (r.SqrMagnitude() < 1e-12f) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, four times the component it takes from the root, so it must pick
    // one far from zero. For a forward of -z the trace is -1 and m11 is largest: s is 4 and q is
    // (0, 1, 0, 0), a half turn about y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Rounding can push the dot product of unit quaternions past 1, where acos gives NaN.
    d = std::min(d, 1.f);
    return 2.f * std::acos(d) * kRad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; negating b makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(th) is close to zero here and would be a poor divisor, so blend linearly and restore
    // unit length.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg) {
    float angle = Angle(from, to);
    // Keeps the division below away from an angle of zero.
    if (angle < 1e-4f) return to;
    return Slerp(from, to, std::min(1.f, maxDeg / angle));
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    float sinx = 2.f * (w * x - y * z);
    // Rounding can leave sinx just outside -1 to 1, where asin gives NaN.
    sinx = Clamp(sinx, -1.f, 1.f);
    float ex = std::asin(sinx);
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    // Negative angles move up one turn: -30 becomes 330.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.f : deg; };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

}  // namespace Engine
