// EnemyFigure: draws the enemies in the hero's style (dark outline, parts lit from above and shaded
// underneath) in a cell that stands for a square of world units, y up, the cell's centre being the
// object's position. A figure drawn facing right can be mirrored, so every kind is written once in
// the direction its sprite faces in the game.
#pragma once

#include <vector>

#include "Canvas.h"

namespace assetgen
{

class EnemyFigure
{
public:
    EnemyFigure(Canvas& cell, float cellUnits, bool mirrored);

    Point Px(Point units) const;
    float Len(float units) const { return units * scale; }
    Canvas& Cell() { return cell; }

    // A limb or segment from a to b, rounded, with radii at both ends, lit across its width.
    void Limb(Point a, Point b, float radiusA, float radiusB, const Color& colour);
    // An ellipse lit from its top.
    void Blob(Point centre, float radiusX, float radiusY, const Color& colour);
    // A polygon of world points lit from its top.
    void Plate(const std::vector<Point>& points, const Color& colour);
    // A soft additive-looking glow (no outline).
    void Glow(Point centre, float radius, const Color& colour, float alpha);
    // An eye: a glowing slit or dot; openness 0 draws a closed line.
    void Eye(Point centre, float radius, const Color& colour, float openness);

private:
    void Outlined(const Shape& shape, const PaintFn& paint);
    PaintFn TopLit(float top, float bottom, const Color& colour) const;

    Canvas& cell;
    float scale;
    float centreX;
    float centreY;
    bool mirrored;
};

// A limb direction as a unit vector with y up, from degrees measured from straight down and growing
// towards the figure's front (+x): 0 hangs, 90 points ahead, 180 points up (the hero's convention).
Point LimbDirection(float degrees);

// The dark ink every figure is outlined with (the hero's).
Color InkColour();

} // namespace assetgen
