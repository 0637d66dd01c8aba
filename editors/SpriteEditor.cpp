/*
 * Lets a designer look through a texture's frames and animations, change frame times and ranges,
 * import a sheet and export its description as JSON. The bars write to globals, and each update
 * takes up a changed texture type before it puts the chosen animation, frame and look on one
 * preview prop. The resource manager holds the live description, which edits change and the export
 * reads; gEditedSprite is a copy that the bars are fed from, so an edit has to reach both. Load
 * builds the bars, Init creates the preview that the update and several buttons need, and Free
 * stops playback before letting it go.
 */
#include "editors/SpriteEditor.h"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "data/ExportFile.h"
#include "data/LevelFileWriter.h"
#include "data/SpriteSheet.h"
#include "editors/EditorCommon.h"
#include "editors/EditorTables.h"
#include "engine/Camera.h"
#include "engine/CollisionManager.h"
#include "engine/GameStateManager.h"
#include "engine/ObjectInfo.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"
#include "graphics/ResourceManager.h"
#include "levels/LevelScript.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"

// Written by the bar. gEditedTextureType takes over the value in the next update, so the two can
// differ for a moment.
int TType = 0;
int gEditedTextureType = 0;
SpriteInfo gEditedSprite;
namePropsClass::PropsClass* gSpritePreview = nullptr;
bool gSpritePlaying = false;
std::string TexturePath;
std::string JSONPath;
// Picks the frame shown while nothing plays, and the frame whose time ChangeIntervalCallback sets.
std::uint32_t atFrame = 0;
// Bounds the selection and also limits how many animations an export writes, so it must follow
// each change of the animation map.
std::uint32_t numAnimation = 0;
std::uint32_t selectAnimation = 0;
std::uint32_t setFrameStart = 0;
std::uint32_t setFrameEnd = 0;
// Chooses what SaveAnimationCallback does: left empty, the selected animation is changed; filled
// in, a new one is added.
std::string newAnimationName;

namespace
{
constexpr float kTwoPi = 6.2831855f;
// Shown in the preview when the chosen type has no description; import and export both refuse it.
constexpr int kNoTexture = 999;
// Type 0 is what the bar shows before anything was chosen: no texture of the game has it.
constexpr int kUnchosenTexture = 0;
constexpr const char* kTexturesFolder = "./bin/textures/";
const Vector3 kBackdropScale(120.0f, 60.0f, 0.0f);
constexpr int kForestBackground = 203;
constexpr int kForestForeground = 305;

// The type last taken up. Update compares TType with it, and Reset brings the two together.
int gLastTType = 0;
ObjectInfo gSpritePreviewInfo;
std::uint32_t Color = 0xFFFFFFFF;
bool Distort = false;
std::uint32_t frame1 = 0;
std::uint32_t frame2 = 0;
float frameInterval = 0.0f;
float setInterval = 0.0f;
std::string animationName;
std::uint32_t frameStart = 0;
std::uint32_t frameEnd = 0;
// These override the 10 by 10 scale that Init gives the preview, from the first update on.
float ScaleX = 15.0f;
float ScaleY = 15.0f;
// A share of a full turn, not radians: 0.25 becomes about 1.57 in ShowLook.
float Rotation = 0.0f;
std::uint32_t gFrameCount = 0; // shown: the edited description's frame count
float gFrameWidth = 0.0f;
float gFrameHeight = 0.0f;

// Both the creation and the refresh of the bars run over this list. The definition strings repeat
// the names, so a renamed bar must be changed there too.
const char* const kBars[] = {"myBar", "myFrameBar", "myAnimationBar", "myEngineBar"};

// A reference into the resource manager's own table, so a change made through it is seen by
// whatever else uses that texture.
SpriteInfo& LiveSprite(int type)
{
    return gResourceManager.sprites[type];
}

// Tries the type itself, then 999, then an empty description, so the caller gets something valid
// to copy even when no texture is described. The empty one is static because a reference to it is
// returned.
const SpriteInfo& SpriteOrNil(int type)
{
    SpriteInfo* sprite = gResourceManager.GetSpriteInfo(type);
    if (!sprite)
        sprite = gResourceManager.GetSpriteInfo(kNoTexture);
    static const SpriteInfo empty;
    return sprite ? *sprite : empty;
}

// Keeps three things in step: the running animation, the flag and the bar's colour, which is red
// when still and green when playing. When nothing plays it does nothing, so callers need not test
// first.
void ShowStill()
{
    if (!gSpritePlaying)
        return;
    gProcessManager.RemoveAnimation(gSpritePreview);
    gSpritePlaying = false;
    platform::TweakBarDefine(" myAnimationBar color='255 0 0' ");
}

// The animation at index in name order, or the map's end.
std::map<std::string, AnimationRange>::iterator AnimationAt(SpriteInfo& sprite, unsigned index)
{
    // An index belongs to a place, not to a name. With idle and run, index 0 is idle; once attack
    // is added, index 0 is attack. Callers must test for the end before they use the result.
    auto entry = sprite.animations.begin();
    for (unsigned i = 0; i < index && entry != sprite.animations.end(); ++i)
        ++entry;
    return entry;
}

void ShowTextureOf(int type)
{
    gSpritePreview->textureType = type;
    gSpritePreview->SetFlag(DIRTY, true);
}

// Call it after gEditedSprite has been replaced, since the animation count is taken from there.
// Copying TType into gLastTType marks the change as handled; without that the update would reload
// the texture each frame and throw away the selection.
void Reset(bool keepTexturePath)
{
    if (!keepTexturePath)
        TexturePath.clear();
    JSONPath.clear();
    gLastTType = TType;
    numAnimation = static_cast<std::uint32_t>(gEditedSprite.animations.size());
    atFrame = 0;
    selectAnimation = 0;
}

// A type without a description still becomes the edited type while the preview shows 999. That
// lets GenerateTextureCallback import a sheet for it.
void ChangeTextureType()
{
    gEditedTextureType = TType;
    // Playback stops before the texture changes, so the old texture's animation does not run on
    // over the new one.
    ShowStill();
    ResourceManager::TextureEntry* entry = gResourceManager.GetTextureEntry(gEditedTextureType);
    if (gEditedTextureType != kNoTexture && gResourceManager.GetSpriteInfo(gEditedTextureType))
    {
        ShowTextureOf(gEditedTextureType);
        gEditedSprite = *gResourceManager.GetSpriteInfo(gEditedTextureType);
        // A description can exist without a texture entry; the path is then shown empty.
        TexturePath = entry ? entry->path : std::string();
        Reset(true);
    }
    else
    {
        ShowTextureOf(kNoTexture);
        gEditedSprite = SpriteOrNil(kNoTexture);
        Reset(false);
    }
}

void ShowSelectedAnimation()
{
    // Stepping past the last animation returns to the first: with three animations, 3 becomes 0
    // and is shown on the next update. With none, the index is held at 0 and the shown name and
    // range stay as they were.
    if (selectAnimation >= numAnimation)
    {
        selectAnimation = 0;
        return;
    }
    auto entry = AnimationAt(gEditedSprite, selectAnimation);
    if (entry == gEditedSprite.animations.end())
        return;
    animationName = entry->first;
    frameStart = static_cast<std::uint32_t>(entry->second.x);
    frameEnd = static_cast<std::uint32_t>(entry->second.y);
    // Comparing with the preview's name switches the animation once when the selection changes,
    // instead of setting it again each frame. The name is therefore stored after this test; stored
    // earlier, the two would match and the switch would not happen.
    if (gSpritePlaying && gSpritePreview->animationName != animationName)
        gProcessManager.SetAnimation(gSpritePreview, animationName);
    gSpritePreview->animationName = animationName;
}

// While still, the bar's frame drives the preview; while playing, the preview's frame drives the
// numbers in the bar and atFrame is left alone.
void ShowFrame()
{
    const std::uint32_t count = static_cast<std::uint32_t>(gEditedSprite.frameCount);
    if (count == 0)
        return;
    if (!gSpritePlaying)
    {
        // Of eight frames, 7 is the last that can be shown. An entry of 12 is pulled back to 8 and
        // the preview keeps the frame it had.
        if (atFrame < count)
            gSpritePreview->frame = static_cast<int>(atFrame);
        else
            atFrame = count;
        // An interval lies between two frames, so a next one must exist. At frame 2 the bar shows
        // 2, 3 and the time of frame 2; on the last frame the earlier values stay.
        if (atFrame + 1 < count)
        {
            frame1 = atFrame;
            frame2 = atFrame + 1;
            frameInterval = gEditedSprite.frameTimes[atFrame];
        }
    }
    else if (gSpritePreview->frame >= 0 && static_cast<std::uint32_t>(gSpritePreview->frame) + 1 < count)
    {
        // The test for a negative frame matters because of the cast: -1 would become 4294967295,
        // and adding 1 would wrap it to 0, which passes the comparison with the count.
        frame1 = static_cast<std::uint32_t>(gSpritePreview->frame);
        frame2 = frame1 + 1;
    }
}

void ShowLook()
{
    Vector3& scale = gSpritePreview->scale;
    if (scale.x != ScaleX)
        scale.x = ScaleX;
    if (scale.y != ScaleY)
        scale.y = ScaleY;
    gSpritePreview->SetFlag(DIRTY, true);
    gSpritePreview->rotation = Rotation * kTwoPi;
    // Drops the top byte, so 0xFFFF8000 is passed on as 0xFF8000.
    gSpritePreview->colour = Color & 0xFFFFFF;
    gSpritePreview->effectKind = Distort ? 1 : 0;
}

// The bars are given the addresses of globals, so these must not be replaced by locals. The rows
// added read-only are results of the update; the others are the designer's input.
void AddEntries()
{
    using platform::TweakBarAddButton;
    using platform::TweakBarAddVarRO;
    using platform::TweakBarAddVarRW;
    const platform::TweakType textures = platform::TweakBarDefineEnum("TType", SpriteTextureTable());
    TweakBarAddVarRW("myBar", "TType", textures, &TType, "label='Texture Type'");
    TweakBarAddButton("myBar", "LoadTexture", LoadTextureCallback, "label='Load Texture Path'");
    TweakBarAddVarRO("myBar", "TexturePath", kTweakString, &TexturePath, " label='Texture Path'");
    platform::TweakBarDefine(" myBar/TexturePath  readonly=true ");
    TweakBarAddButton("myBar", "LoadJSON", LoadJSONCallback, "label='Load JSON Path'");
    TweakBarAddVarRO("myBar", "JSONPath", kTweakString, &JSONPath, " label='JSON Path' ");
    TweakBarAddButton("myBar", "GenerateTexture", GenerateTextureCallback, "label='Generate Texture'");
    TweakBarAddVarRW("myFrameBar", "Color", kTweakColour, &Color, "label='Color'");
    TweakBarAddVarRW("myBar", "Distort", kTweakBool, &Distort, "label='Distort'");
    TweakBarAddVarRO("myFrameBar", "numFrames", kTweakUint, &gFrameCount, "group=Animation label='Number Of frames' ");
    TweakBarAddVarRW("myFrameBar", "atFrame", kTweakUint, &atFrame, "step=1 group=Animation label='Current Frame' ");
    TweakBarAddVarRO("myFrameBar", "tWidth", kTweakFloat, &gFrameWidth, "group=Animation label='Width of texture' ");
    TweakBarAddVarRO("myFrameBar", "tHeight", kTweakFloat, &gFrameHeight, "group=Animation label='Height of texture' ");
    TweakBarAddVarRO("myFrameBar", "frame1", kTweakUint, &frame1, "group=Animation label='Frame 1' ");
    TweakBarAddVarRO("myFrameBar", "frame2", kTweakUint, &frame2, "group=Animation label='Frame 2' ");
    TweakBarAddVarRO("myFrameBar", "frameInterval", kTweakFloat, &frameInterval, "group=Animation label='Frame Interval' ");
    // Kept apart from the displayed interval: a typed time takes effect when the button below is
    // pressed, and moving to another frame does not overwrite it.
    TweakBarAddVarRW("myFrameBar", "setInterval", kTweakFloat, &setInterval,
                     "min=0 step=0.01 group=Animation label='Set Frame Interval' ");
    TweakBarAddButton("myFrameBar", "changeInterval", ChangeIntervalCallback, "group=Animation label='Save Interval'");
    TweakBarAddVarRO("myAnimationBar", "numAnimation", kTweakUint, &numAnimation,
                     "group=Animation label='Number Of animation' ");
    // The limit of 20 is fixed and does not follow the texture; ShowSelectedAnimation brings a
    // higher index back to 0.
    TweakBarAddVarRW("myAnimationBar", "selectAnimation", kTweakUint, &selectAnimation,
                     "min=0 max=20 step=1 group=Animation label='Select Animation Index' ");
    TweakBarAddVarRO("myAnimationBar", "animationName", kTweakString, &animationName,
                     "group=Animation label='Animation Name' ");
    TweakBarAddVarRO("myAnimationBar", "numFrames", kTweakUint, &gFrameCount, "group=Animation label='Number Of frames' ");
    TweakBarAddVarRO("myAnimationBar", "frameStart", kTweakUint, &frameStart, "group=Animation label='Frame Start' ");
    TweakBarAddVarRO("myAnimationBar", "frameEnd", kTweakUint, &frameEnd, "group=Animation label='Frame End' ");
    TweakBarAddVarRW("myAnimationBar", "setFrameStart", kTweakUint, &setFrameStart,
                     "min=0 step=1 group=Animation label='Set Frame Start' ");
    TweakBarAddVarRW("myAnimationBar", "setFrameEnd", kTweakUint, &setFrameEnd,
                     "min=0 step=1 group=Animation label='Set Frame End' ");
    TweakBarAddVarRW("myAnimationBar", "newAnimationName", kTweakString, &newAnimationName,
                     "group=Animation label='New Animation Name' ");
    TweakBarAddButton("myAnimationBar", "playAnimation", PlayAnimationCallback,
                      "group=Animation label='playAnimation' key=SPACE ");
    TweakBarAddButton("myAnimationBar", "saveAnimation", SaveAnimationCallback,
                      "group=Animation label='Add/Update Animation'");
    TweakBarAddVarRW("myEngineBar", "ScaleX", kTweakFloat, &ScaleX, "min=0 group=Engine label='Scale X' ");
    TweakBarAddVarRW("myEngineBar", "ScaleY", kTweakFloat, &ScaleY, "min=0 group=Engine label='Scale Y' ");
    TweakBarAddVarRW("myEngineBar", "Rotation", kTweakFloat, &Rotation,
                     " min=0 max=1 step=0.00395 group=Engine label='Rotation speed' ");
    TweakBarAddButton("myEngineBar", "ExportJSON", ExportJSONCallback, "group=Engine label='Export JSON'");
}
}

// Turns a path into one relative to the textures folder: ./bin/textures/hero/run.png becomes
// hero/run.png. When no relative path exists, as between two Windows drives, the path is returned
// unchanged.
std::string ImagePathInTextures(const std::string& path)
{
    // Passing an error code selects the overloads that report a filesystem error through it
    // instead of throwing.
    std::error_code error;
    const std::filesystem::path image = std::filesystem::absolute(path, error);
    const std::filesystem::path folder = std::filesystem::absolute(kTexturesFolder, error);
    const std::filesystem::path relative = image.lexically_normal().lexically_relative(folder.lexically_normal());
    // The generic form uses forward slashes on each platform, so the exported text does not depend
    // on where it was made.
    return relative.empty() ? path : relative.generic_string();
}

// Builds the whole text in memory and touches no file, so the export can prepare it before a file
// is chosen.
std::string FormatSpriteDescription(const SpriteInfo& sprite, int textureType, const std::string& imagePath,
                                    unsigned animationCount)
{
    // Numbers as the level files write them, so a value typed as "inf" or "nan" still gives JSON.
    const auto number = [](float value) { return FormatLevelNumber(value); };
    std::ostringstream text;
    // A global locale with digit grouping could otherwise write 1024 as 1,024, which would break
    // the JSON.
    text.imbue(std::locale::classic());
    const int frames = sprite.frameCount;
    text << "{\n\"FramePosition\": [\n";
    for (int i = 0; i < frames; ++i)
    {
        // The frame count decides how many entries are written. A list shorter than that gives
        // zeros here rather than a read past its end.
        const Vector3 offset = i < static_cast<int>(sprite.frameOffsets.size()) ? sprite.frameOffsets[i] : Vector3();
        const float time = i < static_cast<int>(sprite.frameTimes.size()) ? sprite.frameTimes[i] : 0.0f;
        text << "{\n\"FrameNumber\"        : " << static_cast<unsigned>(i) << ",\n";
        text << "\"FrameSize\"   : {\"x\":" << number(offset.x) << ", \"y\":" << number(offset.y) << "},\n";
        text << "\"time\"        : " << number(time) << "\n}";
        text << (i + 1 == frames ? "" : ",\n");
    }
    text << "],\n\n";
    text << "\"Animation\": [\n";
    unsigned written = 0;
    // Stops at the given count or at the end of the map, whichever comes first, in name order.
    for (auto entry = sprite.animations.begin(); entry != sprite.animations.end() && written < animationCount;
         ++entry, ++written)
    {
        // The comma goes before each entry but the first, because with two ways to end the loop
        // the last entry is not known in advance.
        if (written > 0)
            text << ",\n";
        // The name is free text from the bar, so a quote or backslash in it has to be escaped.
        text << "{\n\"AnimationName\" : \"" << EscapeJsonString(entry->first) << "\",\n";
        text << "\"Frame\"    : {\"start\":" << number(entry->second.x) << ",\"end\":" << number(entry->second.y)
             << "}\n}";
    }
    text << "],\n\n";
    text << "\"TextureInfo\": \n{\n";
    text << "\"Type\":" << static_cast<unsigned>(textureType) << ",\n";
    text << "\"ImagePath\":\"" << EscapeJsonString(imagePath) << "\",\n";
    text << "\"NumberFrames\":" << static_cast<unsigned>(frames) << ",\n";
    text << "\"TextureSize\":   {\"w\": " << number(sprite.frameSize.x) << ", \"h\": " << number(sprite.frameSize.y)
         << "},\n";
    text << "\"NumOfAnimation\":" << animationCount << "\n}\n\n}";
    return text.str();
}

void SpriteEditorLoad()
{
    EditorTweakBarsOpen(true);
    for (const char* bar : kBars)
        platform::TweakBarNew(bar);
    platform::TweakBarDefine(
        " myBar label='Texture Editor Tweak Bar' color='100 100 0' position='10 10' size='280 260' resizable=false");
    platform::TweakBarDefine(
        " myFrameBar label='Frames Bar' color='0 0 0' position='300 10' size='280 260' resizable=false");
    platform::TweakBarDefine(
        " myAnimationBar label='Set Animation Bar' color='255 0 0' position='600 10' size='280 260' resizable=false");
    platform::TweakBarDefine(
        " myEngineBar label='Engine Bar' color='0 100 100' position='900 10' size='280 260' resizable=false");
    platform::TweakBarDefine("GLOBAL fontsize=3");
    AddEntries();
}

void SpriteEditorInit()
{
    // The first 999 is the object's type; its texture is kNoTexture, which has the same number.
    // The first update replaces the picture if the bar's type has a description.
    gSpritePreviewInfo = MakeObjectInfo(999, kNoTexture, 4, Vector3(), Vector3(10.0f, 10.0f, 0.0f), 0.0f, "PlaceHolder");
    gSpritePreview = nameLevelScript::CreateLevelProp(gSpritePreviewInfo);
    // Unlike the backdrops below, this prop is given other textures later, through ShowTextureOf.
    gSpritePreview->SetFlag(FIXED_TEXTURE, false);
    gEditedSprite = SpriteOrNil(kNoTexture);
    numAnimation = static_cast<std::uint32_t>(gEditedSprite.animations.size());
    gGameStateManager.bgProp = nameLevelScript::CreateLevelProp(
        MakeObjectInfo(100, kForestBackground, 0, Vector3(), kBackdropScale, 0.0f, "bg"));
    gGameStateManager.fgProp = nameLevelScript::CreateLevelProp(
        MakeObjectInfo(101, kForestForeground, 1, Vector3(), kBackdropScale, 0.0f, "fg"));
    // The props' pick circles mean nothing here and would cover the sprite.
    ShowCollisionDebugSprites(false);
    gCollisionManager.debugDraw = false;
    Distort = false;
    // The level editor hides the system cursor for its own; this editor is worked with the mouse.
    platform::SetCursorVisible(true);
    Camera::Camera* camera = gGraphicsManager.camera;
    camera->followed = nullptr;
    camera->target = Vector3();
    camera->position = Vector3();
    // A type changed on the last visit is taken up again on the first frame.
    gLastTType = -1;
    EditorFadeIn();
}

// The type change comes first because the three steps after it read the description and the counts
// it replaces. The shown numbers are copied before the bars are refreshed, so the bars show this
// frame's state.
void SpriteEditorUpdate()
{
    if (TType != gLastTType)
        ChangeTextureType();
    ShowSelectedAnimation();
    ShowFrame();
    ShowLook();
    gFrameCount = static_cast<std::uint32_t>(gEditedSprite.frameCount);
    gFrameWidth = gEditedSprite.frameSize.x;
    gFrameHeight = gEditedSprite.frameSize.y;
    for (const char* bar : kBars)
        platform::TweakBarRefresh(bar);
    EditorDebugKeys(true);
}

// ShowStill has to come first: it needs the preview to remove its animation, and it recolours a
// bar that the last line closes. The prop is let go here, not destroyed.
void SpriteEditorFree()
{
    ShowStill();
    gSpritePreview = nullptr;
    EditorTweakBarsClose();
}

// Only remembers the path; the sheet is read when GenerateTextureCallback runs. Choosing another
// texture type afterwards replaces or clears the path, so the type should be chosen first.
void LoadTextureCallback()
{
    EditorChooseOpenFile("./bin/textures", [](const std::string& path) { TexturePath = path; });
}

void LoadJSONCallback()
{
    EditorChooseOpenFile("./bin/jsonExport", [](const std::string& path) { JSONPath = path; });
}

// Imports the chosen image and its JSON as the edited type. Each refusal returns before playback
// is stopped or anything is changed.
void GenerateTextureCallback()
{
    if (TexturePath.empty() || JSONPath.empty())
    {
        EditorReport("Both file path must be valid.");
        return;
    }
    if (TexturePath.find(".png") == std::string::npos)
    {
        EditorReport("Make sure texture is .png format");
        return;
    }
    if (JSONPath.find(".json") == std::string::npos)
    {
        EditorReport("Make sure texture is .json format");
        return;
    }
    // No art of the game is type 0 or 999: a sheet put there would be drawn by nothing, or by
    // everything that shows "no texture".
    if (gEditedTextureType == kUnchosenTexture || gEditedTextureType == kNoTexture)
    {
        EditorReport("Choose a texture type for the sheet first.");
        return;
    }
    // The import replaces the description, so an animation is not left running on the old one.
    ShowStill();
    if (!ImportSpriteSheet(gEditedTextureType, TexturePath, JSONPath))
        return;
    platform::ShowMessageBox("ERROR", "Load Texture Successful");
    ShowTextureOf(gEditedTextureType);
    // Shows the path as the resource manager holds it, in place of the one picked in the dialog.
    if (ResourceManager::TextureEntry* entry = gResourceManager.GetTextureEntry(gEditedTextureType))
        TexturePath = entry->path;
    // The edited copy dates from before the import and must be taken again before Reset counts its
    // animations.
    gEditedSprite = *gResourceManager.GetSpriteInfo(gEditedTextureType);
    Reset(true);
}

// Sets the time in the live description, which the export reads, and in the edited copy, which the
// bar shows. With atFrame 3 and 0.08 typed in, the fourth frame's time becomes 0.08; a frame
// beyond the list is ignored.
void ChangeIntervalCallback()
{
    SpriteInfo* live = gResourceManager.GetSpriteInfo(gSpritePreview->textureType);
    if (!live || atFrame >= live->frameTimes.size())
        return;
    live->frameTimes[atFrame] = setInterval;
    if (atFrame < gEditedSprite.frameTimes.size())
        gEditedSprite.frameTimes[atFrame] = setInterval;
}

// One button for start and stop. Either way atFrame returns to 0, so a stopped preview goes back
// to the first frame in the next update.
void PlayAnimationCallback()
{
    atFrame = 0;
    if (gSpritePlaying)
    {
        ShowStill();
        return;
    }
    gSpritePlaying = true;
    platform::TweakBarDefine(" myAnimationBar color='0 200 0' ");
    gProcessManager.PlayAnimation(gSpritePreview, animationName, true);
}

// Both ends are frame numbers and count from zero: with eight frames, 0 to 7 are accepted, and a
// sprite without frames accepts none. A range of one frame is allowed.
void SaveAnimationCallback()
{
    const std::uint32_t count = static_cast<std::uint32_t>(gEditedSprite.frameCount);
    if (setFrameStart >= count || setFrameEnd >= count)
    {
        EditorReport("Frames Exceeded Maximum numbers of frames available.");
        return;
    }
    // The game would play such a range as its start frame alone.
    if (setFrameStart > setFrameEnd)
    {
        EditorReport("Frame Start comes after Frame End: an animation runs from its start to its end frame.");
        return;
    }
    SpriteInfo& live = LiveSprite(gSpritePreview->textureType);
    if (newAnimationName.empty())
    {
        // The index was chosen from the edited copy but is used on the live map. That works
        // because the two hold the same names and therefore the same order.
        auto entry = AnimationAt(live, selectAnimation);
        if (selectAnimation < numAnimation && entry != live.animations.end())
        {
            entry->second.x = static_cast<float>(setFrameStart);
            entry->second.y = static_cast<float>(setFrameEnd);
            frameStart = setFrameStart;
            frameEnd = setFrameEnd;
        }
    }
    else
    {
        // A name already in use is refused rather than overwritten; an existing animation is
        // changed by selecting it and leaving the name empty.
        if (live.animations.count(newAnimationName) != 0)
        {
            EditorReport("Animation Name Exists");
            newAnimationName.clear();
            setFrameStart = 0;
            setFrameEnd = 0;
            return;
        }
        live.animations[newAnimationName] =
            AnimationRange(static_cast<float>(setFrameStart), static_cast<float>(setFrameEnd), 0.0f);
        ++numAnimation;
    }
    // Copied back so the bars see the edit. A new name can shift the selection: with idle and run
    // and index 1 on run, adding jump puts index 1 on jump.
    gEditedSprite = live;
}

void ExportJSONCallback()
{
    // The preview's type decides what is exported. It is 999 while the chosen type has no
    // description, and the test below refuses that.
    const int type = gSpritePreview->textureType;
    if (type == kNoTexture || !gResourceManager.GetSpriteInfo(type))
    {
        EditorReport("Current texture type uninitialised!");
        return;
    }
    ResourceManager::TextureEntry* entry = gResourceManager.GetTextureEntry(gEditedTextureType);
    // The text is made now and captured by value, so the file holds the state at the press of the
    // button even if something is edited before a name is chosen.
    const std::string text = FormatSpriteDescription(*gResourceManager.GetSpriteInfo(type), type,
                                                     ImagePathInTextures(entry ? entry->path : std::string()),
                                                     numAnimation);
    // The file is chosen first, a new name or an old one; replacing a file is asked about.
    ChooseExportFile(
        gResourceManager.spriteDataPath,
        [](const std::string& path) { return std::vector<std::string>{JsonFileName(path)}; },
        [text](const std::string& path) {
            // Success is reported only after the write went through; a failure has already been
            // reported by the writer.
            if (WriteSpriteDescription(path, text))
                ReportExported({JsonFileName(path)});
        });
}

bool WriteSpriteDescription(const std::string& path, const std::string& text)
{
    // The export names its file with the same helper when it asks about replacing and when it
    // reports, so all three speak of the same file.
    const std::string file = JsonFileName(path);
    std::string failed;
    if (WriteFilesWhole({{file, text}}, failed))
        return true;
    EditorReport("Failed to write " + file);
    return false;
}
