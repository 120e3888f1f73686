/*
 * Checks how resolvePath turns a request path into a key, with a plain function answering whether
 * a key exists. Query, fragment, leading slash and one trailing slash are cut and percent codes
 * decoded; then the key itself, the key with .html, the key with /index.html and finally
 * index.html are tried. The missed flag is set when the path itself is no key, even if a fallback
 * answers, though the root counts as found. A table of requests covers single answers, and two
 * plain tests cover a lookup without start page and the order of fallbacks.
 */
#include "catalogue/pathresolution.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zarno;

namespace {

// Keys have no leading slash and hold their names decoded, with blank, ampersand and question mark
// as they are.
const QSet<QString> keys = {
    u"index.html"_s,
    u"about.html"_s,
    u"docs/index.html"_s,
    u"scripts/app.js"_s,
    u"json/homecoming/archetypes/index.json"_s,
    u"icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s,
    u"files/a b&c.txt"_s,
    u"files/what?.txt"_s,
    u"caf\u00e9.html"_s,
};

bool inKeys(QStringView key)
{
    return keys.contains(key.toString());
}

struct Case {
    const char *name;
    QString request;
    QString key;
    bool missed;
};

// Has to stay in the namespace of Case, where GoogleTest finds it by argument-dependent lookup
// when it prints a parameter.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class ResolvePath : public testing::TestWithParam<Case>
{
};

TEST_P(ResolvePath, AnswersTheExpectedKey)
{
    const Case &c = GetParam();
    const ResolvedPath resolved = resolvePath(c.request, inKeys);
    EXPECT_EQ(resolved.key, c.key);
    EXPECT_EQ(resolved.missed, c.missed);
}

// The query is cut before decoding: "/files/what%3F.txt?x=1" first loses "?x=1", then %3F becomes
// part of the name "files/what?.txt".
INSTANTIATE_TEST_SUITE_P(Requests, ResolvePath,
    testing::Values(Case{"Root", u"/"_s, u"index.html"_s, false}, Case{"EmptyPath", u""_s, u"index.html"_s, false},
        Case{"StartPageByName", u"/index.html"_s, u"index.html"_s, false}, Case{"QueryAndFragment", u"/scripts/app.js?v=3#top"_s, u"scripts/app.js"_s, false},
        Case{"FragmentBeforeQuery", u"/scripts/app.js#top?v=3"_s, u"scripts/app.js"_s, false},
        Case{"OneTrailingSlashDropped", u"/scripts/app.js/"_s, u"scripts/app.js"_s, false},
        Case{"MissingJsonFallsBackToStartPage", u"/json/homecoming/nope.json"_s, u"index.html"_s, true},
        Case{"PresentJson", u"/json/homecoming/archetypes/index.json"_s, u"json/homecoming/archetypes/index.json"_s, false},
        Case{"LetterCaseCounts", u"/Index.html"_s, u"index.html"_s, true},
        Case{"AmpersandInName", u"/icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s, u"icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s, false},
        Case{"PercentEncodedAmpersand", u"/icon/boosts/sets/IO_Time_%26_Space_Manipulation.png"_s, u"icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s,
            false},
        Case{"PercentEncodedBlankAndAmpersand", u"/files/a%20b%26c.txt"_s, u"files/a b&c.txt"_s, false},
        Case{"EncodedQuestionMarkIsPartOfTheName", u"/files/what%3F.txt?x=1"_s, u"files/what?.txt"_s, false},
        Case{"PercentEncodedUtf8", u"/caf%C3%A9.html"_s, u"caf\u00e9.html"_s, false},
        Case{"DirectoryWithTrailingSlash", u"/docs/"_s, u"docs/index.html"_s, true},
        Case{"DirectoryWithoutTrailingSlash", u"/docs"_s, u"docs/index.html"_s, true}, Case{"HtmlAppended", u"/about"_s, u"about.html"_s, true},
        Case{"HtmlAppendedAfterTrailingSlash", u"/about/?tab=2"_s, u"about.html"_s, true}),
    [](const testing::TestParamInfo<Case> &info) {
        // GoogleTest needs these names to be unique and made of letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST(ResolvePathWithoutStartPage, AnswersNothing)
{
    const auto onlyScript = [](QStringView key) {
        return key == u"scripts/app.js";
    };
    const ResolvedPath missing = resolvePath(u"/nope", onlyScript);
    EXPECT_TRUE(missing.key.isEmpty());
    EXPECT_TRUE(missing.missed);

    const ResolvedPath present = resolvePath(u"/scripts/app.js", onlyScript);
    EXPECT_EQ(present.key, u"scripts/app.js"_s);
    EXPECT_FALSE(present.missed);
}

TEST(ResolvePathLookups, TryTheFallbacksInOrder)
{
    QStringList asked;
    const auto recordAll = [&asked](QStringView key) {
        asked.append(key.toString());
        return false;
    };
    // The lookup refuses every key, so the chain runs to its end and each attempt is recorded.
    std::ignore = resolvePath(u"/a/b", recordAll);
    EXPECT_EQ(asked, (QStringList{u"a/b"_s, u"a/b.html"_s, u"a/b/index.html"_s, u"index.html"_s}));
}

} // namespace
