/*
 * Draws anti-aliased pictures on the CPU by turning distances into pixel coverage. The shape
 * builders return closures that hold copies of their parameters, paired with a box of pixels to
 * visit. Fill walks that box, measures the distance at each pixel centre, asks the paint function
 * for a colour there and passes both to BlendPixel, which lays it over the premultiplied buffer.
 * Pixel undoes the premultiplying, and Blit and SavePng read through it. Call order matters: later
 * drawing covers earlier drawing, and MaskAlpha cuts only what is already there.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace assetgen
{

// Takes 0xRRGGBB; higher bits are ignored. 0xFF8000 gives r 1, g 128/255 (about 0.5) and b 0.
Color Rgb(unsigned rgb, float alpha)
{
    return Color{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// t is not clamped here, so the gradients clamp it before calling. Colour and alpha are mixed
// separately on unpremultiplied values: opaque white to clear black gives half-transparent grey
// midway, not half-transparent white.
Color Mix(const Color& from, const Color& to, float t)
{
    return Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                 from.a + (to.a - from.a) * t};
}

// The limit applies to each channel alone, so strong lightening can shift the hue: (0.8, 0.4, 0.2)
// times 1.5 gives (1.0, 0.6, 0.3).
Color Shade(const Color& c, float factor)
{
    return Color{std::min(1.0f, c.r * factor), std::min(1.0f, c.g * factor), std::min(1.0f, c.b * factor), c.a};
}

Color WithAlpha(const Color& c, float alpha)
{
    return Color{c.r, c.g, c.b, alpha};
}

Point operator+(Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return Point{a.x - b.x, a.y - b.y}; }
Point operator*(Point a, float s) { return Point{a.x * s, a.y * s}; }
Point Lerp(Point a, Point b, float t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Length(Point p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Turns about the origin. A quarter turn takes (1, 0) to (0, 1), which is downwards in the picture
// because y grows with the row.
Point Rotate(Point p, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return Point{p.x * c - p.y * s, p.x * s + p.y * c};
}

namespace
{

// Coverage reaches half a pixel past the edge, so the box needs a margin; without one the soft rim
// would be cut off.
Rect Around(Point centre, float rx, float ry)
{
    return Rect{centre.x - rx - 2.0f, centre.y - ry - 2.0f, centre.x + rx + 2.0f, centre.y + ry + 2.0f};
}

Rect Merge(const Rect& a, const Rect& b)
{
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Projects p onto the line and clamps to the segment's ends. When a and b coincide, t stays 0 and
// the result is the distance to a, with no division by zero. A caller that doesn't need the
// position passes null for along.
float SegmentDistance(Point p, Point a, Point b, float* along)
{
    const Point ab = b - a;
    const float lengthSq = ab.x * ab.x + ab.y * ab.y;
    float t = 0.0f;
    if (lengthSq > 0.0f)
        t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq, 0.0f, 1.0f);
    if (along)
        *along = t;
    return Length(p - (a + ab * t));
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

Shape Circle(Point centre, float radius)
{
    return Shape{[=](Point p) { return Length(p - centre) - radius; }, Around(centre, radius, radius)};
}

Shape Ellipse(Point centre, float radiusX, float radiusY)
{
    // Scaled-circle distance: exact on the axes, close enough elsewhere for the radii drawn here.
    const float k = std::min(radiusX, radiusY);
    // Dividing by the radii maps the ellipse to the unit circle, where the edge has length 1; the
    // factor k brings the result back to pixel scale. Both radii must be above zero.
    return Shape{[=](Point p) {
                     const Point q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
                     return (Length(q) - 1.0f) * k;
                 },
                 Around(centre, radiusX, radiusY)};
}

Shape Capsule(Point a, Point b, float radius)
{
    return TaperedCapsule(a, b, radius, radius);
}

Shape TaperedCapsule(Point a, Point b, float radiusA, float radiusB)
{
    const float r = std::max(radiusA, radiusB);
    Rect bounds{std::min(a.x, b.x) - r - 2.0f, std::min(a.y, b.y) - r - 2.0f, std::max(a.x, b.x) + r + 2.0f,
                std::max(a.y, b.y) + r + 2.0f};
    return Shape{[=](Point p) {
                     float t = 0.0f;
                     const float d = SegmentDistance(p, a, b, &t);
                     // The radius is interpolated at the nearest point of the segment: from 4 to
                     // 2, halfway along, it is 3.
                     return d - (radiusA + (radiusB - radiusA) * t);
                 },
                 bounds};
}

Shape RoundedBox(Point centre, float halfWidth, float halfHeight, float cornerRadius)
{
    return Shape{[=](Point p) {
                     // Folds the point into one quadrant and measures from the box shrunk by the
                     // corner radius. With half sizes 10 and 6 and corner 2, a point 11 right of
                     // the centre has qx 3 and qy -4, giving 3 - 2 = 1 pixel outside; the centre
                     // itself gives -4 - 2 = -6.
                     const float qx = std::fabs(p.x - centre.x) - (halfWidth - cornerRadius);
                     const float qy = std::fabs(p.y - centre.y) - (halfHeight - cornerRadius);
                     const float outside = Length(Point{std::max(qx, 0.0f), std::max(qy, 0.0f)});
                     return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
                 },
                 Around(centre, halfWidth, halfHeight)};
}

// Needs at least one point, as the bounds start from points[0]. The outline closes itself: the
// first edge runs from the last point to the first.
Shape Polygon(const std::vector<Point>& points)
{
    Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points)
        bounds = Merge(bounds, Rect{p.x, p.y, p.x, p.y});
    bounds = Rect{bounds.left - 2.0f, bounds.top - 2.0f, bounds.right + 2.0f, bounds.bottom + 2.0f};
    return Shape{[points](Point p) {
                     float nearest = 1e30f;
                     bool inside = false;
                     const size_t n = points.size();
                     for (size_t i = 0, j = n - 1; i < n; j = i++)
                     {
                         const Point a = points[j];
                         const Point b = points[i];
                         nearest = std::min(nearest, SegmentDistance(p, a, b, nullptr));
                         // Even-odd test: each edge crossed to the right of p flips inside, so
                         // doubly covered areas of a self-crossing outline become holes. The first
                         // condition rules out level edges, which keeps the division from hitting
                         // zero.
                         if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                             inside = !inside;
                     }
                     return inside ? -nearest : nearest;
                 },
                 bounds};
}

// The radius is that of the band's middle line: radius 10 with thickness 4 covers 8 to 12.
Shape Ring(Point centre, float radius, float thickness)
{
    const float half = thickness * 0.5f;
    return Shape{[=](Point p) { return std::fabs(Length(p - centre) - radius) - half; },
                 Around(centre, radius + half, radius + half)};
}

Shape Arc(Point centre, float radius, float thickness, float startAngle, float endAngle)
{
    const float half = thickness * 0.5f;
    const float span = endAngle - startAngle;
    const Point startPoint = centre + Point{std::cos(startAngle), std::sin(startAngle)} * radius;
    const Point endPoint = centre + Point{std::cos(endAngle), std::sin(endAngle)} * radius;
    return Shape{[=](Point p) {
                     const Point d = p - centre;
                     float angle = std::atan2(d.y, d.x) - startAngle;
                     const float twoPi = 6.28318530718f;
                     // Brings the angle into one turn from the start, whatever sign atan2 gave.
                     // With startAngle 3 and a point at -3, the difference -6 becomes about 0.28,
                     // just past the start.
                     angle = std::fmod(std::fmod(angle, twoPi) + twoPi, twoPi);
                     if (angle <= span)
                         return std::fabs(Length(d) - radius) - half;
                     // Outside the span the nearer end point counts, which gives the band round
                     // ends. If endAngle is below startAngle, no angle fits the span and only
                     // those two ends are drawn.
                     return std::min(Length(p - startPoint), Length(p - endPoint)) - half;
                 },
                 Around(centre, radius + half, radius + half)};
}

// Lowering every distance moves the edge outwards; a negative amount shrinks the shape.
Shape Grow(const Shape& shape, float amount)
{
    const DistanceFn inner = shape.distance;
    const Rect b = shape.bounds;
    return Shape{[=](Point p) { return inner(p) - amount; },
                 Rect{b.left - amount, b.top - amount, b.right + amount, b.bottom + amount}};
}

Shape Union(const Shape& a, const Shape& b)
{
    const DistanceFn da = a.distance;
    const DistanceFn db = b.distance;
    return Shape{[=](Point p) { return std::min(da(p), db(p)); }, Merge(a.bounds, b.bounds)};
}

// Negating b's distance turns it inside out, so the result is inside only where p is in a and
// outside b. Cutting adds no area, so a's bounds still fit.
Shape Subtract(const Shape& a, const Shape& b)
{
    const DistanceFn da = a.distance;
    const DistanceFn db = b.distance;
    return Shape{[=](Point p) { return std::max(da(p), -db(p)); }, a.bounds};
}

PaintFn Solid(const Color& c)
{
    return [c](Point) { return c; };
}

// Colours stay flat beyond both ends. If from and to coincide, the floor on lengthSq avoids
// dividing by zero and colour a is used everywhere.
PaintFn LinearGradient(Point from, Point to, const Color& a, const Color& b)
{
    const Point d = to - from;
    const float lengthSq = std::max(1e-6f, d.x * d.x + d.y * d.y);
    return [=](Point p) {
        const float t = Clamp01(((p.x - from.x) * d.x + (p.y - from.y) * d.y) / lengthSq);
        return Mix(a, b, t);
    };
}

PaintFn RadialGradient(Point centre, float radius, const Color& inner, const Color& outer)
{
    return [=](Point p) { return Mix(inner, outer, Clamp01(Length(p - centre) / radius)); };
}

Canvas::Canvas(int width_, int height_) : width(width_), height(height_), pixels(size_t(width_) * height_ * 4, 0.0f)
{
}

// Takes an unpremultiplied colour and composites it "over" the buffer. Half-transparent red on
// opaque blue leaves (0.5, 0, 0.5) with alpha 1. Positions off the canvas are ignored, so Blit may
// hang over an edge.
void Canvas::BlendPixel(int x, int y, const Color& c, float coverage)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    const float a = Clamp01(c.a * coverage);
    if (a <= 0.0f)
        return;
    float* px = &pixels[(size_t(y) * width + x) * 4];
    const float keep = 1.0f - a;
    px[0] = c.r * a + px[0] * keep;
    px[1] = c.g * a + px[1] * keep;
    px[2] = c.b * a + px[2] * keep;
    px[3] = a + px[3] * keep;
}

// Unlike BlendPixel this does no range check, so x and y must lie on the canvas. Clear pixels
// return early because their alpha would be the divisor.
Color Canvas::Pixel(int x, int y) const
{
    const float* px = &pixels[(size_t(y) * width + x) * 4];
    if (px[3] <= 0.0f)
        return Color{0.0f, 0.0f, 0.0f, 0.0f};
    return Color{px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

void Canvas::Fill(const Shape& shape, const PaintFn& paint)
{
    const int x0 = std::max(0, int(std::floor(shape.bounds.left)));
    const int y0 = std::max(0, int(std::floor(shape.bounds.top)));
    const int x1 = std::min(width - 1, int(std::ceil(shape.bounds.right)));
    const int y1 = std::min(height - 1, int(std::ceil(shape.bounds.bottom)));
    for (int y = y0; y <= y1; ++y)
    {
        for (int x = x0; x <= x1; ++x)
        {
            const Point centre{x + 0.5f, y + 0.5f};
            // A pixel centre on the edge gets half coverage, one half a pixel inside gets all, and
            // one half a pixel outside gets none; a distance of 0.25 gives 0.25.
            const float coverage = Clamp01(0.5f - shape.distance(centre));
            if (coverage > 0.0f)
                BlendPixel(x, y, paint(centre), coverage);
        }
    }
}

// The outline colour fills the whole grown shape, not just the rim, so a see-through paint lets it
// show in the middle as well.
void Canvas::FillOutlined(const Shape& shape, const PaintFn& paint, const Color& outline, float width_)
{
    Fill(Grow(shape, width_), outline);
    Fill(shape, paint);
}

// Edges are cut to whole pixels, and right and bottom are excluded: left 2 to right 5 paints
// columns 2, 3 and 4.
void Canvas::FillRect(const Rect& area, const PaintFn& paint)
{
    const int x0 = std::max(0, int(area.left));
    const int y0 = std::max(0, int(area.top));
    const int x1 = std::min(width, int(area.right));
    const int y1 = std::min(height, int(area.bottom));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            BlendPixel(x, y, paint(Point{x + 0.5f, y + 0.5f}), 1.0f);
}

void Canvas::Blit(const Canvas& source, int x, int y)
{
    for (int sy = 0; sy < source.height; ++sy)
        for (int sx = 0; sx < source.width; ++sx)
            BlendPixel(x + sx, y + sy, source.Pixel(sx, sy), 1.0f);
}

// Visits the whole canvas rather than keep.bounds, since pixels outside the mask have to be
// cleared. All four channels are scaled because the colours are premultiplied.
void Canvas::MaskAlpha(const Shape& keep)
{
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const float coverage = Clamp01(0.5f - keep.distance(Point{x + 0.5f, y + 0.5f}));
            float* px = &pixels[(size_t(y) * width + x) * 4];
            for (int i = 0; i < 4; ++i)
                px[i] *= coverage;
        }
    }
}

bool Canvas::SavePng(const std::string& path) const
{
    std::vector<unsigned char> bytes(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // PNG stores unpremultiplied colour, so the alpha is divided out before rounding.
            const Color c = Pixel(x, y);
            unsigned char* out = &bytes[(size_t(y) * width + x) * 4];
            // Round to the nearest step so the same picture always gives the same bytes.
            out[0] = static_cast<unsigned char>(std::lround(Clamp01(c.r) * 255.0f));
            out[1] = static_cast<unsigned char>(std::lround(Clamp01(c.g) * 255.0f));
            out[2] = static_cast<unsigned char>(std::lround(Clamp01(c.b) * 255.0f));
            out[3] = static_cast<unsigned char>(std::lround(Clamp01(c.a) * 255.0f));
            // Alpha below half a step rounds to 0; clearing the colour then leaves one form for
            // every invisible pixel.
            if (out[3] == 0)
                out[0] = out[1] = out[2] = 0;
        }
    }
    return stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

} // namespace assetgen
