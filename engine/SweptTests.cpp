#include "engine/SweptTests.h"

#include <cmath>

namespace
{
constexpr float kEpsilon = 1.1920929e-07f; // FLT_EPSILON: shorter planar vectors count as zero

float Dot2D(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y;
}

float Dot3D(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float Length2D(const Vector3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vector3 Sub(const Vector3& a, const Vector3& b)
{
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vector3 AddScaled(const Vector3& a, const Vector3& v, float t)
{
    return Vector3(a.x + v.x * t, a.y + v.y * t, a.z + v.z * t);
}

// Narrows the contact interval [tEnter, tExit] by one constraint. A NaN time only comes from a NaN or
// infinite position or velocity, and must never turn into a contact.
bool Narrow(float enter, float exit, float& tEnter, float& tExit)
{
    if (std::isnan(enter) || std::isnan(exit))
        return false;
    if (enter > tEnter)
        tEnter = enter;
    if (tExit > exit)
        tExit = exit;
    return true;
}

// One axis of the box-box test: a's range [aMin, aMax] moving at v against b's still range.
bool ClipBoxAxis(float aMin, float aMax, float bMin, float bMax, float v, float& tEnter, float& tExit)
{
    if (v > 0.0f)
    {
        if (!(aMin <= bMax))
            return false;
        return Narrow((bMin - aMax) / v, (bMax - aMin) / v, tEnter, tExit);
    }
    if (v < 0.0f)
    {
        if (!(bMin <= aMax))
            return false;
        return Narrow((bMax - aMin) / v, (bMin - aMax) / v, tEnter, tExit);
    }
    if (v == 0.0f)
        // Without relative motion on this axis the gap never closes: the ranges must overlap already.
        return aMin <= bMax && bMin <= aMax;
    return false;
}

// One pair of parallel edges of the box-circle test. enterDistance and exitDistance are the distances
// the centre still has to travel along the edge normal to enter and to leave the box grown by the
// radius; rate is the centre's speed along that normal.
bool ClipEdgePair(float enterDistance, float exitDistance, float rate, float& tEnter, float& tExit)
{
    if (rate > 0.0f)
        return Narrow(enterDistance / rate, exitDistance / rate, tEnter, tExit);
    // Not moving across these edges: the centre must already lie between them (edges included).
    return enterDistance <= 0.0f && exitDistance >= 0.0f;
}

Vector3 NormalOrFallback(const Vector3& v, const Vector3& fallback)
{
    const float length = Length2D(v);
    if (length != 0.0f)
        return Vector3(v.x / length, v.y / length, 0.0f);
    return fallback;
}
}

namespace Swept
{
Segment SegmentFromEnds(const Vector3& start, const Vector3& end)
{
    Segment line;
    line.centre = Vector3((end.x - start.x) * 0.5f + start.x, (end.y - start.y) * 0.5f + start.y,
                          (end.z - start.z) * 0.5f + start.z);
    line.length = std::sqrt((start.x - end.x) * (start.x - end.x) + (start.y - end.y) * (start.y - end.y));
    line.angle = std::atan2(start.y - end.y, start.x - end.x);
    line.direction = Vector3(std::cos(line.angle), std::sin(line.angle), 0.0f);
    // The start-to-end direction turned a quarter turn counter-clockwise: a line drawn left to right
    // faces up.
    const Vector3 d = Sub(end, start);
    const float length = Length2D(d);
    if (length > kEpsilon)
        line.normal = Vector3(-d.y / length, d.x / length, 0.0f);
    return line;
}

SegmentPoints SegmentEnds(const Segment& line)
{
    const float half = line.length * 0.5f;
    const float dx = half * line.direction.x;
    const float dy = half * line.direction.y;
    return SegmentPoints{Vector3(line.centre.x + dx, line.centre.y + dy, 0.0f),
                         Vector3(line.centre.x - dx, line.centre.y - dy, 0.0f)};
}

bool BoxBox(const Box& a, const Vector3& va, const Box& b, const Vector3& vb, float dt)
{
    const float aMinX = a.centre.x - a.extents.x * 0.5f;
    const float aMaxX = a.centre.x + a.extents.x * 0.5f;
    const float aMinY = a.centre.y - a.extents.y * 0.5f;
    const float aMaxY = a.centre.y + a.extents.y * 0.5f;
    const float bMinX = b.centre.x - b.extents.x * 0.5f;
    const float bMaxX = b.centre.x + b.extents.x * 0.5f;
    const float bMinY = b.centre.y - b.extents.y * 0.5f;
    const float bMaxY = b.centre.y + b.extents.y * 0.5f;

    // Touching now: the ranges overlap on both axes, edges included, whichever box is the larger.
    if (aMinX <= bMaxX && bMinX <= aMaxX && aMinY <= bMaxY && bMinY <= aMaxY)
        return true;

    // Swept: the times at which a, moving relative to b, overlaps b on each axis, within [0, dt].
    float tEnter = 0.0f;
    float tExit = dt;
    if (!ClipBoxAxis(aMinX, aMaxX, bMinX, bMaxX, va.x - vb.x, tEnter, tExit))
        return false;
    if (!ClipBoxAxis(aMinY, aMaxY, bMinY, bMaxY, va.y - vb.y, tEnter, tExit))
        return false;
    return tExit > tEnter;
}

bool OrientedBoxCircle(const OrientedBox& box, const Vector3& vbox, const Circle& c, const Vector3& vc, float dt)
{
    const Vector3& o = box.centre;
    const Vector3& centre = c.centre;
    const float hx = box.extents.x * 0.5f;
    const float hy = box.extents.y * 0.5f;
    const float cosA = std::cos(box.angle);
    const float sinA = std::sin(box.angle);
    const float r = c.radius;

    auto corner = [&](float x, float y) {
        return Vector3(o.x + x * cosA - y * sinA, o.y + x * sinA + y * cosA, 0.0f);
    };
    const Vector3 p1 = corner(hx, hy);
    const Vector3 p2 = corner(-hx, hy);
    const Vector3 p3 = corner(-hx, -hy);
    const Vector3 p4 = corner(hx, -hy);

    // Inward normals of the edges P1P2, P2P3, P3P4 and P4P1. A box without height or width has edges
    // of length zero across it; their normals are still the box's turned axes.
    const Vector3 nA = NormalOrFallback(Sub(p3, p2), Vector3(sinA, -cosA, 0.0f));
    const Vector3 nB = NormalOrFallback(Sub(p4, p3), Vector3(cosA, sinA, 0.0f));
    const Vector3 nC = NormalOrFallback(Sub(p1, p4), Vector3(-sinA, cosA, 0.0f));
    const Vector3 nD = NormalOrFallback(Sub(p2, p1), Vector3(-cosA, -sinA, 0.0f));

    // Touching now when the circle lies wholly inside the box.
    if (Dot2D(Sub(centre, p1), nA) >= r && Dot2D(Sub(centre, p2), nB) >= r && Dot2D(Sub(centre, p3), nC) >= r &&
        Dot2D(Sub(centre, p4), nD) >= r)
        return true;

    // Swept: the centre moves relative to the box and must lie inside the box grown by r (square
    // corners) at some time within [0, dt], one pair of parallel edges at a time.
    const Vector3 v = Sub(vc, vbox);
    float tEnter = 0.0f;
    float tExit = dt;

    const float uA = Dot2D(nA, v);
    const bool fromTop = uA > 0.0f;
    const Vector3& nTop = fromTop ? nA : nC;
    const Vector3& entryCorner = fromTop ? p1 : p3;
    const Vector3& exitCorner = fromTop ? p3 : p1;
    if (!ClipEdgePair(Dot2D(Sub(entryCorner, centre), nTop) - r, Dot2D(Sub(exitCorner, centre), nTop) + r,
                      Dot2D(nTop, v), tEnter, tExit))
        return false;

    const float uB = Dot2D(nB, v);
    const bool fromLeft = uB > 0.0f;
    const Vector3& nSide = fromLeft ? nB : nD;
    const Vector3& sideEntry = fromLeft ? p2 : p4;
    const Vector3& sideExit = fromLeft ? p4 : p2;
    if (!ClipEdgePair(Dot2D(Sub(sideEntry, centre), nSide) - r, Dot2D(Sub(sideExit, centre), nSide) + r,
                      Dot2D(nSide, v), tEnter, tExit))
        return false;

    return tExit > tEnter;
}

bool CircleCircle(const Circle& a, const Vector3& va, const Circle& b, const Vector3& vb, float dt)
{
    const Vector3 d = Sub(b.centre, a.centre);
    const float distance = Length2D(d);
    const Vector3 n = Normalize2D(d);
    const float reach = a.radius + b.radius;
    if (distance <= reach)
        return true;

    const Vector3 v = Sub(va, vb);
    if (!(Dot3D(n, v) > 0.0f))
        return false;

    // How far b's centre lies from the line a's centre travels along.
    const Vector3 side = Normalize2D(Vector3(v.y, -v.x, 0.0f));
    const float offLine = std::fabs(Dot3D(side, d));
    if (!(offLine <= reach))
        return false;

    const float s = std::sqrt(reach * reach - offLine * offLine);
    const float speed = Length2D(v);
    const float t = (Dot3D(Normalize2D(v), d) - s) / speed;
    return t <= dt;
}

bool CircleLine(const Circle& c, const Vector3& vc, const Segment& line, float dt)
{
    const Vector3& p0 = c.centre;
    const Vector3 p1 = AddScaled(p0, vc, dt);
    const float r = c.radius;

    const SegmentPoints ends = SegmentEnds(line);
    const Vector3& e = ends.start;
    const Vector3& f = ends.end;
    const Vector3 dir = Normalize2D(Sub(e, f));
    const Vector3& n = line.normal;

    const float d0 = Dot2D(n, Sub(e, p0));
    const float d1 = Dot2D(n, Sub(e, p1));
    const float along = Dot2D(dir, Sub(e, p0));

    // Touching now: the centre is nearer than r to the line and lies beside the segment (all strict).
    if (-r < d0 && d0 < r && 0.0f < along && along < Length2D(Sub(e, f)))
        return true;

    // The centre stays on one side of the line during the step.
    if ((d0 > 0.0f && d1 > 0.0f) || (d0 < 0.0f && d1 < 0.0f))
        return false;

    const float vn = Dot2D(n, vc);
    if ((d0 > 0.0f && vn <= 0.0f) || (d0 < 0.0f && vn >= 0.0f))
        return false;
    // Not moving across the line (a degenerate line has no normal): no crossing to find.
    if (!(std::fabs(vn) > 0.0f))
        return false;

    // When the circle's edge reaches the line; already within reach at the start of the step means at
    // once, never before the step.
    float t = (std::fabs(d0) - r) / std::fabs(vn);
    if (t < 0.0f)
        t = 0.0f;
    if (!(t <= dt))
        return false;

    const Vector3 q = AddScaled(p0, vc, t);
    const float s = Dot2D(dir, Sub(e, q));
    return s >= 0.0f && s <= line.length;
}
}
