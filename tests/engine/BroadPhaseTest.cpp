/*
 * Checks that the broad phase, which narrows two lists of bounds to the index pairs worth testing,
 * loses no contact and keeps the order of a plain double loop. Random scenes from fixed seeds go
 * through both routes and the resulting lists are compared element by element. The first test
 * compares the pairs with a direct overlap check; the second builds swept bounds for moving shapes
 * and compares the contacts left after the exact tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/BroadPhase.h"

namespace
{
using namespace Swept;

// The bounds and the exact tests must use the same step; bounds swept over a shorter time could
// miss a contact that the exact test finds.
constexpr float kDt = 1.0f / 60.0f;

// Random scenes snapped to half units, so shapes often meet exactly edge to edge, with fast movers,
// still shapes, and now and then a NaN that must stay harmless.
struct SceneMaker
{
    explicit SceneMaker(unsigned seed) : random(seed) {}

    float Coordinate(float span)
    {
        // Draws whole numbers up to twice the span and halves them: a span of 60 gives 0, 0.5, 1
        // and so on up to 60. Halves are exact in floating point, so touching edges really are
        // equal.
        return std::uniform_int_distribution<int>(0, static_cast<int>(span * 2.0f))(random) * 0.5f;
    }

    // From 0 to 3 in half units; zero is allowed, so flat and point-like shapes occur too.
    float Size() { return std::uniform_int_distribution<int>(0, 6)(random) * 0.5f; }

    Vector3 Velocity()
    {
        // Of ten equally likely kinds, 0 to 2 stand still, 3 and 4 move only sideways, 5 to 8 move
        // both ways and 9 has a NaN speed.
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        if (kind < 3)
            return Vector3();
        if (kind == 9)
            return Vector3(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f);
        // At 600 units a second a shape crosses 10 units in one step, far more than its own size.
        std::uniform_real_distribution<float> speed(-600.0f, 600.0f);
        return Vector3(speed(random), kind < 5 ? 0.0f : speed(random), 0.0f);
    }

    // The scene is four times as wide as it is high, which crowds the shapes enough to give
    // contacts.
    Vector3 Position(float span) { return Vector3(Coordinate(span), Coordinate(span / 4.0f), 0.0f); }

    std::mt19937 random;
};

// Runs the exact test on every pair, then only on the broad phase's candidates. Extra candidates
// are harmless because the test drops them; a missing, repeated or reordered hit makes the lists
// differ.
template <typename A, typename B>
void ExpectSameHits(const std::vector<A>& outer, const std::vector<Bounds>& outerBounds, const std::vector<B>& inner,
                    const std::vector<Bounds>& innerBounds, const std::function<bool(const A&, const B&)>& test,
                    const char* what)
{
    std::vector<IndexPair> everyPair;
    for (std::uint32_t i = 0; i < outer.size(); ++i)
        for (std::uint32_t j = 0; j < inner.size(); ++j)
            if (test(outer[i], inner[j]))
                everyPair.emplace_back(i, j);

    BroadPhase broadPhase;
    std::vector<IndexPair> candidates;
    broadPhase.FindPairs(outerBounds, innerBounds, candidates);
    std::vector<IndexPair> narrowed;
    for (const IndexPair& p : candidates)
        if (test(outer[p.first], inner[p.second]))
            narrowed.push_back(p);

    // Two empty lists would agree and prove nothing.
    EXPECT_FALSE(everyPair.empty()) << what << ": the scene should hold some contacts";
    EXPECT_EQ(narrowed, everyPair) << what;
}

struct Moving
{
    Circle circle;
    Vector3 velocity;
};

struct MovingBox
{
    Box box;
    Vector3 velocity;
};

TEST(BroadPhaseTest, PairsExactlyTheOverlappingBoundsInLoopOrder)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Two crowds, a crowd against a few meshes, a few meshes against a crowd: the grid and the pair loop.
    const std::pair<std::size_t, std::size_t> kSizes[] = {{150, 120}, {150, 5}, {9, 120}};
    for (unsigned seed = 1; seed <= 21; ++seed)
    {
        SceneMaker maker(seed);
        // Dividing by three first keeps the size independent of the widening below, which depends
        // on seed % 3. Seeds 6, 7 and 8 all use 9 against 120, but only 6 has wide boxes.
        const auto [outerCount, innerCount] = kSizes[(seed / 3) % 3];
        std::vector<Bounds> outer(outerCount);
        std::vector<Bounds> inner(innerCount);
        for (std::vector<Bounds>* list : {&outer, &inner})
            for (Bounds& b : *list)
            {
                b.minX = maker.Coordinate(60.0f);
                b.minY = maker.Coordinate(20.0f);
                // Every third seed stretches the widths up to 3 * 8 = 24 units, so one box can
                // span many others.
                b.maxX = b.minX + maker.Size() * (seed % 3 == 0 ? 8.0f : 1.0f);
                b.maxY = b.minY + maker.Size();
            }
        // Indices 7 and 3 fit even the shortest lists, of 9 and 5.
        outer[7] = Bounds{-inf, -inf, inf, inf};
        inner[3] = Bounds{0.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f};

        std::vector<IndexPair> expected;
        for (std::uint32_t i = 0; i < outer.size(); ++i)
            for (std::uint32_t j = 0; j < inner.size(); ++j)
            {
                const Bounds& a = outer[i];
                const Bounds& b = inner[j];
                // Comparisons with NaN are false, so the plain overlap check would drop these
                // bounds. The broad phase must instead pair them with everything, leaving the
                // decision to the exact test.
                const bool unbounded = i == 7 || j == 3;
                // The comparisons include equality: boxes that only share an edge are a pair.
                if (unbounded || (a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY))
                    expected.emplace_back(i, j);
            }

        BroadPhase broadPhase;
        std::vector<IndexPair> pairs;
        broadPhase.FindPairs(outer, inner, pairs);
        EXPECT_EQ(pairs, expected) << "seed " << seed;
        // A second call on the same buffers gives the same answer.
        broadPhase.FindPairs(outer, inner, pairs);
        // This also shows that the output is replaced, not appended to, since pairs still holds
        // the first answer when the second call starts.
        EXPECT_EQ(pairs, expected) << "seed " << seed << ", second call";
    }
}

TEST(BroadPhaseTest, SweptTestsFindTheSameContactsAsTheLoopOverEveryPair)
{
    for (unsigned seed = 1; seed <= 10; ++seed)
    {
        SceneMaker maker(seed);
        std::vector<Moving> circlesA(200), circlesB(200);
        std::vector<MovingBox> boxes(60);
        std::vector<Segment> lines(60);
        // The added 0.25 keeps every radius above zero.
        for (std::vector<Moving>* list : {&circlesA, &circlesB})
            for (Moving& m : *list)
                m = Moving{Circle{maker.Position(80.0f), 0.25f + maker.Size()}, maker.Velocity()};
        for (MovingBox& m : boxes)
            m = MovingBox{Box{maker.Position(80.0f), Vector3(maker.Size(), maker.Size(), 0.0f)}, maker.Velocity()};
        for (Segment& line : lines)
        {
            const Vector3 start = maker.Position(80.0f);
            // The end lies within 4 units sideways and 2 units up or down of the start, and may
            // coincide with it, giving a line of no length.
            const Vector3 end(start.x + maker.Coordinate(8.0f) - 4.0f, start.y + maker.Coordinate(4.0f) - 2.0f, 0.0f);
            line = SegmentFromEnds(start, end);
        }

        // Each list is filled in the order of its shapes, since a pair holds positions that must
        // mean the same shape in both lists.
        std::vector<Bounds> boundsA, boundsB, boxBounds, lineBounds;
        for (const Moving& m : circlesA)
            boundsA.push_back(SweptBounds(m.circle, m.velocity, kDt));
        for (const Moving& m : circlesB)
            boundsB.push_back(SweptBounds(m.circle, m.velocity, kDt));
        for (const MovingBox& m : boxes)
            boxBounds.push_back(SweptBounds(m.box, m.velocity, kDt));
        for (const Segment& line : lines)
            lineBounds.push_back(SegmentBounds(line));

        ExpectSameHits<Moving, Moving>(
            circlesA, boundsA, circlesB, boundsB,
            [](const Moving& a, const Moving& b) { return CircleCircle(a.circle, a.velocity, b.circle, b.velocity, kDt); },
            "circle-circle");
        ExpectSameHits<Moving, Segment>(
            circlesB, boundsB, lines, lineBounds,
            [](const Moving& c, const Segment& line) { return CircleLine(c.circle, c.velocity, line, kDt); },
            "circle-line");
        // The boxes meet themselves here, so each box is also tested against itself and each pair
        // comes up in both orders.
        ExpectSameHits<MovingBox, MovingBox>(
            boxes, boxBounds, boxes, boxBounds,
            [](const MovingBox& a, const MovingBox& b) { return BoxBox(a.box, a.velocity, b.box, b.velocity, kDt); },
            "box-box");
        ExpectSameHits<MovingBox, Moving>(
            boxes, boxBounds, circlesA, boundsA,
            [](const MovingBox& b, const Moving& c) {
                return OrientedBoxCircle(OrientedBox{b.box.centre, b.box.extents, 0.0f}, b.velocity, c.circle,
                                         c.velocity, kDt);
            },
            "box-circle");
    }
}
}
