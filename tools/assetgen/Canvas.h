// Canvas: the RGBA picture every generator draws into. Shapes are signed distance functions in pixel
// space (negative inside); coverage is taken from the distance, so every edge comes out anti-aliased
// without supersampling. Colours are kept premultiplied while drawing and written straight to PNG.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assetgen
{

struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

Color Rgb(unsigned rgb, float alpha = 1.0f);
Color Mix(const Color& from, const Color& to, float t);
Color Shade(const Color& c, float factor);
Color WithAlpha(const Color& c, float alpha);

struct Point
{
    float x = 0.0f;
    float y = 0.0f;
};

Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(Point a, float s);
Point Lerp(Point a, Point b, float t);
float Length(Point p);
Point Rotate(Point p, float radians);

// The area a shape may touch, in pixels; drawing visits only these pixels.
struct Rect
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

using DistanceFn = std::function<float(Point)>;
using PaintFn = std::function<Color(Point)>;

// A shape: its distance function and the rectangle outside which it is certainly empty.
struct Shape
{
    DistanceFn distance;
    Rect bounds;
};

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, float radiusX, float radiusY);
Shape Capsule(Point a, Point b, float radius);
Shape TaperedCapsule(Point a, Point b, float radiusA, float radiusB);
Shape RoundedBox(Point centre, float halfWidth, float halfHeight, float cornerRadius);
Shape Polygon(const std::vector<Point>& points);
Shape Ring(Point centre, float radius, float thickness);
// A band along a circular arc from startAngle to endAngle (radians, counter-clockwise, y down).
Shape Arc(Point centre, float radius, float thickness, float startAngle, float endAngle);
Shape Grow(const Shape& shape, float amount);
Shape Union(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);

PaintFn Solid(const Color& c);
PaintFn LinearGradient(Point from, Point to, const Color& a, const Color& b);
PaintFn RadialGradient(Point centre, float radius, const Color& inner, const Color& outer);

class Canvas
{
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    void Fill(const Shape& shape, const PaintFn& paint);
    void Fill(const Shape& shape, const Color& color) { Fill(shape, Solid(color)); }
    // The outline is the shape grown by the width, drawn first in the outline colour.
    void FillOutlined(const Shape& shape, const PaintFn& paint, const Color& outline, float width);
    void FillOutlined(const Shape& shape, const Color& color, const Color& outline, float width)
    {
        FillOutlined(shape, Solid(color), outline, width);
    }
    // Paints every pixel of the rectangle (no edge coverage): backgrounds and gradients.
    void FillRect(const Rect& area, const PaintFn& paint);
    // Draws another canvas with its top-left corner at (x, y), "over" what is there.
    void Blit(const Canvas& source, int x, int y);
    // Multiplies the alpha of every pixel by the mask's coverage.
    void MaskAlpha(const Shape& keep);

    Color Pixel(int x, int y) const;
    void BlendPixel(int x, int y, const Color& c, float coverage);

    bool SavePng(const std::string& path) const;

private:
    int width;
    int height;
    std::vector<float> pixels; // premultiplied RGBA
};

} // namespace assetgen
