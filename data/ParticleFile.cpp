/*
 * Turns the JSON of a particle effect file into a ParticleConfig and back. Reading goes from
 * LoadParticleData, which parses the file, to ReadParticleData, which fills the config member by
 * member. Writing goes from SaveParticleData, which has a path chosen, through WriteParticleFile
 * to FormatParticleData, which builds the text with ParticleText. The reader and the formatter
 * each list the keys by hand, so a new member has to be added to both. A static initialiser also
 * registers LoadParticleData with the graphics side.
 */
#include "data/ParticleFile.h"

#include <locale>
#include <memory>
#include <sstream>

#include "data/ExportFile.h"
#include "data/JsonFields.h"
#include "data/JsonFile.h"
#include "data/LevelFileWriter.h"
#include "data/LoadReport.h"
#include "graphics/EffectFile.h"

namespace
{
const char* const kParticleFolder = "./bin/data/particle_data";

// One member line: the quoted key, a tab, three spaces, the colon and the value.
class ParticleText
{
public:
    // The global locale may group digits: 16777215 could come out as 16,777,215, which breaks the
    // JSON. The classic locale never groups.
    ParticleText() { text_.imbue(std::locale::classic()); }

    // Integers, unsigned values and ready-made text land here. Bool and float have their own
    // overloads, which win over the template for exactly those types.
    template <typename T>
    void Member(const char* key, T value, bool last = false)
    {
        // JSON allows no comma after the final member, so the caller passes last = true for that
        // one alone.
        text_ << '"' << key << "\"\t   : " << value << (last ? "\n" : ",\n");
    }
    // A stream prints a bool as 1 or 0, which is not a JSON bool. The literal passed on is a const
    // char*, so the call picks the template and does not come back here. There is no last
    // parameter: a bool cannot close the object.
    void Member(const char* key, bool value) { Member(key, value ? "true" : "false"); }
    // Numbers as the level files write them: a value typed as "inf" or "nan" would not be JSON.
    void Member(const char* key, float value, bool last = false) { Member(key, FormatLevelNumber(value), last); }
    // Written as a nested object of x and y, the shape fields.XY reads back. The comma is fixed,
    // so another member has to follow.
    void Radius(const Vector3& radius)
    {
        text_ << "\"Radius\"\t   :  {\"x\": " << FormatLevelNumber(radius.x) << ", \"y\" : "
              << FormatLevelNumber(radius.y) << "},\n";
    }
    // Adds no comma or quotes; it serves the lines with the braces and the root key.
    void Raw(const char* line) { text_ << line << '\n'; }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
};
}

void ReadParticleData(const rapidjson::Value& root, const std::string& path, ParticleConfig& config)
{
    // FindMember may only be called on an object, so a root that is an array or a plain value
    // leaves here first.
    if (!root.IsObject())
        return;
    const auto data = root.FindMember("ParticleData");
    if (data == root.MemberEnd())
        return;
    if (!data->value.IsObject())
    {
        ShowLoadError(path + ": \"ParticleData\" is not an object, nothing read");
        return;
    }
    JsonFields fields(data->value);
    fields.Int("SpawnPosType", config.SpawnPosType);
    fields.Int("SpawnVelType", config.SpawnVelType);
    fields.Int("UpdateVelType", config.UpdateVelType);
    fields.Int("TextureType", config.TextureType);
    fields.Int("Layer", config.Layer);
    fields.Int("BlendMode", config.BlendMode);
    // The colour is the one unsigned member (0xRRGGBB in decimal), which the shared reads lack.
    const auto modulation = data->value.FindMember("Modulation");
    // The end test comes first because the end iterator must not be dereferenced. IsUint takes
    // whole numbers from 0 to 4294967295: 16777215 (0xFFFFFF) passes, while -1, 255.5 and a quoted
    // number do not.
    const bool modulationOk = modulation != data->value.MemberEnd() && modulation->value.IsUint();
    if (modulationOk)
        config.Modulation = modulation->value.GetUint();
    fields.XY("Radius", config.Radius);
    fields.Float("DirectionLow", config.DirectionLow);
    fields.Float("DirectionHigh", config.DirectionHigh);
    fields.Float("SpeedLow", config.SpeedLow);
    fields.Float("SpeedHigh", config.SpeedHigh);
    fields.Int("ParticlePerTick", config.ParticlePerTick);
    fields.Float("TimePerTick", config.TimePerTick);
    fields.Float("LifeTime", config.LifeTime);
    fields.Float("Gravity", config.Gravity);
    fields.Bool("ScaleOutBool", config.ScaleOutBool);
    fields.Int("ScaleOutType", config.ScaleOutType);
    fields.Float("ScaleOutDur", config.ScaleOutDur);
    fields.Float("ScaleLow", config.ScaleLow);
    fields.Float("ScaleHigh", config.ScaleHigh);
    fields.Float("ScaleRate", config.ScaleRate);
    fields.Int("OpacityInType", config.OpacityInType);
    fields.Int("OpacityOutType", config.OpacityOutType);
    fields.Bool("FadeInBool", config.FadeInBool);
    fields.Float("FadeInDur", config.FadeInDur);
    fields.Float("FadeInRate", config.FadeInRate);
    fields.Bool("FadeOutBool", config.FadeOutBool);
    fields.Float("FadeOutDur", config.FadeOutDur);
    fields.Float("FadeOutRate", config.FadeOutRate);
    fields.Float("OpacityMin", config.OpacityMin);
    fields.Float("OpacityMax", config.OpacityMax);
    fields.Float("OpacityStart", config.OpacityStart);
    // Every member that could be read was; the bad ones kept their values.
    if (!modulationOk)
        ShowLoadError(path + ": member \"Modulation\" is missing or not an unsigned integer, kept its value");
    // Checked apart from Modulation, which bypasses fields; a file at fault in both shows two
    // messages.
    if (!fields.Ok())
        ShowLoadError(path + ": " + fields.Fault() + ", kept its value");
}

void LoadParticleData(const std::string& path, ParticleConfig& config)
{
    // Declared before the document and so destroyed after it: anything the document refers to in
    // the buffer stays valid while it is read.
    std::unique_ptr<char[]> buffer;
    rapidjson::Document document;
    if (!ReadJsonFile(buffer, path, document))
    {
        ShowLoadError(path + " failed to load, continue loading...");
        return;
    }
    ReadParticleData(document, path, config);
}

// The keys must match those in ReadParticleData letter for letter, because a key it cannot find is
// reported on the next load.
std::string FormatParticleData(const ParticleConfig& config)
{
    ParticleText text;
    text.Raw("{");
    text.Raw("\"ParticleData\": ");
    text.Raw("{");
    text.Member("SpawnPosType", config.SpawnPosType);
    text.Member("SpawnVelType", config.SpawnVelType);
    text.Member("UpdateVelType", config.UpdateVelType);
    text.Member("TextureType", config.TextureType);
    text.Member("Layer", config.Layer);
    text.Member("BlendMode", config.BlendMode);
    // Goes out in decimal, the form GetUint reads: 0xFF0000 is written as 16711680.
    text.Member("Modulation", config.Modulation);
    text.Radius(config.Radius);
    text.Member("DirectionLow", config.DirectionLow);
    text.Member("DirectionHigh", config.DirectionHigh);
    text.Member("SpeedLow", config.SpeedLow);
    text.Member("SpeedHigh", config.SpeedHigh);
    text.Member("ParticlePerTick", config.ParticlePerTick);
    text.Member("TimePerTick", config.TimePerTick);
    text.Member("LifeTime", config.LifeTime);
    text.Member("Gravity", config.Gravity);
    text.Member("ScaleOutBool", config.ScaleOutBool);
    text.Member("ScaleOutType", config.ScaleOutType);
    text.Member("ScaleOutDur", config.ScaleOutDur);
    text.Member("ScaleLow", config.ScaleLow);
    text.Member("ScaleHigh", config.ScaleHigh);
    text.Member("ScaleRate", config.ScaleRate);
    text.Member("OpacityInType", config.OpacityInType);
    text.Member("OpacityOutType", config.OpacityOutType);
    text.Member("FadeInBool", config.FadeInBool);
    text.Member("FadeInDur", config.FadeInDur);
    text.Member("FadeInRate", config.FadeInRate);
    text.Member("FadeOutBool", config.FadeOutBool);
    text.Member("FadeOutDur", config.FadeOutDur);
    text.Member("FadeOutRate", config.FadeOutRate);
    text.Member("OpacityMin", config.OpacityMin);
    text.Member("OpacityMax", config.OpacityMax);
    // A member appended after this one must take over the true, or the comma between the two would
    // be missing.
    text.Member("OpacityStart", config.OpacityStart, true);
    text.Raw("}");
    text.Raw("}");
    return text.Text();
}

bool WriteParticleFile(const std::string& path, const ParticleConfig& config)
{
    if (path.empty())
        return false;
    std::string failed;
    // The name is completed here as well as in SaveParticleData, so direct callers may pass a path
    // without the extension.
    if (!WriteFilesWhole({{JsonFileName(path), FormatParticleData(config)}}, failed))
    {
        ShowLoadError("Failed to create save file");
        return false;
    }
    return true;
}

void SaveParticleData(const ParticleConfig& config)
{
    // The first callback names the file a chosen path would produce, the second writes it. Both
    // use JsonFileName, so the name given beforehand is the one written. The config is captured by
    // copy, which keeps the callback independent of the caller's object.
    ChooseExportFile(
        kParticleFolder, [](const std::string& path) { return std::vector<std::string>{JsonFileName(path)}; },
        [config](const std::string& path) {
            // Success is announced only after the write; a failure has already been shown by
            // WriteParticleFile.
            if (WriteParticleFile(path, config))
                ReportExported({JsonFileName(path)});
        });
}

namespace
{
// The presentation below this layer reads its effect files through the same reader.
const bool registered = (RegisterEffectFileReader(LoadParticleData), true);
}
