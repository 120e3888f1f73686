/*
 * Serialises an MbdBuild as indented UTF-8 JSON, with the members in the order of the calls, where
 * a QJsonObject would sort them by key. writeMbdText() passes one JsonTextWriter down through the
 * power entries, slots and enhancements, and they all append to its single string. The writer
 * derives commas and indentation from a stack of open containers. It does not check its callers:
 * every begin needs its matching end, and a value inside a container must follow member() or
 * element(), or the text is malformed.
 */
#include "buildfile/mbdwriter.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/*
 * Writes JSON in the layout of a two-space indented serialisation: each member or element on a line of
 * its own, an empty container as {} or [].
 */
class JsonTextWriter
{
public:
    // Writes the bracket right where the text ends, with no comma or line break; inside another
    // container, member() or element() has already written those.
    void beginObject()
    {
        open(u'{');
    }
    void endObject()
    {
        close(u'}');
    }
    void beginArray()
    {
        open(u'[');
    }
    void endArray()
    {
        close(u']');
    }

    /// Starts the member @p key of the open object; write its value next.
    void member(QStringView key)
    {
        // Separates this member from the one before, so the key starts on a fresh line and the
        // value follows on that same line.
        nextItem();
        writeString(key);
        m_text += u": "_s;
    }
    /// Starts the next element of the open array; write it next.
    void element()
    {
        nextItem();
    }

    // Serves keys and values alike. The quotes are added here, so callers pass the raw, unescaped
    // text.
    void writeString(QStringView text)
    {
        m_text += u'"';
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            switch (c.unicode()) {
            case u'"':
                m_text += u"\\\""_s;
                break;
            case u'\\':
                m_text += u"\\\\"_s;
                break;
            case u'\b':
                m_text += u"\\b"_s;
                break;
            case u'\f':
                m_text += u"\\f"_s;
                break;
            case u'\n':
                m_text += u"\\n"_s;
                break;
            case u'\r':
                m_text += u"\\r"_s;
                break;
            case u'\t':
                m_text += u"\\t"_s;
                break;
            default:
                if (c.unicode() < 0x20 || isLoneSurrogate(text, i))
                    m_text += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
                else
                    m_text += c;
            }
        }
        m_text += u'"';
    }
    void writeInt(int value)
    {
        m_text += QString::number(value);
    }
    void writeBool(bool value)
    {
        m_text += value ? u"true"_s : u"false"_s;
    }
    void writeNull()
    {
        m_text += u"null"_s;
    }

    [[nodiscard]] QByteArray toUtf8() const
    {
        return m_text.toUtf8();
    }

private:
    // A surrogate without its partner has no UTF-8 form; escaping keeps it in the text.
    static bool isLoneSurrogate(QStringView text, qsizetype i)
    {
        const QChar c = text[i];
        // A high surrogate pairs only with the unit after it and a low one only with the unit
        // before it. In high, high, low the first is lone and gets escaped, while the other two
        // pass through one by one and form a character again.
        if (c.isHighSurrogate())
            return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
        if (c.isLowSurrogate())
            return i == 0 || !text[i - 1].isHighSurrogate();
        return false;
    }

    // The entry pushed here also deepens the indentation, since newLine() counts the stack.
    void open(QChar bracket)
    {
        m_text += bracket;
        m_hasItems.append(false);
    }
    void close(QChar bracket)
    {
        // Popped before newLine() so that the closing bracket lines up with the line that opened
        // the container. Without items no line break is written, which gives {} or []. A close
        // without an open container would take from an empty list.
        const bool hadItems = m_hasItems.takeLast();
        if (hadItems)
            newLine();
        m_text += bracket;
    }
    void nextItem()
    {
        // The comma is written when the next item begins, so the last item never has one trailing.
        // This needs an open container, as last() is not valid on an empty list.
        if (m_hasItems.last())
            m_text += u',';
        m_hasItems.last() = true;
        newLine();
    }
    void newLine()
    {
        m_text += u'\n';
        // Two spaces for each open container: members of the root are indented by 2, elements of
        // "PowerSets" by 4.
        m_text += QString(m_hasItems.size() * 2, u' ');
    }

    QString m_text;
    // One entry per open container: whether it has an item yet.
    QList<bool> m_hasItems;
};

void writeEnhancement(JsonTextWriter &writer, const MbdEnhancement &enhancement)
{
    writer.beginObject();
    // Planners that read only internal names find the enhancement by "Uid", the others by its name.
    if (!enhancement.uid.isEmpty()) {
        writer.member(u"Uid");
        writer.writeString(enhancement.uid);
    }
    writer.member(u"Enhancement");
    writer.writeString(enhancement.enhancement);
    writer.member(u"Grade");
    writer.writeString(enhancement.grade);
    writer.member(u"IoLevel");
    writer.writeInt(enhancement.ioLevel);
    writer.member(u"RelativeLevel");
    writer.writeString(enhancement.relativeLevel);
    writer.member(u"Obtained");
    writer.writeBool(enhancement.obtained);
    writer.endObject();
}

void writeSlotEntry(JsonTextWriter &writer, const MbdSlotEntry &slot)
{
    writer.beginObject();
    writer.member(u"Level");
    writer.writeInt(slot.level);
    writer.member(u"IsInherent");
    writer.writeBool(slot.isInherent);
    writer.member(u"Enhancement");
    // An empty slot keeps its member with the value null, which readSlotEntry() reads back as a
    // slot without enhancement.
    if (slot.enhancement)
        writeEnhancement(writer, *slot.enhancement);
    else
        writer.writeNull();
    writer.member(u"FlippedEnhancement");
    writer.writeNull();
    writer.endObject();
}

void writePowerEntry(JsonTextWriter &writer, const MbdPowerEntry &entry)
{
    writer.beginObject();
    writer.member(u"PowerName");
    writer.writeString(entry.powerName);
    writer.member(u"Level");
    writer.writeInt(entry.level);
    // A record read from a file that left it out stays without it, so that it reads back the same.
    if (entry.statInclude) {
        writer.member(u"StatInclude");
        writer.writeBool(*entry.statInclude);
    }
    // readPowerEntry() does not read this member or the next two, so their values do not survive
    // writing a build and reading it again.
    writer.member(u"ProcInclude");
    writer.writeBool(entry.procInclude);
    writer.member(u"VariableValue");
    writer.writeInt(entry.variableValue);
    writer.member(u"InherentSlotsUsed");
    writer.writeInt(entry.inherentSlotsUsed);
    // Always an empty array: with no element() between begin and end it comes out as [] on the
    // member's line.
    writer.member(u"SubPowerEntries");
    writer.beginArray();
    writer.endArray();
    writer.member(u"SlotEntries");
    writer.beginArray();
    for (const MbdSlotEntry &slot : entry.slotEntries) {
        writer.element();
        writeSlotEntry(writer, slot);
    }
    writer.endArray();
    writer.endObject();
}

} // namespace

QByteArray writeMbdText(const MbdBuild &build)
{
    JsonTextWriter writer;
    writer.beginObject();

    // mbdTextStep() looks for this name in pasted text, so without the member a written build
    // could be ignored when it is pasted back.
    writer.member(u"BuiltWith");
    writer.beginObject();
    writer.member(u"App");
    writer.writeString(build.builtWith.app);
    writer.member(u"Version");
    writer.writeString(build.builtWith.version);
    writer.member(u"Database");
    writer.writeString(build.builtWith.database);
    writer.member(u"DatabaseVersion");
    writer.writeString(build.builtWith.databaseVersion);
    writer.endObject();

    writer.member(u"Class");
    writer.writeString(build.characterClass);
    writer.member(u"Origin");
    writer.writeString(build.origin);
    writer.member(u"Alignment");
    writer.writeString(build.alignment);
    writer.member(u"Name");
    writer.writeString(build.name);
    writer.member(u"Comment");
    writer.writeString(build.comment);
    writer.member(u"PowerSets");
    writer.beginArray();
    // The list's order is kept, and an empty string still takes its place, so positions in the
    // list survive a round trip.
    for (const QString &powerSet : build.powerSets) {
        writer.element();
        writer.writeString(powerSet);
    }
    writer.endArray();
    writer.member(u"LastPower");
    writer.writeInt(build.lastPower);
    writer.member(u"PowerEntries");
    writer.beginArray();
    for (const MbdPowerEntry &entry : build.powerEntries) {
        writer.element();
        writePowerEntry(writer, entry);
    }
    writer.endArray();

    // Closes the root and leaves the stack empty; the text ends at this brace, without a final
    // line break.
    writer.endObject();
    return writer.toUtf8();
}

} // namespace zarno
