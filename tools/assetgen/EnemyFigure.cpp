/*
 * Turns body parts given in world units into outlined, shaded shapes on a pixel cell. Every
 * drawing method first sends its points through Px, which alone handles mirroring and the y flip,
 * and its sizes through Len. Limb, Blob and Plate then work out their vertical pixel extent for
 * TopLit and hand shape and paint to Outlined, while Glow and Eye fill the cell directly without
 * an outline.
 */
#include "EnemyFigure.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{

namespace
{

constexpr unsigned kInk = 0x14101C;
constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kOutlinePixels = 1.8f;

} // namespace

// The result is still y up, so add it to a joint in world units before calling Px; added to pixel
// coordinates it would point the wrong way vertically.
Point LimbDirection(float degrees)
{
    return Point{std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)};
}

// Other files call this to initialise their own globals; kInk is constexpr, so its value is ready
// whatever order those files initialise in.
Color InkColour()
{
    return Rgb(kInk);
}

// Scale comes from the width alone, so a non-square cell would show more or fewer units
// vertically. cellUnits must not be zero, and the cell must outlive the figure, which holds a
// reference.
EnemyFigure::EnemyFigure(Canvas& cell_, float cellUnits, bool mirrored_)
    : cell(cell_), scale(cell_.Width() / cellUnits), centreX(cell_.Width() * 0.5f), centreY(cell_.Height() * 0.5f),
      mirrored(mirrored_)
{
}

// A 270-pixel cell standing for 20 units has scale 13.5 and centre 135, so (2, 4) lands at (162,
// 81), or at (108, 81) when mirrored.
Point EnemyFigure::Px(Point units) const
{
    const float x = mirrored ? -units.x : units.x;
    return Point{centreX + x * scale, centreY - units.y * scale};
}

void EnemyFigure::Outlined(const Shape& shape, const PaintFn& paint)
{
    cell.FillOutlined(shape, paint, InkColour(), kOutlinePixels);
}

// Top and bottom are pixel rows, not units, with top the smaller number. The gradient has no
// horizontal part, so a mirrored figure is lit the same way.
PaintFn EnemyFigure::TopLit(float top, float bottom, const Color& colour) const
{
    return LinearGradient(Point{0.0f, top}, Point{0.0f, bottom}, Shade(colour, 1.3f), Shade(colour, 0.7f));
}

void EnemyFigure::Limb(Point a, Point b, float radiusA, float radiusB, const Color& colour)
{
    const Point pa = Px(a);
    const Point pb = Px(b);
    // The larger radius pads both ends, so the gradient spans the whole limb whichever end is
    // higher: joints at rows 100 and 140 with r 10 give 90 to 150.
    const float r = Len(std::max(radiusA, radiusB));
    const float top = std::min(pa.y, pb.y) - r;
    const float bottom = std::max(pa.y, pb.y) + r;
    Outlined(TaperedCapsule(pa, pb, Len(radiusA), Len(radiusB)), TopLit(top, bottom, colour));
}

void EnemyFigure::Blob(Point centre, float radiusX, float radiusY, const Color& colour)
{
    const Point p = Px(centre);
    Outlined(Ellipse(p, Len(radiusX), Len(radiusY)), TopLit(p.y - Len(radiusY), p.y + Len(radiusY), colour));
}

void EnemyFigure::Plate(const std::vector<Point>& points, const Color& colour)
{
    std::vector<Point> pixels;
    // Both extremes start beyond reach, so the first point replaces them.
    float top = 1e9f;
    float bottom = -1e9f;
    for (const Point& u : points)
    {
        pixels.push_back(Px(u));
        top = std::min(top, pixels.back().y);
        bottom = std::max(bottom, pixels.back().y);
    }
    // Mirroring reverses the winding; the polygon's distance does not care.
    Outlined(Polygon(pixels), TopLit(top, bottom, colour));
}

void EnemyFigure::Glow(Point centre, float radius, const Color& colour, float alpha)
{
    const Point p = Px(centre);
    cell.Fill(Circle(p, Len(radius)), RadialGradient(p, Len(radius), WithAlpha(colour, alpha), WithAlpha(colour, 0.0f)));
}

void EnemyFigure::Eye(Point centre, float radius, const Color& colour, float openness)
{
    const Point p = Px(centre);
    const float r = Len(radius);
    // At or below 0.05 the eye becomes a flat ink line and returns before the glow is drawn.
    if (openness <= 0.05f)
    {
        cell.Fill(Capsule(p + Point{-r, 0.0f}, p + Point{r, 0.0f}, std::max(1.0f, r * 0.25f)), InkColour());
        return;
    }
    cell.Fill(Circle(p, r * 2.2f), RadialGradient(p, r * 2.2f, WithAlpha(colour, 0.45f), WithAlpha(colour, 0.0f)));
    // The height is held to at least one pixel, so a narrow slit stays visible: r 8 at openness
    // 0.1 would give 0.8 and is raised to 1.
    cell.Fill(Ellipse(p, r, std::max(1.0f, r * openness)), Mix(colour, Rgb(0xFFFFFF), 0.45f));
}

} // namespace assetgen
