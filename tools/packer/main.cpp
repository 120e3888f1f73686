// zarno-pack: writes the pack that the program carries (format: catalogue/bundle.h).

#include "memberrules.h"
#include "packinputs.h"
#include "packwriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace zarno::pack;

namespace {

// Messages go to standard error, while the closing statistics go to standard output.
void printLine(const QString &line)
{
    std::fputs(qUtf8Printable(u"zarno-pack: "_s + line + u'\n'), stderr);
}

/// Splits "key=path" at its first "=" (a key never holds one; a path may).
std::optional<std::pair<QString, QString>> splitAssignment(const QString &value)
{
    // "icon=/a=b" gives "icon" and "/a=b", and "=dir" gives an empty key, which a tree takes as no
    // prefix.
    const qsizetype equals = value.indexOf(u'=');
    if (equals < 0) {
        return std::nullopt;
    }
    return std::pair{value.first(equals), value.sliced(equals + 1)};
}

} // namespace

// Reads the options, loads the member rules, collects the inputs and writes the pack, each step
// only if the one before succeeded. The exit code is 2 for a wrong command line, 1 for a fault in
// the rules, inputs or output, and 0 on success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"zarno-pack"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Packs files into one Brotli-compressed pack."_s);
    parser.addHelpOption();
    const QCommandLineOption outputOption({u"o"_s, u"output"_s}, u"The pack file to write."_s, u"file"_s);
    const QCommandLineOption treeOption(
        u"tree"_s, u"Every file under dir, keyed prefix/relative path (an empty prefix keys the relative path alone)."_s, u"prefix=dir"_s);
    const QCommandLineOption fileOption(u"file"_s, u"One file under its own key."_s, u"key=path"_s);
    const QCommandLineOption qualityOption(u"quality"_s, u"Brotli quality, 0 to 11 (default 11)."_s, u"n"_s, u"11"_s);
    const QCommandLineOption excludeOption(u"exclude"_s, u"Leaves out the tree files whose keys match the pattern (* ** ?)."_s, u"pattern"_s);
    const QCommandLineOption condenseOption(
        u"condense"_s, u"Keeps only the members that the member-rules file names in the JSON files it applies to."_s, u"rules-file"_s);
    parser.addOptions({outputOption, treeOption, fileOption, qualityOption, excludeOption, condenseOption});
    // Ends the process by itself for --help and for unknown options, so the code below sees only
    // options declared above.
    parser.process(app);

    bool qualityIsNumber = false;
    const int quality = parser.value(qualityOption).toInt(&qualityIsNumber);
    // toInt also gives 0 for text that is no number, and 0 is a valid quality, so the flag is
    // needed to tell "fast" from "0".
    if (!parser.isSet(outputOption) || !qualityIsNumber || quality < 0 || quality > 11) {
        printLine(u"usage: zarno-pack --output FILE [--quality 0-11] [--tree PREFIX=DIR]... [--file KEY=PATH]... [--exclude PATTERN]... "
                  "[--condense RULES_FILE]..."_s);
        return 2;
    }

    QList<TreeSource> trees;
    QList<FileSource> files;
    for (const QString &value : parser.values(treeOption)) {
        const auto assignment = splitAssignment(value);
        if (!assignment) {
            printLine(u"--tree needs PREFIX=DIR, got \"%1\""_s.arg(value));
            return 2;
        }
        trees.append({assignment->first, assignment->second});
    }
    for (const QString &value : parser.values(fileOption)) {
        const auto assignment = splitAssignment(value);
        if (!assignment) {
            printLine(u"--file needs KEY=PATH, got \"%1\""_s.arg(value));
            return 2;
        }
        files.append({assignment->first, assignment->second});
    }

    // The order on the command line is kept and matters: writePack uses the first rules that apply
    // to a key.
    std::vector<MemberRules> condensations;
    for (const QString &path : parser.values(condenseOption)) {
        LoadedMemberRules loaded = loadMemberRules(path);
        // Stops at the first rules file that fails, unlike the input errors below, which are
        // printed together.
        if (!loaded.rules) {
            printLine(u"error: "_s + loaded.error);
            return 1;
        }
        condensations.push_back(std::move(*loaded.rules));
    }

    // The reported time covers collecting and packing, not the loading of the rules.
    QElapsedTimer timer;
    timer.start();
    const CollectedInputs collected = collectInputs(trees, files, parser.values(excludeOption));
    for (const QString &error : collected.errors) {
        printLine(u"error: "_s + error);
    }
    // Inputs may be partly filled when there are errors, so they must not reach writePack; an
    // existing pack stays untouched.
    if (!collected.errors.isEmpty()) {
        return 1;
    }

    const QString outputPath = parser.value(outputOption);
    const PackResult result = writePack(collected.inputs, outputPath, quality, condensations);
    // Notes are printed whether or not packing succeeded, and they do not change the exit code.
    for (const QString &note : result.notes) {
        printLine(u"note: "_s + note);
    }
    for (const QString &error : result.errors) {
        printLine(u"error: "_s + error);
    }
    if (!result.errors.isEmpty()) {
        return 1;
    }
    const PackStatistics &statistics = result.statistics;
    // The casts match %lld whatever the type behind the counters, and elapsed milliseconds are
    // divided into seconds.
    std::printf("zarno-pack: %lld entries, %lld bytes packed into %lld (%s) in %.1f s\n", static_cast<long long>(statistics.entries),
        static_cast<long long>(statistics.rawBytes), static_cast<long long>(statistics.packBytes), qUtf8Printable(outputPath),
        double(timer.elapsed()) / 1000.0);
    return 0;
}
