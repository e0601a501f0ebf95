/*
 * Implements rotations, affine matrices and colour conversion for the types in the header.
 * Rotations are built from half angles and applied to vectors directly; TRS bakes one into the
 * columns of a matrix, and matrix products then chain such transforms. The rotation code expects
 * unit quaternions, and results that rounding could push out of range are clamped before asin or
 * acos.
 */
#include "Math.h"

#include <algorithm>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion stores the sine and cosine of half the angle: 90 degrees about up gives (0,
    // 0.7071, 0, 0.7071).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first, so changing the order of the factors changes the rotation.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to divide by, so it falls back to no rotation.
    if (m < Mathf::Epsilon) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // Equals q * v * inverse(q) for a unit q, with fewer multiplications. For 90 degrees about up
    // and v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0), the last cross adds (0, 0, -1),
    // and the result is (1, 0, 0).
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

static float Wrap360(float deg) {
    // fmod keeps the sign, so -30 stays -30 and then becomes 330. Values within 1e-4 of a full
    // turn snap to 0, which also covers a tiny negative that rounds up to 360.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    Quaternion q = normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // With pitch at plus or minus 90, yaw and roll turn about the same axis and can't be told
    // apart. Roll is set to 0 and yaw carries the combined turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             Mathf::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < Mathf::Epsilon) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() < Mathf::Epsilon) {
        // forward is parallel to up: pick any perpendicular right axis
        r = Vector3::Cross(Vector3::forward(), f).normalized();
        // The z axis fails too when forward lies along it, as with a zero up vector; x is then
        // perpendicular.
        if (r.sqrMagnitude() < Mathf::Epsilon) r = Vector3::right();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times one quaternion component, chosen so that it is not near
    // zero. Looking along (0, 0, -1) gives a diagonal of -1, 1, -1 and a trace of -1, so the m11
    // branch runs with s = 4 and yields (0, 1, 0, 0), a half turn about up.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    d = std::min(d, 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Here sin(theta) is close to zero and would be a poor divisor, so a straight blend is
    // rescaled to unit length instead.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Scales first, then rotates, then translates. The first three columns are the scaled, rotated
// axes and the fourth is the position.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m[0] = cx.x;
    out.m[1] = cx.y;
    out.m[2] = cx.z;
    out.m[3] = 0;
    out.m[4] = cy.x;
    out.m[5] = cy.y;
    out.m[6] = cy.z;
    out.m[7] = 0;
    out.m[8] = cz.x;
    out.m[9] = cz.y;
    out.m[10] = cz.z;
    out.m[11] = 0;
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    out.m[15] = 1;
    return out;
}

// The product applies o first, so a parent matrix goes on the left of its child's.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += at(r, k) * o.at(k, c);
            out.at(r, c) = sum;
        }
    }
    return out;
}

// Treats p as having w = 1 and ignores the bottom row, which is enough for affine matrices.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, so it suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 out;
    // A matrix with a zero scale on some axis has no inverse. The result then maps every point to
    // the origin rather than filling with infinities.
    if (std::fabs(det) < 1e-12f) {
        for (float& v : out.m)
            v = 0;
        out.m[15] = 1;
        return out;
    }
    float inv = 1.0f / det;
    // Cofactors in transposed order, divided by the determinant.
    out.at(0, 0) = (e * i - f * h) * inv;
    out.at(0, 1) = (c * h - b * i) * inv;
    out.at(0, 2) = (b * f - c * e) * inv;
    out.at(1, 0) = (f * g - d * i) * inv;
    out.at(1, 1) = (a * i - c * g) * inv;
    out.at(1, 2) = (c * d - a * f) * inv;
    out.at(2, 0) = (d * h - e * g) * inv;
    out.at(2, 1) = (b * g - a * h) * inv;
    out.at(2, 2) = (a * e - b * d) * inv;
    Vector3 t{at(0, 3), at(1, 3), at(2, 3)};
    // From p = A * x + t follows x = inv(A) * p - inv(A) * t, so the new translation needs the
    // inverted 3x3 part filled in first.
    Vector3 it = out.MultiplyVector(t);
    out.at(0, 3) = -it.x;
    out.at(1, 3) = -it.y;
    out.at(2, 3) = -it.z;
    out.at(3, 0) = out.at(3, 1) = out.at(3, 2) = 0;
    out.at(3, 3) = 1;
    return out;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // Alpha stays 1 when the text has six digits. "#FF8000" fills the first three with 1, about
    // 0.502 and 0.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::uint32_t Color::ToRGBA8() const {
    auto to8 = [](float v) {
        // Adding 0.5 before the cast rounds to nearest, so 0.5 becomes 128. Clamping first keeps
        // each channel within its byte.
        return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
    };
    // Red is in the highest byte and alpha in the lowest: opaque red is 0xFF0000FF.
    return (to8(r) << 24) | (to8(g) << 16) | (to8(b) << 8) | to8(a);
}

}  // namespace engine
