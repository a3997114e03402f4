/*
 * Checks how the problems met at startup are reduced to distinct texts and turned into one
 * message.
 */
#include "formats/StartupReport.h"

#include <gtest/gtest.h>

using namespace brackwell;

TEST(StartupReport, EachProblemIsToldOnceInTheOrderMet)
{
    // Four entries leave two: the empty one is dropped, and the last repeats the first, which
    // keeps its earlier place.
    const std::vector<std::string> problems = {"Cannot open file \"a.txt\". No MOD is selected.", "",
                                               "Cannot open file \"b.txt\".",
                                               "Cannot open file \"a.txt\". No MOD is selected."};
    EXPECT_EQ(distinctProblems(problems),
              (std::vector<std::string>{"Cannot open file \"a.txt\". No MOD is selected.", "Cannot open file \"b.txt\"."}));

    EXPECT_EQ(startupReport(problems), "Brackwell started, but 2 things went wrong:\n\n"
                                       "- Cannot open file \"a.txt\". No MOD is selected.\n\n"
                                       "- Cannot open file \"b.txt\".");
    EXPECT_EQ(startupReport({"x"}), "Brackwell started, but one thing went wrong:\n\n- x");
    EXPECT_EQ(startupReport({}), "");
    // A list with nothing but empty texts counts as no problem, so the report is empty too.
    EXPECT_EQ(startupReport({""}), "");
}
