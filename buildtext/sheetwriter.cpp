/*
 * Lays a build sheet out as lines of text, with the sections in one fixed order and the look of
 * each part left to the functions of a SheetStyle. writeSheet() runs a short-lived SheetWalk,
 * whose methods append to one shared list of lines; these are joined only at the end.
 */
#include "buildtext/sheetwriter.h"

#include "buildtext/buildsheet.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// One walk writes one sheet: the lines are never cleared, so a second write() would repeat those
// of the first.
class SheetWalk
{
public:
    explicit SheetWalk(const SheetStyle &style)
        : m_style(style)
    {
    }

    QString write(const BuildSheet &sheet)
    {
        // The title is handed over unescaped; a style whose form needs escaping does it in its
        // title function.
        m_style.title(m_lines, sheet.title);
        heading(u"Powersets"_s);
        labelled(sheet.powersets);
        heading(u"Powers taken"_s);
        powers(sheet.powers);
        heading(u"Inherent powers"_s);
        powers(sheet.inherents);
        // Incarnates, accolades and set bonuses vanish when empty; the other sections keep their
        // heading even with nothing below it.
        if (!sheet.incarnates.isEmpty()) {
            heading(u"Incarnates"_s);
            labelled(sheet.incarnates);
        }
        if (!sheet.accolades.isEmpty()) {
            heading(u"Accolades"_s);
            list(sheet.accolades, 0);
        }
        if (!sheet.setBonuses.isEmpty()) {
            heading(u"Set bonuses"_s);
            setBonuses(sheet.setBonuses);
        }
        heading(u"Totals"_s);
        labelled(sheet.totals);
        return m_lines.join(u'\n') + u'\n';
    }

private:
    void heading(const QString &text)
    {
        m_lines << QString();
        m_style.heading(m_lines, text);
    }

    void labelled(const QList<SheetLine> &entries)
    {
        openList();
        // Escaping comes before strong(), whose own markup would otherwise be escaped as well.
        for (const SheetLine &entry : entries)
            m_style.item(m_lines, 0, m_style.strong(m_style.escaped(entry.label) + u':') + u' ' + m_style.escaped(entry.value));
        closeList();
    }

    void powers(const QList<SheetPower> &taken)
    {
        for (const SheetPower &power : taken) {
            m_style.groupLine(m_lines, m_style.levelMark(u"Level %1:"_s.arg(power.level)) + u' ' + m_style.escaped(power.name));
            if (power.slots.isEmpty())
                continue;
            openList();
            // The emptySlot text goes in unescaped because it may carry the form's own markup.
            for (const SheetSlot &slot : power.slots)
                m_style.item(m_lines, 1, slot.label + u": "_s + (slot.enhancement.isEmpty() ? m_style.emptySlot : m_style.escaped(slot.enhancement)));
            closeList();
        }
    }

    void list(const QStringList &entries, int depth)
    {
        openList();
        for (const QString &entry : entries)
            m_style.item(m_lines, depth, m_style.escaped(entry));
        closeList();
    }

    void setBonuses(const QList<SheetSetBonuses> &sets)
    {
        for (const SheetSetBonuses &set : sets) {
            m_style.groupLine(m_lines, m_style.strong(m_style.escaped(set.heading)));
            list(set.bonuses, 1);
        }
    }

    void openList()
    {
        if (!m_style.listStart.isEmpty())
            m_lines << m_style.listStart;
    }

    void closeList()
    {
        if (!m_style.listEnd.isEmpty())
            m_lines << m_style.listEnd;
    }

    // Referenced, not copied, so the style must outlive the walk. Its title, heading, item and
    // groupLine have no default and are called without a null check, so a style must set all four.
    const SheetStyle &m_style;
    QStringList m_lines;
};

} // namespace

QString asWritten(const QString &text)
{
    return text;
}

QString writeSheet(const BuildSheet &sheet, const SheetStyle &style)
{
    return SheetWalk(style).write(sheet);
}

} // namespace zarno
