/*
 * Supplies the vector and rotation arithmetic for a world where +x is right, +y is up and +z is
 * forward. Vector3 and Vector2 are plain values; Quaternion uses Vector3 for its axes and for the
 * vectors it turns. Angles enter and leave in degrees and become radians only around the
 * trigonometric calls. Rotations chain right to left, so in a * b the turn b happens first.
 */
#pragma once
#include <algorithm>
#include <cmath>

// Everything here is inline: these run for every moving object every frame.

namespace Engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // s is not checked: zero gives infinities or NaN, which is why Normalized tests the length
    // first.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact, with no tolerance: values that differ only by rounding are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root; compare it with a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // A vector too short to have a dependable direction comes back as zero, not NaN.
        // LookRotation relies on this to spot a missing direction.
        return m > 1e-6f ? *this / m : Vector3{};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Order matters: Cross(Up(), Forward()) is Right(), and swapping the arguments flips the sign.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // t is not clamped, so 1.5 lands beyond b by half the distance from a to b.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

// Rotations as unit quaternions; Euler angles in degrees, applied Z, then X, then Y (the usual
// game-engine order), so a yaw of 90 turns +z (forward) into +x.
struct Quaternion {
    // The default is no rotation. There are no constructors, so a braced list fills x, y, z, w in
    // this order.
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, const Vector3& axis);
    // Rotation that looks along `forward` with +y up.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg);
    static float Angle(const Quaternion& a, const Quaternion& b);

    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Equals q * v * inverse(q) for a unit quaternion, with two cross products in place of two
    // full products. Yaw 90 on (0, 0, 1): t is (1.414, 0, 0), t * w is (1, 0, 0) and Cross(u, t)
    // is (0, 0, -1), which adds up to (1, 0, 0).
    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // The conjugate, which undoes the rotation only at unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 EulerAngles() const;
    // Compares components, so q and -q are unequal here although they turn a vector alike; use
    // Angle to compare rotations.
    bool operator==(const Quaternion&) const = default;
};

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

// Expects lo <= hi. NaN fails both comparisons and is returned unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

inline Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // q = qy * qx * qz
    auto axis = [](float deg, float ax, float ay, float az) {
        // Half the angle, because turning a vector applies the quaternion on both sides of it.
        float h = deg * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    return axis(yDeg, 0, 1, 0) * axis(xDeg, 1, 0, 0) * axis(zDeg, 0, 0, 1);
}

inline Quaternion Quaternion::AngleAxis(float deg, const Vector3& axisIn) {
    // The axis may have any length above 1e-6; only its direction counts.
    Vector3 a = axisIn.Normalized();
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

inline Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // For a forward of +y and the default `up`, r = +x makes u = -z, so the three axes stay at
    // right angles.
    if (r.SqrMagnitude() < 1e-12f) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // A positive trace means w is above 0.5. Otherwise the largest diagonal entry names the
    // largest of x, y and z, so s stays well above zero. No rotation at all gives trace 3, s 4 and
    // w 1.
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

inline float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle between the two. fabs treats q and -q alike
    // and keeps the result within 0 to 180. For identity against yaw 90, d is 0.707, acos gives 45
    // degrees and the result is 90.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    d = std::min(d, 1.f);
    return 2.f * std::acos(d) * kRad2Deg;
}

inline Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // After this flip the result at t = 1 is the negative of bIn: the same rotation with opposite
    // signs.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Past this point th is under about 1.8 degrees, too small to divide by its sine with good
    // precision.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    float th = std::acos(d);
    float s = std::sin(th);
    // These weights keep unit length and an even turning speed. For rotations 90 degrees apart th
    // is 45 degrees, and at t = 0.5 both weights are 0.541.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

inline Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                            float maxDeg) {
    float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // A limit of 30 on a gap of 90 degrees gives t = 1/3. The cap at 1 keeps a large maxDeg from
    // overshooting `to`.
    return Slerp(from, to, std::min(1.f, maxDeg / angle));
}

inline Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    float sinx = 2.f * (w * x - y * z);
    sinx = Clamp(sinx, -1.f, 1.f);
    // asin answers within -90 to 90, so a pitch of 100 comes back as the equivalent (80, 180,
    // 180), not as 100.
    float ex = std::asin(sinx);
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.f : deg; };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

}  // namespace Engine
