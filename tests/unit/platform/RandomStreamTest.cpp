#include <gtest/gtest.h>

#include <array>

#include "platform/RandomStream.h"

namespace wyrm
{
namespace
{
TEST(RandomStream, TheSameSeedGivesTheSameDrawsAndStreamsAreIndependent)
{
    Random::Seed(42);
    std::array<int, 8> first{};
    for (int& value : first)
    {
        value = Random::Gameplay().Range(0, 1000);
    }
    Random::Seed(42);
    Random::Cosmetic().Range(0, 1000);  // drawing elsewhere must not disturb gameplay
    for (int value : first)
    {
        EXPECT_EQ(Random::Gameplay().Range(0, 1000), value);
    }
}

TEST(RandomStream, RangesKeepTheirBounds)
{
    RandomStream stream(7);
    std::array<int, 5> seen{};
    for (int i = 0; i < 5000; ++i)
    {
        const int value = stream.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        ++seen[static_cast<std::size_t>(value + 2)];
        const float f = stream.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    for (int count : seen)
    {
        EXPECT_GT(count, 800);  // every value comes up, roughly evenly
    }
    EXPECT_EQ(stream.Range(4, 4), 4);
    EXPECT_EQ(stream.Range(5, 1), 5);
}

TEST(RandomStream, TheFirstDrawsOfAKnownSeedNeverChange)
{
    // Pinned so that a change of generator, which would change every seeded game, is noticed.
    RandomStream stream(1);
    for (int expected : {57, 22, 0, 83})
    {
        EXPECT_EQ(stream.Range(0, 100), expected);
    }
    EXPECT_FLOAT_EQ(stream.Range(0.0f, 1.0f), 0.697178423f);
}

}  // namespace
}  // namespace wyrm
