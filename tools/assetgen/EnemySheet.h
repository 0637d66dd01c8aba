// EnemySheet: an enemy's sprite sheet built animation by animation from poses, at the hero's pixel
// density, so every kind's outline and detail read at the same size on screen.
#pragma once

#include <string>
#include <vector>

#include "SpriteSheet.h"

namespace assetgen
{

constexpr float kEnemyPixelsPerUnit = 13.5f;

class EnemySheet
{
public:
    EnemySheet(int textureType, const std::string& imageName, float scaleUnits, int columns, int rows)
        : sheet(textureType, imageName, CellPixels(scaleUnits), CellPixels(scaleUnits), columns, rows)
    {
    }

    // One animation of equal frame times; returns the first frame's number.
    template <typename Pose, typename Draw>
    int Add(const std::string& name, float seconds, const std::vector<Pose>& poses, Draw draw)
    {
        return AddTimed(name, std::vector<float>(poses.size(), seconds), poses, draw);
    }

    template <typename Pose, typename Draw>
    int AddTimed(const std::string& name, const std::vector<float>& seconds, const std::vector<Pose>& poses, Draw draw)
    {
        int first = -1;
        int last = -1;
        for (size_t i = 0; i < poses.size(); ++i)
        {
            last = sheet.AddFrame(seconds[i], [&](Canvas& cell) { draw(cell, poses[i]); });
            if (first < 0)
                first = last;
        }
        sheet.AddAnimation(name, first, last);
        return first;
    }

    // A second name for a range already drawn.
    void Alias(const std::string& name, int first, int last) { sheet.AddAnimation(name, first, last); }

    void Write(Output& out, const std::string& descriptionName) const
    {
        sheet.Write(out, SpriteDataPath(descriptionName));
    }

private:
    static int CellPixels(float scaleUnits) { return int(scaleUnits * kEnemyPixelsPerUnit + 0.5f); }

    SpriteSheet sheet;
};

} // namespace assetgen
