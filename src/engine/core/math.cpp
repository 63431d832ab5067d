/*
 * Builds rotations as unit quaternions from axes, Euler angles or view directions, blends and
 * compares them, and builds the 4x4 matrices that place objects and cameras. Matrices act on
 * column vectors, so in a product the right-hand one is applied first. The camera matrices follow
 * the OpenGL convention: view space looks along -Z, and the projections map depth to -1..1.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {

// The angle is halved because rotating a vector applies the quaternion twice: 90 degrees about Y
// gives (0, 0.707, 0, 0.707). The axis may have any length except zero.
Quat Quat::axisAngle(Vec3 axis, float degrees) {
  const Vec3 a = normalize(axis);
  const float h = degrees * kDegToRad * 0.5f;
  const float s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(Vec3 d) {
  // Closed form of yaw(y) * pitch(x) * roll(z); called every frame by spinning props.
  const float hx = d.x * kDegToRad * 0.5f, hy = d.y * kDegToRad * 0.5f, hz = d.z * kDegToRad * 0.5f;
  const float sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy);
  const float sz = std::sin(hz), cz = std::cos(hz);
  return {cz * cy * sx + cx * sy * sz, cz * cx * sy - cy * sx * sz, cx * cy * sz - sx * sy * cz,
          cx * cy * cz + sx * sy * sz};
}

Quat Quat::normalized() const {
  const float l = std::sqrt(x * x + y * y + z * z + w * w);
  // Too short to hold a direction, so give no rotation instead of dividing by nearly zero.
  if (l < 1e-12f) return identity();
  return {x / l, y / l, z / l, w / l};
}

// Builds three perpendicular axes, with forward as Z, and converts them to a quaternion. Forward
// (1, 0, 0) gives r = (0, 0, -1), u = (0, 1, 0) and trace 1, hence (0, 0.707, 0, 0.707), a quarter
// turn about Y. A zero forward gives the identity.
Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = normalize(forward);
  if (length(f) < 1e-6f) return identity();
  Vec3 r = normalize(cross(up, f));
  // Forward parallel to up leaves no sideways direction; with the default up, world right is still
  // perpendicular to forward.
  if (length(r) < 1e-6f) r = Vec3::right();
  const Vec3 u = cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  // In each branch s is four times the component found first, and the others are divided by it, so
  // a large one must be picked. A half turn about Y has w = 0 and trace -1; it takes the m11
  // branch, where s = 4 and y = 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

namespace {
// fmod keeps the sign, so -90 first stays -90 and then becomes 270. Results within 0.0005 of a
// full turn read as 0, so rounding noise such as -0.0001 does not show up as 359.9999.
float wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9995f) d = 0;
  return d;
}
}  // namespace

Vec3 Quat::eulerAngles() const {
  // Inverse of q = Ry * Rx * Rz.
  const Quat q = normalized();
  const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // Close to straight up or down (beyond about 89.2 degrees) yaw and roll turn about the same axis
  // and cannot be told apart. Roll is set to 0 and yaw takes the combined turn: (90, 30, 10) comes
  // back as (90, 20, 0). This also keeps asin away from inputs that rounding has pushed past 1.
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(kPi / 2, sinX);
    ey = 2.0f * std::atan2(q.y, q.w);
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  return {wrap360(ex * kRadToDeg), wrap360(ey * kRadToDeg), wrap360(ez * kRadToDeg)};
}

Quat slerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation; flipping one here makes the blend take
  // the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For rotations less than about 3.6 degrees apart, sin(th) is too close to 0 to divide by, so
  // blend in a straight line and restore unit length.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  const float th = std::acos(std::min(d, 1.0f));
  const float s = std::sin(th);
  // The weights are 1 and 0 at t = 0, equal at t = 0.5, and 0 and 1 at t = 1. t is not clamped.
  const float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The absolute value treats a quaternion and its negative as equal, which keeps the result in
// 0..180. For the identity and a quarter turn d is 0.707, whose acos is 45 degrees, doubled to 90.
float angleBetween(Quat a, Quat b) {
  // In double: acos is ill-conditioned next to 1, and float would read 0.05 degrees for equal rotations.
  const double d = std::fabs(double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z + double{a.w} * b.w);
  return static_cast<float>(2.0 * std::acos(std::min(d, 1.0)) * (180.0 / 3.14159265358979323846));
}

// Each column is one scaled axis after rotation, so points are scaled, then rotated, then moved.
// With scale (2, 1, 1), no rotation and t = (5, 0, 0), x = 1 goes to 7.
Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
  Mat4 o;
  const Vec3 c0 = r * Vec3{s.x, 0, 0}, c1 = r * Vec3{0, s.y, 0}, c2 = r * Vec3{0, 0, s.z};
  o.m[0] = c0.x; o.m[1] = c0.y; o.m[2] = c0.z; o.m[3] = 0;
  o.m[4] = c1.x; o.m[5] = c1.y; o.m[6] = c1.z; o.m[7] = 0;
  o.m[8] = c2.x; o.m[9] = c2.y; o.m[10] = c2.z; o.m[11] = 0;
  o.m[12] = t.x; o.m[13] = t.y; o.m[14] = t.z; o.m[15] = 1;
  return o;
}

// n and f are positive, different distances ahead of the camera. With n = 1 and f = 100, a point
// at z = -1 ends at depth -1 and one at z = -100 at depth 1, after division by w.
Mat4 Mat4::perspective(float fovYDegrees, float aspect, float n, float f) {
  Mat4 o;
  const float t = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
  // A new matrix is the identity, and its leftover 1 in m[15] would be added to w.
  for (float& v : o.m) v = 0;
  o.m[0] = t / aspect;
  o.m[5] = t;
  o.m[10] = (f + n) / (n - f);
  // Makes w equal to -z, the distance ahead, so dividing by w shrinks far things.
  o.m[11] = -1;
  o.m[14] = 2 * f * n / (n - f);
  return o;
}

// Writes the camera axes as rows, the transpose and so the inverse of its rotation, then moves the
// eye to the origin. From eye (0, 0, 5) looking at the origin, the origin lands at z = -5. up must
// not be parallel to the view direction, or s becomes zero.
Mat4 Mat4::lookAt(Vec3 eye, Vec3 target, Vec3 up) {
  const Vec3 f = normalize(target - eye);
  const Vec3 s = normalize(cross(f, up));
  const Vec3 u = cross(s, f);
  Mat4 o;
  o.m[0] = s.x; o.m[4] = s.y; o.m[8] = s.z;
  o.m[1] = u.x; o.m[5] = u.y; o.m[9] = u.z;
  o.m[2] = -f.x; o.m[6] = -f.y; o.m[10] = -f.z;
  o.m[12] = -dot(s, eye);
  o.m[13] = -dot(u, eye);
  o.m[14] = dot(f, eye);
  return o;
}

// Maps the box to -1..1 on each axis: with l = 0 and r = 800, x = 800 gives 800 * 0.0025 - 1 = 1.
// Opposite sides must differ.
Mat4 Mat4::ortho(float l, float r, float b, float t, float n, float f) {
  Mat4 o;
  o.m[0] = 2 / (r - l);
  o.m[5] = 2 / (t - b);
  o.m[10] = -2 / (f - n);
  o.m[12] = -(r + l) / (r - l);
  o.m[13] = -(t + b) / (t - b);
  o.m[14] = -(f + n) / (f - n);
  return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

// Leaves out the bottom row and the division by w, so it suits matrices like those from trs, not
// perspective ones.
Vec3 Mat4::transformPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Skips the translation column, for directions and offsets; scale still changes the length.
Vec3 Mat4::transformVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
  // General 4x4 inverse by cofactors.
  const float* a = m;
  Mat4 o;
  float* inv = o.m;
  // These sixteen entries are the cofactors, already transposed; the division by the determinant
  // comes last.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // A matrix that flattens space, such as one with a zero scale, has no inverse and gives the
  // identity. So does a very small one: a uniform scale of 1e-7 has determinant 1e-21.
  if (std::fabs(det) < 1e-20f) return identity();
  det = 1.0f / det;
  for (float& v : o.m) v *= det;
  return o;
}

}  // namespace engine
