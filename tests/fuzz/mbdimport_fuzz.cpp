// libFuzzer target: any bytes through the text step, the JSON step, the reader, the writer and the
// import into a small catalogue. Aborts when a written text does not read back as what was written, or
// when the import leaves the build unsound (a pool slot in two positions, an own slot missing).

#include "tests/buildfile/fixturecatalogue.h"

#include "appstate/plannerstore.h"
#include "buildfile/mbdreader.h"
#include "buildfile/mbdtext.h"
#include "buildfile/mbdwriter.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "character/buildinvariants.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // The import's notifications and console lines would drown the fuzzer's own output.
    QLoggingCategory::setFilterRules(u"zarno.*=false"_s);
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

    // The import reads nothing from the data source: every fixture powerset and set is loaded.
    static const Bundle emptyBundle{QByteArrayView()};
    DataSource source(emptyBundle);
    PlannerStore store(source);
    fillFixtureCatalogue(store);
    layOutFixtureBuild(store, QStringLiteral(ZARNO_LEVELING_TABLE));
    QCoro::waitFor(store.mbdImporter().importObject(*jsonStep.build));
    if (!buildInvariantViolations(store.build(), SlotLimit::Unchecked).isEmpty())
        std::abort();

    store.createMBDObject();
    if (!mbdJsonStep(store.mbdText().toUtf8()).build)
        std::abort();
    return 0;
}
