/*
 * Writes the progress record as text tokens and reads it back in the same order. WriteSaveFile and
 * ReadSaveFile share no table of fields apart from the skill keys, so a field added, removed or
 * moved in one must change in the other at the same place. Reading runs in two phases: all tokens
 * are parsed into locals first, where a failure returns false, and only then are the values
 * brought into range and stored in the record. TokenReader supplies the tokens, ToInt and ToFloat
 * judge them, and Note gathers the corrections.
 */
#include "player/SaveFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <locale>
#include <ostream>

#include "player/PlayerData.h"

namespace
{
// Keys padded so the values line up; the widths are part of the file's look, not of its meaning.
constexpr const char* kSkillKeys[PlayerSkill::COUNT] = {
    "SKILL_SOUL_CAPACITY", "SKILL_SOUL_MASTERY", "SKILL_SOUL_EXTENSION", "SKILL_SOUL_BLADE", "SKILL_SOUL_SYNCHRO",
    "SKILL_TOUGHEN_BODY",  "SKILL_BLADE_MASTERY", "SKILL_SWIFT_FOOTWORK", "SKILL_BLOOD_LUST", "SKILL_COMBO_FRENZY"};
// Must stay above the longest key, 20 characters at present, because Padded adds no space to a
// longer one and the key would then run into its value as one token.
constexpr std::size_t kSkillKeyWidth = 24;
// A holder never keeps more than the largest soul capacity.
constexpr int kMaxSavedSouls = 7;
// Game state ids run from 0 to 24.
constexpr unsigned int kLastGameState = 24;

std::string Padded(const char* key, std::size_t width)
{
    std::string text(key);
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

class TokenReader
{
public:
    explicit TokenReader(std::istream& in) : in_(in) {}

    // Reads the key token and then the value token of the next pair.
    bool NextValue(std::string& token)
    {
        // The key is read and thrown away, so it may have any spelling but must be exactly one
        // token. A space inside a key would shift every later value.
        std::string key;
        return Next(key) && Next(token);
    }
    bool Next(std::string& token) { return static_cast<bool>(in_ >> token); }

private:
    std::istream& in_;
};

// The whole token has to be a number: for "12.5" parsing stops at the point, so the result is
// false although value already holds 12. Use value only after a true result.
bool ToInt(const std::string& token, long long& value)
{
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

bool ToFloat(const std::string& token, float& value)
{
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    // from_chars also accepts "inf" and "nan". Refusing them here matters because a NaN would pass
    // the range comparisons in ReadSaveFile.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// Appends, so several corrections end up in one line, such as "Level out of range; Attack out of
// range".
void Note(std::string& problem, const std::string& what)
{
    if (!problem.empty())
        problem += "; ";
    problem += what;
}
}

void WriteSaveFile(const PlayerData& record, std::ostream& out)
{
    // A locale with digit grouping could write 1000 as 1,000, which ToInt refuses. The stream
    // keeps the classic locale after the call.
    out.imbue(std::locale::classic());
    out << "Level      " << record.Level << '\n';
    out << "CurrExp    " << record.CurrExp << '\n';
    out << "LevelExp   " << record.LevelExp << '\n';
    out << '\n';
    out << "SkillPoints   " << record.SkillPoints << '\n';
    out << '\n';
    out << "CurrHealth " << record.CurrHealth << '\n';
    out << "MaxHealth \t" << record.MaxHealth << '\n';
    out << '\n';
    out << "Attack     " << record.Attack << '\n';
    out << "Defense    " << record.Defense << '\n';
    out << '\n';
    // The loop index ties each key to its level, so kSkillKeys must follow the order of the
    // PlayerSkill numbers.
    for (int skill = 0; skill < PlayerSkill::COUNT; ++skill)
    {
        out << Padded(kSkillKeys[skill], kSkillKeyWidth) << record.SkillLevel(skill) << '\n';
        if (skill == PlayerSkill::SOUL_SYNCHRO)
            out << '\n';
    }
    out << '\n';
    out << "Saved_Level     " << record.Saved_Level << '\n';
    out << '\n';
    // The count goes first because the types after it are bare values without keys; the reader
    // needs it to know how many to take.
    out << "SoulsData_SIZE " << static_cast<unsigned int>(record.heldSoulTypes.size()) << '\n';
    for (int type : record.heldSoulTypes)
        out << type << "  ";
    out << '\n';
}

bool ReadSaveFile(std::istream& in, PlayerData& record, std::string& problem)
{
    TokenReader reader(in);
    std::string token;
    long long whole = 0;

    // These names serve the error text only. The order of the entries is what matches values to
    // fields.
    long long ints[4] = {};
    const char* intNames[4] = {"Level", "CurrExp", "LevelExp", "SkillPoints"};
    for (int i = 0; i < 4; ++i)
    {
        if (!reader.NextValue(token) || !ToInt(token, ints[i]))
        {
            problem = std::string("no whole number for ") + intNames[i];
            return false;
        }
    }
    float floats[4] = {};
    const char* floatNames[4] = {"CurrHealth", "MaxHealth", "Attack", "Defense"};
    for (int i = 0; i < 4; ++i)
    {
        if (!reader.NextValue(token) || !ToFloat(token, floats[i]))
        {
            problem = std::string("no number for ") + floatNames[i];
            return false;
        }
    }
    long long skills[PlayerSkill::COUNT] = {};
    for (int skill = 0; skill < PlayerSkill::COUNT; ++skill)
    {
        if (!reader.NextValue(token) || !ToInt(token, skills[skill]))
        {
            problem = std::string("no level for ") + kSkillKeys[skill];
            return false;
        }
    }
    long long savedLevel = 0;
    if (!reader.NextValue(token) || !ToInt(token, savedLevel))
    {
        problem = "no Saved_Level";
        return false;
    }
    long long soulCount = 0;
    // The bounds are checked before the loop below trusts the count, so a huge number cannot make
    // it run on. Unlike most range errors, this one fails the read.
    if (!reader.NextValue(token) || !ToInt(token, soulCount) || soulCount < 0 || soulCount > kMaxSavedSouls)
    {
        problem = "no soul count from 0 to 7";
        return false;
    }
    // Collected locally, since a missing soul can still fail the read after some have been
    // accepted.
    std::vector<int> souls;
    for (long long i = 0; i < soulCount; ++i)
    {
        if (!reader.Next(token) || !ToInt(token, whole))
        {
            // Assigned rather than added with Note, so the reason for the failure replaces any
            // notes about dropped souls.
            problem = "fewer souls than the soul count";
            return false;
        }
        // An unknown type costs only that soul; the rest keep their order, and the list ends up
        // shorter than the saved count.
        if (whole >= SoulType::HEALTH && whole <= SoulType::DEMON)
            souls.push_back(static_cast<int>(whole));
        else
            Note(problem, "soul type " + token + " dropped");
    }

    // Every token is there: bring the values into range and commit.
    const long long level = std::clamp<long long>(ints[0], 1, kMaxCharacterLevel);
    // The level is settled before the other fields because the fallbacks for LevelExp, MaxHealth,
    // Attack and Defense are worked out from it.
    if (level != ints[0])
        Note(problem, "Level out of range");
    record.Level = static_cast<int>(level);
    record.CurrExp = static_cast<int>(std::clamp<long long>(ints[1], 0, 1 << 30));
    // Zero is refused as well as negative values. The fallback grows with the level: level 7 gets
    // 700.
    if (ints[2] <= 0 || ints[2] > (1 << 30))
    {
        Note(problem, "LevelExp out of range");
        record.LevelExp = 100 * record.Level;
    }
    else
    {
        record.LevelExp = static_cast<int>(ints[2]);
    }
    record.SkillPoints = static_cast<int>(std::clamp<long long>(ints[3], 0, 1 << 30));
    // MaxHealth is made positive before it serves as the upper bound for CurrHealth, as std::clamp
    // needs bounds in order. A saved 250 of 100 health becomes 100 of 100.
    if (floats[1] <= 0.0f)
    {
        Note(problem, "MaxHealth out of range");
        floats[1] = StatsAtLevel(record.Level).maxHealth;
    }
    record.MaxHealth = floats[1];
    record.CurrHealth = std::clamp(floats[0], 0.0f, record.MaxHealth);
    // Attack and Defense come from the level alone; a value no level gives (a Defense of 500 would
    // turn every hit into a heal) is replaced by the saved level's own.
    const LevelStats levelStats = StatsAtLevel(record.Level);
    const LevelStats strongest = StatsAtLevel(kMaxCharacterLevel);
    // The limit is the top level's attack, not the saved level's, so a value too high for the
    // saved level but within that limit is kept.
    if (floats[2] < 0.0f || floats[2] > strongest.attack)
    {
        Note(problem, "Attack out of range");
        floats[2] = levelStats.attack;
    }
    if (floats[3] < 0.0f || floats[3] > strongest.defense)
    {
        Note(problem, "Defense out of range");
        floats[3] = levelStats.defense;
    }
    record.Attack = floats[2];
    record.Defense = floats[3];
    // Gives the list its full size first, so the indexed writes below stay inside it whatever
    // record held before.
    record.skills.assign(PlayerSkill::COUNT, 0);
    for (int skill = 0; skill < PlayerSkill::COUNT; ++skill)
    {
        const long long level = std::clamp<long long>(skills[skill], 0, PlayerSkill::MAX_LEVEL);
        if (level != skills[skill])
            Note(problem, std::string(kSkillKeys[skill]) + " out of range");
        record.skills[skill] = static_cast<int>(level);
    }
    // An unknown state falls back to 0 instead of the nearest valid one: 30 becomes 0, not 24.
    if (savedLevel < 0 || savedLevel > kLastGameState)
    {
        Note(problem, "Saved_Level out of range");
        savedLevel = 0;
    }
    record.Saved_Level = static_cast<unsigned int>(savedLevel);
    record.heldSoulTypes = souls;
    return true;
}
