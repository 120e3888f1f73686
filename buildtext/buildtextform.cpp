/*
 * Maps each text form to its dialog label, its command-line key and its writer, and finds a form
 * again from either name. The switches have no default case, so a compiler that checks enum
 * switches can point out a form left unhandled; the return after them serves values outside the
 * enumeration.
 */
#include "buildtext/buildtextform.h"

#include "buildtext/bbcodetext.h"
#include "buildtext/markdowntext.h"
#include "buildtext/plaintext.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Searching by name and listing the keys both walk this array, so a form left out of it could
// still be written but not be found.
constexpr std::array forms{BuildTextForm::Forum, BuildTextForm::Markdown, BuildTextForm::Plain};

} // namespace

QString buildTextFormLabel(BuildTextForm form)
{
    switch (form) {
    case BuildTextForm::Forum:
        return u"Forum (BBCode)"_s;
    case BuildTextForm::Markdown:
        return u"Markdown"_s;
    case BuildTextForm::Plain:
        return u"Plain Text"_s;
    }
    return {};
}

QString buildTextFormKey(BuildTextForm form)
{
    switch (form) {
    case BuildTextForm::Forum:
        return u"bbcode"_s;
    case BuildTextForm::Markdown:
        return u"markdown"_s;
    case BuildTextForm::Plain:
        return u"text"_s;
    }
    return {};
}

// The match is exact, case included: "Markdown" and "markdown" both name a form, "MARKDOWN" none.
std::optional<BuildTextForm> buildTextFormNamed(const QString &labelOrKey)
{
    for (const BuildTextForm form : forms) {
        if (labelOrKey == buildTextFormLabel(form) || labelOrKey == buildTextFormKey(form))
            return form;
    }
    return std::nullopt;
}

QStringList buildTextFormKeys()
{
    QStringList keys;
    for (const BuildTextForm form : forms)
        keys.append(buildTextFormKey(form));
    return keys;
}

QString writeBuildText(BuildTextForm form, const BuildSheet &sheet)
{
    switch (form) {
    case BuildTextForm::Forum:
        return bbcodeText(sheet);
    case BuildTextForm::Markdown:
        return markdownText(sheet);
    case BuildTextForm::Plain:
        return plainText(sheet);
    }
    return {};
}

} // namespace zarno
