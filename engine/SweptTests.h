// Swept pair tests: do two shapes touch now, or will they touch within the next dt seconds given the
// velocities they move with (world units per second)? Only a yes or no comes out: no contact point,
// normal or depth. The collision manager runs them for every candidate pair of every active group,
// before the objects move, so dt is the step the object manager is about to move them by.
//
// The shapes are plain values, so the tests can be called on numbers directly; the collision manager
// reads them off the meshes once per group and update, and allocates nothing per test.
//
// Where a plain reading of the formulas goes wrong, these tests take the sound answer:
// - box against box is symmetric (a large box containing a small one touches it) and a zero relative
//   velocity on one axis only asks that axis to overlap already;
// - box against circle sweeps the circle by its motion relative to the box (circle minus box), not the
//   reverse, and a box without height or width still has edge normals;
// - circle against line never reports a contact through a NaN, only counts a crossing while the centre
//   actually moves across the line, and looks for the contact point within the step, never before it.
#pragma once

#include "engine/Vector3.h"

namespace Swept
{
// Axis-aligned box: centre and full width (x) and height (y).
struct Box
{
    Vector3 centre;
    Vector3 extents;
};

// Box turned counter-clockwise by angle (radians) about its centre.
struct OrientedBox
{
    Vector3 centre;
    Vector3 extents;
    float angle = 0.0f;
};

struct Circle
{
    Vector3 centre;
    float radius = 0.0f;
};

// Static segment around its midpoint. angle points from the end point back to the start point, and
// direction is (cos angle, sin angle), worked out once; normal is the start-to-end direction turned a
// quarter turn counter-clockwise (zero for a degenerate segment).
struct Segment
{
    Vector3 centre;
    float length = 0.0f;
    float angle = 0.0f;
    Vector3 normal;
    Vector3 direction = Vector3(1.0f, 0.0f, 0.0f);
};

// The segment from start to end as a line mesh stores it.
Segment SegmentFromEnds(const Vector3& start, const Vector3& end);

// The segment's start (centre + half length along angle) and end points, z 0.
struct SegmentPoints
{
    Vector3 start;
    Vector3 end;
};
SegmentPoints SegmentEnds(const Segment& line);

bool BoxBox(const Box& a, const Vector3& va, const Box& b, const Vector3& vb, float dt);
bool OrientedBoxCircle(const OrientedBox& box, const Vector3& vbox, const Circle& c, const Vector3& vc, float dt);
bool CircleCircle(const Circle& a, const Vector3& va, const Circle& b, const Vector3& vb, float dt);
bool CircleLine(const Circle& c, const Vector3& vc, const Segment& line, float dt);
}
