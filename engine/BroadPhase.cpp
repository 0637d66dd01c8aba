#include "engine/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Room left around every bound for the rounding of the exact tests: a little absolute slack plus
// about a hundred float steps of the coordinates involved.
constexpr float kAbsoluteSlack = 1e-4f; // world units
constexpr float kRelativeSlack = 1e-5f;

// The grid never has more cells than this many per inner mesh (plus a floor), so building it stays
// proportional to the meshes rather than to the size of the level.
constexpr double kCellsPerItem = 4.0;
constexpr double kMinCells = 64.0;
// With fewer meshes than this on either side (the hero's few meshes against a crowd's, a crowd's ground
// circles against one floor), testing the bounds of every pair costs less than building the grid or
// looking every mesh up in it.
constexpr std::size_t kGridMinSide = 16;

const float kInfinity = std::numeric_limits<float>::infinity();

Bounds Unbounded()
{
    return Bounds{-kInfinity, -kInfinity, kInfinity, kInfinity};
}

bool IsFinite(const Bounds& b)
{
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

Bounds Grow(Bounds b)
{
    const float magnitude =
        std::max(std::max(std::fabs(b.minX), std::fabs(b.maxX)), std::max(std::fabs(b.minY), std::fabs(b.maxY)));
    const float slack = kAbsoluteSlack + kRelativeSlack * magnitude;
    b.minX -= slack;
    b.minY -= slack;
    b.maxX += slack;
    b.maxY += slack;
    return b;
}

// A shape of half sizes (hx, hy) around centre, now and after moving velocity * dt.
Bounds SweptRect(const Vector3& centre, float hx, float hy, const Vector3& velocity, float dt)
{
    const float endX = centre.x + velocity.x * dt;
    const float endY = centre.y + velocity.y * dt;
    Bounds b;
    b.minX = std::min(centre.x, endX) - hx;
    b.maxX = std::max(centre.x, endX) + hx;
    b.minY = std::min(centre.y, endY) - hy;
    b.maxY = std::max(centre.y, endY) + hy;
    if (!IsFinite(b))
        return Unbounded();
    return Grow(b);
}

float Size(const Bounds& b)
{
    return std::max(b.maxX - b.minX, b.maxY - b.minY);
}
}

Bounds SweptBounds(const Swept::Box& box, const Vector3& velocity, float dt)
{
    return SweptRect(box.centre, std::fabs(box.extents.x) * 0.5f, std::fabs(box.extents.y) * 0.5f, velocity, dt);
}

Bounds SweptBounds(const Swept::Circle& circle, const Vector3& velocity, float dt)
{
    // The circle-circle test reads depth through its dot products; a circle moving in z is left to it.
    if (velocity.z != 0.0f)
        return Unbounded();
    const float r = std::fabs(circle.radius);
    return SweptRect(circle.centre, r, r, velocity, dt);
}

Bounds SegmentBounds(const Swept::Segment& line)
{
    const Swept::SegmentPoints ends = Swept::SegmentEnds(line);
    const Vector3& start = ends.start;
    const Vector3& end = ends.end;
    Bounds b{std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x), std::max(start.y, end.y)};
    if (!IsFinite(b))
        return Unbounded();
    return Grow(b);
}

int BroadPhase::CellColumn(float x) const
{
    const float cell = (x - gridMinX) / cellSize;
    if (!(cell > 0.0f))
        return 0;
    if (cell >= static_cast<float>(columns))
        return columns - 1;
    return static_cast<int>(cell);
}

int BroadPhase::CellRow(float y) const
{
    const float cell = (y - gridMinY) / cellSize;
    if (!(cell > 0.0f))
        return 0;
    if (cell >= static_cast<float>(rows))
        return rows - 1;
    return static_cast<int>(cell);
}

void BroadPhase::FindPairs(const std::vector<Bounds>& outer, const std::vector<Bounds>& inner,
                           std::vector<IndexPair>& pairs)
{
    pairs.clear();
    unboundedInner.clear();
    if (outer.empty() || inner.empty())
        return;
    if (std::min(outer.size(), inner.size()) < kGridMinSide)
    {
        for (std::uint32_t i = 0; i < outer.size(); ++i)
        {
            const Bounds& a = outer[i];
            const bool finite = IsFinite(a);
            for (std::uint32_t j = 0; j < inner.size(); ++j)
                if (!finite || Overlap(a, inner[j]) || !IsFinite(inner[j]))
                    pairs.emplace_back(i, j);
        }
        return;
    }

    // The grid covers the finite inner bounds; its cells are about as large as the meshes.
    Bounds extent{kInfinity, kInfinity, -kInfinity, -kInfinity};
    double sizeSum = 0.0;
    std::size_t finiteInner = 0;
    for (std::uint32_t j = 0; j < inner.size(); ++j)
    {
        const Bounds& b = inner[j];
        if (!IsFinite(b))
        {
            unboundedInner.push_back(j);
            continue;
        }
        extent.minX = std::min(extent.minX, b.minX);
        extent.minY = std::min(extent.minY, b.minY);
        extent.maxX = std::max(extent.maxX, b.maxX);
        extent.maxY = std::max(extent.maxY, b.maxY);
        sizeSum += Size(b);
        ++finiteInner;
    }
    double outerSizeSum = 0.0;
    std::size_t finiteOuter = 0;
    for (const Bounds& b : outer)
        if (IsFinite(b))
        {
            outerSizeSum += Size(b);
            ++finiteOuter;
        }

    columns = 0;
    rows = 0;
    if (finiteInner > 0)
    {
        double cell = sizeSum / static_cast<double>(finiteInner);
        if (finiteOuter > 0)
            cell = std::max(cell, outerSizeSum / static_cast<double>(finiteOuter));
        if (!(cell > 0.0))
            cell = 1.0;
        const double width = static_cast<double>(extent.maxX) - extent.minX;
        const double height = static_cast<double>(extent.maxY) - extent.minY;
        const double maxCells = std::max(kMinCells, kCellsPerItem * static_cast<double>(finiteInner));
        double cellCount = (std::floor(width / cell) + 1.0) * (std::floor(height / cell) + 1.0);
        while (cellCount > maxCells)
        {
            cell *= std::sqrt(cellCount / maxCells) * 1.01;
            cellCount = (std::floor(width / cell) + 1.0) * (std::floor(height / cell) + 1.0);
        }
        gridMinX = extent.minX;
        gridMinY = extent.minY;
        cellSize = static_cast<float>(cell);
        columns = static_cast<int>(std::floor(width / cell)) + 1;
        rows = static_cast<int>(std::floor(height / cell)) + 1;

        // Count the inner meshes per cell, turn the counts into starts, then place them.
        const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        cellStart.assign(cells + 1, 0);
        for (const Bounds& b : inner)
        {
            if (!IsFinite(b))
                continue;
            for (int row = CellRow(b.minY); row <= CellRow(b.maxY); ++row)
                for (int column = CellColumn(b.minX); column <= CellColumn(b.maxX); ++column)
                    ++cellStart[static_cast<std::size_t>(row) * columns + column + 1];
        }
        for (std::size_t c = 0; c < cells; ++c)
            cellStart[c + 1] += cellStart[c];
        cellItems.resize(cellStart[cells]);
        for (std::uint32_t j = 0; j < inner.size(); ++j)
        {
            const Bounds& b = inner[j];
            if (!IsFinite(b))
                continue;
            for (int row = CellRow(b.minY); row <= CellRow(b.maxY); ++row)
                for (int column = CellColumn(b.minX); column <= CellColumn(b.maxX); ++column)
                    cellItems[cellStart[static_cast<std::size_t>(row) * columns + column]++] = j;
        }
        // Each start now holds the next cell's start: shift them back by one cell.
        for (std::size_t c = cells; c > 0; --c)
            cellStart[c] = cellStart[c - 1];
        cellStart[0] = 0;
    }

    for (std::uint32_t i = 0; i < outer.size(); ++i)
    {
        const Bounds& a = outer[i];
        if (!IsFinite(a))
        {
            for (std::uint32_t j = 0; j < inner.size(); ++j)
                pairs.emplace_back(i, j);
            continue;
        }
        found.clear();
        if (columns > 0 && a.minX <= extent.maxX && extent.minX <= a.maxX && a.minY <= extent.maxY &&
            extent.minY <= a.maxY)
        {
            const int firstColumn = CellColumn(a.minX);
            const int lastColumn = CellColumn(a.maxX);
            for (int row = CellRow(a.minY); row <= CellRow(a.maxY); ++row)
                for (int column = firstColumn; column <= lastColumn; ++column)
                {
                    const std::size_t cell = static_cast<std::size_t>(row) * columns + column;
                    for (std::uint32_t k = cellStart[cell]; k < cellStart[cell + 1]; ++k)
                    {
                        const std::uint32_t j = cellItems[k];
                        const Bounds& b = inner[j];
                        if (!Overlap(a, b))
                            continue;
                        // A pair shares several cells; it is reported only in the cell holding the
                        // lower-left corner of the two bounds' overlap.
                        if (CellColumn(std::max(a.minX, b.minX)) == column && CellRow(std::max(a.minY, b.minY)) == row)
                            found.push_back(j);
                    }
                }
        }
        found.insert(found.end(), unboundedInner.begin(), unboundedInner.end());
        std::sort(found.begin(), found.end());
        for (std::uint32_t j : found)
            pairs.emplace_back(i, j);
    }
}
