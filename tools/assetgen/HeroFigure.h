// HeroFigure: the hero drawn from a pose of joint angles, so every animation frame of the player's
// sheet is a pose and the in-betweens are blends of two poses. Units are the game's world units with
// y up; the figure faces right (the game mirrors it for the left).
#pragma once

#include "Canvas.h"

namespace assetgen
{

// Limb angles in degrees measured from straight down, growing towards the facing side: 0 hangs, 90
// points forward, 180 points up. The torso's lean is measured from straight up, forward positive.
struct HeroPose
{
    float hipX = 0.0f;
    float hipY = -1.55f;
    float lean = 6.0f;
    float headTilt = 0.0f;
    float frontThigh = 10.0f;
    float frontKnee = 12.0f;  // bend of the knee: the shin points this much further back
    float backThigh = -8.0f;
    float backKnee = 10.0f;
    float frontUpperArm = 35.0f;
    float frontElbow = 40.0f;  // bend of the elbow: the forearm points this much further forward
    float backUpperArm = -20.0f;
    float backElbow = 30.0f;
    float sword = 70.0f;       // direction of the blade from the front hand
    float scarf = -70.0f;      // direction the scarf's tail streams
    float spin = 0.0f;         // whole body turned about its centre, degrees counter-clockwise
    float trailFrom = 0.0f;    // sword trail around the shoulder, in the limb angle convention
    float trailTo = 0.0f;
    float trailAlpha = 0.0f;
    float glow = 0.0f;         // pale aura of a revive, 0 to 1
};

HeroPose Blend(const HeroPose& a, const HeroPose& b, float t);

// Draws the figure into a cell of cellPixels square standing for cellUnits world units, the cell's
// centre being the object's position.
void DrawHero(Canvas& cell, const HeroPose& pose, float cellUnits);

// The pose with its hip raised or lowered so the lower boot rests on the ground line, groundY units
// below the object's centre.
HeroPose Grounded(HeroPose pose, float groundY);

} // namespace assetgen
