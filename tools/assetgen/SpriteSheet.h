// SpriteSheet: one texture type's picture cut into a grid of equal cells, with the frame times and the
// named frame ranges of its sprite description. Frames fill the grid row by row from the top left, as
// the sprite editor lays them out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Output.h"

namespace assetgen
{

using FrameDrawer = std::function<void(Canvas& cell)>;

class SpriteSheet
{
public:
    SpriteSheet(int textureType, std::string imageName, int cellWidth, int cellHeight, int columns, int rows);

    int CellWidth() const { return cellWidth; }
    int CellHeight() const { return cellHeight; }

    // Draws the next frame on a cell-sized canvas of its own (nothing spills into a neighbour) and
    // returns its frame number.
    int AddFrame(float seconds, const FrameDrawer& draw);
    // A range of frames shown in turn; the range's first frame is AddFrame's result for it.
    void AddAnimation(const std::string& name, int first, int last);
    // An animation of poses, each drawn on a frame of its own by draw(cell, pose) and shown for the same
    // time.
    template <typename Pose, typename Draw>
    void AddPoseAnimation(const std::string& name, const std::vector<Pose>& poses, float seconds, Draw draw)
    {
        int first = -1;
        int last = -1;
        for (const Pose& pose : poses)
        {
            last = AddFrame(seconds, [&](Canvas& cell) { draw(cell, pose); });
            if (first < 0)
                first = last;
        }
        AddAnimation(name, first, last);
    }
    int FrameCount() const { return int(frameTimes.size()); }

    std::string DescriptionJson() const;
    // The picture goes to "textures/<imageName>", the description to descriptionPath.
    void Write(Output& out, const std::string& descriptionPath) const;

private:
    struct Animation
    {
        std::string name;
        int first = 0;
        int last = 0;
    };

    int textureType;
    std::string imageName;
    int cellWidth;
    int cellHeight;
    int columns;
    int rows;
    Canvas image;
    std::vector<float> frameTimes;
    std::vector<Animation> animations;
};

// A picture of one frame with one animation, "idle": props, particles, backgrounds, overlays.
void WriteSingleFrame(Output& out, int textureType, const std::string& imageName, const std::string& descriptionPath,
                      int width, int height, const FrameDrawer& draw);

// The folder of the sprite descriptions that the loader thread reads.
std::string SpriteDataPath(const std::string& name);

} // namespace assetgen
