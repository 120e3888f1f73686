// libFuzzer target: any bytes through the text step, the JSON step, the reader, the writer and the
// import into a small catalogue. Aborts when a written text does not read back as what was written, or
// when the import leaves the build unsound (a pool slot in two positions, an own slot missing).

#include "fixturestore.h"

#include "buildfile/mbdreader.h"
#include "buildfile/mbdtext.h"
#include "buildfile/mbdwriter.h"
#include "character/buildinvariants.h"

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
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const MbdTextStep textStep = mbdTextStep(QString::fromUtf8(input));
    if (textStep.kind == MbdTextStep::Json && textStep.text.isEmpty())
        std::abort();

    const MbdJsonStep jsonStep = mbdJsonStep(input);
    if (!jsonStep.build)
        return 0;

    const MbdBuild read = readMbdBuild(*jsonStep.build);
    const MbdJsonStep reread = mbdJsonStep(writeMbdText(read));
    if (!reread.build || readMbdBuild(*reread.build) != read)
        std::abort();

    fuzz::FixtureStore fixture;
    PlannerStore &store = fixture.store();
    QCoro::waitFor(store.mbdImporter().importObject(*jsonStep.build));
    if (!buildInvariantViolations(store.build(), SlotLimit::Unchecked).isEmpty())
        std::abort();

    store.createMBDObject();
    if (!mbdJsonStep(store.mbdText().toUtf8()).build)
        std::abort();
    return 0;
}
