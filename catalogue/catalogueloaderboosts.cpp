// CatalogueLoader, the enhancement catalogue: generic enhancements and categories from the program's
// own table, the special enhancements from their power files, the sets of each category from the set
// group file, the pieces of a set from its set file.

#include "catalogue/catalogueloader.h"

#include "catalogue/boostgroup.h"
#include "catalogue/catalogue.h"
#include "catalogue/datasource.h"
#include "catalogue/detachedtask.h"
#include "catalogue/logging.h"
#include "catalogue/pathrules.h"
#include "catalogue/setbonusparser.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The picture prefix of a set, chosen by its first conversion group.
QString setIconPrefix(const QStringList &conversionGroups)
{
    // QStringList::value gives an empty string for an empty list, so a set without conversion
    // groups falls through to "IO_". Groups after the first have no say.
    const QString first = conversionGroups.value(0);
    if (first == u"Rarity: Archetype" || first == u"Rarity: Superior Archetype")
        return u"AO_"_s;
    if (first == u"Rarity: Summer Blockbuster Double Feature")
        return u"SBB_"_s;
    if (first == u"Rarity: Winter Pack Series" || first == u"Rarity: Superior Winter Pack Series")
        return u"WO_"_s;
    return u"IO_"_s;
}

// The special enhancements' families, as the boost powerset index names them ("boosts.hamidon_debuff_accuracy").
constexpr QStringView specialBoostPrefixes[]
    = {u"boosts.hamidon_", u"boosts.synthetic_hamidon_", u"boosts.hydra_", u"boosts.titan_", u"boosts.dsync_", u"boosts.yins_"};

// The comparison is case-sensitive and anchored at the start. Every prefix holds "boosts.", so a
// name that passes is sure to contain a point, which specialBoostFilesOf relies on when it cuts
// the name.
bool isSpecialBoost(QStringView powersetName)
{
    return std::any_of(std::begin(specialBoostPrefixes), std::end(specialBoostPrefixes), [powersetName](QStringView prefix) {
        return powersetName.startsWith(prefix);
    });
}

} // namespace

// This is the read-ahead step for set files: once one is read, the power files of its pieces and
// bonuses follow. The lambda captures nothing, so it does not depend on a loader, and the null
// last member ends the chain there.
FollowUp CatalogueLoader::setPowerFiles()
{
    const auto pathsOf = [](const DocumentRead &read) {
        return setPowerFilesOf(read.setFile);
    };
    return FollowUp{pathsOf, {}, DocumentForm::PowerFile, nullptr};
}

// Only this member of the index is asked for. It is the one specialBoostFilesOf looks up, so the
// two must name the same key.
const QStringList CatalogueLoader::boostPowersetIndexMembers{u"powerset_names"_s};

QStringList CatalogueLoader::specialBoostFilesOf(const QJsonDocument &boostPowersetIndex)
{
    QStringList files;
    for (const QJsonValue entry : boostPowersetIndex.object().value(u"powerset_names").toArray()) {
        const QString name = entry.toString();
        // The cut is after the first point: "boosts.hamidon_debuff_accuracy" gives
        // "hamidon_debuff_accuracy".
        if (isSpecialBoost(name))
            files.append(paths::boostPowerFile(name.sliced(name.indexOf(u'.') + 1)));
    }
    return files;
}

// The groups made here are the ones fetchBoostsets fills with sets, so this has to finish before
// that starts. A failure of the table itself goes to the caller, while failures of single power
// files are logged further down.
QCoro::Task<> CatalogueLoader::fetchBoosts()
{
    const QString path = paths::boostTable.toString();
    const QJsonDocument table = co_await m_source.get(path);
    const QJsonObject root = table.object();
    // A missing member reads as undefined and fails isArray as well, so one test covers both
    // absence and a wrong type. It stands before any record is made, so a bad table leaves the
    // catalogue untouched.
    if (!root.value(u"generics").isArray() || !root.value(u"categories").isArray())
        throw DataSourceError(path, u"lacks generics or categories"_s);

    QList<Boost *> generics;
    // The invention of each generic type: its power file holds the schedule and what it boosts.
    QStringList inventionPowers;
    for (const QJsonValue entry : root.value(u"generics").toArray()) {
        const QJsonObject generic = entry.toObject();
        auto *boost = new Boost(&m_catalogue);
        boost->setLabel(generic.value(u"name").toString());
        boost->setValue(generic.value(u"type").toString());
        boost->setGroup(u"generic"_s);
        QString icon = generic.value(u"icon").toString();
        // Only the first "IO_" is swapped, and 3 is its length: "IO_Accuracy.png" would become
        // "TO_Training_Accuracy.png". A name without it is kept as it is.
        const qsizetype io = icon.indexOf(u"IO_");
        if (io >= 0)
            icon.replace(io, 3, u"TO_Training_"_s);
        boost->setIcon(u"img:/icon/boosts/generic/"_s + icon);
        generics.append(boost);
        // An empty power name is appended too. readBoostEffects pairs the two lists by position,
        // and leaving one out would shift the effects of every later generic.
        inventionPowers.append(generic.value(u"power").toString());
    }
    // The effects are read before the generics enter the catalogue, so no one finds them there
    // half filled. readBoostEffects logs its own read errors, so a missing power file does not
    // stop the assignment below.
    const QCoro::Task<> effects = readBoostEffects(generics, inventionPowers);
    co_await effects;
    m_catalogue.genericBoosts.assign(generics);

    QList<BoostGroup *> groups;
    for (const QJsonValue entry : root.value(u"categories").toArray()) {
        const QJsonObject category = entry.toObject();
        const QString name = category.value(u"name").toString();
        // The copy is there because replace changes the string in place, and the name with its
        // spaces is still needed as the label. "Ranged Damage" gives the value "Ranged_Damage".
        const QString value = QString(name).replace(u' ', u'_');
        const QString icon = u"img:/icon/boosts/generic/"_s + category.value(u"icon").toString();
        auto *group = new BoostGroup(&m_catalogue);
        group->setLabel(name);
        group->setValue(value);
        group->setIcon(icon);
        group->boost()->setLabel(name);
        group->boost()->setValue(value);
        group->boost()->setGroup(u"category"_s);
        group->boost()->setIcon(icon);
        groups.append(group);
    }
    m_catalogue.boostGroups.assign(groups);
    co_await fetchSpecialBoosts();
}

QCoro::Task<> CatalogueLoader::fetchSpecialBoosts()
{
    // Without them the planner still works; a build that slots one reports it unknown.
    try {
        // GCC 12: no temporary with a destructor inside a co_await expression.
        const QCoro::Task<QJsonDocument> indexRead = m_source.get(paths::boostPowersetIndex.toString(), boostPowersetIndexMembers);
        const QJsonDocument index = co_await indexRead;
        // The same list drives the announcement and the loop, so the files are announced in the
        // order they are awaited.
        const QStringList files = specialBoostFilesOf(index);
        const Prefetch ahead = m_source.prefetchPowerFiles(files);
        QList<Boost *> boosts;
        for (const QString &path : files) {
            const QCoro::Task<PowerFileValues> read = m_source.getPowerFile(path);
            PowerFileValues power = co_await read;
            auto *boost = new Boost(&m_catalogue);
            boost->setLabel(power.displayName);
            boost->setValue(power.name);
            boost->setGroup(u"special"_s);
            // They are powers of the data set, and their pictures go by the powers' rule.
            boost->setIcon((u"img:/icon/powers/"_s + power.icon).toLower());
            boost->setEffects(std::move(power.effects));
            boosts.append(boost);
        }
        // The list is assigned only once every file has been read. The try spans the whole loop,
        // so one failing power file leaves specialBoosts as it was.
        m_catalogue.specialBoosts.assign(boosts);
    } catch (const DataSourceError &error) {
        qCWarning(catalogueLog).noquote() << error.what();
    }
}

QCoro::Task<> CatalogueLoader::fetchSetBonusTable()
{
    // Without the table the sets still load; their bonuses then show no values.
    try {
        const QJsonDocument table = co_await m_source.get(paths::setBonusTable.toString());
        m_catalogue.setBonusTable = parseSetBonusTable(table);
    } catch (const DataSourceError &error) {
        qCWarning(catalogueLog).noquote() << error.what();
    }
}

// Every mode lists the sets under their groups. Mode 0 then starts the set reads without waiting,
// mode 1 awaits each in turn, and another value stops after the listing.
QCoro::Task<> CatalogueLoader::fetchBoostsets(int mode)
{
    const QString path = paths::boostsetGroups.toString();
    const QJsonDocument file = co_await m_source.get(path);
    const QJsonObject setsByCategory = file.object();
    const QList<BoostGroup *> groups = m_catalogue.boostGroups.toList();
    // This is awaited before any set file is read, because fetchBoostset looks up each set's entry
    // in the table when it works out the bonus rules.
    co_await fetchSetBonusTable();

    // QJsonObject keeps its keys sorted, so the lines come in that order rather than the file's.
    for (auto it = setsByCategory.begin(); it != setsByCategory.end(); ++it) {
        // A category in the file that no group claims is only logged. The reverse case, a group
        // without sets in the file, throws in the loop below.
        const bool known = std::any_of(groups.cbegin(), groups.cend(), [&](const BoostGroup *group) {
            return group->label() == it.key();
        });
        if (!known)
            qCWarning(catalogueLog).noquote() << u"["_s + it.key() + u"]"_s;
    }

    for (BoostGroup *group : groups) {
        // The file's keys are matched against the label, which keeps its spaces, and not against
        // the value with its underscores.
        const QJsonValue entries = setsByCategory.value(group->label());
        if (!entries.isArray())
            throw DataSourceError(path, u"has no sets for the category "_s + group->label());
        for (const QJsonValue entry : entries.toArray()) {
            const QJsonObject listing = entry.toObject();
            auto *set = new BoostSet(group);
            set->setLabel(listing.value(u"display_name").toString());
            set->setValue(listing.value(u"name").toString());
            group->boostSets()->append(set);
        }
    }

    if (mode != 0 && mode != 1)
        co_return;
    // Each set is paired with its group's value, which becomes the group of its pieces. Sets
    // already loaded are left out, so their files are neither announced nor read.
    QList<std::pair<BoostSet *, QString>> toRead;
    for (BoostGroup *group : groups) {
        for (BoostSet *set : *group->boostSets()) {
            if (!set->loaded())
                toRead.append({set, group->value()});
        }
    }
    if (mode == 0) {
        // fetchBoostset takes the group by value, so a detached read keeps its own copy after
        // toRead is gone.
        for (const auto &[set, group] : std::as_const(toRead))
            startDetached(fetchBoostset(set, group), u"fetchBoostset "_s + set->value());
        co_return;
    }
    QStringList setFiles;
    for (const auto &[set, group] : std::as_const(toRead))
        setFiles.append(paths::boostSetFile(set->value()));
    // The follow-up lets the read-ahead continue from each set file to the power files it names,
    // which fetchBoostset awaits right after the set file.
    const Prefetch ahead = m_source.prefetchSetFiles(setFiles, setPowerFiles());
    for (const auto &[set, group] : std::as_const(toRead))
        co_await fetchBoostset(set, group);
}

// Pieces come first and bonuses second, the order in which fetchBoostset reads them. A power named
// more than once is listed as often as it is named.
QStringList CatalogueLoader::setPowerFilesOf(const SetFileValues &setFile)
{
    QStringList files;
    for (const SetFilePiece &piece : setFile.pieces)
        files.append(paths::powerFile(piece.power));
    for (const QString &power : bonusPowersOf(setFile))
        files.append(paths::powerFile(power));
    return files;
}

// Both the read-ahead and fetchBoostset take their bonus powers from here, so what is announced
// and what is read cannot drift apart.
QStringList CatalogueLoader::bonusPowersOf(const SetFileValues &setFile)
{
    QStringList powers;
    for (const SetFileBonusEntry &bonus : setFile.bonuses) {
        // PvP bonuses never count towards the totals.
        if (!bonus.pvp)
            powers.append(bonus.autoPowers);
    }
    // Globals carry no PvP test here; each one's power is taken.
    for (const SetFileGlobal &global : setFile.globals)
        powers.append(global.power);
    return powers;
}

// The effects are kept once for all sets, under the lower-case power name. A power that fails is
// not entered, so the next set that names it tries the read again.
QCoro::Task<> CatalogueLoader::readSetBonusEffects(QStringList powers)
{
    for (const QString &power : std::as_const(powers)) {
        const QString key = power.toLower();
        // This skips powers another set has brought in as well as repeats within this list.
        if (m_catalogue.setBonusEffects.contains(key))
            continue;
        try {
            const QCoro::Task<PowerFileValues> read = m_source.getPowerFile(paths::powerFile(power));
            const PowerFileValues file = co_await read;
            m_catalogue.setBonusEffects.insert(key, file.effects);
        } catch (const DataSourceError &error) {
            qCWarning(catalogueLog).noquote() << error.what();
        }
    }
}

// For a boost table this gives the files fetchBoosts reads for its generics, in the same order and
// with empty power names dropped, without making any Boost.
QStringList CatalogueLoader::inventionPowerFilesOf(const QJsonDocument &boostTable)
{
    QStringList files;
    for (const QJsonValue generic : boostTable.object().value(u"generics").toArray()) {
        const QString power = generic.toObject().value(u"power").toString();
        if (!power.isEmpty())
            files.append(paths::powerFile(power));
    }
    return files;
}

// The power at position i belongs to the boost at position i, so the second list must be at least
// as long as the first. An empty name marks a boost that has no power file.
QCoro::Task<> CatalogueLoader::readBoostEffects(QList<Boost *> boosts, QStringList powers)
{
    QStringList files;
    for (const QString &power : std::as_const(powers)) {
        if (!power.isEmpty())
            files.append(paths::powerFile(power));
    }
    // The files list has the empty names taken out, so its positions no longer match the boosts.
    // It serves the announcement only, and the loop goes back to powers.
    const Prefetch ahead = m_source.prefetchPowerFiles(files);
    for (qsizetype i = 0; i < boosts.size(); ++i) {
        if (powers.at(i).isEmpty())
            continue;
        // A piece without its power file still slots; it only adds nothing to the figures.
        try {
            const QCoro::Task<PowerFileValues> read = m_source.getPowerFile(paths::powerFile(powers.at(i)));
            PowerFileValues file = co_await read;
            boosts.at(i)->setEffects(std::move(file.effects));
        } catch (const DataSourceError &error) {
            qCWarning(catalogueLog).noquote() << error.what();
        }
    }
}

QCoro::Task<> CatalogueLoader::fetchBoostset(BoostSet *set, QString group)
{
    // The turn is a local, so it is held across all the awaits until the function returns. The
    // loaded flag is tested after it is granted, because an earlier holder may have finished the
    // set while this call waited.
    const RecordGuard::Turn turn = co_await m_boostsetTurns.enter(set);
    if (set->loaded())
        co_return;
    const QString path = paths::boostSetFile(set->value());
    try {
        // Read and checked on the worker: a set file that fails leaves no half-made pieces behind for
        // the next read to add to.
        const QCoro::Task<SetFileValues> read = m_source.getSetFile(path);
        const SetFileValues file = co_await read;
        // The rules are parsed before the first setter runs, so an error thrown here leaves the
        // set as it was. A set without an entry in the table is parsed with a default one.
        const SetFileBonuses bonusRules = parseSetFileBonuses(file, m_catalogue.setBonusTable.value(set->value()));
        // A set labelled "Sting of the Manticore" with no special conversion group gets
        // "img:/icon/boosts/sets/IO_Sting_of_the_Manticore.png". All its pieces share this
        // picture.
        const QString icon = u"img:/icon/boosts/sets/"_s + setIconPrefix(file.conversionGroups) + QString(set->label()).replace(u' ', u'_') + u".png"_s;
        set->setConversionGroups(file.conversionGroups);
        set->setIcon(icon);
        set->setBonuses(file.bonusTexts);
        set->setBonusRules(bonusRules.steps, bonusRules.globals);
        // The pieces gather in a local list while their effects are read, so the set does not show
        // them before they are filled.
        QList<Boost *> pieces;
        QStringList piecePowers;
        for (const SetFilePiece &piece : file.pieces) {
            auto *boost = new Boost(set);
            boost->setLabel(piece.label);
            // The value is what follows the last point, so "a.b.c" gives "c". Without a point
            // lastIndexOf returns -1, the slice starts at 0 and the whole name is kept.
            boost->setValue(piece.power.sliced(piece.power.lastIndexOf(u'.') + 1));
            boost->setGroup(group);
            boost->setIcon(icon);
            boost->setAspects(piece.aspects);
            boost->setCatalyzesTo(piece.catalyzesTo);
            pieces.append(boost);
            piecePowers.append(piece.power);
        }
        // Pieces and their powers were appended in step, as readBoostEffects needs. The full power
        // name goes in, since the shortened value no longer leads to the file.
        const QCoro::Task<> effects = readBoostEffects(pieces, piecePowers);
        co_await effects;
        const QCoro::Task<> bonusEffects = readSetBonusEffects(bonusPowersOf(file));
        co_await bonusEffects;
        for (Boost *piece : std::as_const(pieces))
            set->boosts()->append(piece);
        // This is set last, after the pieces are in, so a set marked loaded has them. After a
        // caught error it stays false, and a later call reads the set again.
        set->setLoaded(true);
    } catch (const DataSourceError &error) {
        qCWarning(catalogueLog).noquote() << error.what();
    }
}

} // namespace zarno
