/*
 * Parses the leveling table and lays out the positions and slots it grants, all parented to the
 * build. fetchBuildLevels() joins the steps: it waits for the document, parses it and only then
 * touches the build, so a DataSourceError from the read is logged and changes nothing.
 */
#include "character/buildskeleton.h"

#include "catalogue/datasource.h"
#include "catalogue/pathrules.h"
#include "character/build.h"
#include "character/logging.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

LevelingTable parseLevelingTable(const QJsonDocument &document)
{
    LevelingTable table;
    const QJsonObject root = document.object();
    // A missing or mistyped number reads as 0, so such a row grants nothing instead of failing.
    for (const QJsonValue row : root.value(u"levels").toArray()) {
        const QJsonObject step = row.toObject();
        table.levels.append({step.value(u"level").toInt(), step.value(u"powers").toInt(), step.value(u"slots").toInt()});
    }
    for (const QJsonValue name : root.value(u"inherents").toArray())
        table.inherents.append(name.toString());
    return table;
}

void buildEmptyBuild(Build &build, const QList<LevelStep> &levels, const QStringList &inherents)
{
    QList<BuildSlotEntry *> positions;
    QList<EnhancementSlot *> pool;
    for (const LevelStep &step : levels) {
        // k starts at 1 because it is cast to the type: a level with 2 powers gets types 1 and 2,
        // a level with 1 power gets ANY.
        for (int k = 1; k <= step.powers; ++k) {
            auto *position = new BuildSlotEntry(&build);
            position->setLevel(step.level);
            position->setPowersetType(step.powers >= 2 ? PowersetType(k) : PowersetType::ANY);
            positions.append(position);
        }
        for (int s = 0; s < step.slots; ++s)
            pool.append(new EnhancementSlot(step.level, &build));
    }
    build.buildSlots.assign(positions);
    build.enhancementSlots.assign(pool);

    QList<BuildSlotEntry *> inherentPositions;
    for (const QString &name : inherents) {
        auto *position = new BuildSlotEntry(&build);
        // Parented to the position, which thereby owns the placeholder.
        auto *power = new Power(position);
        power->setValue(name);
        position->setPower(power);
        position->setPowersetType(PowersetType::INHERIT);
        position->setDisabled(true);
        inherentPositions.append(position);
    }
    build.inherentSlots.assign(inherentPositions);
}

QCoro::Task<> fetchBuildLevels(Build &build, DataSource &source)
{
    try {
        const QString path = paths::levelingTable.toString();
        // The coroutine holds references, so the build and the source must outlive this wait.
        const QJsonDocument document = co_await source.get(path);
        const LevelingTable table = parseLevelingTable(document);
        buildEmptyBuild(build, table.levels, table.inherents);
    } catch (const DataSourceError &error) {
        qCCritical(buildLog).noquote() << error.what();
    }
}

} // namespace zarno
