/*
 * Ties a build and its selections to one undo history: a change runs first, and the state it
 * leaves is then recorded as a step. A count of running edits, together with the history's
 * restoring flag, keeps selection signals from recording steps of their own while an edit, an
 * import or an undo is under way. edit(), undo() and redo() also raise the build's userEdits
 * counter, by which a waiting import can tell that the user has acted.
 */
#include "document/builddocument.h"

#include "character/selection.h"
#include "document/buildhistory.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

// m_build and m_selection are declared before m_history, because the history captures the state of
// both in its own constructor.
BuildDocument::BuildDocument(QObject *parent)
    : QObject(parent)
    , m_selection(new Selection(this))
    , m_history(new BuildHistory(m_build, *m_selection, this))
{
    // The history starts over once the skeleton is laid out: no step may lead to another skeleton.
    for (ObjectListModel *skeleton : {static_cast<ObjectListModel *>(&m_build.buildSlots), static_cast<ObjectListModel *>(&m_build.enhancementSlots),
             static_cast<ObjectListModel *>(&m_build.inherentSlots)})
        connect(skeleton, &ObjectListModel::modelReset, m_history, &BuildHistory::reset);

    // The getter runs when the signal fires, not when it is connected, so the label is that of the
    // choice as it then stands; a cleared selection gives an empty label.
    const auto selectionStep = [this](const QString &what, auto getter) {
        return [this, what, getter] {
            const auto *chosen = (m_selection->*getter)();
            selectionChosen(what, chosen ? chosen->label() : QString());
        };
    };
    connect(m_selection, &Selection::archetypeModelChanged, this, selectionStep(u"Archetype"_s, &Selection::archetypeModel));
    connect(m_selection, &Selection::primaryModelChanged, this, selectionStep(u"Primary"_s, &Selection::primaryModel));
    connect(m_selection, &Selection::secondaryModelChanged, this, selectionStep(u"Secondary"_s, &Selection::secondaryModel));
    connect(m_selection, &Selection::epicModelChanged, this, selectionStep(u"Epic"_s, &Selection::epicModel));
    connect(m_selection, &Selection::pool1ModelChanged, this, selectionStep(u"Pool"_s, &Selection::pool1Model));
    connect(m_selection, &Selection::pool2ModelChanged, this, selectionStep(u"Pool"_s, &Selection::pool2Model));
    connect(m_selection, &Selection::pool3ModelChanged, this, selectionStep(u"Pool"_s, &Selection::pool3Model));
    connect(m_selection, &Selection::pool4ModelChanged, this, selectionStep(u"Pool"_s, &Selection::pool4Model));
    connect(m_selection, &Selection::originModelChanged, this, selectionStep(u"Origin"_s, &Selection::originModel));
    connect(m_selection, &Selection::alignmentModelChanged, this, selectionStep(u"Alignment"_s, &Selection::alignmentModel));
}

BuildDocument::~BuildDocument() = default;

void BuildDocument::edit(const QString &label, const std::function<void()> &change)
{
    // A user's edit stops an import that waits meanwhile (MbdImporter).
    ++m_build.userEdits;
    // A count rather than a flag, since an edit may start and end while editAcross() is suspended.
    ++m_editsRunning;
    change();
    --m_editsRunning;
    keep(label);
}

// The callable is taken by value so that the coroutine frame owns it: the captures of a coroutine
// lambda live in the callable and must last across each suspension.
QCoro::Task<> BuildDocument::editAcross(std::function<QCoro::Task<std::optional<QString>>()> change)
{
    ++m_editsRunning;
    std::optional<QString> label;
    try {
        const QCoro::Task<std::optional<QString>> changing = change();
        label = co_await changing;
    } catch (...) {
        // Without this a failed import would leave the count above zero, and selections chosen
        // later would no longer become steps.
        --m_editsRunning;
        throw;
    }
    --m_editsRunning;
    if (label)
        keep(*label);
}

void BuildDocument::keep(const QString &label)
{
    m_history->record(label);
}

void BuildDocument::selectionChosen(const QString &what, const QString &label)
{
    // The selections an edit or an import chooses, and those a step puts back, belong to them.
    if (m_editsRunning > 0 || m_history->isRestoring())
        return;
    keep(u"Choose %1 %2"_s.arg(what, label));
}

bool BuildDocument::undo()
{
    // An import waiting meanwhile must not fill the build the user went back to.
    ++m_build.userEdits;
    return m_history->undo();
}

bool BuildDocument::redo()
{
    ++m_build.userEdits;
    return m_history->redo();
}

void BuildDocument::markSaved(const QString &path)
{
    setFilePath(path);
    m_history->markSaved();
}

void BuildDocument::adopt(const QString &path, bool modified)
{
    // The reset marks its fresh step as saved, so markUnsaved() has to come after it.
    m_history->reset();
    setFilePath(path);
    if (modified)
        m_history->markUnsaved();
}

void BuildDocument::setFilePath(const QString &path)
{
    if (m_filePath == path)
        return;
    m_filePath = path;
    Q_EMIT filePathChanged();
}

} // namespace zarno
