.pragma library

// The lines of an enhancement menu's choice area, worked out from a power: first its generic
// enhancements, then one line per set of each category it accepts. A line is { boosts: [Boost] } for
// the generics or { set: BoostSet } for a set, whose pieces fill in as the set is read.

function findGroup(boostGroups, label) {
    for (let i = 0; i < boostGroups.count; ++i) {
        const group = boostGroups.get(i)
        if (group.label === label)
            return group
    }
    return null
}

function lines(power, boostGroups) {
    const generics = []
    const result = [{ boosts: generics, set: null }]
    if (!power)
        return result
    const boosts = power.boosts
    for (let i = 0; i < boosts.count; ++i) {
        const boost = boosts.get(i)
        if (boost.group === "generic")
            generics.push(boost)
    }
    for (let i = 0; i < boosts.count; ++i) {
        const boost = boosts.get(i)
        if (boost.group === "generic")
            continue
        const group = findGroup(boostGroups, boost.label)
        if (!group)
            continue
        const sets = group.boostSets
        for (let j = 0; j < sets.count; ++j)
            result.push({ boosts: null, set: sets.get(j) })
    }
    return result
}

// "generic<br />Accuracy", "Ranged Damage<br />Devastation: Accuracy/Damage", or the label alone.
function caption(boost) {
    if (!boost)
        return ""
    return boost.group ? boost.group.replace(/_/g, " ") + "<br />" + boost.label : boost.label
}
