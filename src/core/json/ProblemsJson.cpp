/*
 * Writes the problems of a check as a JSON array, in the order given; with no problems the array
 * is empty.
 */
#include "json/ProblemsJson.h"

#include "files/JsonWriter.h"

namespace brackwell {

std::string problemsJson(const std::vector<Problem>& problems)
{
    JsonWriter json;
    json.beginArray();
    for (const Problem& p : problems)
        json.beginObject().key("line").value(p.line).key("column").value(p.column).key("message").value(p.message).endObject();
    json.endArray();
    return json.text();
}

} // namespace brackwell
