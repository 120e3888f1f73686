// Every shared sample build in each text form: each names every placed power and every filled slot's enhancement.

#include "tests/testsupport.h"

#include "appstate/plannerstore.h"
#include "buildtext/buildsheet.h"
#include "buildtext/buildtextform.h"
#include "buildtext/plaintext.h"
#include "character/powerassignment.h"

#include <QCoroTask>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using zarno::testing::LoadedStore;
using zarno::testing::sampleFiles;

TEST(BuildTextSamplesTest, EachFormNamesEveryPlacedPowerAndEveryFilledSlotsEnhancement)
{
    // One store serves all samples, so each import follows on the one before it.
    LoadedStore loaded;
    PlannerStore &store = loaded.store();

    const QStringList files = sampleFiles();
    ASSERT_FALSE(files.isEmpty()) << "no samples in " ZARNO_SAMPLES_DIR;
    for (const QString &path : files) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        // The import is a coroutine; waitFor runs it to its end, so the store is filled before the
        // slots are read below. Without a report there is nothing to compare, and the test stops.
        ASSERT_TRUE(QCoro::waitFor(store.mbdImporter().importFile(QUrl::fromLocalFile(path))).report);
        QStringList powers;
        QStringList enhancements;
        for (const RecordList<BuildSlotEntry> *positions : {store.buildSlots(), store.inherentSlots()}) {
            for (const BuildSlotEntry *position : *positions) {
                if (isEmptyPosition(position))
                    continue;
                powers.append(position->power()->label());
                for (const EnhancementSlot *slot : *position->enhancementSlots()) {
                    // Empty labels must stay out of the list: every text contains the empty
                    // string, so they would pass without proving anything.
                    if (!slot->boost()->label().isEmpty())
                        enhancements.append(slot->boost()->label());
                }
            }
        }
        // Guards against a hollow pass. If the import placed next to nothing, the loops over the
        // names below would have little to check.
        ASSERT_GT(powers.size(), 20);
        ASSERT_GT(enhancements.size(), 50);

        const BuildSheet sheet = makeBuildSheet(store.selection(), store.build(), store.catalogue(), u"Sample"_s);
        EXPECT_FALSE(sheet.setBonuses.isEmpty());
        for (const BuildTextForm form : {BuildTextForm::Forum, BuildTextForm::Markdown, BuildTextForm::Plain}) {
            SCOPED_TRACE(qPrintable(buildTextFormLabel(form)));
            QString text = writeBuildText(form, sheet);
            // Markdown escapes markup characters in names; plain text may wrap a long line.
            if (form == BuildTextForm::Markdown)
                text.remove(u'\\');
            // The four-space indent has to go first. Replacing "\n  " first would turn "\n    x"
            // into three spaces and an x, and a name wrapped there would not be found. The copy is
            // needed because replace changes the string in place, and the line check below still
            // wants the real breaks.
            const QString unwrapped = QString(text).replace(u"\n    "_s, u" "_s).replace(u"\n  "_s, u" "_s);
            // A name counts as found in either text, since only a wrapped one needs the joined
            // lines.
            for (const QString &name : powers + enhancements)
                EXPECT_TRUE(text.contains(name) || unwrapped.contains(name)) << qPrintable(name);
            if (form == BuildTextForm::Plain) {
                // The limit itself is excluded: a line of exactly plainTextLineLimit characters
                // fails.
                for (const QString &line : text.split(u'\n'))
                    EXPECT_LT(line.size(), plainTextLineLimit) << qPrintable(line);
            }
            for (const QString &total : {u"Defense"_s, u"Resistance"_s, u"Movement"_s, u"Run Speed"_s, u"Recharge"_s, u"Max HP"_s, u"Net Endurance"_s})
                EXPECT_TRUE(text.contains(total)) << qPrintable(total);
        }
    }
}
