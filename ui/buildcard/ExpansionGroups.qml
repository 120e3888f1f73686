pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

/** Links the expansion panels that share a group name: opening one closes the others. */
QtObject {
    /** @brief A panel of @p group opened; the other panels of that group close. */
    signal opened(string group, Item panel)
}
