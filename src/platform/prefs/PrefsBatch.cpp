/*
 * Folds changes, in order, into one final state per key, so Set 1, Set 2, Delete leaves a single
 * delete.
 */
#include "platform/prefs/PrefsBatch.h"

void PrefChangeSet::Merge(PrefBatch& batch)
{
    for (PrefChange& change : batch) {
        switch (change.op) {
        case PrefChange::Op::Set:
            changes.insert_or_assign(std::move(change.key), std::move(change.value));
            break;
        case PrefChange::Op::Delete:
            changes.insert_or_assign(std::move(change.key), std::nullopt);
            break;
        case PrefChange::Op::DeleteAll:
            // Only earlier changes are dropped; a Set after this point is kept beside clearAll.
            changes.clear();
            clearAll = true;
            break;
        }
    }
}

void PrefChangeSet::Clear()
{
    clearAll = false;
    changes.clear();
}
