/*
 * Writes a window of undo and redo steps around the current one as JSON and reads such JSON back
 * into a step history. nameSessionSteps produces what adoptSessionSteps expects: the steps, plus
 * the current and saved positions counted from the first step written, with -1 when the saved step
 * lies outside.
 */
#include "appstate/sessionsteps.h"

#include "character/buildstatenames.h"
#include "document/buildhistory.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QJsonObject nameSessionSteps(const BuildHistory &history)
{
    const std::deque<BuildHistory::Step> &steps = history.steps();
    const qsizetype current = history.undoCount();
    const qsizetype first = std::max<qsizetype>(0, current - keptSessionSteps);
    // Counting from first, not from current, lets redo steps fill the room left by absent undo
    // steps: of 100 steps with current 10, steps 0 to 50 are kept; with current 70, steps 20 to
    // 70.
    const qsizetype last = std::min<qsizetype>(qsizetype(steps.size()) - 1, first + keptSessionSteps);
    QJsonArray named;
    for (qsizetype index = first; index <= last; ++index) {
        const BuildHistory::Step &step = steps.at(index);
        named.append(QJsonObject{{u"label"_s, step.label}, {u"build"_s, nameBuildState(step.state)}});
    }
    const qsizetype saved = history.savedStep();
    return {
        {u"steps"_s, named},
        {u"current"_s, current - first},
        {u"saved"_s, saved >= first && saved <= last ? saved - first : -1},
    };
}

bool adoptSessionSteps(BuildHistory &history, const QJsonObject &named, Build &build, const Selection &selection, const Catalogue &catalogue)
{
    const QJsonArray steps = named.value(u"steps").toArray();
    const qsizetype current = named.value(u"current").toInteger(-1);
    // A missing or non-integer current reads as -1 and is refused here, as is 0 with an empty
    // array.
    if (current < 0 || current >= steps.size())
        return false;
    const auto resolve = [&](qsizetype index) -> std::optional<BuildHistory::Step> {
        const QJsonObject step = steps.at(index).toObject();
        std::optional<BuildState> state = resolveBuildState(step.value(u"build").toObject(), build, selection, catalogue);
        if (!state)
            return std::nullopt;
        return BuildHistory::Step{step.value(u"label").toString(), std::move(*state)};
    };

    std::deque<BuildHistory::Step> adopted;
    std::optional<BuildHistory::Step> step = resolve(current);
    if (!step)
        return false;
    adopted.push_back(std::move(*step));
    qsizetype first = current;
    // Stopping at the first failure keeps the adopted steps contiguous. With steps 0 to 5, current
    // 3 and step 1 failing, steps 2 to 5 are adopted, first is 2 and current becomes 1.
    while (first > 0 && (step = resolve(first - 1))) {
        adopted.push_front(std::move(*step));
        --first;
    }
    for (qsizetype index = current + 1; index < steps.size() && (step = resolve(index)); ++index)
        adopted.push_back(std::move(*step));
    const qsizetype saved = named.value(u"saved").toInteger(-1);
    return history.adoptSteps(std::move(adopted), current - first, saved >= first ? saved - first : -1);
}

} // namespace zarno
