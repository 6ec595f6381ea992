/*
 * Runs a numbered set of byte strings beside a std::map that predicts its answers. A new text gets
 * the size before its insertion as its number, so numbers start at 0, and a repeated text returns
 * the number it already has.
 */
#include "actions/bagofword/string_vector_rbt.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

TEST(StringVectorRBT, NumbersAnyBytesAsAMapWould) {
    std::mt19937 random(1);
    StringVectorRBT set(100, -1, 0);
    std::map<std::string, int> numbers;
    for (int round = 0; round < 20000; ++round) {
        std::string text(round % 500 == 0 ? 300 : random() % 8, ' ');
        // The bytes include zero and values above 0x7F, so a set that stopped at a zero or mixed
        // up signed bytes would differ from the map.
        for (char& byte : text) byte = "\0a\x7F\xE9"[random() % 4];

        const auto [entry, isNew] = numbers.emplace(text, set.size());
        ASSERT_EQ(set.indexOf(text), isNew ? -1 : entry->second);
        ASSERT_EQ(set.insert(text), isNew ? StringVectorRBT::added : entry->second);
    }
    for (const auto& [text, number] : numbers) ASSERT_EQ(set.getString(number), text);
}

// Without balancing, the recursion would be as deep as the set is large.
TEST(StringVectorRBT, TakesSortedInput) {
    StringVectorRBT set(1000, -1, 0);
    // The texts have seven digits each, so text order is number order. Both inserts give 2000000
    // at k = 0, hence 399999 entries from 400000 calls.
    for (int k = 0; k < 200000; ++k) {
        set.insert(std::to_string(2000000 + k));
        set.insert(std::to_string(2000000 - k));
    }
    EXPECT_EQ(set.size(), 399999);
}

TEST(StringVectorRBT, RefusesWhatExceedsItsLimitAndKeepsTheRest) {
    StringVectorRBT set(0, 2, 4);
    EXPECT_EQ(set.insert("a"), StringVectorRBT::added);
    // The length 1 cuts "bc" to "b", which is why inserting "b" below returns 1.
    EXPECT_EQ(set.insertBytes("bc", 1), StringVectorRBT::added);
    EXPECT_EQ(set.insert("c"), StringVectorRBT::refused);
    EXPECT_EQ(set.insert("b"), 1);
    EXPECT_EQ(set.indexOf("c"), -1);
    set.freeChunks();
    EXPECT_EQ(set.indexOf("a"), -1);
}
