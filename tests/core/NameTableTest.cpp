// The table of names that the check and the compiler look every name up in.
#include "check/NameTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using brackwell::check::NameTable;

namespace {

// Names that share long beginnings and endings, differ in one character or
// in length only, and are empty: the hash must tell them all apart, and the
// table must find each through many rounds of growing.
std::vector<std::string> awkwardNames()
{
    std::vector<std::string> names = {"", "a", "b", "ab", "ba", "abc", "abcdefg", "abcdefgh", "abcdefghi"};
    for (int i = 0; i < 3000; ++i)
        names.push_back("EDITVAR_" + std::to_string(i) + "_MOD_LONG_SUFFIX");
    for (int i = 1; i < 300; ++i)
        names.push_back(std::string(static_cast<size_t>(i), 'x'));
    return names;
}

} // namespace

TEST(NameTable, FindsEveryNameAddedAndNoOther)
{
    const std::vector<std::string> names = awkwardNames();
    NameTable<int> table;
    for (size_t i = 0; i < names.size(); ++i) {
        auto [value, fresh] = table.tryEmplace(names[i]);
        ASSERT_TRUE(fresh) << names[i];
        *value = static_cast<int>(i);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const int* value = table.find(names[i]);
        ASSERT_NE(value, nullptr) << names[i];
        EXPECT_EQ(*value, static_cast<int>(i)) << names[i];
        // A second addition finds the first and keeps its value.
        auto [again, fresh] = table.tryEmplace(names[i]);
        EXPECT_FALSE(fresh);
        EXPECT_EQ(*again, static_cast<int>(i));
    }
    for (const std::string missing : {"EDITVAR_3000_MOD_LONG_SUFFIX", "EDITVAR_1_MOD_LONG_SUFFIy", "c", "abcdefgi"})
        EXPECT_EQ(table.find(missing), nullptr) << missing;
    EXPECT_THROW(table.at("not there"), std::out_of_range);
}

TEST(NameTable, AnEmptyOrReservedTableAnswersLikeAFilledOne)
{
    NameTable<int> empty;
    EXPECT_EQ(empty.find("x"), nullptr);
    EXPECT_FALSE(empty.contains(""));

    NameTable<int> reserved;
    reserved.reserve(0);
    reserved.reserve(1000);
    reserved["x"] = 7;
    EXPECT_TRUE(reserved.contains("x"));
    EXPECT_EQ(reserved.at("x"), 7);
    EXPECT_FALSE(reserved.contains("y"));
}
