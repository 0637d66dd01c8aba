// BroadPhase: finds, between two lists of meshes, the pairs whose swept bounds overlap, so the
// collision manager runs the exact swept tests only on pairs that can touch. A uniform grid over the
// inner list replaces the loop over every pair, which grows with the square of the mesh count.
//
// The bounds are conservative for every swept test: a pair the test would report always has
// overlapping bounds, so the contacts found are exactly those of the loop over every pair. The pairs
// come out in that loop's order (outer index, then inner index), so contact lists keep their order too.
// Buffers are kept between calls: a steady scene allocates nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/SweptTests.h"

// Axis-aligned bounds in the x-y plane. Bounds with a NaN or infinite side are unbounded: such a mesh
// is paired with everything in the other list and left to the exact test.
struct Bounds
{
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

// What each shape can reach within dt, moving at velocity: its bounds now and at dt, joined.
Bounds SweptBounds(const Swept::Box& box, const Vector3& velocity, float dt);
Bounds SweptBounds(const Swept::Circle& circle, const Vector3& velocity, float dt);
Bounds SegmentBounds(const Swept::Segment& line);

using IndexPair = std::pair<std::uint32_t, std::uint32_t>;

class BroadPhase
{
public:
    // Fills pairs with every (outer index, inner index) whose bounds overlap, edges included, sorted by
    // outer index then inner index.
    void FindPairs(const std::vector<Bounds>& outer, const std::vector<Bounds>& inner, std::vector<IndexPair>& pairs);

private:
    int CellColumn(float x) const;
    int CellRow(float y) const;

    float gridMinX = 0.0f;
    float gridMinY = 0.0f;
    float cellSize = 1.0f;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint32_t> cellStart;
    std::vector<std::uint32_t> cellItems;
    std::vector<std::uint32_t> unboundedInner;
    std::vector<std::uint32_t> found;
};
