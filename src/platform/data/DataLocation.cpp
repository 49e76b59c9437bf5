/*
 * Narrows down the place of a value as loading goes deeper, and turns it into the text of a
 * DataError. Each With method returns a changed copy, so the caller's own location still fits the
 * next sibling.
 */
#include "platform/data/DataLocation.h"

#include "platform/data/DataError.h"

DataLocation DataLocation::WithObject(std::string path) const
{
    DataLocation moved = *this;
    moved.object = std::move(path);
    // The old component and field do not belong to the new object, so they must not carry over;
    // file and within do.
    moved.component.clear();
    moved.field.clear();
    return moved;
}

DataLocation DataLocation::WithComponent(std::string type) const
{
    DataLocation moved = *this;
    moved.component = std::move(type);
    moved.field.clear();
    return moved;
}

DataLocation DataLocation::WithField(std::string name) const
{
    DataLocation moved = *this;
    moved.field = std::move(name);
    return moved;
}

std::string DataLocation::Describe() const
{
    std::string text = file;
    std::string separator = ": ";
    auto add = [&](const char* label, const std::string& value) {
        // Empty parts are skipped: with only a field set, the text is "a.json: field id".
        if (value.empty()) return;
        text += separator + label + value;
        separator = ", ";
    };
    add("object ", object);
    add("component ", component);
    add("field ", field);
    return text;
}

void DataLocation::Fail(const std::string& what) const
{
    std::string message = Describe() + ": " + what;
    if (!within.empty()) message += " (" + within + ")";
    throw DataError(message);
}
