/*
 * Turns two whitespace-separated charts into maps keyed by kind name. Both readers fill the
 * caller's map until the stream runs dry and take numbers through LeadingInt, so a malformed
 * number counts as 0 and loading goes on.
 */
#include "player/Charts.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>

#include "player/PlayerSkill.h"

namespace
{
// Leading digits of the token as an int, 0 when there are none, as the chart files have always been read.
int LeadingInt(const std::string& token)
{
    const long value = std::strtol(token.c_str(), nullptr, 10);
    // Clamped because long can be wider than int, and a plain cast of a huge value would wrap.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
}

void ReadExpChart(std::istream& in, std::map<std::string, int>& chart)
{
    std::string kind;
    while (in >> kind)
    {
        std::string value;
        int exp = (in >> value) ? LeadingInt(value) : 0;
        if (exp < 0)
        {
            std::cerr << "ExpChart: " << kind << " has negative EXP " << exp << ", counted as 0\n";
            exp = 0;
        }
        // Assignment lets the last entry win when a kind is repeated.
        chart[kind] = exp;
    }
}

int SoulTypeFromWord(const std::string& word)
{
    // Matching is exact, so "health" gives NONE.
    if (word == "Health")
        return SoulType::HEALTH;
    if (word == "Attack")
        return SoulType::ATTACK;
    if (word == "Speed")
        return SoulType::SPEED;
    if (word == "Defense")
        return SoulType::DEFENSE;
    if (word == "Revive")
        return SoulType::REVIVE;
    return SoulType::NONE;
}

void ReadSoulChart(std::istream& in, std::map<std::string, std::vector<int>>& chart)
{
    std::string kind;
    while (in >> kind)
    {
        std::string word;
        while (in >> word && word != "END")
        {
            std::string countToken;
            if (!(in >> countToken))
                break;
            int count = LeadingInt(countToken);
            if (count > kMaxSoulWeight)
            {
                std::cerr << "SoulChart: " << kind << " weight " << count << " cut to " << kMaxSoulWeight << '\n';
                count = kMaxSoulWeight;
            }
            // Tested before the cast, since a negative count would become a huge size. "Health 3
            // Attack 1" appends four entries, three of them HEALTH.
            if (count >= 1)
                chart[kind].insert(chart[kind].end(), static_cast<std::size_t>(count), SoulTypeFromWord(word));
        }
    }
}
