/*
 * Collects separately drawn cells into one picture and describes them in JSON. AddFrame copies
 * each cell into the grid and records its time; the number of recorded times is both the frame
 * count and the next frame's number. DescriptionJson turns those numbers back into positions with
 * the same row and column arithmetic, so the two must change together. Write comes last, once the
 * frames and animations are in.
 */
#include "SpriteSheet.h"

#include <sstream>

namespace assetgen
{

SpriteSheet::SpriteSheet(int textureType_, std::string imageName_, int cellWidth_, int cellHeight_, int columns_,
                         int rows_)
    : textureType(textureType_), imageName(std::move(imageName_)), cellWidth(cellWidth_), cellHeight(cellHeight_),
      columns(columns_), rows(rows_), image(cellWidth_ * columns_, cellHeight_ * rows_)
{
}

int SpriteSheet::AddFrame(float seconds, const FrameDrawer& draw)
{
    const int frame = FrameCount();
    Canvas cell(cellWidth, cellHeight);
    draw(cell);
    // With 6 columns of 64-pixel cells, frame 4 lands at (256, 0). A frame beyond the grid is not
    // copied into the picture, yet its time is still recorded and its number returned.
    if (frame < columns * rows)
        image.Blit(cell, (frame % columns) * cellWidth, (frame / columns) * cellHeight);
    frameTimes.push_back(seconds);
    return frame;
}

void SpriteSheet::AddAnimation(const std::string& name, int first, int last)
{
    // Both ends are inclusive, and neither is checked against the frames added.
    animations.push_back(Animation{name, first, last});
}

namespace
{

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
    {
        // Only quotes and backslashes are escaped; a control character passes through as it is.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string SpriteSheet::DescriptionJson() const
{
    // The layout the sprite editor writes: three members, every array element on lines of its own.
    const double frameWidth = double(cellWidth) / image.Width();
    const double frameHeight = double(cellHeight) / image.Height();
    std::ostringstream json;
    json << "{\n\"FramePosition\": [\n";
    for (int i = 0; i < FrameCount(); ++i)
    {
        // Positions are fractions of the whole picture: frame 4 of a 6 by 1 sheet of 64-pixel
        // cells starts at 256 / 384, about 0.667. The key FrameSize below carries this corner; the
        // cell's size goes out once, as TextureSize.
        const double x = double((i % columns) * cellWidth) / image.Width();
        const double y = double((i / columns) * cellHeight) / image.Height();
        json << "{\n\"FrameNumber\"\t   : " << i << ",\n"
             << "\"FrameSize\"\t   :  {\"x\": " << Num(x) << ", \"y\" : " << Num(y) << "},\n"
             << "\"time\"\t\t   : " << Num(frameTimes[i]) << "\n}" << (i + 1 < FrameCount() ? "," : "") << "\n";
    }
    json << "],\n\"Animation\": [\n";
    for (size_t i = 0; i < animations.size(); ++i)
    {
        const Animation& a = animations[i];
        json << "{\n\"AnimationName\"\t   : " << JsonString(a.name) << ",\n"
             << "\"Frame\"\t\t   :  {\"start\": " << a.first << ", \"end\" : " << a.last << "}\n}"
             << (i + 1 < animations.size() ? "," : "") << "\n";
    }
    json << "],\n\"TextureInfo\": {\n"
         << "\"Type\"\t\t   : " << textureType << ",\n"
         << "\"ImagePath\"\t   : " << JsonString(imageName) << ",\n"
         << "\"NumberFrames\"\t   : " << FrameCount() << ",\n"
         << "\"TextureSize\"\t   :  {\"w\": " << Num(frameWidth) << ", \"h\" : " << Num(frameHeight) << "},\n"
         << "\"NumOfAnimation\"   : " << animations.size() << "\n}\n}\n";
    return json.str();
}

void SpriteSheet::Write(Output& out, const std::string& descriptionPath) const
{
    out.WritePng("textures/" + imageName, image);
    out.WriteText(descriptionPath, DescriptionJson());
}

void WriteSingleFrame(Output& out, int textureType, const std::string& imageName, const std::string& descriptionPath,
                      int width, int height, const FrameDrawer& draw)
{
    SpriteSheet sheet(textureType, imageName, width, height, 1, 1);
    sheet.AddFrame(1.0f, draw);
    sheet.AddAnimation("idle", 0, 0);
    sheet.Write(out, descriptionPath);
}

std::string SpriteDataPath(const std::string& name)
{
    return "data/sprite_data/" + name + ".json";
}

} // namespace assetgen
