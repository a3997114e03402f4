#include "store/ModNameList.h"

#include "store/Store.h"

namespace brackwell {

namespace {
std::vector<Setting*> nameFields(const Store& store)
{
    std::vector<Setting*> fields;
    for (Setting* s : store.ofKind(Kind::TextField))
        if (s->name().rfind("edtMOD_", 0) == 0)
            fields.push_back(s);
    return fields;
}
} // namespace

std::vector<std::string> modNameLines(const Store& store)
{
    std::vector<std::string> lines;
    for (const Setting* s : nameFields(store))
        lines.push_back(s->text());
    return lines;
}

void applyModNameLines(Store& store, const std::vector<std::string>& lines)
{
    const std::vector<Setting*> fields = nameFields(store);
    for (size_t i = 0; i < fields.size() && i < lines.size(); ++i)
        store.setText(*fields[i], lines[i]);
}

} // namespace brackwell
