#include "model/ExistingScript.h"

#include "model/Store.h"

namespace brackwell {

std::string existingSlot(const Store& store, int n)
{
    const Setting* s = store.find("ExistingSlot" + std::to_string(n));
    return s ? s->text() : std::string();
}

} // namespace brackwell
