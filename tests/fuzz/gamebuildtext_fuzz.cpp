// libFuzzer target: any bytes as the game's own build text through the reader and the import into a
// small catalogue. Aborts when the reader fails without a reason, lets a power keep a level out of
// range (a granted power's 0 aside) or more slots than it holds, when a text of the game's form that
// reads is not imported, or when the import leaves the build unsound.

#include "fixturestore.h"

#include "buildfile/gamebuildtext.h"
#include "character/buildinvariants.h"
#include "character/enhancementslotrules.h"

#include <QCoroTask>

#include <cstdint>
#include <cstdlib>

using namespace zarno;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const GameBuildRead read = readGameBuildText(text);
    if (!read.build) {
        if (read.error.isEmpty())
            std::abort();
        return 0;
    }
    for (const MbdPowerEntry &entry : read.build->powerEntries) {
        const bool levelInRange = entry.level == MbdPowerEntry::grantedLevel || (entry.level >= 1 && entry.level <= 50);
        if (entry.slotEntries.size() > maximumSlotsPerPosition || !levelInRange)
            std::abort();
    }

    fuzz::FixtureStore fixture;
    PlannerStore &store = fixture.store();
    const std::optional<MbdImportReport> report = QCoro::waitFor(store.mbdImporter().importText(text));
    if (isGameBuildText(text) && !report && read.build)
        std::abort();
    if (!buildInvariantViolations(store.build(), SlotLimit::Unchecked).isEmpty())
        std::abort();
    return 0;
}
