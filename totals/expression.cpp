/*
 * Evaluates the text of a condition or formula in one pass, without building a tree. The grammar
 * methods call each other from the loosest binding, disjunction(), down to primary(), and each
 * returns the value of the text it has read. What cannot be known becomes an Unknown value that
 * spreads upwards unless the other operand settles the result. A syntax error is different: it
 * makes the whole expression unknown. Both public functions run a fresh Evaluator and return
 * nullopt where no answer is possible.
 */
#include "totals/expression.h"

#include <QList>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// A figure, a word, or what the planner cannot know. The target's class is known only not to be a minion's.
struct Value {
    // TargetClass is a kind of its own because it can answer one question, whether it equals a
    // minion class, and leaves other comparisons open.
    enum class Kind { Unknown, Number, Text, TargetClass };
    Kind kind = Kind::Unknown;
    double number = 0.0;
    QString text;

    static Value of(double number)
    {
        return {Kind::Number, number, {}};
    }
    // Truths are the numbers 1 and 0, so formulas can calculate with them: (3 > 2) * 0.5 is 0.5.
    // An int argument would be ambiguous between the two overloads.
    static Value of(bool truth)
    {
        return of(truth ? 1.0 : 0.0);
    }
    static Value word(QString text)
    {
        return {Kind::Text, 0.0, std::move(text)};
    }
    // The target's class counts as known here, so compare() has to deal with it before asking.
    [[nodiscard]] bool known() const
    {
        return kind != Kind::Unknown;
    }
    [[nodiscard]] bool isNumber() const
    {
        return kind == Kind::Number;
    }
    /// Zero is false, any other figure true.
    [[nodiscard]] std::optional<bool> truth() const
    {
        // Words and the target's class are neither true nor false, so they leave a condition open
        // just as Unknown does.
        if (!isNumber())
            return std::nullopt;
        return number != 0.0;
    }
};

/// A class name as the expressions compare it: "Class_Scrapper" and "Scrapper" are one.
QString className(const QString &text)
{
    QString name = text.toLower();
    if (name.startsWith(u"class_"))
        name.remove(0, 6);
    return name;
}

/** @brief A recursive descent over one expression, valuing it as it goes. */
class Evaluator
{
public:
    // Keeps a view and a reference, not copies, so text and context must outlive the evaluator.
    Evaluator(QStringView text, const ExpressionContext &context)
        : m_text(text)
        , m_context(context)
    {
    }

    /// The whole text's value; unknown where anything is left unread.
    Value run()
    {
        Value value = disjunction();
        skipSpaces();
        // The flag is needed besides the position, because fail() moves to the end of the text and
        // would otherwise look like a complete read.
        return m_position == m_text.size() && !m_failed ? value : Value();
    }

private:
    Value disjunction()
    {
        Value value = conjunction();
        while (take(u"||")) {
            // The right side is read even when the left is already true; skipping it would leave
            // text unread and make run() return Unknown.
            const Value other = conjunction();
            const auto one = value.truth();
            const auto two = other.truth();
            // One true side settles the result even if the other is unknown. False needs both
            // sides known. Without any "||" the single operand passes through unchanged, as a
            // number or a word.
            if ((one && *one) || (two && *two))
                value = Value::of(true);
            else if (one && two)
                value = Value::of(false);
            else
                value = Value();
        }
        return value;
    }

    Value conjunction()
    {
        Value value = comparison();
        while (take(u"&&")) {
            const Value other = comparison();
            const auto one = value.truth();
            const auto two = other.truth();
            // The mirror image of disjunction(): one false side settles it, and true needs both
            // sides known.
            if ((one && !*one) || (two && !*two))
                value = Value::of(false);
            else if (one && two)
                value = Value::of(true);
            else
                value = Value();
        }
        return value;
    }

    Value comparison()
    {
        Value value = sum();
        // The two-character operators are tried before '>' and '<'. At most one comparison is
        // read, so "1 < 2 < 3" leaves a rest that makes the whole expression unknown.
        for (const QStringView op : {u"==", u"!=", u">=", u"<=", u"eq", u">", u"<"}) {
            if (take(op))
                return compare(op, value, sum());
        }
        return value;
    }

    static Value compare(QStringView op, const Value &one, const Value &two)
    {
        const bool equality = op == u"==" || op == u"eq" || op == u"!=";
        // Lets "==", "eq" and "!=" share each test below: the test says whether both sides are the
        // same, and "!=" turns that round.
        const auto negated = [op](bool same) {
            return Value::of(op == u"!=" ? !same : same);
        };
        if (equality && (one.kind == Value::Kind::TargetClass || two.kind == Value::Kind::TargetClass)) {
            const Value &named = one.kind == Value::Kind::TargetClass ? two : one;
            // Comparing the target's class with "Class_Minion_Grunts" gives false for "==" and
            // true for "!=". Any other class stays unknown, since the target might be of it.
            if (named.kind == Value::Kind::Text && className(named.text).startsWith(u"minion"))
                return negated(false);
            return {};
        }
        if (!one.known() || !two.known())
            return {};
        // A word and a number are of different kinds and so count as unequal, not as unknown. Case
        // and the "class_" prefix make no difference between words.
        if (equality && (one.kind == Value::Kind::Text || two.kind == Value::Kind::Text))
            return negated(className(one.text) == className(two.text) && one.kind == two.kind);
        // Words have no order, so "<" and its kin on them are unknown.
        if (!one.isNumber() || !two.isNumber())
            return {};
        if (equality)
            return negated(one.number == two.number);
        if (op == u">=")
            return Value::of(one.number >= two.number);
        if (op == u"<=")
            return Value::of(one.number <= two.number);
        if (op == u">")
            return Value::of(one.number > two.number);
        return Value::of(one.number < two.number);
    }

    Value sum()
    {
        // The loop groups from the left: "10 - 4 - 3" is 3, where recursion on the right side
        // would give 9.
        Value value = product();
        for (;;) {
            if (take(u"+"))
                value = arithmetic(value, product(), [](double a, double b) {
                    return a + b;
                });
            else if (take(u"-"))
                value = arithmetic(value, product(), [](double a, double b) {
                    return a - b;
                });
            else
                return value;
        }
    }

    Value product()
    {
        Value value = unary();
        for (;;) {
            if (take(u"*")) {
                // Read before the zero test, so that the position moves past the factor even when
                // it does not matter.
                const Value other = unary();
                // Nothing times anything is nothing: a term that is off settles the product.
                if ((value.isNumber() && value.number == 0.0) || (other.isNumber() && other.number == 0.0))
                    value = Value::of(0.0);
                else
                    value = arithmetic(value, other, [](double a, double b) {
                        return a * b;
                    });
            } else if (take(u"/")) {
                const Value other = unary();
                // Division by zero is unknown instead of infinite, so no infinity gets into later
                // comparisons.
                value = other.isNumber() && other.number == 0.0 ? Value() : arithmetic(value, other, [](double a, double b) {
                    return a / b;
                });
            } else {
                return value;
            }
        }
    }

    template<typename Operation>
    static Value arithmetic(const Value &one, const Value &two, Operation operation)
    {
        // A word has number 0.0, so without this test it would silently calculate as zero.
        return one.isNumber() && two.isNumber() ? Value::of(operation(one.number, two.number)) : Value();
    }

    Value unary()
    {
        if (take(u"!")) {
            // Recursion allows "!!x" and binds tighter than comparisons: "!a == b" means (!a) ==
            // b.
            const auto truth = unary().truth();
            return truth ? Value::of(!*truth) : Value();
        }
        if (take(u"-")) {
            const Value value = unary();
            return value.isNumber() ? Value::of(-value.number) : Value();
        }
        return primary();
    }

    Value primary()
    {
        skipSpaces();
        // An operator with nothing after it, as in "2 +", ends here as a syntax error.
        if (m_position >= m_text.size())
            return fail();
        const QChar first = m_text[m_position];
        if (take(u"(")) {
            const Value value = disjunction();
            return take(u")") ? value : fail();
        }
        if (first.isDigit() || first == u'.')
            return number();
        if (first == u'\'') {
            // There is no escape for a quote inside the word. The text keeps its case, as
            // className() evens that out when comparing.
            const qsizetype end = m_text.indexOf(u'\'', m_position + 1);
            if (end < 0)
                return fail();
            Value value = Value::word(m_text.sliced(m_position + 1, end - m_position - 1).toString());
            m_position = end + 1;
            return value;
        }
        if (first.isLetter() || first == u'@' || first == u'_')
            return named();
        return fail();
    }

    Value number()
    {
        const qsizetype start = m_position;
        while (m_position < m_text.size() && (m_text[m_position].isDigit() || m_text[m_position] == u'.'))
            ++m_position;
        bool ok = false;
        const double value = m_text.sliced(start, m_position - start).toDouble(&ok);
        return ok ? Value::of(value) : fail();
    }

    /// A variable ("source>kHitPoints%", "power.base>activatetime"), a call ("minmax(...)") or a
    /// question on the caster or target ("source.ownPower?(Pool.Fighting.Kick)").
    Value named()
    {
        const qsizetype start = m_position;
        while (m_position < m_text.size()) {
            const QChar c = m_text[m_position];
            // A '>' joins the parts of a name ("source>kMeter"); a comparison stands between spaces.
            const bool joins = c == u'>' && m_position + 1 < m_text.size() && m_text[m_position + 1] != u' ' && m_text[m_position + 1] != u'=';
            if (!(c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'%' || c == u'@' || joins))
                break;
            ++m_position;
        }
        // Lower case here is what lets question(), call() and variable() compare with lower-case
        // literals only.
        const QString name = m_text.sliced(start, m_position - start).toString().toLower();
        // "?(" has to be tried before "?", which would otherwise match first and leave the
        // argument unread.
        if (take(u"?(")) {
            // The argument is a plain name, not an expression: it runs to the first ')' and cannot
            // contain parentheses.
            const qsizetype end = m_text.indexOf(u')', m_position);
            if (end < 0)
                return fail();
            const QString argument = m_text.sliced(m_position, end - m_position).trimmed().toString();
            m_position = end + 1;
            return question(name, argument);
        }
        // A question of no argument ("target.isFriend?").
        if (take(u"?"))
            return question(name, QString());
        if (take(u"("))
            return call(name);
        return variable(name);
    }

    Value question(const QString &name, const QString &argument) const
    {
        // Without an ownsPower callback the answer is 0, as for a power not owned, and not
        // unknown.
        if (name == u"source.ownpower" || name == u"source.ownpowernum")
            return m_context.ownsPower && m_context.ownsPower(argument) ? Value::of(1.0) : Value::of(0.0);
        if (name == u"target.isfriend")
            return Value::of(false);
        // The figures are those of a player in combat.
        if (name == u"source.mode" && argument.compare(u"kEngaged"_s, Qt::CaseInsensitive) == 0)
            return Value::of(true);
        return {};
    }

    Value call(const QString &name)
    {
        // Arguments are read before the function's name is looked at, so an unfamiliar function
        // gives Unknown but the text after it can still be evaluated.
        QList<Value> arguments;
        if (!take(u")")) {
            do {
                arguments.append(disjunction());
            } while (take(u","));
            if (!take(u")"))
                return fail();
        }
        // A wrong count or an argument that is no number makes the call unknown without failing
        // the whole expression.
        const auto allNumbers = [&arguments](qsizetype count) {
            return arguments.size() == count && std::ranges::all_of(arguments, &Value::isNumber);
        };
        // std::clamp needs its upper bound not below the lower one, which the max() ensures:
        // minmax(5, 1, 3) is 3, and minmax(5, 4, 2) is 4.
        if (name == u"minmax" && allNumbers(3))
            return Value::of(std::clamp(arguments[0].number, arguments[1].number, std::max(arguments[1].number, arguments[2].number)));
        // May yield infinity or NaN, which evaluateExpression() turns into nullopt.
        if (name == u"pow" && allNumbers(2))
            return Value::of(std::pow(arguments[0].number, arguments[1].number));
        return {};
    }

    Value variable(const QString &name) const
    {
        if (name == u"@stdresult")
            return Value::of(m_context.standardResult);
        if (name == u"@scale")
            return Value::of(m_context.scale);
        if (name == u"power.base>activatetime")
            return Value::of(m_context.activationTime);
        if (name == u"power.base>rechargetime")
            return Value::of(m_context.rechargeTime);
        if (name == u"power.base>activateperiod")
            return Value::of(m_context.activatePeriod);
        if (name == u"power.base>areafactor")
            return Value::of(m_context.areaFactor);
        if (name == u"source>cur.ktohit")
            return Value::of(m_context.toHit);
        if (name == u"target>enttype")
            return Value::word(u"critter"_s);
        if (name == u"target>arch")
            return {Value::Kind::TargetClass, 0.0, {}};
        if (name == u"source>arch" || name == u"source.owner>arch")
            return Value::word(m_context.archetype);
        if (name == u"always")
            return Value::of(true);
        // A bare word is a class name ("source>arch == Scrapper"); the parts of the world are unknown.
        const bool bareWord = !name.contains(u'.') && !name.contains(u'>') && !name.startsWith(u'@') && !name.endsWith(u'%');
        // As a word, "distance" would make "distance == 10" false, because a word never equals a
        // number; as Unknown it leaves the question open.
        if (bareWord && name != u"distance")
            return Value::word(name);
        return {};
    }

    void skipSpaces()
    {
        while (m_position < m_text.size() && m_text[m_position].isSpace())
            ++m_position;
    }

    /// Reads @p token where it comes next; a word operator only as a whole word.
    bool take(QStringView token)
    {
        // The spaces stay skipped even when the token does not match; on a mismatch nothing else
        // is consumed, so callers can try one token after another.
        skipSpaces();
        if (!m_text.sliced(m_position).startsWith(token))
            return false;
        const qsizetype end = m_position + token.size();
        // Keeps "eq" from matching the start of a longer word such as "equal".
        if (token.front().isLetter() && end < m_text.size() && m_text[end].isLetterOrNumber())
            return false;
        // "||" and "&&" are never the one-character operators, nor ">=" the comparison '>'.
        if (token.size() == 1 && end < m_text.size() && (token == u">" || token == u"<") && m_text[end] == u'=')
            return false;
        m_position = end;
        return true;
    }

    Value fail()
    {
        // Moving to the end makes each later take() and primary() fail as well, so the open loops
        // and recursions unwind without reading on. The flag is not cleared again, so an evaluator
        // serves for one run.
        m_failed = true;
        m_position = m_text.size();
        return {};
    }

    QStringView m_text;
    const ExpressionContext &m_context;
    qsizetype m_position = 0;
    bool m_failed = false;
};

} // namespace

std::optional<double> evaluateExpression(const QString &expression, const ExpressionContext &context)
{
    const Value value = Evaluator(expression, context).run();
    // A result that is a word, the target's class or not finite counts as no figure.
    if (!value.isNumber() || !std::isfinite(value.number))
        return std::nullopt;
    return value.number;
}

std::optional<bool> requirementHolds(const QString &expression, const ExpressionContext &context)
{
    // No requirement is met by definition, whereas the evaluator would treat empty text as a
    // syntax error.
    if (expression.trimmed().isEmpty())
        return true;
    // Callers must tell nullopt from false: it means that the requirement cannot be decided, not
    // that it fails. Any number but 0 holds.
    return Evaluator(expression, context).run().truth();
}

} // namespace zarno
