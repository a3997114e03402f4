/*
 * Builds small JSON texts with JsonWriter and compares the whole output, first for the escaping of
 * single strings and then for the commas between members and elements.
 */
#include "files/JsonWriter.h"

#include <gtest/gtest.h>

using namespace brackwell;

TEST(JsonWriter, EscapesWhatJsonCannotHoldAsItIs)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\path", R"("C:\\path")"},
        {"two\nlines\r\n", R"("two\nlines\r\n")"},
        {"\ttab", R"("\ttab")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"Grüße ✓", "\"Grüße ✓\""},
        {"", R"("")"},
    };
    for (const auto& [text, json] : cases) {
        JsonWriter w;
        w.value(text);
        EXPECT_EQ(w.text(), json) << text;
    }
}

TEST(JsonWriter, SeparatesMembersAndElementsAtEveryDepth)
{
    JsonWriter w;
    w.beginObject();
    w.key("a").value(1);
    w.key("empty").beginArray().endArray();
    w.key("list").value(std::vector<std::string>{"x", "y"});
    w.key("nested").beginArray();
    w.beginObject().key("on").value(true).endObject();
    // A second member needs its comma here, while the first after an opening brace has none.
    w.beginObject().key("on").value(false).key("n").value(-2).endObject();
    w.endArray();
    w.key("none").beginObject().endObject();
    w.endObject();
    EXPECT_EQ(w.text(), R"({"a":1,"empty":[],"list":["x","y"],"nested":[{"on":true},{"on":false,"n":-2}],"none":{}})");
}
