// Changes on their way to the file. A frame's changes form one batch; the main thread hands over
// whole batches only, so any run of changes the writer takes is a sequence of whole batches.
#pragma once
#include "platform/prefs/PrefsValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct PrefChange {
    enum class Op : uint8_t { Set, Delete, DeleteAll };
    Op op = Op::Set;
    std::string key;  // empty for DeleteAll
    PrefValue value;  // for Set
};

// One or more frames' changes, in order.
using PrefBatch = std::vector<PrefChange>;

// Whole batches merged in order: applying the set in one transaction leaves the file as applying
// each batch in turn would, so no batch is ever half applied.
class PrefChangeSet {
public:
    void Merge(PrefBatch& batch);  // moves the keys and values out of `batch`
    bool Empty() const { return !clearAll && changes.empty(); }
    void Clear();

    bool ClearsAll() const { return clearAll; }
    // Final state per key: a value to store, or none to delete.
    const std::map<std::string, std::optional<PrefValue>, std::less<>>& Changes() const { return changes; }

private:
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> changes;
};
