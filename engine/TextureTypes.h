// The label tables of the art ids the data files carry: TEXTURE_TYPE (a texture and its sprite
// description), LAYER_TYPE (draw layer of an object, emitter or text item) and BLEND_TYPE (an emitter's
// blend mode). The labels are what the editors show, kept exactly as the game has always written them
// (trailing commas included); the enumerators are the same ids for code.
#pragma once

#include <cstddef>

struct TypeLabel
{
    int value;
    const char* label;
};

namespace TEXTURE_TYPE
{
enum : int
{
    NIL = 999,
    L1MOON = 1,
    PLAYER = 2,
    SCANVENGER = 3,
    GAMELOGO = 4,
    STARTGAME = 5,
    FADESCREENBLK = 6,
    LEECHER = 7,
    E_BULLET = 8,
    CANNONEER = 9,
    LEECHER_BULLET = 10,
    BERLIN = 11,
    GENBU = 12,
    POISONPOOL = 13,
    SHOKUBU = 14,
    JOROGUMO = 15,
    GRAVENGER = 16,
    DESTRUCTIBLE_BLOCK = 17,
    NAMAHAGE = 18,
    NAMAHAGE_SMASHGROUND = 19,
    LEVELUP = 20,
    SHADOW = 21,
    RAINDROP = 22,
    STUN = 23,
    GENBUBABY = 24,
    HONO = 25,
    WEB = 26,
    BASHER = 27,
    SMOKE = 28,
    SHADOW2 = 29,
    WORDBLK = 30,
    SLASHTUT = 31,
    MOVETUT = 32,
    SOULTUT = 33,
    JUMPTUT = 34,
    WALLTUT = 35,
    STRUGGLE = 36,
    SLASHSHADER = 37,
    CITYBG1 = 38,
    CITYBG2 = 39,
    CITYBG3 = 40,
    DARKCANNON = 41,
    CIRCULARWAVE = 42,
    CITYSTATUE1 = 43,
    CITYSTATUE2 = 44,
    CITYBG4 = 45,
    CITYBG5 = 46,
    CITYBG6 = 47,
    BOSSEYE = 48,
    BOSSPUPIL = 49,
    FAKEBLOOD = 50,
    CITYLIGHTS = 51,
    CITYBG1A = 52,
    CITYBG2A = 53,
    CITYFG1A = 54,
    CITYFG2A = 55,
    KUROKAGE = 56,
    KUROKAGESHADOW = 57,
    KUROKAGESLAM = 58,
    EYEBEAM = 59,
    EYESHOT = 60,
    LAMPOST = 61,
    TRAIN = 62,
    TRAIN2 = 63,
    ILVRA = 64,
    EYECRACK = 65,
    WHITEBG = 66,
    CAVEPLATFORM4 = 100,
    CAVEPLATFORM7 = 101,
    CAVELIGHT1 = 102,
    CAVEFLARE1 = 103,
    FORESTLIGHTING = 104,
    LOGSWING = 105,
    LOGSWINGROPE = 106,
    TARGET = 107,
    FORESTPLATFORM1 = 108,
    FORESTPLATFORM2 = 109,
    FORESTPLATFORM3 = 110,
    FORESTPLATFORM4 = 111,
    CITYPLATFORM1 = 112,
    CITYPLATFORM2 = 113,
    CITYPLATFORM3 = 114,
    CITYPLATFORM4 = 115,
    CITYPLATFORM5 = 116,
    CITYPLATFORM6 = 117,
    CITYPLATFORM7 = 118,
    CITYPLATFORM8 = 119,
    CITYPLATFORM9 = 120,
    BG1 = 200,
    BG2 = 201,
    BG3LEVEL1END = 202,
    FORESTBG = 203,
    FORESTMIDG = 250,
    FG1 = 300,
    FG2 = 301,
    FG3 = 302,
    FG4 = 303,
    TUTORIALFG1 = 304,
    FORESTFG = 305,
    CURSOR = 400,
    BLACKBOX = 401,
    REDBOX = 402,
    COLLISIONBOX = 403,
    PLAYER_HUD_BASE = 404,
    PLAYER_HUD_HEALTH = 405,
    PLAYER_HUD_HEALTH2 = 406,
    PLAYER_HUD_BASELOGO = 407,
    PLAYER_HUD_LOGO = 408,
    CINEMATIC_BARS = 409,
    MENUBUTTONS = 410,
    MENULOGO = 411,
    MENUPIC = 412,
    PAUSEBG = 413,
    BOSS_HUD_BASE = 414,
    BOSS_HUD_HEALTH = 415,
    BOSS_HUD_HEALTH2 = 416,
    KORVETHLOGO = 417,
    TEAMLOGO = 418,
    TEAMSPRITE = 419,
    PLAYER_HUD_HEALTH3 = 420,
    XP_ORB = 421,
    SKILL_ICONS = 422,
    SOULPARTICLESWORD = 500,
    SOULPARTICLESHIELD = 501,
    SOULPARTICLEHEALTH = 502,
    SOULPARTICLESPEED = 503,
    SOULPARTICLEREVIVE = 504,
    SOULPARTICLEDEMON = 505,
    SWORDPARTICLE = 540,
    SHIELDPARTICLE = 541,
    HEALPARTICLE = 542,
    SPEEDPARTICLE = 543,
    SLASHSPRITE = 544,
    REVIVEPARTICLE = 545,
    DEMONPARTICLE = 546,
    GENBUBLAST = 580,
    GENBUBLAST_581 = 581,
    CREDITS_COPYRIGHT = 800,
    CREDITS_HEADER = 801,
    CREDITS_PRESIDENT = 802,
    CREDITS_INSTRUCTORS = 803,
    CREDITS_TEAM = 804,
    CREDITS_LOGO = 805,
    PLAYER_PORTRAIT = 600,
    LADY_PORTRAIT = 601,
    POISONPARTICLE = 602,
    SPIDERPARTICLE = 603,
    TREE_BOT = 351,
    TREE_TOP = 350,
    TREE_BACK = 352,
    TREE_HANG = 353,};

// The master table in the editors' order: 152 rows, 38 "CITYBG1" appearing twice.
extern const TypeLabel kTable[];
extern const size_t kTableSize;
}

namespace LAYER_TYPE
{
enum : int
{
    LAYER_BACKGROUND = 0,
    LAYER_FOREGROUND = 1,
    LAYER_GAMESTAGE_1 = 2,
    LAYER_GAMESTAGE_2 = 3,
    LAYER_GAMESTAGE_3 = 4,
    LAYER_GAMESTAGE_4 = 5,
    LAYER_GAMESTAGE_5 = 6,
    // Drawn into the scene target and through the post passes up to here.
    LAST_WORLD_LAYER = 10,
    // 11 to 29: drawn after the post passes, screen-fixed.
    FIRST_SCREEN_FIXED = 11,
    LAST_SCREEN_FIXED = 29,
    // 30 and above: drawn after the post passes, camera-relative.
    LAYER_GUI = 30,
};

extern const TypeLabel kTable[];
extern const size_t kTableSize;
}

namespace BLEND_TYPE
{
enum : int
{
    NORMAL = 0,    // source alpha, inverse source alpha
    ADDICTIVE = 1, // destination factor one
};

extern const TypeLabel kTable[];
extern const size_t kTableSize;
}

// The label of a value in a table, or null when the table has no such row.
const char* FindTypeLabel(const TypeLabel* table, size_t size, int value);
