#pragma once

#include <QStringView>

namespace zarno {

/*
 * Names in build files that the carried data calls otherwise. Every entry is checked against the data
 * by the tests; add one only when the data proves it.
 */

/// A part of a name that other planners write in other words; the first occurrence is replaced.
struct NameCorrection {
    QStringView written;
    QStringView meant;
};

/// Applied in this order to every piece name that an import looks up.
inline constexpr NameCorrection importedNameCorrections[] = {
    {u"Convalesence", u"Convalescence"},
    {u"Accuracy +6%", u"+ToHit"},
    {u"TP Protection +3% Def (All)", u"Teleportation Protection, +Def(All)"},
    {u" : ", u": "},
    {u"Coercive Persuasion: Confused", u"Coercive Persuasion: Confuse Duration"},
};

/// A whole name that older files carry for a record of this data revision.
struct KnownRename {
    QStringView former;
    QStringView current;
};

/// Powers renamed in the data: same powerset and level, the former name now the display name.
inline constexpr KnownRename renamedPowers[] = {
    {u"Dominator_Control.Arsenal_Control.Smoke_Canister", u"Dominator_Control.Arsenal_Control.Smoke_Grenade"},
    {u"Dominator_Control.Arsenal_Control.Tri_Cannon", u"Dominator_Control.Arsenal_Control.Gun_Drone"},
};

/// Set pieces renamed in the data: same set, same position in it.
inline constexpr KnownRename renamedPieces[] = {
    {u"Shield Wall: +Res (Teleportation), +5% Res (All)", u"Shield Wall: +Res(All)"},
    {u"Reactive Defenses: Scaling Resist Damage", u"Reactive Defenses: +Res(All)"},
};

/// The current name of @p name by @p renames, or an empty view when it was not renamed.
template<typename Names>
[[nodiscard]] constexpr QStringView currentName(const Names &renames, QStringView name)
{
    for (const KnownRename &rename : renames) {
        if (rename.former == name)
            return rename.current;
    }
    return {};
}

} // namespace zarno
