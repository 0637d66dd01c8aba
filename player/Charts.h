// The experience chart (kind name, EXP) and the soul chart (kind name, soul word and weight pairs,
// "END"), plain whitespace-separated tokens read once at start-up into the progress record.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// A negative EXP value is stored as 0: an enemy worth nothing drops nothing.
void ReadExpChart(std::istream& in, std::map<std::string, int>& chart);

// Each soul word adds its type once per unit of weight; weights above kMaxSoulWeight are cut to it so a
// typing slip cannot swallow the memory.
constexpr int kMaxSoulWeight = 1000;
void ReadSoulChart(std::istream& in, std::map<std::string, std::vector<int>>& chart);

// The soul type of a chart word; any word but the five gives 0.
int SoulTypeFromWord(const std::string& word);
