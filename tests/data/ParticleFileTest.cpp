/*
 * Checks that a particle effect's settings survive being written as JSON text and read back, and
 * what happens to settings the file lacks or gives in the wrong form. SampleConfig supplies a
 * filled config, ReadText runs a text through the reader without a file and returns its reports,
 * and ExpectSameFileFields compares the members that the file carries. Other tests cover the file
 * itself: its name, a full disk, a broken text and a cancelled save dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "data/FullDisk.h"
#include "data/ParticleFile.h"
#include "data/TempFolder.h"
#include "platform/FileDialog.h"

namespace
{
// Every member away from its default, with values that survive six significant digits.
ParticleConfig SampleConfig()
{
    ParticleConfig c;
    c.SpawnPosType = 2;
    c.SpawnVelType = 1;
    c.UpdateVelType = 3;
    c.TextureType = 540;
    c.Layer = 4;
    c.BlendMode = 1;
    // Appears in the text as a decimal number: 255 * 65536 + 128 * 256 + 32 = 16744480.
    c.Modulation = 0xFF8020;
    c.Radius = Vector3(4.0f, 2.5f, 0.0f);
    c.DirectionLow = -30.0f;
    c.DirectionHigh = 210.5f;
    c.SpeedLow = 0.25f;
    c.SpeedHigh = 12.0f;
    c.ParticlePerTick = 7;
    c.TimePerTick = 0.05f;
    c.LifeTime = 1.75f;
    c.Gravity = 9.8f;
    c.ScaleOutBool = true;
    c.ScaleOutType = 1;
    c.ScaleOutDur = 0.3f;
    c.ScaleLow = 0.5f;
    c.ScaleHigh = 1.5f;
    c.ScaleRate = 2.0f;
    c.OpacityInType = 0;
    c.OpacityOutType = 1;
    c.FadeInBool = true;
    c.FadeInDur = 0.2f;
    c.FadeInRate = 3.0f;
    c.FadeOutBool = false;
    c.FadeOutDur = 0.4f;
    c.FadeOutRate = 4.0f;
    c.OpacityMin = 0.1f;
    c.OpacityMax = 0.9f;
    // Four digits behind three zeros: a format with six fixed decimals would cut it to 0.000123,
    // while one with six significant digits keeps it whole.
    c.OpacityStart = 0.0001234f;
    return c;
}

// Leaves out Offset, UseScaledTime and the z of Radius, which are not part of the file. A new
// member of the file has to be added here and in SampleConfig, or a loss in it goes unnoticed.
void ExpectSameFileFields(const ParticleConfig& a, const ParticleConfig& b)
{
    EXPECT_EQ(a.SpawnPosType, b.SpawnPosType);
    EXPECT_EQ(a.SpawnVelType, b.SpawnVelType);
    EXPECT_EQ(a.UpdateVelType, b.UpdateVelType);
    EXPECT_EQ(a.TextureType, b.TextureType);
    EXPECT_EQ(a.Layer, b.Layer);
    EXPECT_EQ(a.BlendMode, b.BlendMode);
    EXPECT_EQ(a.Modulation, b.Modulation);
    EXPECT_FLOAT_EQ(a.Radius.x, b.Radius.x);
    EXPECT_FLOAT_EQ(a.Radius.y, b.Radius.y);
    EXPECT_FLOAT_EQ(a.DirectionLow, b.DirectionLow);
    EXPECT_FLOAT_EQ(a.DirectionHigh, b.DirectionHigh);
    EXPECT_FLOAT_EQ(a.SpeedLow, b.SpeedLow);
    EXPECT_FLOAT_EQ(a.SpeedHigh, b.SpeedHigh);
    EXPECT_EQ(a.ParticlePerTick, b.ParticlePerTick);
    EXPECT_FLOAT_EQ(a.TimePerTick, b.TimePerTick);
    EXPECT_FLOAT_EQ(a.LifeTime, b.LifeTime);
    EXPECT_FLOAT_EQ(a.Gravity, b.Gravity);
    EXPECT_EQ(a.ScaleOutBool, b.ScaleOutBool);
    EXPECT_EQ(a.ScaleOutType, b.ScaleOutType);
    EXPECT_FLOAT_EQ(a.ScaleOutDur, b.ScaleOutDur);
    EXPECT_FLOAT_EQ(a.ScaleLow, b.ScaleLow);
    EXPECT_FLOAT_EQ(a.ScaleHigh, b.ScaleHigh);
    EXPECT_FLOAT_EQ(a.ScaleRate, b.ScaleRate);
    EXPECT_EQ(a.OpacityInType, b.OpacityInType);
    EXPECT_EQ(a.OpacityOutType, b.OpacityOutType);
    EXPECT_EQ(a.FadeInBool, b.FadeInBool);
    EXPECT_FLOAT_EQ(a.FadeInDur, b.FadeInDur);
    EXPECT_FLOAT_EQ(a.FadeInRate, b.FadeInRate);
    EXPECT_EQ(a.FadeOutBool, b.FadeOutBool);
    EXPECT_FLOAT_EQ(a.FadeOutDur, b.FadeOutDur);
    EXPECT_FLOAT_EQ(a.FadeOutRate, b.FadeOutRate);
    EXPECT_FLOAT_EQ(a.OpacityMin, b.OpacityMin);
    EXPECT_FLOAT_EQ(a.OpacityMax, b.OpacityMax);
    EXPECT_FLOAT_EQ(a.OpacityStart, b.OpacityStart);
}

// Reads a document text with ReadParticleData; returns what was reported.
std::string ReadText(const std::string& text, ParticleConfig& config)
{
    // The text must be valid JSON, as only the step from document to config is under test. The
    // capture begins after parsing, and "fx.json" is merely the name the reader puts in its
    // messages.
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    testing::internal::CaptureStderr();
    ReadParticleData(document, "fx.json", config);
    return testing::internal::GetCapturedStderr();
}
}

TEST(ParticleFileTest, WrittenFileReadsBackIntoTheSameConfig)
{
    TempFolder folder;
    const ParticleConfig written = SampleConfig();
    // The name is given without a suffix, and the file is read back below as spark.json.
    ASSERT_TRUE(WriteParticleFile(folder.Path() + "spark", written));

    ParticleConfig read;
    // These three are not in the file. They get values of their own so that a reader that resets
    // the config would be noticed.
    read.Offset = Vector3(1.0f, 2.0f, 3.0f);
    read.Radius.z = 5.0f;
    read.UseScaledTime = false;
    testing::internal::CaptureStderr();
    LoadParticleData(folder.Path() + "spark.json", read);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ExpectSameFileFields(written, read);
    // What the file does not carry stays as the caller set it.
    EXPECT_FLOAT_EQ(read.Offset.y, 2.0f);
    EXPECT_FLOAT_EQ(read.Radius.z, 5.0f);
    EXPECT_FALSE(read.UseScaledTime);
}

TEST(ParticleFileTest, TextHasTheGameLayout)
{
    // The opening is compared from the first character, which fixes the nesting and the first
    // member. The searches below fix the form of each kind of value: integer, pair, fraction and
    // boolean.
    const std::string text = FormatParticleData(SampleConfig());
    const std::string opening = "{\n\"ParticleData\": \n{\n\"SpawnPosType\"\t   : 2,\n";
    EXPECT_EQ(text.substr(0, opening.size()), opening);
    EXPECT_NE(text.find("\"Modulation\"\t   : 16744480,\n"), std::string::npos);
    EXPECT_NE(text.find("\"Radius\"\t   :  {\"x\": 4, \"y\" : 2.5},\n"), std::string::npos);
    EXPECT_NE(text.find("\"TimePerTick\"\t   : 0.05,\n"), std::string::npos);
    EXPECT_NE(text.find("\"ScaleOutBool\"\t   : true,\n"), std::string::npos);
    // The last member has no comma after it, and both the inner and the outer object are closed.
    EXPECT_NE(text.find("\"OpacityStart\"\t   : 0.0001234\n}\n}\n"), std::string::npos);
}

TEST(ParticleFileTest, NegativeIntegersAreWrittenSignedAndReadBack)
{
    ParticleConfig written = SampleConfig();
    // An integer that passed through an unsigned type would come out as a large positive number
    // instead of -1.
    written.Layer = -1;
    written.DirectionLow = -45.0f;
    const std::string text = FormatParticleData(written);
    EXPECT_NE(text.find("\"Layer\"\t   : -1,\n"), std::string::npos);
    ParticleConfig read;
    EXPECT_EQ(ReadText(text, read), "");
    EXPECT_EQ(read.Layer, -1);
}

TEST(ParticleFileTest, NumberKindsAreTakenAsTheFileGivesThem)
{
    ParticleConfig read;
    read.Layer = 3;
    read.LifeTime = 9.0f;
    // The whole number 2 is accepted for a float, but 4.0 is refused for an int and 1 is not taken
    // as true. A refused member does not stop the others from being read.
    const std::string report = ReadText(
        R"({"ParticleData": {"LifeTime": 2, "Layer": 4.0, "ScaleOutBool": 1, "Modulation": -5}})", read);
    EXPECT_FLOAT_EQ(read.LifeTime, 2.0f);
    // An int member written with a fraction is not an int: the old value stays and the file and key
    // are named.
    EXPECT_EQ(read.Layer, 3);
    EXPECT_FALSE(read.ScaleOutBool);
    EXPECT_EQ(read.Modulation, 0xFFFFFFu);
    EXPECT_NE(report.find("fx.json"), std::string::npos);
    EXPECT_NE(report.find("\"Modulation\""), std::string::npos);
}

TEST(ParticleFileTest, DocumentWithoutParticleDataReadsNothingSilently)
{
    ParticleConfig read;
    read.Layer = 6;
    // The text does hold a "Layer", but under another object, so the 6 stays. A missing
    // "ParticleData" is not an error and reports nothing.
    EXPECT_EQ(ReadText(R"({"Other": {"Layer": 1}})", read), "");
    EXPECT_EQ(read.Layer, 6);
}

TEST(ParticleFileTest, UnreadableFileNamesItselfAndChangesNothing)
{
    TempFolder folder;
    // The text breaks off inside the inner object, so parsing fails before any member is read.
    const std::string path = folder.Write("broken.json", "{\"ParticleData\": {");
    ParticleConfig read;
    read.Layer = 5;
    testing::internal::CaptureStderr();
    // Standard output is captured only to keep it out of the test's own output; the text is
    // dropped below.
    testing::internal::CaptureStdout();
    LoadParticleData(path, read);
    testing::internal::GetCapturedStdout();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find(path + " failed to load, continue loading..."), std::string::npos);
    EXPECT_EQ(read.Layer, 5);
}

TEST(ParticleFileTest, WriterNamesFilesOnceAndWritesNothingWhenCancelled)
{
    TempFolder folder;
    const ParticleConfig config = SampleConfig();
    ASSERT_TRUE(WriteParticleFile(folder.Path() + "a", config));
    // A name that already ends in .json is used as it is, without a second suffix.
    ASSERT_TRUE(WriteParticleFile(folder.Path() + "b.json", config));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "a.json"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "b.json"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "b.json.json"));

    EXPECT_FALSE(WriteParticleFile("", config));
    EXPECT_FALSE(std::filesystem::exists(".json"));
    // Only the finished files are left: no partial copy lingers.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST(ParticleFileTest, FailedWriteKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.Write("keep.json", "old");
    // The capture goes through a temporary file, so the size limit below holds for the report as
    // well as for the effect.
    testing::internal::CaptureStderr();
    {
        const FullDisk disk(256); // room for the report, not for the effect
        EXPECT_FALSE(WriteParticleFile(path, SampleConfig()));
    }
    // Read only after the limit is lifted at the end of the block. The old text must still be
    // there in full, neither cut short nor emptied.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to create save file"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(path), "old");
}

TEST(ParticleFileTest, CancelledSaveDialogWritesNothing)
{
    // Counts the entries directly in a folder, without going into subfolders.
    const auto filesIn = [](const std::string& folder) {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    // No folder has been chosen, so a stray file would land in the working directory; its count is
    // taken before and after.
    const auto before = filesIn(".");
    SaveParticleData(SampleConfig());
    // Saving only opens the dialog and returns. The pointer is not used after the cancel, when no
    // dialog is active any more.
    platform::FileBrowser* dialog = platform::ActiveFileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Kind(), platform::FileDialogKind::Save);
    dialog->Cancel();
    EXPECT_EQ(platform::ActiveFileDialog(), nullptr);
    EXPECT_EQ(filesIn("."), before);
    EXPECT_FALSE(std::filesystem::exists(".json"));
}

TEST(ParticleFileTest, ANumberThatIsNoNumberIsWrittenAsZero)
{
    // What a bar takes when "inf" or "nan" is typed, or a number past the float range.
    ParticleConfig config = SampleConfig();
    config.LifeTime = std::numeric_limits<float>::infinity();
    config.SpeedHigh = std::numeric_limits<float>::quiet_NaN();
    config.Radius.x = -std::numeric_limits<float>::infinity();
    // Starts from the sample, whose values here are not zero, so each zero found below must have
    // come from the text.
    ParticleConfig read = SampleConfig();
    EXPECT_EQ(ReadText(FormatParticleData(config), read), "");
    EXPECT_EQ(read.LifeTime, 0.0f);
    EXPECT_EQ(read.SpeedHigh, 0.0f);
    EXPECT_EQ(read.Radius.x, 0.0f);
    // Only the x of the pair is replaced; the y beside it keeps its value.
    EXPECT_FLOAT_EQ(read.Radius.y, SampleConfig().Radius.y);
}
