#pragma once

#include <QList>

#include <algorithm>

namespace zarno {

/**
 * Sorts records by label in ascending order of character codes (every capital before every small
 * letter). Stable: equal labels keep the order in which they were added.
 */
template<typename Record>
void sortByLabel(QList<Record *> &records)
{
    std::stable_sort(records.begin(), records.end(), [](const Record *a, const Record *b) {
        return a->label() < b->label();
    });
}

} // namespace zarno
