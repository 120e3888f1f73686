// The three text forms of a build, on a hand-made sheet.

#include "tests/testsupport.h"

#include "buildtext/buildsheet.h"
#include "buildtext/buildtextform.h"
#include "buildtext/plaintext.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// Small, but with the awkward cases in it: an empty slot, a power without slots, and a name with
// an underscore and an asterisk that Markdown would take for markup. The second set bonus is 121
// characters long with a single space to break at.
BuildSheet sheet()
{
    BuildSheet sheet;
    sheet.title = u"Laser: Level 50 Technology Scrapper (Hero)"_s;
    sheet.powersets = {{u"Primary"_s, u"Dark Melee"_s}, {u"Pool"_s, u"Leaping"_s}};
    sheet.powers = {
        {1, u"Smite"_s, {{u"A"_s, u"Hecatomb: Damage (50+5)"_s}, {u"3"_s, {}}}},
        {49, u"Super_Jump*"_s, {}},
    };
    sheet.inherents = {{1, u"Health"_s, {{u"A"_s, u"Numina's Convalescence: +Regeneration/+Recovery (50)"_s}}}};
    sheet.incarnates = {{u"Alpha"_s, u"Musculature Radial Paragon"_s}};
    sheet.accolades = {u"Portal Jockey"_s};
    sheet.setBonuses = {{u"Hecatomb in Smite (5 pieces)"_s, {u"Regeneration +12.00%"_s, QString(60, u'x') + u' ' + QString(60, u'y')}}};
    sheet.totals = {{u"Recharge"_s, u"+70.00%"_s}};
    return sheet;
}

} // namespace

TEST(BuildTextWritersTest, EachFormHasItsMarkupAndNamesEverything)
{
    struct Case {
        BuildTextForm form;
        QStringList contains;
        QStringList lacks;
    };
    // The unwanted parts are chosen so that the sheet's own content cannot set them off. Forum
    // text may hold a single # in its colours and a single * in Super_Jump*, so only the doubled
    // forms are banned there. Plain text has no colours, so even one # is wrong. The expected
    // parts also fix the layout: a power without slots gets no list, and a plain heading is
    // underlined to its own length, 12 dashes for "Powers taken".
    const Case cases[] = {
        {BuildTextForm::Forum,
            {u"[b][u]Laser: Level 50 Technology Scrapper (Hero)[/u][/b]"_s, u"[*][b]Primary:[/b] Dark Melee"_s,
                u"[color=#5b8fd9][b]Level 1:[/b][/color] Smite\n[list]\n[*]A: Hecatomb: Damage (50+5)\n[*]3: [color=#8a8a8a](Empty)[/color]\n[/list]"_s,
                u"[b]Level 49:[/b][/color] Super_Jump*\n\n"_s, u"[*][b]Alpha:[/b] Musculature Radial Paragon"_s, u"[*]Portal Jockey"_s,
                u"[b]Hecatomb in Smite (5 pieces)[/b]"_s, u"[*][b]Recharge:[/b] +70.00%"_s},
            {u"**"_s, u"##"_s}},
        {BuildTextForm::Markdown,
            {u"# Laser: Level 50 Technology Scrapper (Hero)\n"_s,
                u"## Powers taken\n- **Level 1:** Smite\n  - A: Hecatomb: Damage (50+5)\n  - 3: *(Empty)*\n"_s, u"- **Level 49:** Super\\_Jump\\*\n"_s,
                u"## Inherent powers\n- **Level 1:** Health\n  - A: Numina's Convalescence"_s, u"- **Alpha:** Musculature Radial Paragon"_s,
                u"- Portal Jockey"_s, u"- **Hecatomb in Smite (5 pieces)**\n  - Regeneration +12.00%"_s},
            {u"[b]"_s, u"[list]"_s}},
        {BuildTextForm::Plain,
            {u"Laser: Level 50 Technology Scrapper (Hero)\n==="_s,
                u"Powers taken\n------------\nLevel 1: Smite\n  A: Hecatomb: Damage (50+5)\n  3: (Empty)\n"_s, u"Level 49: Super_Jump*\n"_s,
                u"Alpha: Musculature Radial Paragon"_s, u"Accolades\n---------\nPortal Jockey\n"_s, u"Recharge: +70.00%"_s},
            {u"[b]"_s, u"**"_s, u"#"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(buildTextFormLabel(c.form)));
        const QString text = writeBuildText(c.form, sheet());
        for (const QString &part : c.contains)
            EXPECT_TRUE(text.contains(part)) << qPrintable(part) << "\nin\n" << qPrintable(text);
        for (const QString &part : c.lacks)
            EXPECT_FALSE(text.contains(part)) << qPrintable(part);
        // Every form closes with a line feed.
        EXPECT_TRUE(text.endsWith(u'\n'));
    }
}

TEST(BuildTextWritersTest, PlainTextWrapsLongLinesWithoutLosingAWord)
{
    BuildSheet long_ = sheet();
    // Thirty times 15 characters with 29 separators of two make 508, and "Defense: " brings the
    // line to 517, so it has to be broken several times, at spaces.
    long_.totals.append({u"Defense"_s, QStringList(30, u"Smashing 12.50%"_s).join(u", "_s)});
    // 150 characters without a space leave no place to break, so the writer has to cut inside the
    // word.
    long_.powers.append({2, QString(150, u'z'), {}});
    const QString text = plainText(long_);
    QString words;
    for (const QString &line : text.split(u'\n')) {
        EXPECT_LT(line.size(), plainTextLineLimit) << qPrintable(line);
        // Joining the lines with all spaces removed undoes both the breaks and the indents. What
        // is left can be compared with the input, stripped the same way, whatever the places where
        // the lines were broken.
        words += QString(line).remove(u' ');
    }
    const QString defense = u"Defense: "_s + QStringList(30, u"Smashing 12.50%"_s).join(u", "_s);
    EXPECT_TRUE(text.contains(u"Smashing 12.50%,\n  Smashing"_s)) << "wrapped at a space, indented one step: " << qPrintable(text);
    EXPECT_TRUE(words.contains(QString(defense).remove(u' '))) << "every word kept, in order";
    // "Level 2: " loses its spaces like everything else, hence "Level2:" directly before the run
    // of z.
    EXPECT_TRUE(words.contains(u"Level2:"_s + QString(150, u'z'))) << "a word longer than a line is cut, not lost";
}

TEST(BuildTextWritersTest, FormsAreNamedForTheDialogAndTheCommandLine)
{
    // One lookup takes both the label shown to the user and the short key. An unknown name gives
    // nullopt and no default form, so the caller has to deal with it.
    for (const QString &name : {u"Forum (BBCode)"_s, u"bbcode"_s})
        EXPECT_EQ(buildTextFormNamed(name), BuildTextForm::Forum);
    EXPECT_EQ(buildTextFormNamed(u"Plain Text"_s), BuildTextForm::Plain);
    EXPECT_EQ(buildTextFormNamed(u"markdown"_s), BuildTextForm::Markdown);
    EXPECT_EQ(buildTextFormNamed(u"MBD"_s), std::nullopt);
    // The order of the keys is part of the check.
    EXPECT_EQ(buildTextFormKeys(), (QStringList{u"bbcode"_s, u"markdown"_s, u"text"_s}));
}
