/*
 * Defines the value types for positions, rotations and transforms, plus scalar helpers for
 * clamping and blending. A rotation is kept as a quaternion, turns vectors through operator*, and
 * becomes a matrix through Mat4::trs. Products read right to left: in a * b, b acts first.
 * Defaults are neutral: zero vectors, no rotation, the identity matrix.
 */
#pragma once
// Small vector, quaternion and matrix types. Y is up, X is right, Z is forward (a vehicle drives
// along +Z); angles in the scene API are degrees, as scene data writes them.
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Compares floats exactly, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec3&) const = default;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: cross(up, forward) gives right, (1, 0, 0), and swapping the two gives its
// negative.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline float distance(Vec3 a, Vec3 b) { return length(a - b); }
// A vector too short to have a direction gives zero instead of NaN, so a caller can detect it by
// checking the length, as lookRotation does.
inline Vec3 normalize(Vec3 v) {
  const float l = length(v);
  return l > 1e-12f ? v / l : Vec3{};
}
// t is not clamped: 0 gives a, 1 gives b, and 1.5 goes past b by half the distance.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;

  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  static Quat axisAngle(Vec3 axis, float degrees);
  // Rotation by Euler angles in degrees, applied z first, then x, then y (yaw outermost).
  static Quat euler(Vec3 degrees);
  static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
  // Rotation that looks along forward with the given up direction.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());

  // Applies o first and then this rotation; swapping them generally gives a different result.
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Gives the same result as q * v * inverse(q) with two cross products, for unit quaternions
  // only. A quarter turn about Y on (0, 0, 1): t is (1.414, 0, 0), t * w adds (1, 0, 0) and the
  // last cross adds (0, 0, -1), leaving (1, 0, 0).
  Vec3 operator*(Vec3 v) const {
    const Vec3 q{x, y, z};
    const Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
  }
  Quat inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
  Quat normalized() const;
  // Euler angles in degrees (0..360), inverse of euler().
  Vec3 eulerAngles() const;
};

Quat slerp(Quat a, Quat b, float t);
float angleBetween(Quat a, Quat b);  // degrees

// Column-major 4x4 matrix, as OpenGL expects.
struct Mat4 {
  // Elements 0..3 are the first column and 12..14 hold the translation.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  static Mat4 lookAt(Vec3 eye, Vec3 target, Vec3 up);
  static Mat4 ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformVector(Vec3 v) const;
  Mat4 inverse() const;
  // The column picks the group of four: at(0, 3) is m[12], the x translation.
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
};

// NaN fails both comparisons and is returned unchanged.
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
// Returns the target itself once it is within reach, so repeated steps settle on it instead of
// swinging around it: from 0 to 1 by 0.4 gives 0.4, 0.8, 1. maxDelta must not be negative, or the
// value moves away.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine
